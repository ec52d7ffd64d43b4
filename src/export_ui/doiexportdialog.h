#pragma once

#include "export/doiexporter.h"
#include "model/crosssection.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <variant>

class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

// Exports the ground sections as a DOI workbook: the user chooses the file, the start
// chainage, the interval and the station prefix, and every outcome ends in a box.
class DOIExportDialog : public QDialog
{
    Q_OBJECT

public:
    // An operation that gives the sections anew at each call (or no value).
    using SectionSource = std::function<std::optional<CrossSectionList>()>;

    explicit DOIExportDialog(QWidget *parent = nullptr,
                             std::optional<CrossSectionList> section_lines = std::nullopt);
    DOIExportDialog(QWidget *parent, SectionSource section_lines);

    // The stored list, or what the stored operation gives now.
    std::optional<CrossSectionList> get_section_lines() const;
    void set_section_lines(std::optional<CrossSectionList> value);
    void set_section_lines(SectionSource value);
    void del_section_lines();

    void init_ui();
    void update_info();
    bool validate_inputs();

    QLineEdit *output_path = nullptr;
    QDoubleSpinBox *start_chainage = nullptr;
    QDoubleSpinBox *chainage_interval = nullptr;
    QLineEdit *station_prefix = nullptr;
    QProgressBar *progress_bar = nullptr;
    QLabel *info_label = nullptr;
    QPushButton *export_btn = nullptr;

public slots:
    void browse_output_file();
    void do_export();

private:
    void attemptExport();
    // Asks before the export replaces an existing file the file dialog has not already
    // asked about; true when there is nothing to ask or the user said Yes.
    bool confirmReplace(const QString &fname);

    std::variant<std::monostate, CrossSectionList, SectionSource> m_section_lines;
    DOIExporter m_exporter;
    // The existing file the save dialog last asked about replacing (empty when none).
    QString m_confirmedName;
};
