/*
 * Feeds title block scripts, which are lists of comma-separated BOX and TEXT lines, to
 * ProcessTBScript and checks either the outputs or the kind of TitleBlockError thrown. Many cases
 * start from one small valid script, the lines M, A and T between BEGIN and END, and change a
 * single line, so a result can be traced to that change. The data slots fill tables that scripts()
 * and wordMaps() run row by row, with a fresh Compilation for each script. The remaining slots
 * examine the state left behind by a failure, and the cell keys and geometry of one layout.
 */
#include "common/resources.h"
#include "common/titleblockscripts.h"
#include "titleblock/titleblockerror.h"
#include "titleblockfixture.h"
#include "titleblock/titleblockwords.h"

#include <QtTest>

using tbfixture::Compilation;
using Kind = TitleBlockError::Kind;

// Lets an optional side be stored in a test data column; it has to stand outside the namespace
// below.
Q_DECLARE_METATYPE(std::optional<int>)

namespace {

// After the parent come X, Y, width, height, MAINCOL, MAINROW, COLS and ROWS, then one part per
// column, one part per row, a line flag and the colour. With COLS and ROWS both 1, the parts are
// the two ones before T. The ? width is taken from set_titlewidthmm(), and the last field names
// the side.
const QString M = "BOX,MAIN,NONE,0,0,?,20,#,#,1,1,1,1,T,BLUE,TITLEBLOCK,BOTTOM";
// Sits in column 1, row 1 of MAIN, with one column and two rows that share the height 3 to 1.
// Together with M it gives five boxes: MAIN, MAIN1,1, A, A0,0 and A0,1. The last field is a border
// number, where M has a side word.
const QString A = "BOX,A,MAIN,%,%,%,%,1,1,1,2,1,3,1,F,RED,TITLEBLOCK,5";
// Thirteen fields. The numbers after the text are a column and a row of box A counted from 1, so
// 1,1 means the cell stored as A0,0.
const QString T = "TEXT,A TEXT,A,hello,1,1,HAL,VBT,2.0,RED,TITLEBLOCK,STYLE,?";
// A box in the same cell as A: read, it would replace A and the text's cell would vanish.
const QString C = "BOX,C,MAIN,%,%,%,%,1,1,1,1,1,1,F,RED,TITLEBLOCK,5";

// Marks a row that must compile; failing rows hold int(Kind) in the same column.
constexpr int kNoError = -1;

// These three helpers keep the other lines valid, so that only the line passed in can decide the
// outcome.
QStringList withMain(const QString &main) { return {"BEGIN", main, A, T, "END"}; }
QStringList withChild(const QString &child) { return {"BEGIN", M, child, T, "END"}; }
QStringList withText(const QString &text) { return {"BEGIN", M, A, text, "END"}; }

} // namespace

class TitleBlockReaderTest : public QObject
{
    Q_OBJECT

private slots:
    void scripts_data();
    void scripts();
    void wordMaps_data();
    void wordMaps();
    void failedCompilationKeepsEarlierOutputs();
    void missingInputsFailBeforeReading();
    void partsAndKeys();
};

// The values streamed into a row must follow the order and types of the columns added here.
void TitleBlockReaderTest::scripts_data()
{
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("boxes");
    QTest::addColumn<int>("texts");
    QTest::addColumn<std::optional<int>>("side");

    const std::optional<int> bottom = STD_TB_ALIGNBOTTOM;
    const std::optional<int> none;
    // Five boxes is the count for M with A, so a script given to ok() has to leave that layout
    // unchanged.
    auto ok = [&](const char *name, const QStringList &script, int texts = 1) {
        QTest::newRow(name) << script << kNoError << 5 << texts << bottom;
    };
    // The zeros and the empty side only fill the row: scripts() returns after checking the error
    // kind.
    auto fails = [&](const char *name, const QStringList &script, Kind kind) {
        QTest::newRow(name) << script << int(kind) << 0 << 0 << none;
    };

    ok("complete", {"BEGIN", M, A, T, "END"});
    // The URL text holds // inside a field, yet the whole line counts as a comment, so one text
    // remains instead of two.
    ok("comment lines", {"BEGIN", "// BOX,X,NONE", M, "//", A, T,
                         "TEXT,URL,A,http://x,1,1,HAL,VBT,2.0,RED,TITLEBLOCK,STYLE,?", "END"});
    // C is dropped along with its note. Had it been read, A's cells would be gone and T would have
    // no cell to go to.
    ok("record with a trailing comment", {"BEGIN", M, A, C + " // note", T, "END"});
    ok("no END", {"BEGIN", M, A, T});
    ok("END with a trailing comma goes on", {"BEGIN", M, "END,", A, T, "END"});
    // C works as a trap here and in the next row: reading it outside BEGIN and END would change
    // the layout.
    ok("records after END", {"BEGIN", M, A, T, "END", C, T});
    ok("records before BEGIN", {T, C, "BEGIN", M, A, T, "END"});
    // Unknown lines such as NOTE and a repeated BEGIN are passed over without an error.
    ok("empty lines, blank lines, second BEGIN", {"BEGIN", "", M, "   ", "BEGIN", A, "NOTE", T, "END"});
    // The record word must be upper case and start the line, so none of these three variants is
    // read.
    ok("lower-case or indented records", {"BEGIN", M, "box,C,MAIN,%,%,%,%,1,1,1,1,1,1,F,RED,TITLEBLOCK,5",
                                          " " + C, "text" + T.mid(4), A, T, "END"});
    ok("box with an extra field", withChild(A + ",extra"));
    ok("text with an extra field", withText(T + ",extra"));
    ok("numbers with blanks", withChild("BOX,A,MAIN,%,%,%,%, 1 ,1 , 1, 2 , 1 , 3 ,1 ,F,RED,TITLEBLOCK, 5 "));
    ok("MAINCOL 01", withChild("BOX,A,MAIN,%,%,%,%,01,1,1,2,1,3,1,F,RED,TITLEBLOCK,5"));
    ok("X field with blanks", withChild("BOX,A,MAIN,      %,%,%,%,1,1,1,2,1,3,1,F,RED,TITLEBLOCK,5"));
    ok("text named like its box", {"BEGIN", M, A, "TEXT,A,A,named like the box,1,2,HAL,VBT,2.0,RED,L,S,?", T, "END"}, 2);
    ok("texts of one name", {"BEGIN", M, A, T, T, T, "END"}, 3);

    // M is const, so each row edits a copy. The box count stays 5 because the side has no effect
    // on the layout.
    QTest::newRow("side BOTTOMRIGHT") << withMain(QString(M).replace("BOTTOM", "BOTTOMRIGHT")) << kNoError << 5 << 1
                                      << std::optional<int>(STD_TB_ALIGNBOTTOMRIGHT);
    QTest::newRow("side RIGHT") << withMain(QString(M).replace("BOTTOM", "RIGHT")) << kNoError << 5 << 1
                                << std::optional<int>(STD_TB_ALIGNRIGHT);
    // An unknown side word is no error; it leaves the alignment empty. The match is exact, so
    // small letters or a trailing blank are unknown too.
    QTest::newRow("side LEFT") << withMain(QString(M).replace("BOTTOM", "LEFT")) << kNoError << 5 << 1 << none;
    QTest::newRow("side bottom") << withMain(QString(M).replace("BOTTOM", "bottom")) << kNoError << 5 << 1 << none;
    QTest::newRow("side with a blank") << withMain(M + " ") << kNoError << 5 << 1 << none;

    // When no line equals BEGIN exactly, no record is read, and the failure is a missing key
    // rather than a syntax error.
    fails("empty script", {}, Kind::MissingKey);
    fails("no BEGIN", {M, A, T, "END"}, Kind::MissingKey);
    // END stops the reading even before BEGIN, so the valid records after it are not reached.
    fails("END before BEGIN", {"END", "BEGIN", M, A, T, "END"}, Kind::MissingKey);
    fails("BEGIN with a trailing blank", {"BEGIN ", M, A, T, "END"}, Kind::MissingKey);
    fails("BEGIN in small letters", {"begin", M, A, T, "END"}, Kind::MissingKey);
    fails("BEGIN with a trailing comma", {"BEGIN,", M, A, T, "END"}, Kind::MissingKey);
    fails("no main box", {"BEGIN", A, T, "END"}, Kind::MissingKey);
    // Cuts off ",5", which leaves 17 of the 18 fields that one column and two rows call for.
    fails("box one field short", withChild(A.chopped(2)), Kind::Index);
    // Nine columns and two rows need 11 parts, but only three fields follow.
    fails("box parts beyond the line", withChild("BOX,A,MAIN,%,%,%,%,1,1,9,2,1,3,1"), Kind::Index);
    fails("text of 12 fields", withText(T.left(T.lastIndexOf(','))), Kind::Index);
    fails("COLS 1.0", withChild("BOX,A,MAIN,%,%,%,%,1,1,1.0,2,1,3,1,F,RED,TITLEBLOCK,5"), Kind::NumberConversion);
    fails("ROWS #", withChild("BOX,A,MAIN,%,%,%,%,1,1,1,#,1,3,1,F,RED,TITLEBLOCK,5"), Kind::NumberConversion);
    fails("column part ?", withChild("BOX,A,MAIN,%,%,%,%,1,1,1,2,?,3,1,F,RED,TITLEBLOCK,5"), Kind::NumberConversion);
    fails("border T", withChild("BOX,A,MAIN,%,%,%,%,1,1,1,2,1,3,1,F,RED,TITLEBLOCK,T"), Kind::NumberConversion);
    fails("negative COLS", withChild("BOX,A,MAIN,%,%,%,%,1,1,-1,2,1,3,1,F,RED,TITLEBLOCK,5"), Kind::Index);
    fails("main width no number", withMain("BOX,MAIN,NONE,0,0,wide,20,#,#,1,1,1,1,T,BLUE,TITLEBLOCK,BOTTOM"),
          Kind::NumberConversion);
    // Positions count from 1, so 0 becomes index -1, which must be an error and not the last
    // column.
    fails("MAINCOL 0 does not wrap", withChild("BOX,A,MAIN,%,%,%,%,0,1,1,2,1,3,1,F,RED,TITLEBLOCK,5"), Kind::Index);
    fails("MAINROW beyond the main box", withChild("BOX,A,MAIN,%,%,%,%,1,2,1,2,1,3,1,F,RED,TITLEBLOCK,5"), Kind::Index);
    // Taking 1 from this value does not fit in an int, so the range has to be checked before the
    // subtraction.
    fails("MAINCOL at the int minimum", withChild("BOX,A,MAIN,%,%,%,%,-2147483648,1,1,2,1,3,1,F,RED,TITLEBLOCK,5"),
          Kind::Index);
    // Adding this count to a field position would overflow an int; the expected result is an
    // ordinary Index error.
    fails("COLS at the int maximum", withChild("BOX,A,MAIN,%,%,%,%,1,1,2147483647,2,1,3"),
          Kind::Index);
    fails("text column at the int minimum",
          withText("TEXT,A TEXT,A,hello,-2147483648,1,HAL,VBT,2.0,RED,TITLEBLOCK,STYLE,?"), Kind::MissingKey);
    fails("MAINCOL no number", withChild("BOX,A,MAIN,%,%,%,%,x,1,1,2,1,3,1,F,RED,TITLEBLOCK,5"), Kind::NumberConversion);
    // The only column part is 0, so there is no total to divide the width by. In the next row ROWS
    // is 0, which leaves the row parts with an empty sum.
    fails("main parts sum to zero", withMain("BOX,MAIN,NONE,0,0,?,20,#,#,1,1,0,1,T,BLUE,TITLEBLOCK,BOTTOM"),
          Kind::DivisionByZero);
    fails("main without rows", withMain("BOX,MAIN,NONE,0,0,?,20,#,#,1,0,1,T,BLUE,TITLEBLOCK,BOTTOM"),
          Kind::DivisionByZero);
    fails("child parts sum to zero", withChild("BOX,A,MAIN,%,%,%,%,1,1,1,2,1,0,0,F,RED,TITLEBLOCK,5"),
          Kind::DivisionByZero);
    fails("text in a missing cell", withText("TEXT,A TEXT,A,hello,1,3,HAL,VBT,2.0,RED,TITLEBLOCK,STYLE,?"),
          Kind::MissingKey);
    fails("text row no number", withText("TEXT,A TEXT,A,hello,1,x,HAL,VBT,2.0,RED,TITLEBLOCK,STYLE,?"),
          Kind::NumberConversion);
    fails("text height no number", withText("TEXT,A TEXT,A,hello,1,1,HAL,VBT,big,RED,TITLEBLOCK,STYLE,?"),
          Kind::NumberConversion);
    // 65 columns by 64 rows make 4160 cells, above the limit of 4096. The line carries all 1 + 64
    // + 64 = 129 parts, so the cell count causes the error and not a short line.
    const QString parts64 = QStringList(64, QStringLiteral("1")).join(u',');
    fails("child of more than 4096 cells",
          withChild("BOX,A,MAIN,%,%,%,%,1,1,65,64,1," + parts64 + ',' + parts64 + ",F,RED,TITLEBLOCK,5"), Kind::Index);
    // D names A as its parent, and A is itself a child; only boxes placed directly in MAIN compile
    // here.
    fails("box inside a child box", {"BEGIN", M, A, "BOX,D,A,%,%,%,%,1,1,1,1,1,1,T,RED,TITLEBLOCK,5", T, "END"},
          Kind::NumberConversion);
}

// Failing rows check the error kind and that a message is present; the others compare box count,
// text count and side with the table.
void TitleBlockReaderTest::scripts()
{
    QFETCH(QStringList, script);
    QFETCH(int, error);
    Compilation c;
    // M has ? as its width, so the compiler needs a title width before it reads the script.
    c.tb.set_titlewidthmm(100.0);
    if (error != kNoError) {
        try {
            c.tb.readTitleBlock(script);
            QFAIL("the script compiled");
        } catch (const TitleBlockError &e) {
            QCOMPARE(int(e.kind()), error);
            QVERIFY(!e.message().isEmpty());
        }
        return;
    }
    c.tb.readTitleBlock(script);
    // QTEST fetches the column by the type of its first argument, so size() is cast to match the
    // int column.
    QTEST(int(c.tb.boxtxts().size()), "boxes");
    QTEST(int(c.tb.get_textents().size()), "texts");
    QTEST(c.tb.get_titlealignment(), "side");
    // The output text gains a leading blank. The last text read in every compiling row must
    // therefore say hello.
    QCOMPARE(c.tb.get_textents().back().primarytext, QStringLiteral(" hello"));
}

// Every word goes through all four maps, so each row also pins what the other maps return for a
// word they don't know: white, 0, 1 and no side.
void TitleBlockReaderTest::wordMaps_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("color");
    QTest::addColumn<int>("hoz");
    QTest::addColumn<int>("vert");
    QTest::addColumn<std::optional<int>>("side");

    const std::optional<int> none;
    QTest::newRow("BLUE") << "BLUE" << acBlue << 0 << 1 << none;
    QTest::newRow("RED") << "RED" << acRed << 0 << 1 << none;
    QTest::newRow("YELLOW") << "YELLOW" << acYellow << 0 << 1 << none;
    QTest::newRow("MAGENTA") << "MAGENTA" << acMagenta << 0 << 1 << none;
    QTest::newRow("GREEN") << "GREEN" << acGreen << 0 << 1 << none;
    QTest::newRow("CYAN") << "CYAN" << acCyan << 0 << 1 << none;
    // White is also the fallback colour, so this row can't tell a known word from an unknown one.
    QTest::newRow("WHITE") << "WHITE" << acWhite << 0 << 1 << none;
    QTest::newRow("Blue") << "Blue" << acWhite << 0 << 1 << none;
    QTest::newRow("HAL") << "HAL" << acWhite << acHorizontalAlignmentLeft << 1 << none;
    QTest::newRow("HAC") << "HAC" << acWhite << acHorizontalAlignmentCenter << 1 << none;
    QTest::newRow("HAR") << "HAR" << acWhite << acHorizontalAlignmentRight << 1 << none;
    QTest::newRow("HAM") << "HAM" << acWhite << acHorizontalAlignmentLeft << 1 << none;
    QTest::newRow("hal") << "hal" << acWhite << acHorizontalAlignmentLeft << 1 << none;
    QTest::newRow("empty") << "" << acWhite << acHorizontalAlignmentLeft << 1 << none;
    QTest::newRow("VBT") << "VBT" << acWhite << 0 << acVerticalAlignmentBottom << none;
    QTest::newRow("VMD") << "VMD" << acWhite << 0 << acVerticalAlignmentMiddle << none;
    QTest::newRow("VTP") << "VTP" << acWhite << 0 << acVerticalAlignmentTop << none;
    QTest::newRow("VTP and a blank") << "VTP " << acWhite << 0 << acVerticalAlignmentMiddle << none;
    QTest::newRow("RIGHT") << "RIGHT" << acWhite << 0 << 1 << std::optional<int>(STD_TB_ALIGNRIGHT);
    QTest::newRow("BOTTOM") << "BOTTOM" << acWhite << 0 << 1 << std::optional<int>(STD_TB_ALIGNBOTTOM);
    QTest::newRow("BOTTOMRIGHT") << "BOTTOMRIGHT" << acWhite << 0 << 1 << std::optional<int>(STD_TB_ALIGNBOTTOMRIGHT);
    QTest::newRow("BOTTOMLEFT") << "BOTTOMLEFT" << acWhite << 0 << 1 << none;
}

void TitleBlockReaderTest::wordMaps()
{
    QFETCH(QString, word);
    QTEST(titleblockwords::colorCode(word), "color");
    QTEST(titleblockwords::horizontalJustify(word), "hoz");
    QTEST(titleblockwords::verticalJustify(word), "vert");
    QTEST(titleblockwords::titleSide(word), "side");
}

// An exception does not roll the compiler back: whatever was finished before the failing step can
// still be read.
void TitleBlockReaderTest::failedCompilationKeepsEarlierOutputs()
{
    Compilation c;
    QVERIFY_THROWS_EXCEPTION(TitleBlockError, c.tb.readTitleBlock({"END", "BEGIN", M, "END"}));
    QVERIFY(c.tb.tbinfo().has_value()); // the field record is made before any line is read
    QVERIFY(c.tb.boxtxts().isEmpty());

    // The text names a box that does not exist, so the failure comes after all boxes are laid out.
    Compilation missingCell;
    missingCell.tb.set_titlewidthmm(100.0);
    QVERIFY_THROWS_EXCEPTION(TitleBlockError,
                             missingCell.tb.readTitleBlock(withText("TEXT,X,NOBOX,?,1,1,HAL,VBT,2.0,RED,L,S,?")));
    QCOMPARE(missingCell.tb.get_boxents().size(), 5); // the rectangles were made before the texts
    QVERIFY(missingCell.tb.get_textents().isEmpty());
    QVERIFY(missingCell.tb.get_lineents().isEmpty());
}

// Inputs are checked before the script, so even a valid script leaves no boxes and no field
// record.
void TitleBlockReaderTest::missingInputsFailBeforeReading()
{
    ProcessTBScript tb;
    try {
        tb.readTitleBlock(resources::Standard_TitleBlock_NO_02());
        QFAIL("compiled without inputs");
    } catch (const TitleBlockError &e) {
        QCOMPARE(e.kind(), Kind::MissingInput);
    }
    QVERIFY(tb.boxtxts().isEmpty());
    QVERIFY(!tb.tbinfo().has_value());

    // A project field that was never assigned fails in the record itself.
    Compilation c;
    // ClientName is declared but gets no value, so reading it throws. The compiler is given the
    // record's address, so partial must stay in scope during the read.
    RecordType partial(QStringLiteral("QuilletInformationRec"), QStringLiteral("ProjectName ClientName"));
    partial.setValue("ProjectName", QStringLiteral("P"));
    c.tb.set_projinfo(&partial);
    QVERIFY_THROWS_EXCEPTION(MissingFieldError, c.tb.readTitleBlock(resources::Standard_TitleBlock_NO_02()));
    QVERIFY(c.tb.boxtxts().isEmpty());
}

// Two columns with parts 1 and 2.5 and three rows with parts 3, 1 and 2 make each offset and sum
// different, so swapped axes would show.
void TitleBlockReaderTest::partsAndKeys()
{
    Compilation c;
    c.tb.set_titlewidthmm(100.0);
    c.tb.readTitleBlock({"BEGIN", M,
                         "BOX,A,MAIN,%,%,%,%,01,1,2,3,1, 2.5 ,3,1,2,T,RED,TITLEBLOCK,7,ignored", T, "END"});
    const BoxCollection &boxes = c.tb.boxtxts();
    // The key in MAIN keeps the script's own text, hence 01,1, while the child's cells are
    // numbered from 0, column first. Boxes: MAIN, its cell, the outline A and 2 * 3 cells.
    QCOMPARE(boxes.keys(), (QStringList{"MAIN", "MAIN01,1", "A", "A0,0", "A0,1", "A0,2", "A1,0", "A1,1", "A1,2"}));
    const TitleBlockScript &a = *boxes.at("MAIN01,1");
    QCOMPARE(a.columnwidths, (QList<double>{1, 2.5}));
    // Offsets are running sums of the parts before each entry: 0 and 1 across, then 0, 3 and 3 + 1
    // = 4 down.
    QCOMPARE(a.childx, (QList<double>{0, 1}));
    QCOMPARE(a.sumx, 3.5);
    QCOMPARE(a.rowheights, (QList<double>{3, 1, 2}));
    QCOMPARE(a.childy, (QList<double>{0, 3, 4}));
    QCOMPARE(a.sumy, 6.0);
    QCOMPARE(a.drawborder, 7);
    QCOMPARE(a.color, QStringLiteral("BLUE"));         // the main box's colour
    QCOMPARE(boxes.at("A")->color, QStringLiteral("RED")); // the outline keeps the child's
    QCOMPARE(boxes.at("A1,2")->color, QStringLiteral("BLUE"));
    // The side word belongs to MAIN alone; its cell keeps the record's default of 1.
    QCOMPARE(a.titlealignment, std::optional<int>(1));
    QCOMPARE(boxes.at("MAIN")->titlealignment, std::optional<int>(STD_TB_ALIGNBOTTOM));
    // Cell A1,2: column 2 (2.5 of 3.5 parts of 100 mm), row 3 (2 of 6 parts of 20 mm).
    const TitleBlockScript &cell = *boxes.at("A1,2");
    // One part lies to the left, so x is about 28.57 mm; 3 + 1 parts lie before the row, so y is
    // about 13.33 mm. The cell measures about 71.43 by 6.67 mm.
    QCOMPARE(scriptvalue::number(cell.originpt[0]), 100.0 / 3.5 * 1);
    QCOMPARE(scriptvalue::number(cell.originpt[1]), 20.0 / 6 * 4);
    QCOMPARE(scriptvalue::number(cell.width), 100.0 / 3.5 * 2.5);
    QCOMPARE(scriptvalue::number(cell.height), 20.0 / 6 * 2);
    QCOMPARE(cell.drawownline, QStringLiteral("T"));
    QCOMPARE(cell.drawborder, 7);
    QCOMPARE(c.tb.textrecs().front().mainrows, 0);
}

// Runs without a GUI application. The moc include below is needed because the Q_OBJECT class is
// defined in this source file.
QTEST_GUILESS_MAIN(TitleBlockReaderTest)
#include "tst_titleblockreader.moc"
