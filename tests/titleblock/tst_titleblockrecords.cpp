/*
 * Pins the values that the title block records and a new ProcessTBScript hold before anything is
 * assigned. Each slot builds its objects afresh and shares no state with the others, so their
 * order does not matter. A changed default fails here even if no script test happens to depend on
 * it.
 */
#include "titleblock/acadlineentity.h"
#include "titleblock/acadtextentity.h"
#include "titleblock/boxentity.h"
#include "titleblock/compiletitleblock.h"
#include "common/resources.h"
#include "titleblock/textentity.h"
#include "titleblock/titleblockinfo.h"
#include "titleblock/titleblockscript.h"

#include <QtTest>

// The records' defaults: the outputs' consumers rely on them where the compiler
// sets nothing, and the "T" tests rely on a box's flags starting as no "T".
class TitleBlockRecordsTest : public QObject
{
    Q_OBJECT

private slots:
    void textEntity();
    void lineAndBoxEntities();
    void scriptRecords();
    void titleBlockInfo();
    void compiler();
};

// Optional points start without a value, while numbers and alignments start with usable ones.
void TitleBlockRecordsTest::textEntity()
{
    ACadTextEntity t;
    QCOMPARE(t.entityname, QStringLiteral("Text"));
    QCOMPARE(t.entitytype, 0);
    QCOMPARE(t.primarytext, QString());
    QCOMPARE(t.handle, 1);
    QCOMPARE(t.linetypename, QString());
    QCOMPARE(t.textstylename, QString());
    QCOMPARE(t.layername, QString());
    QVERIFY(!t.startinsert && !t.alignmentpt && t.ycornerpt.isEmpty());
    QCOMPARE(t.entityelevation, 0.0);
    QCOMPARE(t.entitythickness, 0.25);
    QCOMPARE(t.entityheight, 1.0);
    QCOMPARE(t.xscalefactor, 1.0);
    QCOMPARE(t.rotationangle, 0.0);
    QCOMPARE(t.obliqueangle, 0.0);
    QCOMPARE(t.entitycolor, 0);
    QCOMPARE(t.paperspaceflag, 1.0);
    QCOMPARE(t.textgenglag, 1.0);
    // The record starts centred, unlike the word map, which turns an unknown horizontal word into
    // left.
    QCOMPARE(t.texthozjust, acHorizontalAlignmentCenter);
    QCOMPARE(t.textvertjust, acVerticalAlignmentMiddle);

    // The optional needs a point before setX() can be called through it, so (0, 0) is stored
    // first.
    t.startinsert = QPointF(0, 0);
    t.startinsert->setX(12.5); // one item of a stored point changes in place
    QCOMPARE(*t.startinsert, QPointF(12.5, 0));
    QVERIFY(!ACadTextEntity().startinsert); // unset stays distinct from (0, 0)
}

// Line and box share the default thickness of 0.25, and neither has any corner or end point until
// one is set.
void TitleBlockRecordsTest::lineAndBoxEntities()
{
    const ACadLineEntity line;
    QCOMPARE(line.entityname, QStringLiteral("Line"));
    QCOMPARE(line.layername, QString());
    QCOMPARE(line.linetypename, QString());
    QVERIFY(!line.startinsert && !line.endinsert);
    QCOMPARE(line.entityfollowflags, 0);
    QCOMPARE(line.entityelevation, 0.0);
    QCOMPARE(line.entitythickness, 0.25);
    QCOMPARE(line.entitycolor, 0);

    const BoxEntity box;
    QVERIFY(!box.topleft && !box.topright && !box.bottomleft && !box.bottomright);
    QCOMPARE(box.linecolor, 0);
    QCOMPARE(box.lineheight, 0.25);
    QCOMPARE(box.drawborder, 1);
}

// Sizes start at 1.0 but the lists start empty, so originpt must be filled before its items are
// read by index.
void TitleBlockRecordsTest::scriptRecords()
{
    const TitleBlockScript box;
    QVERIFY(box.entityname.isEmpty() && box.name.isEmpty() && box.parent.isEmpty());
    QVERIFY(box.originpt.isEmpty());
    // The width is a variant, and std::get throws if it holds another type, so this checks the
    // stored type as well as the value.
    QCOMPARE(std::get<double>(box.width), 1.0);
    QCOMPARE(std::get<double>(box.height), 1.0);
    QVERIFY(box.rowheights.isEmpty() && box.childx.isEmpty() && box.columnwidths.isEmpty() && box.childy.isEmpty());
    // Only the absence of "T" is promised; the exact starting text is left open.
    QVERIFY(box.drawchildline != "T");
    QVERIFY(box.drawownline != "T"); // a box no layout reaches draws nothing
    QCOMPARE(box.drawborder, 1);
    // The default is a real value, which differs from the empty optional that an unknown side word
    // produces.
    QCOMPARE(box.titlealignment, std::optional<int>(1));

    const TextEntity text;
    QCOMPARE(text.mainrows, 0);
    QCOMPARE(text.maincolumns, 0);
    QVERIFY(text.rows.isEmpty() && text.columns.isEmpty());
    QVERIFY(text.entityname.isEmpty() && text.text.isEmpty());
}

// Text fields start empty, while scales, revision and map projection have working defaults.
void TitleBlockRecordsTest::titleBlockInfo()
{
    const TitleBlockInfo info;
    // Looping over addresses covers 15 fields with one check, but a failure message won't say
    // which field was not empty.
    for (const QString *text : {&info.projectname, &info.clientname, &info.contractorname, &info.channelname,
                                &info.drawingtitle, &info.drawnname, &info.approvedname, &info.clientapprovedname,
                                &info.checkedname, &info.surveyorname, &info.surveyeddate, &info.drawingno,
                                &info.sheetno, &info.drawingdate, &info.notesinfo})
        QVERIFY(text->isEmpty());
    // The scales are strings, so the comparison is on exact text: "100" would fail although the
    // number is equal.
    QCOMPARE(info.hozscale, QStringLiteral("100.0"));
    QCOMPARE(info.vertscale, QStringLiteral("100.0"));
    QCOMPARE(info.revision, QStringLiteral("1"));
    QCOMPARE(info.projection, QStringLiteral("UTM"));
    QCOMPARE(info.semimajoraxis, 6378137.0);
    QCOMPARE(info.flattening, 298.257222101);
    QCOMPARE(info.spheroid, QStringLiteral("WGS84"));
    QCOMPARE(info.falsenorthing, 0);
    // These fit the UTM projection above: 500000 m false easting, scale 0.9996 and a central
    // meridian of 99 degrees, the middle of zone 47 (6 * 47 - 183 = 99).
    QCOMPARE(info.falseeasting, 500000.0);
    QCOMPARE(info.centralmeridian, 99.0);
    QCOMPARE(info.scalefactor, 0.9996);
    QCOMPARE(info.localelang, -1);
}

// A new compiler has no inputs and no outputs.
void TitleBlockRecordsTest::compiler()
{
    const ProcessTBScript tb;
    // The title width starts at 0, so a script whose main box has ? as its width needs
    // set_titlewidthmm() first.
    QCOMPARE(tb.get_titlewidthmm(), 0.0);
    QCOMPARE(tb.get_titleheightmm(), 0.0);
    QCOMPARE(tb.get_paperwidthmm(), 0.0);
    QCOMPARE(tb.get_paperheightmm(), 0.0);
    // The side is set to bottom even before a script is read; reading a main box with an unknown
    // side word replaces it with an empty value.
    QCOMPARE(tb.get_titlealignment(), std::optional<int>(STD_TB_ALIGNBOTTOM));
    QVERIFY(!tb.get_projinfo() && !tb.get_sectopts() && !tb.tbinfo());
    QVERIFY(tb.get_mapdict().isEmpty() && tb.get_tbscript().isEmpty() && tb.boxtxts().isEmpty());
    QVERIFY(tb.get_boxents().isEmpty() && tb.get_textents().isEmpty() && tb.get_lineents().isEmpty());
}

QTEST_GUILESS_MAIN(TitleBlockRecordsTest)
#include "tst_titleblockrecords.moc"
