/*
 * Checks the built-in text tables: the title block scripts, the rows that describe import layouts
 * and the example text of each import format. Scripts are checked for their overall structure and
 * then for selected lines, word for word. The layout rows fall into three families that are joined
 * to the list of known formats by name, and each family must fill its own set of optional fields.
 * Examples are taken by their position in the format list, then through their own functions, where
 * fragments pin down columns and line ends.
 */
#include "common/importformats.h"
#include "base/numtext.h"
#include "common/titleblockscripts.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace resources;

class TestTables : public QObject
{
    Q_OBJECT

private slots:
    void scriptShape_data();
    void scriptShape();
    void scriptRecordLines_data();
    void scriptRecordLines();
    void m926DuplicateNames();

    void knownFormatsFindOneRowEach();
    void rowsCarryTheirFamilyKeys();
    void tableValues();
    void examplesShape_data();
    void examplesShape();
    void examplesShowTheirLayout_data();
    void examplesShowTheirLayout();
};

namespace {

// Holds where the records of a script are expected. Line numbers count from 1, both ends of a
// range are included, and script points at the shared list without owning it.
struct ScriptFacts
{
    const QStringList *script;
    int lines;
    int firstBox, lastBox, firstText, lastText;
};

ScriptFacts factsOf(int index)
{
    switch (index) {
    case 0:
        return {&Standard_TitleBlock_NO_02(), 40, 8, 16, 20, 39};
    case 1:
        return {&Standard_TitleBlock_NO_03(), 48, 9, 21, 24, 47};
    case 2:
        return {&Standard_TitleBlock_NO_04(), 49, 9, 21, 25, 48};
    default:
        return {&TitleBlock_M926_Style(), 50, 9, 15, 19, 49};
    }
}

} // namespace

void TestTables::scriptShape_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("banner");
    QTest::newRow("NO_02") << 0 << "STANDARD TITLEBLOCK NO.2";
    QTest::newRow("NO_03") << 1 << "STANDARD TITLEBLOCK NO.3";
    QTest::newRow("NO_04") << 2 << "STANDARD TITLEBLOCK NO.4";
    QTest::newRow("M926") << 3 << "M926";
}

// Every line is exactly one of BEGIN, END, a comment, a BOX or a TEXT record, in the
// places the layout of each script fixes; records have their exact field counts.
void TestTables::scriptShape()
{
    QFETCH(int, index);
    QFETCH(QString, banner);
    const ScriptFacts f = factsOf(index);
    const QStringList &s = *f.script;
    // Comes first because the accesses below rely on the expected number of lines being there.
    QCOMPARE(s.size(), f.lines);
    QCOMPARE(s.first(), QStringLiteral("BEGIN"));
    QCOMPARE(s.last(), QStringLiteral("END"));
    // Position 2 is the third line of the script, as list positions start at 0 and line numbers at
    // 1.
    QVERIFY(s.at(2).contains(banner));
    // Runs over line numbers from 2 up to the one before the last, since BEGIN and END were
    // checked above.
    for (int n = 2; n < f.lines; ++n) {
        const QString &line = s.at(n - 1);
        const bool box = n >= f.firstBox && n <= f.lastBox;
        const bool text = n >= f.firstText && n <= f.lastText;
        // Works in both directions: a line outside the record ranges must hold a comment mark, and
        // a record must not contain one, not even within a text.
        QCOMPARE(line.contains(QStringLiteral("//")), !box && !text);
        if (box) {
            const QStringList fields = line.split(QLatin1Char(','));
            QCOMPARE(fields.first(), QStringLiteral("BOX"));
            const int cols = int(numtext::parseInt(fields.at(9)));
            const int rows = int(numtext::parseInt(fields.at(10)));
            // A box has 11 leading fields, one size for each column and row, and 4 closing fields.
            // The main box of NO_02 has 8 columns and 1 row, so it must have 15 + 8 + 1 = 24
            // fields.
            QCOMPARE(fields.size(), 15 + cols + rows);
            // Counted from the end, because the number of sizes before these fields differs from
            // box to box.
            QCOMPARE(fields.at(fields.size() - 3), QStringLiteral("BLUE"));
            QCOMPARE(fields.at(fields.size() - 2), QStringLiteral("TITLEBLOCK"));
        }
        if (text) {
            const QStringList fields = line.split(QLatin1Char(','));
            // The count is fixed, so a literal text within a record cannot contain a comma: the
            // split knows no quoting and would yield an extra field.
            QCOMPARE(fields.size(), 13);
            QCOMPARE(fields.first(), QStringLiteral("TEXT"));
            QCOMPARE(fields.at(10), QStringLiteral("TITLEBLOCK"));
            QCOMPARE(fields.at(11), QStringLiteral("TITLEBLOCKSTYLE"));
        }
    }
}

void TestTables::scriptRecordLines_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("lineNumber");
    QTest::addColumn<QString>("line");
    // The line column must match the script character by character. Blanks before a percent sign
    // and the spelling of a literal count too, so an edit to a script line listed here needs the
    // same edit in its row.
    QTest::newRow("NO_02 main") << 0 << 8
        << "BOX,MAIN,NONE,0,0,?,22,#,#,8,1,12,12,8,8,12.25,12.25,2.1,5.1,2.2,T,BLUE,TITLEBLOCK,BOTTOM";
    QTest::newRow("NO_02 people") << 0 << 11
        << "BOX,PEOPLE1,MAIN,%,%,%,%,3,1,1,4,1,1,1,1,1,T,BLUE,TITLEBLOCK,5";
    QTest::newRow("NO_02 first text") << 0 << 20
        << "TEXT,CLIENT TITLE,CLIENT,?,1,2,HAL,VBT,2.0,RED,TITLEBLOCK,TITLEBLOCKSTYLE,?";
    QTest::newRow("NO_02 last text") << 0 << 39
        << "TEXT,HORIZONTAL SCALE,SCALE,?,1,1,HAL,VMD,2.0,GREEN,TITLEBLOCK,TITLEBLOCKSTYLE,?";
    QTest::newRow("NO_03 main") << 1 << 9
        << "BOX,MAIN,NONE,0,0,?,40,#,#,6,2,8,8,6.5,7,7,4,2.5,2.5,T,BLUE,TITLEBLOCK,BOTTOM";
    QTest::newRow("NO_03 amendment") << 1 << 14
        << "BOX,AMENDMENT1,MAIN,%,%,%,%,3,1,4,3,1,3,2,1,1,1,1,T,BLUE,TITLEBLOCK,7";
    // The ninth field may hold a question mark in place of a text height, so whoever reads the
    // field cannot assume a number.
    QTest::newRow("NO_03 height ?") << 1 << 36
        << "TEXT,SURVEYOR,PEOPLE1,?,1,2,HAL,VMD,?,GREEN,TITLEBLOCK,TITLEBLOCKSTYLE,?";
    QTest::newRow("NO_03 sheet") << 1 << 44
        << "TEXT,SHEET NO TITLE,SHEET,?,1,5,HAL,VTP,3.0,RED,TITLEBLOCK,TITLEBLOCKSTYLE,?";
    QTest::newRow("NO_04 main") << 2 << 9
        << "BOX,MAIN,NONE,0,0,?,40,#,#,6,2,7,5,5,5,7,3,2,2,T,BLUE,TITLEBLOCK,BOTTOM";
    // The last field is 15 in this record, where the other text rows listed here have a question
    // mark.
    QTest::newRow("NO_04 oblique") << 2 << 25
        << "TEXT,CLIENT TITLE,CLIENT,?,1,2,HAL,VMD,2.5,RED,TITLEBLOCK,TITLEBLOCKSTYLE,15";
    QTest::newRow("NO_04 revision") << 2 << 34
        << "TEXT,DATE,REVISION2,?,4,3,HAC,VMD,2.5,GREEN,TITLEBLOCK,TITLEBLOCKSTYLE,?";
    QTest::newRow("M926 main") << 3 << 9
        << "BOX,MAIN,NONE,0,0,150,70,#,#,1,6,15,1,1,1,1,1,2,T,BLUE,TITLEBLOCK,BOTTOMRIGHT";
    QTest::newRow("M926 blanks before %") << 3 << 10
        << "BOX,SECTIONSTATUSDRAWINGNO,MAIN,        %,%,%,%,1,1,3,2,5,5,5,7,4,T,BLUE,TITLEBLOCK,2";
    QTest::newRow("M926 revision box") << 3 << 15
        << "BOX,REVISION,MAIN,      %,%,%,%,1,6,6,4,1,10,1,1,1,1,0.5,0.5,0.5,0.5,T,BLUE,TITLEBLOCK,7";
    QTest::newRow("M926 literal as written") << 3 << 19
        << "TEXT,TECHNICAL SECTION TITLE,SECTIONSTATUSDRAWINGNO,TECHINCAL SECTION,1,2,HAL,VMD,2.0,RED,TITLEBLOCK,TITLEBLOCKSTYLE,?";
    QTest::newRow("M926 HAM") << 3 << 22
        << "TEXT,FILE NAME,SECTIONSTATUSDRAWINGNO,?,2,1,HAM,VMD,2.0,GREEN,TITLEBLOCK,TITLEBLOCKSTYLE,?";
    QTest::newRow("M926 contractor") << 3 << 43
        << "TEXT,CONTRACTOR,CONTRACTOR,VARNHOLT CIVIL AND MARINE CONTRACTING GROUP,1,1,HAM,VMD,3.5,GREEN,TITLEBLOCK,TITLEBLOCKSTYLE,?";
    QTest::newRow("M926 last") << 3 << 49
        << "TEXT,REVISION TITLE,REVISION,DATE,6,1,HAC,VMD,1.5,RED,TITLEBLOCK,TITLEBLOCKSTYLE,?";
}

void TestTables::scriptRecordLines()
{
    QFETCH(int, index);
    QFETCH(int, lineNumber);
    QFETCH(QString, line);
    QCOMPARE(factsOf(index).script->at(lineNumber - 1), line);
}

// Shows that the second field of a TEXT record is not unique within this script, so code that
// keeps records by that name alone would lose some of them.
void TestTables::m926DuplicateNames()
{
    int revisionTitles = 0;
    int drawingNames = 0;
    for (const QString &line : TitleBlock_M926_Style()) {
        // The comma at the end of the prefix keeps longer names that begin the same way out of the
        // count.
        revisionTitles += line.startsWith(QStringLiteral("TEXT,REVISION TITLE,")) ? 1 : 0;
        drawingNames += line.startsWith(QStringLiteral("TEXT,DRAWING NAME,")) ? 1 : 0;
    }
    QCOMPARE(revisionTitles, 6);
    QCOMPARE(drawingNames, 2);
}

void TestTables::knownFormatsFindOneRowEach()
{
    QCOMPARE(KNOWNFORMATS().size(), NumKnownFormats);
    QCOMPARE(KNOWNFORMATS().at(HecRasFormatIndex), QStringLiteral("HEC-RAS"));
    QCOMPARE(OneLineOnePointPatterns().size(), 8);
    QCOMPARE(OneLineManyPointsPatterns().size(), 8);
    QCOMPARE(GroupPatterns().size(), 9);

    QList<LayoutRow> all = OneLineOnePointPatterns() + OneLineManyPointsPatterns() + GroupPatterns();
    QSet<QString> names;
    for (const LayoutRow &row : all)
        names.insert(row.ImportName);
    // The three families have 8 + 8 + 9 = 25 rows, so 25 different names prove that no name is
    // used twice, within a family or across them.
    QCOMPARE(names.size(), 25);
    for (int i = 0; i < NumKnownFormats; ++i) {
        int hits = 0;
        for (const LayoutRow &row : all)
            hits += row.ImportName == KNOWNFORMATS().at(i) ? 1 : 0;
        // HEC-RAS is a known format but has no layout row, so a lookup of its name in these tables
        // must be expected to find nothing.
        QCOMPARE(hits, i == HecRasFormatIndex ? 0 : 1);
    }
    // Rows do not follow the order of the format list: row 5 of the group family belongs to format
    // 4 and row 0 to format 15. A row has to be found by its name, not its position.
    QCOMPARE(GroupPatterns().at(5).ImportName, KNOWNFORMATS().at(4));
    QCOMPARE(GroupPatterns().at(0).ImportName, KNOWNFORMATS().at(15));
}

void TestTables::rowsCarryTheirFamilyKeys()
{
    // Each family's rows hold exactly the fields the family reads, so no reading
    // of a built-in layout can meet a missing field.
    const auto oneLine = [](const LayoutRow &r) {
        return QList<bool>{r.MaxPointsPerLine.has_value(), r.Pattern.has_value(), r.RepeatSta.has_value()};
    };
    // Collects which of the group fields are present, so that one list comparison covers them all.
    // A new field for this family has to be added here, and the lengths of allGroup and noGroup
    // raised with it.
    const auto group = [](const LayoutRow &r) {
        return QList<bool>{r.MaxTokensOfMainPattern.has_value(), r.MainPattern.has_value(),
                           r.MaxTokensOfSubPattern.has_value(), r.SubPattern.has_value(),
                           r.DontFixDecimal.has_value(), r.NumStaDecimal.has_value(),
                           r.NumOffsetDecimal.has_value(), r.NumElevDecimal.has_value(),
                           r.NumPointsDecimal.has_value(), r.NumLineDecimal.has_value(),
                           r.NumRowToStore.has_value()};
    };
    const QList<bool> allOneLine(3, true), noOneLine(3, false), allGroup(11, true), noGroup(11, false);
    for (const LayoutRow &row : OneLineOnePointPatterns()) {
        QCOMPARE(row.PatternName, QStringLiteral("ONELINEONEPOINT"));
        QCOMPARE(oneLine(row), allOneLine);
        // Of the two families that share the three one-line fields, only this one carries an
        // example in the row. The other has a minimum count and a repeated pattern instead.
        QVERIFY2(row.Example && !row.MinimumPatterns && !row.RepeatedPattern, qPrintable(row.ImportName));
        QCOMPARE(group(row), noGroup);
    }
    for (const LayoutRow &row : OneLineManyPointsPatterns()) {
        QCOMPARE(row.PatternName, QStringLiteral("ONELINEMANYPOINTS"));
        QCOMPARE(oneLine(row), allOneLine);
        QVERIFY2(!row.Example && row.MinimumPatterns && row.RepeatedPattern, qPrintable(row.ImportName));
        QCOMPARE(group(row), noGroup);
    }
    for (const LayoutRow &row : GroupPatterns()) {
        QCOMPARE(row.PatternName, QStringLiteral("GROUP"));
        QCOMPARE(oneLine(row), noOneLine);
        QVERIFY2(!row.Example && !row.MinimumPatterns && !row.RepeatedPattern, qPrintable(row.ImportName));
        // Has to pass before the patterns are dereferenced below: a failing QCOMPARE leaves the
        // function, so an empty optional is not read.
        QCOMPARE(group(row), allGroup);
        // A DD or DT field in a group pattern needs the row's marker.
        const QStringList items = (*row.MainPattern + "," + *row.SubPattern).split(',');
        // The DD marker must be present exactly when a pattern names DD. For DT the check goes one
        // way only: a row may carry a DT marker that its patterns do not use.
        QCOMPARE(row.DD.has_value(), items.contains("DD"));
        if (items.contains("DT"))
            QVERIFY(row.DT.has_value());
    }
}

void TestTables::tableValues()
{
    // Searches the three families by name and returns a copy. An unknown name gives a default row,
    // whose empty optionals compare unequal to the values expected below.
    auto row = [](const QString &name) {
        for (const QList<LayoutRow> *table : {&OneLineOnePointPatterns(), &OneLineManyPointsPatterns(), &GroupPatterns()})
            for (const LayoutRow &r : *table)
                if (r.ImportName == name)
                    return r;
        return LayoutRow();
    };
    QCOMPARE(row("MossGenio").NumRowToStore, 2);
    QCOMPARE(row("North Dakota D.O.T. Diginetic").NumRowToStore, 3);
    QCOMPARE(row("WSPro").NumOffsetDecimal, 4);
    QCOMPARE(row("WSPro").NumElevDecimal, 3);
    QCOMPARE(row("WSPro").DT, QStringLiteral("GR"));
    QCOMPARE(row("HydroNav").Header, 10);
    QCOMPARE(row("HydroNav").MaxPointsPerLine, 500);
    // The widths 6 and 5 in brackets agree with the Ragan example further down, where " -2500"
    // takes six characters and "   97" takes five.
    QCOMPARE(row("Ragan Smith").RepeatedPattern, QStringLiteral("/OSx10[6]/ELx10[5]/DD[20]"));
    // The second and third numbers follow with no separator, so they can be told apart only by
    // column. The leading blanks are therefore part of the data.
    QCOMPARE(row("Wild Cip Grid").Example, QStringLiteral("      300.00000000000000600.000000000000-1.4377169672145"));
    QCOMPARE(row("Rds").Example, QStringLiteral("       4    550003R   -163-163 5000"));
    QCOMPARE(row("Geodimeter").Example->size(), 62);
    // Exactly one group row has this flag set, and the last check shows which one, so it is false
    // in all the others. The dereference relies on each group row having the field.
    int dontFix = 0;
    for (const LayoutRow &r : GroupPatterns())
        dontFix += *r.DontFixDecimal ? 1 : 0;
    QCOMPARE(dontFix, 1);
    QCOMPARE(row("Dotsoft Mapworks").DontFixDecimal, true);
}

void TestTables::examplesShape_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("lines");
    // Line counts in the order of the format list. If a format were added without a count, its
    // entry would be 0, which can't match, as splitting a text gives at least one line.
    const int counts[NumKnownFormats] = {23, 17, 23, 26, 19, 23, 17, 25, 34, 25, 8, 16, 24,
                                         45, 17, 16, 24, 36, 54, 34, 23, 35, 40, 45, 51, 163};
    for (int i = 0; i < NumKnownFormats; ++i)
        QTest::newRow(qPrintable(KNOWNFORMATS().at(i))) << i << counts[i];
}

// One text per example; all but HEC-RAS begin with a line break; lines are counted
// after it; in all but HydroNav and HEC-RAS every line but the last ends with a comma.
void TestTables::examplesShape()
{
    QFETCH(int, index);
    QFETCH(int, lines);
    QCOMPARE(EXAMPLES().size(), NumKnownFormats);
    const QStringList &example = EXAMPLES().at(index);
    // Each example is a list with a single string that holds all of its lines, not a list of
    // lines.
    QCOMPARE(example.size(), 1);
    QString text = example.first();
    const bool hecRas = index == HecRasFormatIndex;
    // Compares both ways, so HEC-RAS must not begin with a line break just as the others must.
    QCOMPARE(text.startsWith(QLatin1Char('\n')), !hecRas);
    // Without this, the leading break would yield an empty first line: "\na,\nb" would count as
    // three lines instead of two.
    if (!hecRas)
        text.remove(0, 1);
    const QStringList all = text.split(QLatin1Char('\n'));
    QCOMPARE(all.size(), lines);
    // Also shows that no example ends with a comma, so the comma stands between lines. Trimming
    // ignores blanks after it.
    QVERIFY(!all.last().trimmed().endsWith(QLatin1Char(',')));
    if (index != 6 && !hecRas) {
        // Stops one short of the last line, which was checked above and must not have a comma.
        for (int i = 0; i + 1 < all.size(); ++i) {
            const bool comma = all.at(i).trimmed().endsWith(QLatin1Char(','));
            // One exception is allowed: the fourth line of example 10 may lack its comma.
            QVERIFY2(comma || (index == 10 && i == 3), qPrintable(all.at(i)));
        }
    }
}

void TestTables::examplesShowTheirLayout_data()
{
    QTest::addColumn<QString>("example");
    QTest::addColumn<QString>("line");
    // A fragment that begins and ends with a line break fixes a whole line, including its leading
    // blanks and column widths. Without the closing break, only the beginning of the line is
    // fixed.
    QTest::newRow("Arial") << Arial_services_kork().first()
                           << "\n550.00000000     1398742.97441735687.969088-1.688355-50.00000,\n";
    QTest::newRow("Adot") << ADOT_Serif().first()
                          << "\nSRIF   RT40        0        1      1117-1000      1116-9729      1112-9024,\n";
    QTest::newRow("Civilcad") << Civilcad_Ascii_Xsec().first() << "\n550.000000-50.000000-1.6883549,\n";
    QTest::newRow("Cooper") << Cooper_Eng().first() << "\n550.00, 13,\n-50.00,     -1.69,\n";
    // A cross section can run over several lines here: the first begins with 550.00 and the next
    // with an asterisk in its place. North Dakota and both TerraModel layouts also continue with
    // an asterisk.
    QTest::newRow("Diginetic") << Diginetic().first()
                               << "\nSurface material>,\nASCII,\n550.00        -50.00     -1.69    -45.20     -1.66    -32.24     -1.60,\n"
                                  "*             -29.74     -1.59     -8.11     -1.56     -2.41     -1.58,\n";
    // The side is written in letters: the -50.000 of other layouts appears as 50.000 LT, without a
    // sign.
    QTest::newRow("Geodimeter") << Geodimeter().first()
                                << "\n    5+50.000     5+50.000    50.000 LT      -1.688UNCONTROLLED,\n";
    QTest::newRow("Hydronav") << Hydronav().first()
                              << "XS_Chainage  Offset  Depth\n0.00 -35.00 3.62 -25.19 3.69 -19.08 1.79 0.00 -0.94 1.64 -1.02 11.92 0.32 13.46 1.18 19.51,\n";
    // Values are whole numbers in tenths: -50.00 becomes -500, and -1.688 is rounded to -17.
    // Continued lines repeat 550.00 instead of using an asterisk.
    QTest::newRow("Illinois") << Illinois_DOT().first()
                              << "\n550.00   -500   -17   -452   -17   -322   -16   -297   -16,\n"
                                 "550.00    -81   -16    -24   -16      0   -16     72   -16,\n";
    // The order within a point differs between layouts: -1.688 comes before -50.00 here, while
    // Moss has the -50 first.
    QTest::newRow("Intra") << Intra().first() << "\n550.0000 -1.688 -50.00,\n";
    QTest::newRow("Iowa") << Iowa_DOT().first()
                          << "00000XS    55000       1  -169 -5000    -166 -4520    -160 -3224    -159 -2974,\n";
    // The numbers run together, with a minus sign often the only visible boundary, and the
    // -1.68835 comes before the -50.0000.
    QTest::newRow("Kbm") << KBM().first()
                         << "\n550.0000-1.68835-50.0000-1.65623-45.2016-1.59990-32.2401-1.59364-29.7409-1.55922-8.10966";
    QTest::newRow("Markhurd") << Markhurd().first()
                              << "\n    10000.000000-250.09.6892-246.49.8351-241.610.287-238.710.254-227.110.768";
    QTest::newRow("Moss") << Moss().first() << "\n550.000000000000 -50.000000000000   -1.6883549288179            ,\n";
    QTest::newRow("MossGenIO") << MossGenIO().first()
                               << "550.000      13,\n        -50.000  -1.688 -45.202  -1.656 -32.240  -1.600 -29.741  -1.594,\n";
    QTest::newRow("North Dakota") << North_Dakota_Dot().first()
                                  << "550.00        -50.0000    -1.6884  -45.2016    -1.6562  -32.2401    -1.5999,\n"
                                     "*             -29.7409    -1.5936   -8.1097    -1.5592   -2.4052    -1.5784,\n";
    QTest::newRow("Ragan") << Ragan_Smith().first()
                           << "\n         1000000 -2500   97 -2464   98 -2416  103 -2387  103 -2271  108      UNCONT,\n";
    QTest::newRow("Rds") << RDS().first() << "\n       4    550001L   -169-169 5000,\n";
    QTest::newRow("Roadcalc") << Roadcalc_ITF().first() << "\n550.00, 13,\n-50.00,     -1.69,     -1.69,\n";
    QTest::newRow("Station-Offset") << Station_Offset().first() << "\n550.00000000,-50.0000,-1.68835,\n";
    QTest::newRow("Wild Cip") << Wild_Cip_Grid().first()
                              << "\n       1-50.000000000000550.000000000000-1.6883549288179,\n";
    QTest::newRow("WSPro") << WSPro().first()
                           << "\nXS   13     550.00,\nGR        -50.0000,-1.688  -45.2016,-1.656  -32.2401,-1.600  -29.7409,-1.594,\n";
    QTest::newRow("TerraModel 4d") << TerraModel_4d().first()
                                   << "\n EXIST       0.0000   -20.0000,534.2660,\n *                    -18.1530,535.1224,\n";
    QTest::newRow("TerraModel 3d") << TerraModel_3d().first()
                                   << "\n EXIST    3450.000   -100.000,315.231,\n *                -98.204,315.000,";
    QTest::newRow("Dotsoft") << Dotsoft_Mapworks().first() << "\n0,\n\t-50.0000000000133 \t-4.07235977078744,\n";
    QTest::newRow("HEC-RAS endpoint") << HEC_RAS().first() << "\n   Endpoint: 308645.41, 8037666.89, -9.95, 1\n";
    // Has no leading break because the fragment starts within a line. The surface row below has a
    // similar point with a third number, so the break after the second number is what tells the
    // two apart.
    QTest::newRow("HEC-RAS cut") << HEC_RAS().first() << "308888.73453221, 8037724.26723796\n";
    QTest::newRow("HEC-RAS surface") << HEC_RAS().first() << "308888.734532211, 8037724.26723796, -4.41939913707086\n";
    QTest::newRow("MMSTest") << MMSTest().first() << "\n55          -50.00-1.688 -45.20-1.656";
}

void TestTables::examplesShowTheirLayout()
{
    QFETCH(QString, example);
    QFETCH(QString, line);
    // Searches the whole text for the fragment, so its place within the example is not checked. On
    // failure the fragment is shown instead of the long example.
    QVERIFY2(example.contains(line), qPrintable(line));
}

// The tables are plain text and need no GUI, so a core application is enough to run these tests.
QTEST_GUILESS_MAIN(TestTables)
#include "tst_tables.moc"
