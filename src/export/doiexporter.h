#pragma once

#include "model/crosssection.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <cstdint>
#include <optional>

struct lxw_workbook;
struct lxw_worksheet;
class DOISheetWriter;

// One section in the workbook's own form: its station identifier and its
// (offset, elevation) pairs in ascending order of offset.
struct DOIExportSection
{
    QString station_id;
    QList<QPair<double, double>> points;
};

// Writes the ground sections as a DOI cross-section workbook: one sheet "Cross
// Sections", one row per point from row 1, columns A to G (station id, offset,
// elevation, "CL.", chainage on the centre-line row, blank, "CL." or the id).
//
// Set the station prefix before the sections (the ids are formed when the list is
// set), then the output file, start chainage and interval, and call exportFile. It
// reports on standard output and by its result and never throws. The workbook
// library writes the workbook around the sheet (its parts and the shared strings)
// into a temporary file; the sheet itself, which holds nearly all of the bytes, is
// streamed into its deflated form here with numbers at full precision and put into
// that archive. The result is written whole over the target, so a failed export
// leaves an existing file as it was.
class DOIExporter
{
public:
    DOIExporter();
    ~DOIExporter();
    DOIExporter(const DOIExporter &) = delete;
    DOIExporter &operator=(const DOIExporter &) = delete;

    // Setting converts at once with the prefix in force; no value behaves as empty.
    const std::optional<CrossSectionList> &get_section_lines() const { return m_section_lines; }
    void set_section_lines(const std::optional<CrossSectionList> &value);
    void del_section_lines();

    // A getter of a removed value throws MissingFieldError.
    QString get_output_file() const;
    void set_output_file(const QString &value) { m_output_file = value; }
    void del_output_file() { m_output_file.reset(); }
    double get_start_chainage() const;
    void set_start_chainage(double value) { m_start_chainage = value; }
    void del_start_chainage() { m_start_chainage.reset(); }
    double get_chainage_interval() const;
    void set_chainage_interval(double value) { m_chainage_interval = value; }
    void del_chainage_interval() { m_chainage_interval.reset(); }
    QString get_station_prefix() const;
    void set_station_prefix(const QString &value) { m_station_prefix = value; }
    void del_station_prefix() { m_station_prefix.reset(); }

    int get_total_sections() const { return m_total_sections; }
    int get_total_rows() const { return m_total_rows; }
    // The converted sections the next export writes.
    const QList<DOIExportSection> &sections_data() const { return m_sections_data; }

    // Writes the workbook; true on success. Prints the outcome; never throws.
    bool exportFile();

    // Older one-call form: a non-empty list replaces the converted sections (an empty
    // one keeps those held); then the settings are stored and exportFile runs.
    bool export_sections(const QList<DOIExportSection> &sections_data, const QString &output_file,
                         double start_chainage = 0.0, double chainage_interval = 20.0);

private:
    void _convert_section_lines_to_export_format();
    void _create_workbook(const QString &path);
    void _write_section(const QString &station_id, const QList<QPair<double, double>> &points, double chainage);
    void writeText(int column, QByteArrayView value);
    void writeNumber(int column, double value);
    void checkRow() const;
    void closeWorkbook();
    bool runExport();

    std::optional<CrossSectionList> m_section_lines;
    QList<DOIExportSection> m_sections_data;
    std::optional<QString> m_output_file = QString();
    std::optional<double> m_start_chainage = 0.0;
    std::optional<double> m_chainage_interval = 20.0;
    std::optional<QString> m_station_prefix = QStringLiteral("X-");
    int m_total_sections = 0;
    int m_total_rows = 0;
    lxw_workbook *m_workbook = nullptr;
    lxw_worksheet *m_worksheet = nullptr;
    int m_current_row = 1;
    // The sheet being streamed, while an export runs.
    DOISheetWriter *m_sheet = nullptr;
    // Each text's index in the shared strings, numbered in the order first written as
    // the workbook library numbers them.
    QHash<QByteArray, std::int32_t> m_string_indexes;
};
