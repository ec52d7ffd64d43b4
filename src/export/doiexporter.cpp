#include "export/doiexporter.h"

#include "base/errors.h"
#include "base/numtext.h"
#include "base/printline.h"
#include "base/wholefile.h"
#include "common/geometry.h"
#include "export/zipmemberrewrite.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <xlsxwriter.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <exception>
#if !defined(_WIN32)
#include <locale.h>
#endif

namespace {


// The workbook library prints its numbers with printf, which follows the locale Qt
// takes from the environment: a decimal comma would corrupt the sheet. The C locale
// holds for this thread while the workbook is built and written.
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

// The workbook library prints a number with 16 significant digits, which does not
// always read back the same double (0.30000000000000004 becomes 0.3). Every number
// cell of the sheet gets the shortest text that does. Throws when a number cell
// written is not found, so no rounded value can pass unnoticed.
QByteArray withFullPrecisionNumbers(const QByteArray &sheetXml, const QHash<QByteArray, double> &numbers)
{
    // A number cell: no type attribute, at most a style, and its value.
    static const QRegularExpression numberCell(QStringLiteral(R"re(<c r="([A-Z]+[0-9]+)"(?: s="[0-9]+")?><v>([^<]*)</v>)re"));
    const QString xml = QString::fromUtf8(sheetXml);
    QString out;
    out.reserve(xml.size() + xml.size() / 8);
    qsizetype copied = 0;
    qsizetype replaced = 0;
    for (auto it = numberCell.globalMatch(xml); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const auto found = numbers.constFind(match.captured(1).toLatin1());
        if (found == numbers.constEnd())
            continue;
        out += QStringView(xml).mid(copied, match.capturedStart(2) - copied);
        out += numtext::repr(*found);
        copied = match.capturedEnd(2);
        ++replaced;
    }
    if (replaced != numbers.size())
        throw QuilletError(QStringLiteral("The workbook library wrote the sheet's numbers in an unknown form"));
    out += QStringView(xml).mid(copied);
    return out.toUtf8();
}

QByteArray rewriteNumbers(const QByteArray &workbook, const QHash<QByteArray, double> &numbers)
{
    return rewriteZipMember(workbook, "xl/worksheets/sheet1.xml",
                            [&](const QByteArray &sheet) { return withFullPrecisionNumbers(sheet, numbers); });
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
    m_number_cells.clear();
    m_current_row = 1;
}

void DOIExporter::_write_section(const QString &station_id, const QList<QPair<double, double>> &points,
                                 double chainage)
{
    const QByteArray id = station_id.toUtf8();
    const auto text = [this](int column, const char *value) {
        check(worksheet_write_string(m_worksheet, lxw_row_t(m_current_row - 1), lxw_col_t(column), value, nullptr));
    };
    const auto number = [this](int column, double value) {
        // printf would write "inf" or "nan" into the sheet's XML, which no reader accepts.
        if (!std::isfinite(value))
            throw InvalidValueError(QStringLiteral("A value that is not finite cannot be written: %1")
                                        .arg(numtext::repr(value)));
        const lxw_row_t row = lxw_row_t(m_current_row - 1);
        check(worksheet_write_number(m_worksheet, row, lxw_col_t(column), value, nullptr));
        char cell[LXW_MAX_CELL_NAME_LENGTH];
        lxw_rowcol_to_cell(cell, row, lxw_col_t(column));
        m_number_cells.insert(QByteArray(cell), value);
    };

    for (qsizetype i = 0; i < points.size(); ++i) {
        const auto [offset, elevation] = points.at(i);
        const bool first = i == 0;
        text(0, first ? id.constData() : "");
        if (first)
            text(6, id.constData());
        number(1, offset);
        number(2, elevation);
        if (std::fabs(offset) < CenterlineTolerance) {
            text(3, "CL.");
            number(4, chainage);
            text(6, "CL.");
        } else {
            text(3, "");
            text(4, "");
            if (!first)
                text(6, "");
        }
        text(5, "");
        ++m_current_row;
    }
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
        ~CloseOnExit() { exporter->closeWorkbook(); }
    } closeOnExit{this};

    const CNumericLocale cLocale;
    _create_workbook(scratch.fileName());
    double chainage = start;
    for (const DOIExportSection &section : m_sections_data) {
        _write_section(section.station_id, section.points, chainage);
        chainage += interval;
    }
    m_total_rows = m_current_row - 1;

    lxw_workbook *workbook = m_workbook;
    m_workbook = nullptr;
    m_worksheet = nullptr;
    check(workbook_close(workbook));

    QFile built(scratch.fileName());
    if (!built.open(QIODevice::ReadOnly))
        throw FileError(built.errorString());
    const QByteArray bytes = built.readAll();
    built.close();
    writeWholeFile(output, rewriteNumbers(bytes, m_number_cells));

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
