/*
 * Exports cross sections to xlsx files through DOIExporter and checks the results from three
 * sides: the lines printed, the cells a Python script reads back with openpyxl, and the raw sheet
 * XML taken out of the zip. Tests either set sections and a path on an exporter and call
 * exportFile, or hand ready ids and points to export_sections. Output goes to one shared folder,
 * so files of an earlier run can still be there when a test starts. Golden files in the test data
 * pin the exact bytes of some sheets.
 */
#include "export/doiexporter.h"
#include "base/errors.h"
#include "exportfixture.h"
#include "base/numtext.h"
#include "export/zipmemberrewrite.h"
#include "capturedlines.h"
#include "decimalcommalocale.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QProcess>
#include <QTemporaryFile>
#include <QTest>
#include <clocale>
#include <cstdio>
#include <limits>
#include <unistd.h>

// Lets a list of sections travel in a QVariant, which is how the data table of sparseSheetLayout
// hands it over.
Q_DECLARE_METATYPE(QList<DOIExportSection>)

using namespace exportfixture;

namespace {

// Catches what the exporter prints while it lives.
using StdoutCapture = CapturedLines;

// Each pair is an offset and an elevation. Every section gets the same name, so the ids expected
// in the sheets (X-1, X-2) can only come from the prefix and the section's position.
CrossSectionPtr sectionOf(std::initializer_list<std::pair<double, double>> points)
{
    return SheetFixture::section(QStringLiteral("S"), {0.0, 0.0, 0.0}, points);
}

// The first section is out of order on purpose of the sort check: 5, -5, 0 must come out as -5, 0,
// 5. The second begins on its centre line, so its id and centre-line mark fall on one row.
CrossSectionList example()
{
    return {sectionOf({{5.0, 10.4}, {-5.0, 10.2}, {0.0, 9.8}}), sectionOf({{0.0, 11.0}, {3.0, 11.5}, {6.0, 12.0}})};
}

// A cell as "value" (numbers in repr, "" for an absent or empty cell) for row comparisons.
QString cellText(const QJsonValue &cell)
{
    const QJsonValue value = cell.toObject().value("value");
    // JSON has one number type, so 20 and 20.0 both become "20.0" here. A number and a text cell
    // can also look alike, which is why twoSectionExample checks the cell types separately.
    if (value.isDouble())
        return numtext::repr(value.toDouble());
    return value.toString();
}

// The cells openpyxl reads, row by row, or why it could not read them.
struct SheetRows
{
    // Either the rows or the failure is filled. An empty row list alone is no sign of trouble,
    // since a sheet without points has no data to list.
    QList<QStringList> rows;
    QString failure;
};

SheetRows readRows(const QString &path)
{
    const ScriptResult result = runReader("xlsxread.py", path);
    // A reader that timed out also ends up here: runReader leaves its exit code at -1 and explains
    // itself in errors.
    if (result.exitCode != 0 || !result.json.contains(QLatin1String("rows")))
        return {{}, QStringLiteral("openpyxl could not read %1 (exit code %2): %3")
                        .arg(path, numtext::repr(result.exitCode), result.errors)};
    SheetRows sheet;
    for (const QJsonValue &row : result.json.value("rows").toArray()) {
        QStringList cells;
        for (const QJsonValue &cell : row.toArray())
            cells.append(cellText(cell));
        sheet.rows.append(cells);
    }
    return sheet;
}

// Reads the sheet into `rows`, failing the test with the reader's output when it cannot.
#define READ_ROWS(name, path)                                                                                \
    const SheetRows name##Sheet = readRows(path);                                                            \
    QVERIFY2(name##Sheet.failure.isEmpty(), qPrintable(name##Sheet.failure));                                \
    const QList<QStringList> &name = name##Sheet.rows

QString outPath(const QString &name)
{
    // outputDir creates the folder, so the exporter finds it in place. A name that contains a
    // further folder does not get that one created; failedWriteKeepsTheOldFile depends on this.
    return outputDir("doi") + QLatin1Char('/') + name;
}

// The bytes of a workbook of the two example sections.
QByteArray exampleWorkbook()
{
    const QString path = outPath("archive.xlsx");
    DOIExporter exporter;
    exporter.set_section_lines(example());
    exporter.set_output_file(path);
    StdoutCapture out;
    // The QtTest checks return from the calling function without a value, so they cannot be used
    // in a helper that returns bytes; qFatal stops the run instead.
    if (!exporter.exportFile())
        qFatal("the example workbook was not written");
    return readBytes(path);
}

// The sheet member of a workbook file.
QByteArray sheetXml(const QString &path)
{
    QByteArray sheet;
    // The rewrite serves as a read: the callback copies the member's data out and hands it back
    // unchanged, and the resulting archive is dropped.
    rewriteZipMember(readBytes(path), "xl/worksheets/sheet1.xml", [&](const QByteArray &data) { return sheet = data; });
    return sheet;
}

// Sections whose ids and centre lines leave cells out: blank ids, an id equal to the
// centre-line text, a repeated id, blocks of sixteen rows without column A or G.
QList<DOIExportSection> sparseLayout(bool blankOnly)
{
    // Offsets go up in steps of 1 from the given start, so a run holds a centre line only if it
    // passes through 0: run(-20.0, 30) reaches it at its 21st point.
    const auto run = [](double from, int count) {
        QList<QPair<double, double>> points;
        for (int i = 0; i < count; ++i)
            points.append({from + i, 100.0 + 0.1 * i});
        return points;
    };
    if (blankOnly)
        return {{QString(), run(1.0, 3)}};
    // The first run covers rows 1 to 20 with a blank id and no zero offset, so the whole block of
    // rows 1 to 16 has nothing in columns A, D, E and G.
    return {{QString(), run(1.0, 20)}, {QStringLiteral("CL."), run(0.0, 5)},
            {QStringLiteral("A"), run(-20.0, 30)}, {QStringLiteral("A"), run(5.0, 3)}};
}

} // namespace

class TestDoi : public QObject
{
    Q_OBJECT

private slots:
    // Other tests lean on these defaults; runningChainageAddsTheInterval, for one, expects ids
    // with X- and a start at 0 without setting either.
    void freshExporterDefaults()
    {
        const DOIExporter exporter;
        QCOMPARE(exporter.get_start_chainage(), 0.0);
        QCOMPARE(exporter.get_chainage_interval(), 20.0);
        QCOMPARE(exporter.get_station_prefix(), QStringLiteral("X-"));
        QCOMPARE(exporter.get_output_file(), QString());
        QCOMPARE(exporter.get_total_sections(), 0);
        QCOMPARE(exporter.get_total_rows(), 0);
        QVERIFY(!exporter.get_section_lines());
    }

    void twoSectionExample()
    {
        const QString path = outPath("example.xlsx");
        // Without this, a workbook left by an earlier run could be read back in place of the new
        // one.
        QFile::remove(path);
        DOIExporter exporter;
        exporter.set_station_prefix(QStringLiteral("X-"));
        exporter.set_section_lines(example());
        exporter.set_start_chainage(0.0);
        exporter.set_chainage_interval(20.0);
        exporter.set_output_file(path);
        // Sections are counted as soon as they are set, while the row total is checked only after
        // the export.
        QCOMPARE(exporter.get_total_sections(), 2);
        StdoutCapture out;
        QVERIFY(exporter.exportFile());
        QCOMPARE(out.lines(), (QStringList{"✓ Export successful: " + path, "  Total sections: 2", "  Total rows: 6"}));
        QCOMPARE(exporter.get_total_rows(), 6);

        const ScriptResult result = runReader("xlsxread.py", path);
        QVERIFY2(result.exitCode == 0, qPrintable(result.errors));
        QCOMPARE(result.json.value("sheets").toArray(), QJsonArray{"Cross Sections"});
        QCOMPARE(result.json.value("active").toString(), QStringLiteral("Cross Sections"));
        READ_ROWS(rows, path);
        // The columns are id, offset, elevation, centre-line mark, chainage, an empty one, and a
        // last one that repeats the mark or else the id. Where a section starts on its centre
        // line, as X-2 does, the mark wins in the last column. The chainage there is 0 + 20 =
        // 20.0.
        const QList<QStringList> expected{
            {"X-1", "-5.0", "10.2", "", "", "", "X-1"},
            {"", "0.0", "9.8", "CL.", "0.0", "", "CL."},
            {"", "5.0", "10.4", "", "", "", ""},
            {"X-2", "0.0", "11.0", "CL.", "20.0", "", "CL."},
            {"", "3.0", "11.5", "", "", "", ""},
            {"", "6.0", "12.0", "", "", "", ""},
        };
        QCOMPARE(rows, expected);
        // Offsets, elevations and chainages are numbers, the rest text.
        const QJsonArray second = result.json.value("rows").toArray().at(1).toArray();
        // The row comparison turns all cells into text, so a chainage stored as the string "0.0"
        // would pass it. The reader's type letters tell them apart: n for numbers, s for strings.
        QCOMPARE(second.at(1).toObject().value("type").toString(), QStringLiteral("n"));
        QCOMPARE(second.at(4).toObject().value("type").toString(), QStringLiteral("n"));
        QCOMPARE(second.at(3).toObject().value("type").toString(), QStringLiteral("s"));
    }

    void conversionRules()
    {
        const CrossSectionPtr single = sectionOf({{1.0, 5.0}});
        single->sectionPoints() = {{7.0}}; // a point with one value only
        // Two of these six sections have no usable point, the empty one and the one whose point
        // lacks an elevation, so four remain. Ids count positions in this list and skip the
        // dropped ones, giving 1, 4, 5 and 6, whereas chainage counts only the sections kept.
        const CrossSectionList sections{
            sectionOf({{2.0, 1.0}, {-1.0, 2.0}, {2.0, 3.0}, {-1.0, 4.0}}), // equal offsets keep their order
            sectionOf({}),
            single,
            sectionOf({{0.00009, 1.0}, {-0.00009, 2.0}, {0.0001, 3.0}, {-0.0001, 4.0}}),
            sectionOf({{1.0, 1.0}, {2.0, 2.0}}), // no centre line
            sectionOf({{0.0, 5.0}, {-3.0, 6.0}}),
        };
        DOIExporter exporter;
        // An empty prefix is taken as it is and does not fall back to X-, so the ids are bare
        // numbers.
        exporter.set_station_prefix(QString());
        exporter.set_section_lines(sections);
        exporter.set_station_prefix(QStringLiteral("LATE-")); // too late for these ids
        QCOMPARE(exporter.get_total_sections(), 4);
        const QString path = outPath("rules.xlsx");
        exporter.set_output_file(path);
        exporter.set_start_chainage(100.0);
        exporter.set_chainage_interval(25.0);
        StdoutCapture out;
        QVERIFY(exporter.exportFile());
        QCOMPARE(out.lines().last(), QStringLiteral("  Total rows: 12"));

        // A point counts as centre line when its offset is nearer to 0 than 0.0001, so both 9e-05
        // rows are marked and the 0.0001 rows are not. The two share one chainage. Kept sections
        // stand at 100, 125, 150 and 175; section 5 has no centre line to show its 150, yet it
        // still uses up an interval, which puts section 6 at 175.0.
        const QList<QStringList> expected{
            {"1", "-1.0", "2.0", "", "", "", "1"},
            {"", "-1.0", "4.0", "", "", "", ""},
            {"", "2.0", "1.0", "", "", "", ""},
            {"", "2.0", "3.0", "", "", "", ""},
            {"4", "-0.0001", "4.0", "", "", "", "4"},
            {"", "-9e-05", "2.0", "CL.", "125.0", "", "CL."},
            {"", "9e-05", "1.0", "CL.", "125.0", "", "CL."},
            {"", "0.0001", "3.0", "", "", "", ""},
            {"5", "1.0", "1.0", "", "", "", "5"},
            {"", "2.0", "2.0", "", "", "", ""},
            {"6", "-3.0", "6.0", "", "", "", "6"},
            {"", "0.0", "5.0", "CL.", "175.0", "", "CL."},
        };
        READ_ROWS(rows, path);
        QCOMPARE(rows, expected);
        QCOMPARE(exporter.get_total_rows(), 12);

        // Ids are made when the sections are set, so setting the same list again picks up the
        // prefix that came too late before.
        exporter.set_section_lines(sections);
        QCOMPARE(exporter.sections_data().first().station_id, QStringLiteral("LATE-1"));
    }

    void runningChainageAddsTheInterval()
    {
        CrossSectionList sections;
        for (int i = 0; i < 11; ++i)
            sections.append(sectionOf({{0.0, 1.0}}));
        // Values that need all seventeen digits to read back the same.
        sections[2] = sectionOf({{-1.0000000000000002, 100.00000000000001}, {0.0, 1.0}});
        DOIExporter exporter;
        exporter.set_section_lines(sections);
        exporter.set_chainage_interval(0.1);
        const QString path = outPath("chainage.xlsx");
        exporter.set_output_file(path);
        StdoutCapture out;
        QVERIFY(exporter.exportFile());
        READ_ROWS(rows, path);
        // Eleven sections give twelve rows because the third one has two points. From there on the
        // row index is one more than the section's index.
        QCOMPARE(rows.size(), 12);
        QCOMPARE(rows.at(2), (QStringList{"X-3", "-1.0000000000000002", "100.00000000000001", "", "", "", "X-3"}));
        QCOMPARE(rows.at(3), (QStringList{"", "0.0", "1.0", "CL.", "0.2", "", "CL."}));
        QCOMPARE(rows.at(4), (QStringList{"X-4", "0.0", "1.0", "CL.", "0.30000000000000004", "", "CL."}));
        // Ten additions of 0.1 give 0.9999999999999999, but 10 * 0.1 gives 1.0. This row therefore
        // tells a running sum from a multiplication; the 0.30000000000000004 above comes out the
        // same either way.
        QCOMPARE(rows.at(11).at(4), QStringLiteral("0.9999999999999999"));
        QCOMPARE(rows.at(11).at(0), QStringLiteral("X-11"));
    }

    void nothingToExport_data()
    {
        // No list at all and an empty list are different inputs to set_section_lines, and a list
        // of pointless sections is a third; all must end in the same message.
        QTest::addColumn<bool>("absent");
        QTest::addColumn<int>("emptySections");
        QTest::newRow("no list") << true << 0;
        QTest::newRow("empty list") << false << 0;
        QTest::newRow("only empty sections") << false << 3;
    }

    void nothingToExport()
    {
        QFETCH(bool, absent);
        QFETCH(int, emptySections);
        DOIExporter exporter;
        CrossSectionList sections;
        for (int i = 0; i < emptySections; ++i)
            sections.append(sectionOf({}));
        exporter.set_section_lines(absent ? std::optional<CrossSectionList>() : sections);
        const QString path = outPath("never.xlsx");
        // The file must be gone beforehand, or the last check could not show that the failed
        // export created nothing.
        QFile::remove(path);
        exporter.set_output_file(path);
        QCOMPARE(exporter.get_total_sections(), 0);
        StdoutCapture out;
        QVERIFY(!exporter.exportFile());
        QCOMPARE(out.lines(), QStringList{"✗ Export failed: No sections data available"});
        QVERIFY(!QFileInfo::exists(path));
    }

    void noOutputFile()
    {
        DOIExporter exporter;
        exporter.set_section_lines(example());
        StdoutCapture out;
        QVERIFY(!exporter.exportFile());
        QCOMPARE(out.lines(), QStringList{"✗ Export failed: No output file specified"});
        // The missing path is noticed before the rows are counted, unlike a failure during saving,
        // where failedWriteKeepsTheOldFile sees the count already set.
        QCOMPARE(exporter.get_total_rows(), 0);
    }

    void failedWriteKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("existing");
        // The first two targets cannot be written at all: one lies in a folder that is never made,
        // the other is itself a folder. The third is writable and already holds a file, and fails
        // because of its data.
        QTest::newRow("missing folder") << "no-such-folder/book.xlsx" << false;
        QTest::newRow("a folder in the way") << "folder.xlsx" << false;
        QTest::newRow("not finite") << "kept.xlsx" << true;
    }

    void failedWriteKeepsTheOldFile()
    {
        QFETCH(QString, target);
        QFETCH(bool, existing);
        const QString path = outPath(target);
        CrossSectionList sections = example();
        if (target == QLatin1String("folder.xlsx"))
            QDir().mkpath(path);
        const QByteArray old("the workbook of yesterday");
        if (existing) {
            QVERIFY(writeBytes(path, old));
            // The NaN elevation comes after two good sections, so the export fails on a workbook
            // whose other content is valid.
            sections.append(sectionOf({{0.0, std::numeric_limits<double>::quiet_NaN()}}));
        }
        DOIExporter exporter;
        exporter.set_section_lines(sections);
        exporter.set_output_file(path);
        StdoutCapture out;
        QVERIFY(!exporter.exportFile());
        const QStringList lines = out.lines();
        QCOMPARE(lines.size(), 1);
        // The fixed part of the message is 17 characters long, so a longer line proves that some
        // reason follows it.
        QVERIFY2(lines.first().startsWith("✗ Export failed: ") && lines.first().size() > 17, qPrintable(lines.first()));
        // With no old file the test asks for isFile, not for existence, because in the folder case
        // the path does exist, as a directory.
        if (existing)
            QCOMPARE(readBytes(path), old);
        else
            QVERIFY(!QFileInfo(path).isFile());
        if (!existing)
            QCOMPARE(exporter.get_total_rows(), 6); // counted before the save
    }

    void pathIsUsedAsGivenAndReplaced()
    {
        const QString path = outPath("survey.xls");
        // Filler of 200,000 bytes plays the old file. After the export the content must begin with
        // PK, the signature of a zip archive, under the unchanged .xls name.
        QVERIFY(writeBytes(path, QByteArray(200000, 'z')));
        DOIExporter exporter;
        exporter.set_section_lines(example());
        exporter.set_output_file(path);
        StdoutCapture out;
        QVERIFY(exporter.exportFile());
        // The same exporter is used again to show that nothing carries over: the id starts at X-1
        // once more and the row total is 1, not 7.
        exporter.set_section_lines({{sectionOf({{1.0, 2.0}})}});
        QVERIFY(exporter.exportFile());
        const QByteArray bytes = readBytes(path);
        QVERIFY(bytes.startsWith("PK"));
        // openpyxl reads only by the xlsx name; the content is the second export from row 1.
        const QString copy = outPath("survey-copy.xlsx");
        QVERIFY(writeBytes(copy, bytes));
        READ_ROWS(rows, copy);
        QCOMPARE(rows, (QList<QStringList>{{"X-1", "1.0", "2.0", "", "", "", "X-1"}}));
        QCOMPARE(exporter.get_total_rows(), 1);

        // A path without an extension must be used as it stands; readBytes looks for exactly that
        // name.
        const QString bare = outPath("survey");
        exporter.set_output_file(bare);
        QVERIFY(exporter.exportFile());
        QVERIFY(readBytes(bare).startsWith("PK"));
    }

    void workbookMemberIsRewrittenInPlace()
    {
        const QByteArray book = exampleWorkbook();
        const char *sheet = "xl/worksheets/sheet1.xml";
        const auto member = [](const QByteArray &archive, const char *name) {
            QByteArray seen;
            rewriteZipMember(archive, name, [&](const QByteArray &data) { return seen = data; });
            return seen;
        };
        const QByteArray changed =
            rewriteZipMember(book, sheet, [](const QByteArray &data) { return data + "<!-- rewritten -->"; });
        // Both sides are read back through the same helper, so this compares unpacked data, and
        // the size or packing of the archive plays no part.
        QCOMPARE(member(changed, sheet), member(book, sheet) + "<!-- rewritten -->");
        QVERIFY(member(book, sheet).contains("<sheetData>"));
        QCOMPARE(member(changed, "[Content_Types].xml"), member(book, "[Content_Types].xml"));
        QCOMPARE(member(changed, "xl/workbook.xml"), member(book, "xl/workbook.xml"));
        // A member larger than the compressor's buffer, written in one piece.
        QByteArray large;
        // The multiplier spreads the row numbers so that the text is not one short repeat: i = 12
        // gives 95028 and i = 13 gives 102947 % 100003 = 2944. At about 16 bytes a piece the loop
        // ends near i = 19,000, where the product is still far below the limit of int.
        for (int i = 0; large.size() < 300000; ++i)
            large += "<row r=\"" + numtext::repr(i * 7919 % 100003).toLatin1() + "\"/>";
        const QByteArray grown = rewriteZipMember(book, sheet, [&](const QByteArray &) { return large; });
        QCOMPARE(member(grown, sheet), large);
        QCOMPARE(member(grown, "xl/styles.xml"), member(book, "xl/styles.xml"));
        // A member that is not in the archive has to raise an error; returning the archive as it
        // was would hide a misspelt name.
        QVERIFY_THROWS_EXCEPTION(QuilletError, rewriteZipMember(book, "xl/worksheets/sheet9.xml",
                                                                 [](const QByteArray &data) { return data; }));
    }

    // The sheet's XML is pinned byte for byte (numbers of every form, row numbers past
    // 9, 99 and 999): a faster number pass must not change one of them.
    void sheetBytesUnchanged()
    {
        CrossSectionList sections;
        const double values[] = {0.1 + 0.2, 1e22, 1e-7, -2.5, 123456.789, 1.0 / 3.0, -0.0, 5e-324, 100.0};
        // With 120 sections of 9 points the sheet has 1080 rows, enough for row numbers of four
        // digits.
        for (int s = 0; s < 120; ++s) {
            SectionPoints points;
            // Point 4 lies exactly on the centre line; the others scale a listed value by their
            // distance from it. For s = 1 and p = 0 the offset is 1e22 * -4 = -4e22 and the
            // elevation is 5e-324 + 1, which rounds to 1.0.
            for (int p = 0; p < 9; ++p)
                points.append({p == 4 ? 0.0 : values[(s + p) % 9] * (p - 4), values[(s * 7 + p) % 9] + s, 0.0});
            sections.append(std::make_shared<CrossSection>(s, QStringLiteral("กม. %1").arg(s),
                                                           PaperPosition{0.0, 0.0, 0.0}, points));
        }
        const QString path = outPath("golden.xlsx");
        DOIExporter exporter;
        exporter.set_section_lines(sections);
        exporter.set_output_file(path);
        exporter.set_start_chainage(1000.125);
        exporter.set_chainage_interval(0.1);
        StdoutCapture out;
        QVERIFY(exporter.exportFile());
        QByteArray sheet;
        rewriteZipMember(readBytes(path), "xl/worksheets/sheet1.xml", [&](const QByteArray &data) { return sheet = data; });
        const QString golden = QStringLiteral(QUILLET_TEST_DATA_DIR "/export/doi_sheet1.xml");
        // A mismatch saves the sheet as produced, so that it can be compared with the golden file;
        // a message alone could not show where the two part.
        if (sheet != readBytes(golden)) {
            const QString actual = outPath("doi_sheet1-actual.xml");
            QVERIFY(writeBytes(actual, sheet));
            QFAIL(qPrintable("the sheet's bytes differ from " + golden + "; written to " + actual));
        }
    }

    // Cells that are never written shape the dimension and the spans of each block of
    // sixteen rows; shared strings are numbered in the order first written.
    void sparseSheetLayout_data()
    {
        QTest::addColumn<QList<DOIExportSection>>("sections");
        QTest::addColumn<QString>("golden");
        QTest::addColumn<QString>("stringCells");
        // A section with an id but no points has no row to carry that id, so no text cell is
        // expected.
        QTest::newRow("no points") << QList<DOIExportSection>{{QStringLiteral("A"), {}}} << "doi_sheet_empty.xml" << "";
        QTest::newRow("blank ids only") << sparseLayout(true) << "doi_sheet_blank.xml" << "";
        // Each entry is a row with its A, D and G texts. The runs of 20, 5, 30 and 3 points start
        // at rows 1, 21, 26 and 56. Row 21 has the id CL. and offset 0 at once, and the run from
        // -20 reaches 0 twenty rows after row 26, at row 46.
        QTest::newRow("mixed") << sparseLayout(false) << "doi_sheet_sparse.xml"
                               << "21:CL.,CL.,CL. 26:A,,A 46:,CL.,CL. 56:A,,A";
    }

    void sparseSheetLayout()
    {
        QFETCH(QList<DOIExportSection>, sections);
        QFETCH(QString, golden);
        QFETCH(QString, stringCells);
        const QString path = outPath("sparse.xlsx");
        DOIExporter exporter;
        StdoutCapture out;
        // This call takes ids as given, which allows blank and repeated ones; set_section_lines
        // would number the sections itself.
        QVERIFY(exporter.export_sections(sections, path, 1000.125, 0.1));
        const QByteArray sheet = sheetXml(path);
        const QString goldenPath = QStringLiteral(QUILLET_TEST_DATA_DIR "/export/") + golden;
        if (sheet != readBytes(goldenPath)) {
            const QString actual = outPath(golden + ".actual");
            QVERIFY(writeBytes(actual, sheet));
            QFAIL(qPrintable("the sheet's bytes differ from " + goldenPath + "; written to " + actual));
        }
        READ_ROWS(rows, path);
        QStringList seen;
        for (qsizetype r = 0; r < rows.size(); ++r) {
            const QStringList &row = rows.at(r);
            // Only rows with some text are listed. The numbers in the remaining rows are covered
            // by the byte comparison above. Reading index 6 needs seven cells from the reader for
            // every row, blank ones included.
            if (!row.at(0).isEmpty() || !row.at(3).isEmpty() || !row.at(6).isEmpty())
                seen.append(QStringLiteral("%1:%2,%3,%4").arg(numtext::repr(int(r + 1)), row.at(0), row.at(3), row.at(6)));
        }
        QCOMPARE(seen.join(QLatin1Char(' ')), stringCells);
    }

    // A sheet ends at row 1,048,576; one row more fails the export as a whole.
    void lastRowOfTheSheet_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("written");
        QTest::newRow("last row") << 1048576 << true;
        QTest::newRow("one past") << 1048577 << false;
    }

    void lastRowOfTheSheet()
    {
        QFETCH(int, rows);
        QFETCH(bool, written);
        // One row is left for section B, so B lands exactly on the last row under test, either
        // 1048576 or one past it.
        QList<QPair<double, double>> points(rows - 1, {1.0, 2.0});
        const QList<DOIExportSection> sections{{QStringLiteral("A"), points}, {QStringLiteral("B"), {{0.0, 3.0}}}};
        const QString path = outPath("tall.xlsx");
        const QByteArray old("the workbook of yesterday");
        QVERIFY(writeBytes(path, old));
        DOIExporter exporter;
        StdoutCapture out;
        QCOMPARE(exporter.export_sections(sections, path), written);
        if (!written) {
            QCOMPARE(out.lines(), QStringList{"✗ Export failed: Worksheet row or column index out of range."});
            // Running out of rows must leave the old file whole, with no shortened workbook in its
            // place.
            QCOMPARE(readBytes(path), old);
            return;
        }
        QCOMPARE(out.lines().last(), QStringLiteral("  Total rows: 1048576"));
        const QByteArray sheet = sheetXml(path);
        QVERIFY(sheet.contains("<dimension ref=\"A1:G1048576\"/>"));
        // Shared strings are numbered from 0 as they first appear: A is 0, B is 1 and CL. is 2,
        // since section A has no centre line. So the last row refers to 1 in column A and to 2 in
        // D and G. Column F has no cell.
        QVERIFY(sheet.endsWith("<row r=\"1048576\" spans=\"1:7\"><c r=\"A1048576\" t=\"s\"><v>1</v></c>"
                               "<c r=\"B1048576\"><v>0.0</v></c><c r=\"C1048576\"><v>3.0</v></c>"
                               "<c r=\"D1048576\" t=\"s\"><v>2</v></c><c r=\"E1048576\"><v>20.0</v></c>"
                               "<c r=\"G1048576\" t=\"s\"><v>2</v></c></row></sheetData><pageMargins left=\"0.7\" "
                               "right=\"0.7\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" footer=\"0.3\"/></worksheet>"));
    }

    void damagedWorkbookArchiveIsADecodeError_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("cut short") << "truncate";
        QTest::newRow("sheet data changed") << "flip";
        QTest::newRow("directory offset beyond the end") << "offset";
        QTest::newRow("not an archive") << "text";
    }

    void damagedWorkbookArchiveIsADecodeError()
    {
        QFETCH(QString, damage);
        QByteArray archive = exampleWorkbook();
        if (damage == QLatin1String("truncate")) {
            // The end record of a zip takes 22 bytes when there is no archive comment, so cutting
            // 30 removes it and a little of the directory before it.
            archive.chop(30);
        } else if (damage == QLatin1String("flip")) {
            // Inside the sheet's compressed data, past its local header.
            const qsizetype name = archive.indexOf("xl/worksheets/sheet1.xml");
            QVERIFY(name > 0);
            // The first match of the name is the one in the local header, as the directory comes
            // at the end of a zip. sizeof counts the closing null, so this is 41 bytes past the
            // name. The XOR with a nonzero value is sure to change the byte.
            const qsizetype at = name + qsizetype(sizeof "xl/worksheets/sheet1.xml") + 40;
            archive[at] = char(archive[at] ^ 0x55);
        } else if (damage == QLatin1String("offset")) {
            archive[archive.size() - 5] = char(0x7f); // high byte of the directory offset
        } else {
            archive = "the workbook of yesterday";
        }
        QVERIFY_THROWS_EXCEPTION(DecodeError, rewriteZipMember(archive, "xl/worksheets/sheet1.xml",
                                                                [](const QByteArray &data) { return data; }));
    }

    void readerFailureIsReported()
    {
        const QString path = outPath("not-a-book.xlsx");
        QVERIFY(writeBytes(path, "the workbook of yesterday"));
        // This tests the helper itself: were a failed read to come back as plain empty rows, the
        // tests could not say why a comparison failed. The word zip has to come from the script's
        // own error output.
        const SheetRows sheet = readRows(path);
        QVERIFY(sheet.rows.isEmpty());
        QVERIFY2(sheet.failure.contains(QStringLiteral("openpyxl could not read")) && sheet.failure.contains(QStringLiteral("zip")),
                 qPrintable(sheet.failure));
    }

    void exportSectionsOneCallForm()
    {
        DOIExporter exporter;
        exporter.set_section_lines(example());
        const QString path = outPath("onecall.xlsx");
        StdoutCapture out;
        // An empty list keeps the sections held.
        QVERIFY(exporter.export_sections({}, path, 5.0, 10.0));
        // READ_ROWS builds its variable names from its first argument, so two reads in one
        // function need two names.
        READ_ROWS(first, path);
        QCOMPARE(first.size(), 6);
        QCOMPARE(first.at(1).at(4), QStringLiteral("5.0"));
        QVERIFY(exporter.export_sections({{QStringLiteral("A"), {{0.0, 1.0}}}}, path));
        READ_ROWS(second, path);
        // The start of 5.0 from the call before does not stick: a call without chainages begins at
        // 0.0 again. A list that is not empty replaces the sections held.
        QCOMPARE(second, (QList<QStringList>{{"A", "0.0", "1.0", "CL.", "0.0", "", "CL."}}));
        QCOMPARE(exporter.get_total_sections(), 1);
    }

    void numbersIgnoreTheLocale()
    {
        const QString failure = testlocale::buildDecimalCommaLocale(outputDir("doi/locales"));
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        const char *german = std::setlocale(LC_NUMERIC, testlocale::DecimalCommaLocale);
        QVERIFY(german);
        char probe[16];
        // Confirms that the C library really writes a decimal comma now; otherwise the test would
        // pass without having tried anything.
        std::snprintf(probe, sizeof probe, "%.1f", 1.5);
        QCOMPARE(QByteArray(probe), QByteArray("1,5"));

        DOIExporter exporter;
        exporter.set_section_lines({{sectionOf({{-2.5, 10.25}, {0.0, 9.75}})}});
        const QString path = outPath("locale.xlsx");
        exporter.set_output_file(path);
        StdoutCapture out;
        // The result is kept and checked only after the locale is back to C. A failing check
        // returns at once and would leave the decimal comma in force for the tests that follow.
        const bool ok = exporter.exportFile();
        std::setlocale(LC_NUMERIC, "C");
        QVERIFY(ok);
        READ_ROWS(rows, path);
        QCOMPARE(rows, (QList<QStringList>{{"X-1", "-2.5", "10.25", "", "", "", "X-1"},
                                                      {"", "0.0", "9.75", "CL.", "0.0", "", "CL."}}));
    }
};

QTEST_GUILESS_MAIN(TestDoi)
#include "tst_doi.moc"
