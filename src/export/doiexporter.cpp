#include "export/doiexporter.h"

#include "base/errors.h"
#include "base/numtext.h"
#include "base/printline.h"
#include "base/wholefile.h"
#include "common/geometry.h"
#include "export/deflatestream.h"
#include "export/doisheetwriter.h"
#include "export/zipmemberrewrite.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <xlsxwriter.h>

#include <algorithm>
#include <optional>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <exception>
#if !defined(_WIN32)
#include <locale.h>
#endif

namespace {


// The workbook library prints its numbers (font sizes, margins) with printf, which
// follows the locale Qt takes from the environment: a decimal comma would corrupt its
// parts. The C locale holds for this thread while the workbook is built and written.
class CNumericLocale
{
public:
    CNumericLocale()
    {
#if defined(_WIN32)
        m_mode = _configthreadlocale(_ENABLE_PER_THREAD_LOCALE);
        const char *current = std::setlocale(LC_NUMERIC, nullptr);
        m_saved = current ? current : "C";
        std::setlocale(LC_NUMERIC, "C");
#else
        m_c = newlocale(LC_ALL_MASK, "C", locale_t(0));
        if (m_c)
            m_saved = uselocale(m_c);
#endif
    }
    ~CNumericLocale()
    {
#if defined(_WIN32)
        std::setlocale(LC_NUMERIC, m_saved.c_str());
        _configthreadlocale(m_mode);
#else
        if (m_c) {
            uselocale(m_saved);
            freelocale(m_c);
        }
#endif
    }
    CNumericLocale(const CNumericLocale &) = delete;
    CNumericLocale &operator=(const CNumericLocale &) = delete;

private:
#if defined(_WIN32)
    int m_mode = 0;
    std::string m_saved;
#else
    locale_t m_c = locale_t(0);
    locale_t m_saved = locale_t(0);
#endif
};

void check(lxw_error error)
{
    if (error != LXW_NO_ERROR)
        throw QuilletError(QString::fromUtf8(lxw_strerror(error)));
}

// The sheet is the bulk of the workbook and of the export's time. Level 5 deflates it
// within one percent of the default level's size in four fifths of the time (the
// strongest level saves two percent more at two and a half times the cost).
constexpr int SheetDeflateLevel = 5;

const char *const SheetMember = "xl/worksheets/sheet1.xml";

// A text as the workbook library sees it: a C string, ending at the first zero byte.
QByteArrayView cText(const QByteArray &text)
{
    return QByteArrayView(text.constData(), qstrlen(text.constData()));
}

// The bounds of the cells the sections fill, for the sheet's dimension. Each point is
// a row holding its offset and elevation (B, C); a section's id fills A and G of its
// first row, a centre-line row D, E and G; an empty text fills no cell.
std::optional<DOISheetWriter::Extent> sheetExtent(const QList<DOIExportSection> &sections)
{
    std::int64_t rows = 0;
    bool idCells = false;
    bool centreLine = false;
    for (const DOIExportSection &section : sections) {
        if (section.points.isEmpty())
            continue;
        rows += section.points.size();
        idCells = idCells || !cText(section.station_id.toUtf8()).isEmpty();
        for (qsizetype i = 0; i < section.points.size() && !centreLine; ++i)
            centreLine = std::fabs(section.points.at(i).first) < CenterlineTolerance;
    }
    if (rows == 0)
        return std::nullopt;
    return DOISheetWriter::Extent{0, rows - 1, idCells ? 0 : 1, idCells || centreLine ? 6 : 2};
}

// Offsets in ascending order; a NaN sorts last so the order stays strict and weak.
bool offsetBefore(const QPair<double, double> &a, const QPair<double, double> &b)
{
    if (std::isnan(a.first))
        return false;
    if (std::isnan(b.first))
        return true;
    return a.first < b.first;
}

} // namespace

DOIExporter::DOIExporter() = default;

DOIExporter::~DOIExporter()
{
    closeWorkbook();
}

void DOIExporter::set_section_lines(const std::optional<CrossSectionList> &value)
{
    m_section_lines = value;
    _convert_section_lines_to_export_format();
}

void DOIExporter::del_section_lines()
{
    m_section_lines.reset();
}

QString DOIExporter::get_output_file() const
{
    if (!m_output_file)
        throw MissingFieldError(QStringLiteral("output_file"));
    return *m_output_file;
}

double DOIExporter::get_start_chainage() const
{
    if (!m_start_chainage)
        throw MissingFieldError(QStringLiteral("start_chainage"));
    return *m_start_chainage;
}

double DOIExporter::get_chainage_interval() const
{
    if (!m_chainage_interval)
        throw MissingFieldError(QStringLiteral("chainage_interval"));
    return *m_chainage_interval;
}

QString DOIExporter::get_station_prefix() const
{
    if (!m_station_prefix)
        throw MissingFieldError(QStringLiteral("station_prefix"));
    return *m_station_prefix;
}

void DOIExporter::_convert_section_lines_to_export_format()
{
    m_sections_data.clear();
    m_total_sections = 0;
    if (!m_section_lines || m_section_lines->isEmpty())
        return;
    const QString prefix = m_station_prefix.value_or(QString());
    std::int64_t n = 0;
    for (const CrossSectionPtr &section : *m_section_lines) {
        ++n; // every section uses up its number, also one that is dropped
        if (!section || section->sectionPoints().isEmpty())
            continue;
        DOIExportSection converted;
        converted.station_id = prefix + numtext::repr(n);
        converted.points.reserve(section->sectionPoints().size());
        for (const SectionPoint &point : section->sectionPoints()) {
            if (point.size() >= 2)
                converted.points.append({point.at(0), point.at(1)});
        }
        if (converted.points.isEmpty())
            continue;
        std::stable_sort(converted.points.begin(), converted.points.end(), offsetBefore);
        m_sections_data.append(converted);
    }
    m_total_sections = int(m_sections_data.size());
}

void DOIExporter::_create_workbook(const QString &path)
{
    closeWorkbook();
    m_workbook = workbook_new(QFile::encodeName(path).constData());
    if (!m_workbook)
        throw QuilletError(QStringLiteral("The workbook could not be created"));
    m_worksheet = workbook_add_worksheet(m_workbook, "Cross Sections");
    if (!m_worksheet)
        throw QuilletError(QStringLiteral("The sheet could not be created"));
    m_string_indexes.clear();
    m_current_row = 1;
}

void DOIExporter::_write_section(const QString &station_id, const QList<QPair<double, double>> &points,
                                 double chainage)
{
    const QByteArray utf8 = station_id.toUtf8();
    const QByteArrayView id = cText(utf8);
    for (qsizetype i = 0; i < points.size(); ++i) {
        const auto [offset, elevation] = points.at(i);
        const bool first = i == 0;
        writeText(0, first ? id : QByteArrayView());
        if (first)
            writeText(6, id);
        writeNumber(1, offset);
        writeNumber(2, elevation);
        if (std::fabs(offset) < CenterlineTolerance) {
            writeText(3, "CL.");
            writeNumber(4, chainage);
            writeText(6, "CL.");
        }
        m_sheet->nextRow();
        ++m_current_row;
    }
}

void DOIExporter::writeText(int column, QByteArrayView value)
{
    if (value.isEmpty())
        return; // the workbook library keeps no cell for an empty text
    checkRow();
    // The library numbers the text in its shared strings. Its own sheet is replaced, so
    // every text goes to one scratch cell and its cell table stays one cell.
    check(worksheet_write_string(m_worksheet, 0, 0, value.data(), nullptr));
    const QByteArray key = QByteArray::fromRawData(value.data(), value.size());
    auto found = m_string_indexes.constFind(key);
    if (found == m_string_indexes.constEnd())
        found = m_string_indexes.insert(QByteArray(value.data(), value.size()), std::int32_t(m_string_indexes.size()));
    m_sheet->sharedString(column, found.value());
}

void DOIExporter::writeNumber(int column, double value)
{
    // No reader accepts "inf" or "nan" in a number cell.
    if (!std::isfinite(value))
        throw InvalidValueError(
            QStringLiteral("A value that is not finite cannot be written: %1").arg(numtext::repr(value)));
    checkRow();
    m_sheet->number(column, value);
}

// The sheet's last row is the workbook library's; past it the export fails as the
// library would have.
void DOIExporter::checkRow() const
{
    if (m_current_row > LXW_ROW_MAX)
        check(LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE);
}

void DOIExporter::closeWorkbook()
{
    if (m_workbook) {
        workbook_close(m_workbook);
        m_workbook = nullptr;
        m_worksheet = nullptr;
    }
}

bool DOIExporter::runExport()
{
    const QString output = get_output_file();
    const double start = get_start_chainage();
    const double interval = get_chainage_interval();

    QTemporaryFile scratch(QDir::temp().filePath(QStringLiteral("quillet-doi-XXXXXX.xlsx")));
    if (!scratch.open())
        throw FileError(scratch.errorString());
    scratch.close();
    // On a failure the half-built workbook is closed into the scratch file, which
    // then goes with it.
    struct CloseOnExit
    {
        DOIExporter *exporter;
        ~CloseOnExit()
        {
            exporter->m_sheet = nullptr;
            exporter->closeWorkbook();
        }
    } closeOnExit{this};

    const CNumericLocale cLocale;
    _create_workbook(scratch.fileName());
    DeflateStream stream(SheetDeflateLevel);
    DOISheetWriter sheet(stream, sheetExtent(m_sections_data));
    m_sheet = &sheet;
    double chainage = start;
    for (const DOIExportSection &section : m_sections_data) {
        _write_section(section.station_id, section.points, chainage);
        chainage += interval;
    }
    m_total_rows = m_current_row - 1;
    sheet.finish();
    m_sheet = nullptr;
    const DeflatedMember sheetMember = stream.finish();

    lxw_workbook *workbook = m_workbook;
    m_workbook = nullptr;
    m_worksheet = nullptr;
    check(workbook_close(workbook));

    QFile built(scratch.fileName());
    if (!built.open(QIODevice::ReadOnly))
        throw FileError(built.errorString());
    const QByteArray bytes = built.readAll();
    built.close();
    writeWholeFile(output, replaceZipMember(bytes, SheetMember, sheetMember));

    printLine(QStringLiteral("✓ Export successful: ") + output);
    printLine(QStringLiteral("  Total sections: ") + numtext::repr(m_total_sections));
    printLine(QStringLiteral("  Total rows: ") + numtext::repr(m_total_rows));
    return true;
}

bool DOIExporter::exportFile()
{
    try {
        if (m_sections_data.isEmpty()) {
            printLine(QStringLiteral("✗ Export failed: No sections data available"));
            return false;
        }
        if (get_output_file().isEmpty()) {
            printLine(QStringLiteral("✗ Export failed: No output file specified"));
            return false;
        }
        return runExport();
    } catch (const QuilletError &error) {
        closeWorkbook();
        printLine(QStringLiteral("✗ Export failed: ") + error.message());
    } catch (const std::exception &error) {
        closeWorkbook();
        printLine(QStringLiteral("✗ Export failed: ") + QString::fromLocal8Bit(error.what()));
    } catch (...) {
        closeWorkbook();
        printLine(QStringLiteral("✗ Export failed: unknown error"));
    }
    return false;
}

bool DOIExporter::export_sections(const QList<DOIExportSection> &sections_data, const QString &output_file,
                                  double start_chainage, double chainage_interval)
{
    if (!sections_data.isEmpty()) {
        m_sections_data = sections_data;
        m_total_sections = int(m_sections_data.size());
    }
    m_output_file = output_file;
    m_start_chainage = start_chainage;
    m_chainage_interval = chainage_interval;
    return exportFile();
}
