#include "export/doiexporter.h"

#include "base/errors.h"
#include "base/numtext.h"
#include "base/printline.h"
#include "base/wholefile.h"
#include "common/geometry.h"
#include "export/zipmemberrewrite.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <xlsxwriter.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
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
class NumberCellScanner
{
public:
    explicit NumberCellScanner(const QByteArray &xml) : m_begin(xml.constData()), m_end(m_begin + xml.size()) {}

    // A number cell: <c r="REF"( s="STYLE")?><v>VALUE</v> with REF letters then
    // digits. On a match at `at` sets the cell and value span and returns true.
    bool matchAt(const char *at)
    {
        const char *p = at + OpenLength;
        const char *letters = p;
        while (p < m_end && *p >= 'A' && *p <= 'Z')
            ++p;
        const char *digits = p;
        if (p == letters)
            return false;
        while (p < m_end && *p >= '0' && *p <= '9')
            ++p;
        if (p == digits || !take(p, "\""))
            return false;
        m_cell = cellKey(letters, digits, p - 1);
        const char *afterRef = p;
        if (!take(p, "><v>")) {
            p = afterRef;
            if (!take(p, " s=\""))
                return false;
            const char *style = p;
            while (p < m_end && *p >= '0' && *p <= '9')
                ++p;
            if (p == style || !take(p, "\"><v>"))
                return false;
        }
        m_valueBegin = p;
        while (p < m_end && *p != '<')
            ++p;
        m_valueEnd = p;
        if (!take(p, "</v>"))
            return false;
        m_matchEnd = p;
        return true;
    }

    static constexpr qsizetype OpenLength = 6; // <c r="
    std::optional<std::uint64_t> cell() const { return m_cell; }
    const char *valueBegin() const { return m_valueBegin; }
    const char *valueEnd() const { return m_valueEnd; }
    const char *matchEnd() const { return m_matchEnd; }

private:
    bool take(const char *&p, std::string_view text) const
    {
        if (m_end - p < qsizetype(text.size()) || std::string_view(p, text.size()) != text)
            return false;
        p += text.size();
        return true;
    }
    // The cell the workbook library names this way; none for a name it never writes
    // (a leading zero, a row 0, more letters or digits than a sheet has).
    static std::optional<std::uint64_t> cellKey(const char *letters, const char *digits, const char *end)
    {
        if (digits - letters > 3 || end - digits > 7 || *digits == '0')
            return std::nullopt;
        std::uint64_t column = 0;
        for (const char *c = letters; c < digits; ++c)
            column = column * 26 + std::uint64_t(*c - 'A' + 1);
        std::uint64_t row = 0;
        for (const char *c = digits; c < end; ++c)
            row = row * 10 + std::uint64_t(*c - '0');
        return DOIExporter::cellKey(row - 1, column - 1);
    }

    const char *m_begin;
    const char *m_end;
    std::optional<std::uint64_t> m_cell;
    const char *m_valueBegin = nullptr;
    const char *m_valueEnd = nullptr;
    const char *m_matchEnd = nullptr;
};

// The cells in key order, each once with the value written last.
std::vector<DOIExporter::NumberCell> distinctCells(std::vector<DOIExporter::NumberCell> cells)
{
    const auto before = [](const DOIExporter::NumberCell &a, const DOIExporter::NumberCell &b) {
        return a.cell < b.cell;
    };
    std::stable_sort(cells.begin(), cells.end(), before);
    std::vector<DOIExporter::NumberCell> distinct;
    distinct.reserve(cells.size());
    for (const DOIExporter::NumberCell &cell : cells) {
        if (!distinct.empty() && distinct.back().cell == cell.cell)
            distinct.back() = cell;
        else
            distinct.push_back(cell);
    }
    return distinct;
}

QByteArray withFullPrecisionNumbers(const QByteArray &sheetXml, const std::vector<DOIExporter::NumberCell> &written)
{
    // Rows are written in order, so the cells are normally in key order already.
    const bool ordered = std::adjacent_find(written.begin(), written.end(), [](const auto &a, const auto &b) {
                             return a.cell >= b.cell;
                         }) == written.end();
    // Only cells written out of order are sorted, into a copy; in order they are used in place.
    std::vector<DOIExporter::NumberCell> sorted;
    if (!ordered)
        sorted = distinctCells(written);
    const std::vector<DOIExporter::NumberCell> &numbers = ordered ? written : sorted;
    auto lookup = [&](std::uint64_t cell) -> const double * {
        const auto found = std::lower_bound(numbers.begin(), numbers.end(), cell,
                                            [](const DOIExporter::NumberCell &a, std::uint64_t key) { return a.cell < key; });
        return found != numbers.end() && found->cell == cell ? &found->value : nullptr;
    };

    static const QByteArray open = QByteArrayLiteral("<c r=\"");
    const char *begin = sheetXml.constData();
    QByteArray out;
    out.reserve(sheetXml.size() + sheetXml.size() / 8);
    NumberCellScanner scanner(sheetXml);
    qsizetype copied = 0;
    std::size_t replaced = 0;
    std::array<char, numtext::ReprMaxChars> digits{};
    for (qsizetype at = sheetXml.indexOf(open); at >= 0; at = sheetXml.indexOf(open, at)) {
        if (!scanner.matchAt(begin + at)) {
            ++at;
            continue;
        }
        at = scanner.matchEnd() - begin;
        const double *value = scanner.cell() ? lookup(*scanner.cell()) : nullptr;
        if (!value)
            continue;
        out.append(begin + copied, scanner.valueBegin() - (begin + copied));
        out.append(digits.data(), numtext::reprAscii(*value, digits.data()) - digits.data());
        copied = scanner.valueEnd() - begin;
        ++replaced;
    }
    if (replaced != numbers.size())
        throw QuilletError(QStringLiteral("The workbook library wrote the sheet's numbers in an unknown form"));
    out.append(begin + copied, sheetXml.size() - copied);
    return out;
}

QByteArray rewriteNumbers(const QByteArray &workbook, const std::vector<DOIExporter::NumberCell> &numbers)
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
        m_number_cells.push_back({cellKey(row, std::uint64_t(column)), value});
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
