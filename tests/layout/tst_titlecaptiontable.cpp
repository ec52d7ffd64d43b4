/*
 * Exercises a caption table of 27 rows and two columns, English and locale, from its empty start
 * to a round trip through a settings file. Each test builds its own RecordTable and hands it to
 * the widget, so it does not depend on values another test left behind. A new widget has no cell
 * items: restoreDefaults() or setCaptionPairs() has to run before a test reads or edits cells.
 * Captions then come back through getValues() in row order or through getDictValues() by key.
 * Commas are refused in the cell editor but accepted from setCaptionPairs().
 */
#include "base/numtext.h"
#include "files/filereadwriteini.h"
#include "layout/titlecaptiontable.h"
#include "model/recorddefaults.h"
#include "model/recordtable.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Captions a surveyor might keep: Thai and English, inner blanks, a dot and a slash.
CaptionPairs projectCaptions()
{
    CaptionPairs pairs;
    // Numbers start at 1, so row 0 gets "Caption 1 / rev. B". A different pair in each row makes a
    // shifted or swapped row show up in comparisons.
    for (int row = 0; row < MapTitleBlockWidget::CaptionRows; ++row)
        pairs.append({QStringLiteral("Caption %1 / rev. B").arg(numtext::repr(row + 1)),
                      QStringLiteral("คำอธิบาย ที่ %1").arg(numtext::repr(row + 1))});
    return pairs;
}

// Opens the cell editor as a user would and returns it, or null if none appeared. Item views
// parent their editors to the viewport, hence the search there. The cell must already have an
// item, and an earlier editor must be gone, or findChild() may return that one instead.
QLineEdit *openEditor(MapTitleBlockWidget &table, int row, int column)
{
    table.setCurrentCell(row, column);
    table.editItem(table.item(row, column));
    return table.viewport()->findChild<QLineEdit *>();
}

} // namespace

// Qt Test runs the private slots in declaration order. A slot ending in _data supplies the rows
// for the slot of the same name, which then runs once per row.
class TestTitleCaptionTable : public QObject
{
    Q_OBJECT

private slots:
    void defaultsFillEveryRowWithItsKey();
    void readsTrimmed();
    void columnWidthsFollowRatio_data();
    void columnWidthsFollowRatio();
    void restoreDefaultsAfterEdits();
    void captionPairsFillRows_data();
    void captionPairsFillRows();
    void typedOrPastedCommaRefused();
    void captionsThroughSettingsFileComeBackUnchanged();
};

void TestTitleCaptionTable::defaultsFillEveryRowWithItsKey()
{
    RecordTable records;
    MapTitleBlockWidget table(nullptr, {}, 1.0, records);
    QCOMPARE(table.rowCount(), 27);
    QCOMPARE(table.columnCount(), 2);
    // Construction sets up rows, headers and font but creates no cell items, so code that
    // dereferences item() has to wait until the rows are filled.
    QVERIFY(table.item(0, 0) == nullptr);
    QCOMPARE(table.horizontalHeaderItem(0)->text(), QStringLiteral("Title (English)"));
    QCOMPARE(table.horizontalHeaderItem(1)->text(), QStringLiteral("Title (Locale)"));
    QCOMPARE(table.font().family(), QStringLiteral("Tahoma"));
    QCOMPARE(table.font().pointSize(), 10);

    table.restoreDefaults();
    const CaptionPairs pairs = table.getValues();
    const TitleCaptionMap map = table.getDictValues();
    QCOMPARE(pairs.size(), 27);
    QCOMPARE(map.size(), 27);
    QCOMPARE(pairs[0], CaptionPair("Client", "เจ้าของโครงการ"));
    QCOMPARE(pairs[9], CaptionPair("Drawing No.", "แบบเลขที่"));
    // Rows 9 and 13 share one Thai caption, so a locale text alone cannot tell which row it
    // belongs to.
    QCOMPARE(pairs[13], CaptionPair("Sheet No.", "แบบเลขที่"));
    QCOMPARE(pairs[19], CaptionPair("Legend", "สัญลักษณ์"));
    QCOMPARE(pairs[20], CaptionPair("Note", "หมายเหตุ"));
    QCOMPARE(pairs[22], CaptionPair("No.", "ครั้งที่"));
    QCOMPARE(pairs[26], CaptionPair("Revision", "ครั้งที่แก้ไข"));
    QCOMPARE(map.value(QStringLiteral("NOTES")), QStringList({"Note", "หมายเหตุ"}));
    // The keys "VERTICAL " and "HORIZONTAL " end in a blank that belongs to the key. A lookup for
    // "VERTICAL" finds nothing, and "VERTICAL SCALE" is a separate row.
    QCOMPARE(map.value(QStringLiteral("VERTICAL ")), QStringList({"Vertical", "ทางดิ่ง"}));
    QCOMPARE(map.value(QStringLiteral("HORIZONTAL ")), QStringList({"Horizontal", "ทางราบ"}));
    QVERIFY(!map.contains(QStringLiteral("VERTICAL")));
    QCOMPARE(map.value(QStringLiteral("VERTICAL SCALE")), QStringList({"Vertical Scale", "มาตราส่วนทางดิ่ง"}));
    // Every key carries the pair of its own row.
    const QList<TitleBlockCaption> &captions = titleBlockCaptions();
    for (int row = 0; row < 27; ++row)
        QCOMPARE(map.value(captions[row].key), QStringList({pairs[row].first, pairs[row].second}));
    // The defaults went through the two caption records.
    QCOMPARE(records.MapLabelTitleBlockRec.text(QStringLiteral("Note")), QStringLiteral("Note"));
    QCOMPARE(records.MapLocaleTitleBlockRec.text(QStringLiteral("Legend")), QStringLiteral("สัญลักษณ์"));
    QCOMPARE(table.item(5, 1)->textAlignment(), int(Qt::AlignLeft | Qt::AlignVCenter));
}

void TestTitleCaptionTable::readsTrimmed()
{
    RecordTable records;
    MapTitleBlockWidget table(nullptr, {}, 1.0, records);
    table.restoreDefaults();
    // Blanks and tabs at both ends are removed on reading, not in the cell. A cell of three blanks
    // reads as empty text, and its row still appears in both the list and the map.
    table.item(2, 0)->setText(QStringLiteral("  Drawn by \t"));
    table.item(2, 1)->setText(QStringLiteral("   "));
    QCOMPARE(table.getValues()[2], CaptionPair("Drawn by", ""));
    QCOMPARE(table.getDictValues().value(QStringLiteral("DRAWN")), QStringList({"Drawn by", ""}));
}

void TestTitleCaptionTable::columnWidthsFollowRatio_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("width");
    QTest::newRow("1.0") << 1.0 << 150;
    QTest::newRow("1.5") << 1.5 << 225;
    // 150 * 1.33 is 199.5 and the expected width is 199, so the fraction is dropped; rounding
    // would give 200.
    QTest::newRow("1.33") << 1.33 << 199;
}

void TestTitleCaptionTable::columnWidthsFollowRatio()
{
    QFETCH(double, ratio);
    QFETCH(int, width);
    RecordTable records;
    MapTitleBlockWidget table(nullptr, {}, ratio, records);
    QCOMPARE(table.columnWidth(0), width);
    QCOMPARE(table.columnWidth(1), width);
}

void TestTitleCaptionTable::restoreDefaultsAfterEdits()
{
    RecordTable records;
    MapTitleBlockWidget table(nullptr, {}, 1.0, records);
    table.restoreDefaults();
    const CaptionPairs defaults = table.getValues();
    // Both ways of changing a caption are used, whole pairs first and then a single cell in the
    // last row, so the reset has to cover each of them.
    table.setCaptionPairs(projectCaptions());
    table.item(26, 1)->setText(QStringLiteral("แก้ไข"));
    // Without this check the last comparison would also pass if the edits had had no effect.
    QVERIFY(table.getValues() != defaults);
    table.restoreDefaults();
    QCOMPARE(table.getValues(), defaults);
}

void TestTitleCaptionTable::captionPairsFillRows_data()
{
    QTest::addColumn<CaptionPairs>("given");
    QTest::addColumn<int>("taken");
    const CaptionPairs all = projectCaptions();
    QTest::newRow("27 pairs") << all << 27;
    // Pairs fill rows from the top: these five reach rows 0 to 4, and rows 5 to 26 show their
    // defaults.
    QTest::newRow("5 pairs") << all.mid(0, 5) << 5;
    QTest::newRow("none") << CaptionPairs() << 0;
    CaptionPairs more = all;
    more.append({QStringLiteral("Extra"), QStringLiteral("เพิ่ม")});
    // The table does not grow. The 28th pair has no row and is dropped, hence 27 taken.
    QTest::newRow("28 pairs") << more << 27;
    CaptionPairs comma = all;
    comma[4] = {QStringLiteral("Surveyed, checked"), QStringLiteral("สำรวจ, ตรวจสอบ")};
    // Captions set from code may hold commas; the refusal applies to what is entered in the
    // editor.
    QTest::newRow("a caption with a comma") << comma << 27;
}

void TestTitleCaptionTable::captionPairsFillRows()
{
    QFETCH(CaptionPairs, given);
    QFETCH(int, taken);
    RecordTable records;
    MapTitleBlockWidget table(nullptr, {}, 1.0, records);
    table.restoreDefaults();
    const CaptionPairs defaults = table.getValues();
    // Rows edited before must also return to their defaults when no pair reaches them.
    for (int row = 0; row < 27; ++row)
        table.item(row, 0)->setText(QStringLiteral("typed"));

    table.setCaptionPairs(given);
    const CaptionPairs shown = table.getValues();
    QCOMPARE(table.rowCount(), 27);
    // With five pairs, row 4 must show given[4] and row 5 must show defaults[5]. The text "typed"
    // may not survive in either.
    for (int row = 0; row < 27; ++row)
        QCOMPARE(shown[row], row < taken ? given[row] : defaults[row]);
}

void TestTitleCaptionTable::typedOrPastedCommaRefused()
{
    RecordTable records;
    MapTitleBlockWidget table(nullptr, {}, 1.0, records);
    table.restoreDefaults();
    CaptionPairs loaded = table.getValues();
    loaded[1] = {QStringLiteral("Contractor, main"), QStringLiteral("ผู้รับจ้าง")};
    table.setCaptionPairs(loaded);
    table.show();
    // The editor needs a window that is really on screen, so the test waits for it before opening
    // a cell.
    QVERIFY(QTest::qWaitForWindowExposed(&table));

    QLineEdit *editor = openEditor(table, 0, 0);
    QVERIFY(editor);
    editor->selectAll();
    // Keys arrive one at a time, so only the comma key is lost and the letters and the blank
    // around it stay.
    QTest::keyClicks(editor, QStringLiteral("Owner, Client"));
    QCOMPARE(editor->text(), QStringLiteral("Owner Client"));
    QApplication::clipboard()->setText(QStringLiteral("A,B"));
    editor->paste();
    // A paste arrives as one piece of text, and a comma in it rejects the whole piece: neither the
    // A nor the B is inserted.
    QCOMPARE(editor->text(), QStringLiteral("Owner Client"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(table.item(0, 0)->text(), QStringLiteral("Owner Client")); // committed queued

    // A caption that came with a comma stays editable but takes no further comma.
    QTRY_VERIFY(!table.viewport()->findChild<QLineEdit *>());
    // The earlier editor closes through the event loop, which is why the wait above comes first.
    // Otherwise openEditor() could return the old one.
    editor = openEditor(table, 1, 0);
    QVERIFY(editor);
    QCOMPARE(editor->text(), QStringLiteral("Contractor, main"));
    // Moves the cursor behind the text without a selection, so the typed keys append instead of
    // replacing the caption.
    editor->end(false);
    QTest::keyClicks(editor, QStringLiteral(",s"));
    QTest::keyClick(editor, Qt::Key_Return);
    // The comma is dropped and the s is kept. A check that rejected any text containing a comma
    // would have blocked the s too, because this caption already has one.
    QTRY_COMPARE(table.item(1, 0)->text(), QStringLiteral("Contractor, mains"));
}

void TestTitleCaptionTable::captionsThroughSettingsFileComeBackUnchanged()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("quillet.ini"));
    RecordTable written;
    // Reading an unassigned record field throws, so the records to be written get their defaults
    // first.
    fillDefaultPaperSize(written.PaperSizeRec);
    fillDefaultProjectInformation(written.QuilletInformationRec);
    fillDefaultSectionOptions(written.QuilletSectionOptionsRec);
    // The widgets use a record table apart from the written and read ones, so the edited captions
    // can reach the file only through the list passed to the writer.
    RecordTable tableRecords;
    MapTitleBlockWidget source(nullptr, {}, 1.0, tableRecords);
    source.restoreDefaults();
    CaptionPairs edited = source.getValues();
    // One edit in each column, both different from the defaults, so a reader that fell back to
    // defaults would be noticed.
    edited[0].second = QStringLiteral("กรมชลประทาน");
    edited[12].first = QStringLiteral("Cross Sections km 12+500");
    readWriteIniFile(path, written).writeConfiguration(written.PaperSizeRec, written.QuilletInformationRec,
                                                       edited, written.QuilletSectionOptionsRec);

    RecordTable read;
    const readWriteIniFile::Configuration config = readWriteIniFile(path, read).readConfiguration();
    // maptexts is optional and has to be checked before it is dereferenced below.
    QVERIFY(config.maptexts);
    MapTitleBlockWidget table(nullptr, {}, 1.0, tableRecords);
    table.restoreDefaults();
    table.setCaptionPairs(*config.maptexts);
    QCOMPARE(table.getValues(), edited);
}

// QTEST_MAIN creates the application object that widgets and the clipboard need.
QTEST_MAIN(TestTitleCaptionTable)
#include "tst_titlecaptiontable.moc"
