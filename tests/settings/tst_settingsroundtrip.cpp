/*
 * Clicks and types into the section settings dialog, then checks what comes out in the saved files
 * and in the drawn entities. In the file tests the options record is loaded, handed to the dialog
 * through initVariables and setValues, and saved again after getValues. That last call carries the
 * widgets' state back into the same record, so a save before it would still write the old options.
 * Two tests compare files line by line against one the writer itself has saved from unchanged
 * values. The drawing test passes the options and the collected sections to the line and text
 * builder instead.
 */
#include "settingsfixture.h"

#include "common/icons/images_rc.h"
#include "drawing/createlinetexts.h"
#include "entitydump.h"
#include "files/filereadwriteini.h"
#include "files/filereadwritexml.h"
#include "sectionfixture.h"
#include "testfiles.h"

#include <QFile>
#include <QTemporaryDir>

// The dialog between the files and the drawing: what the user changes reaches the
// settings file, the project file and the drawn section, and nothing else changes.
class TestSettingsRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerQuilletIcons(); }
    // Runs before each test; when the directory could not be created, the failed check here skips
    // the test body.
    void init() { QVERIFY(m_dir.isValid()); }

    void settingsFileKeepsAllButTheChangedKeys();
    void projectFileKeepsAllButTheChangedElements();
    void projectFileFieldWithoutValueIsWrittenAsShown();
    void drawingShowsThePostfixChosen();

private:
    // The user's changes: horizontal scale 2500, crossings on, postfix "MSL".
    static void changeAsTheUser(SectionSettingsDialog &dialog)
    {
        dialog.show();
        // The click on chkints toggles it, so crossings end up on only if the loaded options have
        // them off, as CalcInt 0 does in the project file test.
        for (const char *name : {"chkints", "radpostfix"}) {
            auto *button = dialog.findChild<QAbstractButton *>(QLatin1String(name));
            // The default click position is the centre of the widget, which can miss the clickable
            // part of a check box or radio button wider than its label; 6 pixels from the left
            // edge hits it.
            QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
        }
        auto *postfix = dialog.findChild<QLineEdit *>(QStringLiteral("editpostfix"));
        // keyClicks inserts into the text already there: without the clear, the "m" of the project
        // file would remain beside "MSL".
        postfix->clear();
        QTest::keyClicks(postfix, QStringLiteral("MSL"));
        auto *hscale = dialog.findChild<QLineEdit *>(QStringLiteral("edithscale"));
        hscale->clear();
        QTest::keyClicks(hscale, QStringLiteral("2500"));
        QTest::keyClick(hscale, Qt::Key_Return);
    }

    // The lines of `after` that differ from the same line of `before`.
    static QStringList changedLines(const QByteArray &before, const QByteArray &after)
    {
        const QList<QByteArray> a = before.split('\n');
        const QList<QByteArray> b = after.split('\n');
        // The loop below indexes both lists by the size of the first, so unequal counts must leave
        // here. The single message matches no expected list and shows up in the failure output.
        if (a.size() != b.size())
            return {QStringLiteral("line count %1 -> %2").arg(a.size()).arg(b.size())};
        QStringList changed;
        for (qsizetype i = 0; i < a.size(); ++i) {
            // The comparison is on the raw line, so a change of indentation alone counts too,
            // though the reported text is trimmed.
            if (a[i] != b[i])
                changed << QString::fromUtf8(b[i]).trimmed();
        }
        return changed;
    }

    // Given to the XML writer so that saves made at different moments cannot differ by the time of
    // its clock.
    static QDateTime fixedClock() { return QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)); }

    // Shared by the tests and removed with the object, so each test needs a file name of its own.
    QTemporaryDir m_dir;
};

void TestSettingsRoundTrip::settingsFileKeepsAllButTheChangedKeys()
{
    const QString path = m_dir.filePath(QStringLiteral("quillet.ini"));
    // QFile::copy does not overwrite: it returns false if the target exists. Working on a copy
    // keeps the data file unchanged.
    QVERIFY(QFile::copy(QStringLiteral(QUILLET_TEST_DATA_DIR "/files/settings_defaults.ini"), path));
    RecordTable records;
    readWriteIniFile ini(path, records);
    const readWriteIniFile::Configuration config = ini.readConfiguration();
    QVERIFY(config.papersize && config.projinfo && config.maptexts && config.sectopts);
    // Saving the configuration as read makes the reference the writer's own output, so spacing or
    // number formats peculiar to the data file do not count as changes.
    ini.writeConfiguration(*config.papersize, *config.projinfo, config.maptexts, *config.sectopts);
    const QByteArray before = testfiles::readBytes(path);

    SectionSettingsDialog dialog(*config.sectopts, {}, 1.0);
    dialog.initVariables();
    dialog.setValues(*config.sectopts, {});
    changeAsTheUser(dialog);
    // Only the options are checked here, so an empty list is enough for getValues to fill.
    CrossSectionList none;
    dialog.getValues(none);
    ini.writeConfiguration(*config.papersize, *config.projinfo, config.maptexts, *config.sectopts);

    // The entries stand in file order, not in the order of the clicks. Choosing the postfix
    // changes two keys, the text and usepostprefix, and the typed 2500 is written as 2500.0.
    QCOMPARE(changedLines(before, testfiles::readBytes(path)),
             (QStringList{"hozscale = 2500.0", "calcint = Yes", "postfixtext = MSL", "usepostprefix = 2"}));
}

void TestSettingsRoundTrip::projectFileKeepsAllButTheChangedElements()
{
    // A project file whose option fields all hold values other than the start values.
    const QString path = m_dir.filePath(QStringLiteral("sheet.gxml"));
    {
        // This table goes out of scope before the load, so the values checked later can come only
        // from the file.
        RecordTable t;
        fillDefaultAppHeader(t.WriteAppHeaderRec);
        fillDefaultPaperSize(t.PaperSizeRec);
        fillDefaultProjectInformation(t.QuilletInformationRec);
        RecordType &o = t.QuilletSectionOptionsRec;
        fillDefaultSectionOptions(o);
        // A field falling back to its start value on its way through the dialog would show as a
        // changed line. HozScale, CalcInt, UsePostPrefix and PostfixText also differ from what
        // changeAsTheUser sets, which gives the four differences expected at the end.
        const QList<std::pair<const char *, QVariant>> values = {
            {"SurveyType", -1}, {"GridLineType", 1}, {"NumDecimalElev", 2}, {"NumDecimalDist", 1},
            {"UseIntervalText", -1}, {"IntervalDist", 2.5}, {"HozScale", 500.0}, {"VertScale", 50.0},
            {"CalcInt", 0}, {"CalcPlotAreaCut", -1}, {"CalcPlotAreaFill", -1}, {"TrimTypical", 0},
            {"UseOffsetElevFormat", 2}, {"UsePostPrefix", 1}, {"PrefixText", "DATUM"}, {"PostfixText", "m"}};
        for (const auto &[name, value] : values)
            o.setValue(QLatin1String(name), value);
        // SurveyType -1 is a hydrographic survey, where values grow downwards: the 0.0 top grid of
        // the second section lies above its point at 2.0 and is kept as read. In a land survey it
        // would lie under the point and be replaced by the automatic 2.
        const CrossSectionList sections = {testsections::section("0+000", {20.0, 10.0, 105.0}, {{-5.0, 101.0}}),
                                           testsections::section("0+025", {60.0, 10.0, 0.0}, {{0.0, 2.0}})};
        readWriteXMLFile writer(t);
        writer.setClock(fixedClock);
        writer.saveFile(path, t.WriteAppHeaderRec, {}, &t.QuilletInformationRec, &t.PaperSizeRec, &o, sections);
    }

    RecordTable t;
    fillDefaultAppHeader(t.WriteAppHeaderRec);
    readWriteXMLFile file(t);
    file.setClock(fixedClock);
    readWriteXMLFile::LoadResult loaded = file.loadFile(path);
    QVERIFY(loaded.success && loaded.sectops);
    // The file as a load and a save without the dialog give it.
    file.saveFile(path, t.WriteAppHeaderRec, loaded.maptexts, loaded.projinfo, loaded.papersize, loaded.sectops,
                  loaded.sections);
    const QByteArray original = testfiles::readBytes(path);
    SectionSettingsDialog dialog(*loaded.sectops, {}, 1.0);
    dialog.initVariables();
    dialog.setGroundValues(loaded.sections);
    dialog.setValues(*loaded.sectops, loaded.sections);
    CrossSectionList unchanged = loaded.sections;
    dialog.getValues(unchanged);
    file.saveFile(path, t.WriteAppHeaderRec, loaded.maptexts, loaded.projinfo, loaded.papersize, loaded.sectops,
                  unchanged);
    // Opening the dialog and collecting without a change must leave the file identical; only then
    // can the differences below be put down to the user's input.
    QCOMPARE(changedLines(original, testfiles::readBytes(path)), QStringList{});

    changeAsTheUser(dialog);
    dialog.getValues(loaded.sections);
    file.saveFile(path, t.WriteAppHeaderRec, loaded.maptexts, loaded.projinfo, loaded.papersize, loaded.sectops,
                  loaded.sections);
    // Still measured against the first save. The element names differ from the field names:
    // HozScale is written as HorizontalScale and CalcInt as CalcIntersection.
    QCOMPARE(changedLines(original, testfiles::readBytes(path)),
             (QStringList{"<HorizontalScale>2500.0</HorizontalScale>",
                          "<CalcIntersection>True</CalcIntersection>", "<PostfixText>MSL</PostfixText>",
                          "<UsePostPrefix>2</UsePostPrefix>"}));
}

// The reader gives no value for an empty boolean element; the dialog shows that as on
// for the interval labels (any value but 0) and as off for the area options (only -1),
// and writes back what it shows.
void TestSettingsRoundTrip::projectFileFieldWithoutValueIsWrittenAsShown()
{
    QByteArray bytes = testfiles::readBytes(QStringLiteral(QUILLET_TEST_DATA_DIR "/files/ground_handwritten.gxml"));
    // replace does nothing when the text is not found; the element would then stay True and the
    // check of chkfillarea below would fail.
    bytes.replace("<CalcPlotAreaFill>True</CalcPlotAreaFill>", "<CalcPlotAreaFill></CalcPlotAreaFill>");
    const QString path = m_dir.filePath(QStringLiteral("handwritten.gxml"));
    QVERIFY(testfiles::writeBytes(path, bytes));
    RecordTable t;
    fillDefaultAppHeader(t.WriteAppHeaderRec);
    readWriteXMLFile file(t);
    readWriteXMLFile::LoadResult loaded = file.loadFile(path);
    QVERIFY(loaded.success && loaded.sectops);
    // The data file itself has to leave this field without a value. An invalid QVariant converts
    // to 0, so reading it merely as a number would show the labels as off.
    QVERIFY(!loaded.sectops->value(QStringLiteral("UseIntervalText")).isValid());

    SectionSettingsDialog dialog(*loaded.sectops, {}, 1.0);
    dialog.initVariables();
    dialog.setValues(*loaded.sectops, loaded.sections);
    QVERIFY(dialog.findChild<QAbstractButton *>(QStringLiteral("chkuseint"))->isChecked());
    QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("editintdist"))->text(), QStringLiteral("2.5"));
    QVERIFY(!dialog.findChild<QAbstractButton *>(QStringLiteral("chkfillarea"))->isChecked());
    dialog.getValues(loaded.sections);
    file.saveFile(path, t.WriteAppHeaderRec, loaded.maptexts, loaded.projinfo, loaded.papersize, loaded.sectops,
                  loaded.sections);
    const QByteArray saved = testfiles::readBytes(path);
    QVERIFY(saved.contains("<UseIntervalText>True</UseIntervalText>"));
    QVERIFY(saved.contains("<CalcPlotAreaFill>False</CalcPlotAreaFill>"));
    // contains searches the whole file, so one section with this elevation is enough.
    QVERIFY(saved.contains("<TopGridElev>100.0</TopGridElev>"));
}

void TestSettingsRoundTrip::drawingShowsThePostfixChosen()
{
    SettingsFixture f;
    RecordType &paper = f.records.PaperSizeRec;
    fillDefaultPaperSize(paper);
    // Both points lie below zero, at -1 and -2, so a grid starting at 2 has to pass the zero line
    // on its way down to them.
    const CrossSectionList ground = {testsections::section("0+000", {20.0, 30.0, 0.0}, {{-5.0, -1.0}, {5.0, -2.0}})};
    f.dialog->setValues(f.options, ground);
    changeAsTheUser(*f.dialog);
    CrossSectionList collected = {testsections::section("0+000", {20.0, 30.0, 0.0}, {{-5.0, -1.0}, {5.0, -2.0}})};
    // A top grid of 2 m puts the zero datum on the third grid line.
    f.dialog->gridTable()->item(0, 3)->setText(QStringLiteral("2"));
    // Puts the 2 from the table over the 0.0 in the collected section and the postfix into
    // f.options, so it has to come before the builder is given either.
    f.dialog->getValues(collected);

    CreateLinesTexts builder;
    builder.set_dxfinfo(f.options);
    builder.set_papersize(paper);
    builder.set_groundsections(collected);
    builder.set_numgsections(1);
    const auto entities = builder.createDCLinesTexts();
    QVERIFY(entities);
    QStringList datum;
    for (const QString &line : dumpEntities(*entities)) {
        if (line.contains(QLatin1String("MSL")))
            datum << line;
    }
    // Exactly one text may carry the postfix: none would mean the choice was lost, several that
    // other texts carry it as well. The check also guards first() below against an empty list.
    QCOMPARE(datum.size(), 1);
    QVERIFY2(datum.first().contains(QLatin1String("GridElevationText")), qPrintable(datum.first()));
}

QTEST_MAIN(TestSettingsRoundTrip)
#include "tst_settingsroundtrip.moc"
