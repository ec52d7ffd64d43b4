/*
 * Checks the texts a title block prints, from the input records up to a compiled script.
 * createTitleBlockInfo turns a project record and an options record into a TitleBlockInfo, and
 * fieldText picks one text from that by field name, mode and language, taking captions from the
 * map. The tests cover these two steps alone first, then missing or short captions, and finally
 * run a built-in script through readTitleBlock to see the same texts arrive in the text entities.
 */
#include "common/resources.h"
#include "common/titleblockscripts.h"
#include "titleblock/titleblockerror.h"
#include "titleblockfixture.h"

#include <QtTest>

using tbfixture::Compilation;

class TitleBlockFieldsTest : public QObject
{
    Q_OBJECT

private slots:
    void fieldRecord();
    void scales_data();
    void scales();
    void fieldTexts_data();
    void fieldTexts();
    void captionFaults();
    void firstScriptTextsInBothLanguages();
};

// Gives nearly every input field its own text, so a value copied into the wrong member shows up as
// a mismatch.
void TitleBlockFieldsTest::fieldRecord()
{
    const auto info = tbfixture::projectInfo(-1);
    info->setValue("SurveyorName", QStringLiteral("  Ek  "));
    // Both scales come from an options record that is destroyed at the end of this statement; the
    // comparisons below work on the texts tb holds itself.
    const TitleBlockInfo tb = titleblockfields::createTitleBlockInfo(*info, *tbfixture::sectionOptions());
    QCOMPARE(tb.projectname, QStringLiteral("Khlong Dredging"));
    QCOMPARE(tb.clientname, QStringLiteral("Royal Irrigation"));
    QCOMPARE(tb.contractorname, QStringLiteral("Ban Rai Works"));
    QCOMPARE(tb.channelname, QStringLiteral("Khlong 7"));
    QCOMPARE(tb.drawingtitle, QStringLiteral("Cross Sections"));
    QCOMPARE(tb.drawnname, QStringLiteral("Anan"));
    QCOMPARE(tb.approvedname, QStringLiteral("Boon"));
    QCOMPARE(tb.clientapprovedname, QStringLiteral("Chai"));
    QCOMPARE(tb.checkedname, QStringLiteral("Dao"));
    QCOMPARE(tb.surveyorname, QStringLiteral("  Ek  ")); // not trimmed
    QCOMPARE(tb.surveyeddate, QStringLiteral("2024-01-15"));
    QCOMPARE(tb.drawingno, QStringLiteral("XS-01"));
    QCOMPARE(tb.sheetno, QStringLiteral("3/12"));
    QCOMPARE(tb.drawingdate, QStringLiteral("2024-02-01"));
    // The record holds the double 1000.0; the text has no decimals.
    QCOMPARE(tb.hozscale, QStringLiteral("1000"));
    QCOMPARE(tb.vertscale, QStringLiteral("100"));
    QCOMPARE(tb.revision, QStringLiteral("B"));
    QCOMPARE(tb.localelang, -1);
    // The project's own projection and notes are not taken.
    QCOMPARE(tb.projection, QStringLiteral("UTM"));
    QCOMPARE(tb.notesinfo, QString());
    // Neither input record has a field for the spheroid, so this text does not depend on the
    // project.
    QCOMPARE(tb.spheroid, QStringLiteral("WGS84"));
}

// Scales are rounded to whole numbers with halves going to the even neighbour. The two half rows
// belong together: 2.5 to 2 rules out rounding halves up, and 3.5 to 4 rules out cutting the
// decimals off.
void TitleBlockFieldsTest::scales_data()
{
    QTest::addColumn<QVariant>("scale");
    QTest::addColumn<QString>("text");
    QTest::newRow("1000.0") << QVariant(1000.0) << "1000";
    QTest::newRow("2.5 to even") << QVariant(2.5) << "2";
    QTest::newRow("3.5 to even") << QVariant(3.5) << "4";
    QTest::newRow("99.6") << QVariant(99.6) << "100";
    // This variant holds an int, unlike the doubles around it; both kinds must be accepted.
    QTest::newRow("whole 500") << QVariant(500) << "500";
    QTest::newRow("negative") << QVariant(-250.4) << "-250";
}

void TitleBlockFieldsTest::scales()
{
    QFETCH(QVariant, scale);
    auto opts = tbfixture::sectionOptions();
    // Both scales get the same value, so one expected text serves for the two of them.
    opts->setValue("HozScale", scale);
    opts->setValue("VertScale", scale);
    const TitleBlockInfo tb = titleblockfields::createTitleBlockInfo(*tbfixture::projectInfo(), *opts);
    QTEST(tb.hozscale, "text");
    QTEST(tb.vertscale, "text");
}

// One row for each field name and mode, with the text expected in either language. For the fields
// that have a name or date to show, "?" puts the caption in front of it and "@" prints the bare
// value.
void TitleBlockFieldsTest::fieldTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("thai");

    // For fields whose text is the same in both modes: one call adds two rows.
    auto both = [](const char *name, const char *english, const char *thai) {
        QTest::addRow("%s ?", name) << name << "?" << QString::fromUtf8(english) << QString::fromUtf8(thai);
        QTest::addRow("%s @", name) << name << "@" << QString::fromUtf8(english) << QString::fromUtf8(thai);
    };
    // For fields where the mode matters, one call adds a single row. The literals arrive as plain
    // bytes, so the Thai ones need fromUtf8 to become readable text.
    auto row = [](const char *name, const char *mode, const char *english, const char *thai) {
        QTest::addRow("%s %s", name, mode) << name << mode << QString::fromUtf8(english) << QString::fromUtf8(thai);
    };

    // These captions start with a blank in either mode.
    both("CLIENT TITLE", " Client", " เจ้าของโครงการ");
    both("CONTRACTOR TITLE", " Contractor", " ผู้รับจ้าง");
    both("PROJECT TITLE", " Project", " โครงการ");
    both("DRAWING TITLE", " Drawing Title", " แผนที่แสดง");
    both("SHEET NO TITLE", " Sheet No.", " แบบเลขที่");
    // From here to REVISION the mode decides only about the leading blank: "?" adds it, "@" leaves
    // it out.
    row("DATE", "?", " Date", " วันที่");
    row("DATE", "@", "Date", "วันที่");
    row("BY", "?", " By", " โดย");
    row("BY", "@", "By", "โดย");
    row("NO.", "?", " No.", " ครั้งที่");
    row("NO.", "@", "No.", "ครั้งที่");
    row("AMENDMENTS", "?", " Amendments", " ความเห็น");
    row("AMENDMENTS", "@", "Amendments", "ความเห็น");
    row("REVISION", "?", " Revision", " ครั้งที่แก้ไข");
    row("REVISION", "@", "Revision", "ครั้งที่แก้ไข");
    // Names and the sheet number get a blank on both sides and stay as entered in either language.
    both("CLIENT NAME", " Royal Irrigation ", " Royal Irrigation ");
    both("CONTRACTOR NAME", " Ban Rai Works ", " Ban Rai Works ");
    both("PROJECT NAME", " Khlong Dredging ", " Khlong Dredging ");
    both("DRAWING NAME", " Cross Sections ", " Cross Sections ");
    both("SHEET NO", " 3/12 ", " 3/12 ");
    // With "?" the parts are joined by " : " and only the caption is translated; with "@" the
    // language makes no difference.
    row("SURVEYOR", "?", "Surveyor : Ek", "ผู้สำรวจ : Ek");
    row("SURVEYOR", "@", "Ek", "Ek");
    row("SURVEYED DATE", "?", "Surveyed Date : 2024-01-15", "วันที่สำรวจ : 2024-01-15");
    row("SURVEYED DATE", "@", "2024-01-15", "2024-01-15");
    row("DRAWN", "?", "Drawn : Anan", "เขียน : Anan");
    row("DRAWN", "@", "Anan", "Anan");
    row("CHECKED", "?", "Checked : Dao", "ตรวจสอบ : Dao");
    row("CHECKED", "@", "Dao", "Dao");
    row("APPROVED", "?", "Approved : Boon", "อนุมัติ : Boon");
    row("APPROVED", "@", "Boon", "Boon");
    row("CLIENT APPROVED", "?", "Client Approved : Chai", "ผู้คุมงานอนุมัติ : Chai");
    row("CLIENT APPROVED", "@", "Chai", "Chai");
    row("PLOTTED DATE", "?", "Plotted Date : 2024-02-01", "แบบวันที่ : 2024-02-01");
    row("PLOTTED DATE", "@", "2024-02-01", "2024-02-01");
    row("DRAWING NO", "?", "Drawing No. : XS-01", "แบบเลขที่ : XS-01");
    row("DRAWING NO", "@", "XS-01", "XS-01");
    // The text ends with a blank after the number, and "@" does not drop the caption here.
    both("VERTICAL SCALE", "Vertical Scale 1 : 100 ", "มาตราส่วนทางดิ่ง 1 : 100 ");
    both("HORIZONTAL SCALE", "Horizontal Scale 1 : 1000 ", "มาตราส่วนทางราบ 1 : 1000 ");
    // The fallback text for names without a field of their own. Having a caption in the map is not
    // enough, as DESIGN and LEGEND show, and names must match exactly: lower case or a blank
    // before or after DRAWN already leads here.
    for (const char *name : {"DESIGN", "SCALE", "VERTICAL ", "HORIZONTAL ", "LEGEND", "NOTES",
                             "GEODETIC INFORMATION", "TECHNICAL SECTION NAME", "FILE NAME", "ENGINEER NAME",
                             "drawn", " DRAWN", "DRAWN "})
        both(name, "XXXXX", "XXXXX");
}

void TitleBlockFieldsTest::fieldTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, mode);
    const TitleCaptionMap captions = tbfixture::defaultCaptions();
    const auto opts = tbfixture::sectionOptions();
    // Only -1 chooses Thai. The value 1 is included to show that a nonzero setting alone does not.
    for (int lang : {0, 1, -1}) {
        const TitleBlockInfo info = titleblockfields::createTitleBlockInfo(*tbfixture::projectInfo(lang), *opts);
        const QString text = titleblockfields::fieldText(info, name, mode, captions);
        if (lang == -1)
            QTEST(text, "thai");
        else
            QTEST(text, "english");
    }
}

// Walks through captions that are empty, absent or too short. The steps share one map and change
// it as they go, so their order matters: DATE stays empty and DRAWN stays removed for the rest of
// the test.
void TitleBlockFieldsTest::captionFaults()
{
    const auto opts = tbfixture::sectionOptions();
    const TitleBlockInfo english = titleblockfields::createTitleBlockInfo(*tbfixture::projectInfo(0), *opts);
    const TitleBlockInfo thai = titleblockfields::createTitleBlockInfo(*tbfixture::projectInfo(-1), *opts);
    TitleCaptionMap captions = tbfixture::defaultCaptions();

    captions["DATE"] = {"", ""};
    // The blank that "?" adds stays even when the caption is empty, so the two modes still differ.
    QCOMPARE(titleblockfields::fieldText(english, "DATE", "?", captions), QStringLiteral(" "));
    QCOMPARE(titleblockfields::fieldText(english, "DATE", "@", captions), QString());

    auto info = tbfixture::projectInfo(0);
    // An empty value does not drop the text around it: the surveyor keeps the caption and colon,
    // and the client name shrinks to its two blanks.
    info->setValue("SurveyorName", QString());
    info->setValue("ClientName", QString());
    const TitleBlockInfo empty = titleblockfields::createTitleBlockInfo(*info, *opts);
    QCOMPARE(titleblockfields::fieldText(empty, "SURVEYOR", "?", captions), QStringLiteral("Surveyor : "));
    QCOMPARE(titleblockfields::fieldText(empty, "CLIENT NAME", "?", captions), QStringLiteral("  "));

    captions.remove("DRAWN");
    try {
        // Only the exception is of interest here; a returned text would run into the QFAIL below.
        titleblockfields::fieldText(english, "DRAWN", "?", captions);
        QFAIL("no caption, no error");
    } catch (const TitleBlockError &e) {
        QCOMPARE(e.kind(), TitleBlockError::Kind::MissingKey);
    }
    QCOMPARE(titleblockfields::fieldText(english, "DRAWN", "@", captions), QStringLiteral("Anan")); // no caption needed
    // A list with the English caption alone is enough for English. Thai needs index 1, so it fails
    // with Kind::Index, while an absent key gives Kind::MissingKey.
    captions["CHECKED"] = {"Checked"};
    QCOMPARE(titleblockfields::fieldText(english, "CHECKED", "?", captions), QStringLiteral("Checked : Dao"));
    try {
        titleblockfields::fieldText(thai, "CHECKED", "?", captions);
        QFAIL("no locale caption, no error");
    } catch (const TitleBlockError &e) {
        QCOMPARE(e.kind(), TitleBlockError::Kind::Index);
    }
}

// Compiles a whole script, so the expected list also fixes the order of the text entities; the
// layout test picks texts from the same script by index.
void TitleBlockFieldsTest::firstScriptTextsInBothLanguages()
{
    const QStringList english{
        " Client", " Royal Irrigation ", " Contractor", " Ban Rai Works ", "Surveyor : Ek",
        "Surveyed Date : 2024-01-15", "Drawn : Anan", "Checked : Dao", "Approved : Boon",
        "Client Approved : Chai", "Plotted Date : 2024-02-01", "Drawing No. : XS-01", " Project",
        " Khlong Dredging ", " Drawing Title", " Cross Sections ", " Sheet No.", " 3/12 ",
        "Vertical Scale 1 : 100 ", "Horizontal Scale 1 : 1000 "};
    Compilation c;
    c.tb.readTitleBlock(resources::Standard_TitleBlock_NO_02());
    QStringList texts;
    for (const ACadTextEntity &t : c.tb.get_textents())
        texts << t.primarytext;
    QCOMPARE(texts, english);

    Compilation thai;
    // The records are changed after Compilation has passed them on and still take effect, because
    // their values are read during readTitleBlock. A change made after that call would come too
    // late.
    thai.info->setValue("LocaleLang", -1);
    thai.opts->setValue("HozScale", 2.5);
    thai.tb.readTitleBlock(resources::Standard_TitleBlock_NO_02());
    QCOMPARE(thai.tb.get_textents()[0].primarytext, QStringLiteral(" เจ้าของโครงการ"));
    QCOMPARE(thai.tb.get_textents()[4].primarytext, QStringLiteral("ผู้สำรวจ : Ek"));
    // The scale 2.5 goes through the same rounding to even and prints as 2. Index 19 is the last
    // entry of the English list above, the horizontal scale.
    QCOMPARE(thai.tb.get_textents()[19].primarytext, QStringLiteral("มาตราส่วนทางราบ 1 : 2 "));
}

QTEST_GUILESS_MAIN(TitleBlockFieldsTest)
#include "tst_titleblockfields.moc"
