/*
 * Collects the settings of a DOI workbook export and runs it. The sections are held as nothing, a
 * list or an operation that gives them, and get_section_lines turns all three into one optional
 * list for the label, the check and the export. Pressing Export enters do_export, which validates,
 * shows the busy state and calls attemptExport; that hands the fields to the exporter, asks about
 * replacing a file and writes. browse_output_file leaves the name already asked about in
 * m_confirmedName, so that confirmReplace does not ask twice.
 */
#include "export_ui/doiexportdialog.h"

#include "base/errors.h"
#include "base/numtext.h"
#include "export_ui/replacequestion.h"
#include "ui/dialogseam.h"

#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdio>

namespace {

const QString kWorkbookSuffix = QStringLiteral("xlsx");
const QString kFileDialogTitle = QStringLiteral("Save DOI Excel File");

// The program's own errors carry a QString and are used as they are; another exception gives
// bytes, which are read as UTF-8.
QString errorText(const std::exception &error)
{
    if (const auto *own = dynamic_cast<const QuilletError *>(&error))
        return own->message();
    return QString::fromUtf8(error.what());
}

QDoubleSpinBox *chainageBox(const char *name, double minimum, double maximum, double value)
{
    auto *box = new QDoubleSpinBox;
    box->setObjectName(QLatin1String(name));
    // A point as decimal separator whatever the user's locale.
    box->setLocale(QLocale::c());
    // The range comes before the value because setValue clamps to the current range: with Qt's
    // default maximum of 99.99, a value of 150 would be cut to that.
    box->setRange(minimum, maximum);
    box->setDecimals(2);
    box->setValue(value);
    box->setSuffix(QStringLiteral(" m"));
    return box;
}

// The label and the row have no parent yet; they get one when the caller adds the row to a group
// box's layout. The stretch keeps the field beside its caption.
QHBoxLayout *fieldRow(const QString &caption, QWidget *field)
{
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(caption));
    row->addWidget(field);
    row->addStretch();
    return row;
}

} // namespace

DOIExportDialog::DOIExportDialog(QWidget *parent, std::optional<CrossSectionList> section_lines)
    : QDialog(parent)
{
    // Stored before init_ui, which ends in update_info and so already asks for the sections.
    if (section_lines)
        m_section_lines = *section_lines;
    setWindowTitle(QStringLiteral("Export to DOI Excel Format"));
    setMinimumWidth(500);
    init_ui();
}

DOIExportDialog::DOIExportDialog(QWidget *parent, SectionSource section_lines)
    : QDialog(parent)
{
    // An empty function is not stored, because calling one in get_section_lines would throw. A
    // given operation runs for the first time inside this constructor, through init_ui.
    if (section_lines)
        m_section_lines = std::move(section_lines);
    setWindowTitle(QStringLiteral("Export to DOI Excel Format"));
    setMinimumWidth(500);
    init_ui();
}

// Runs a stored operation at each call, so two calls may give different lists, and what it throws
// passes to the caller.
std::optional<CrossSectionList> DOIExportDialog::get_section_lines() const
{
    if (const auto *source = std::get_if<SectionSource>(&m_section_lines))
        return (*source)();
    if (const auto *list = std::get_if<CrossSectionList>(&m_section_lines))
        return *list;
    return std::nullopt;
}

// Replaces whatever was held, an operation included. The label keeps its text until update_info is
// called.
void DOIExportDialog::set_section_lines(std::optional<CrossSectionList> value)
{
    if (value)
        m_section_lines = *value;
    else
        m_section_lines = std::monostate{};
}

void DOIExportDialog::set_section_lines(SectionSource value)
{
    if (value)
        m_section_lines = std::move(value);
    else
        m_section_lines = std::monostate{};
}

void DOIExportDialog::del_section_lines()
{
    m_section_lines = std::monostate{};
}

// Builds the form from top to bottom and is run once, by the constructor, since a widget takes
// only one layout. The widgets are created without a parent and become children of the dialog or
// its group boxes as they enter the layouts, so Qt deletes them with the dialog and the member
// pointers own nothing.
void DOIExportDialog::init_ui()
{
    auto *layout = new QVBoxLayout(this);

    auto *title = new QLabel(QStringLiteral("<h2>Export to DOI Excel Format</h2>"));
    title->setObjectName(QStringLiteral("title_label"));
    title->setTextFormat(Qt::RichText);
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);

    auto *description = new QLabel(QStringLiteral("Export all cross-sections to Excel format following\n"
                                                  "Department of Irrigation (Thailand) specifications."));
    description->setObjectName(QStringLiteral("description_label"));
    description->setTextFormat(Qt::PlainText);
    description->setAlignment(Qt::AlignCenter);
    description->setStyleSheet(QStringLiteral("color: gray; margin-bottom: 10px;"));
    layout->addWidget(description);

    auto *fileGroup = new QGroupBox(QStringLiteral("Output File"));
    fileGroup->setObjectName(QStringLiteral("file_group"));
    auto *fileRow = new QHBoxLayout(fileGroup);
    output_path = new QLineEdit;
    output_path->setObjectName(QStringLiteral("output_path"));
    output_path->setPlaceholderText(QStringLiteral("Select output Excel file..."));
    fileRow->addWidget(output_path);
    auto *browse = new QPushButton(QStringLiteral("Browse..."));
    browse->setObjectName(QStringLiteral("browse_btn"));
    // Enter in a field exports; only a click browses.
    browse->setAutoDefault(false);
    connect(browse, &QPushButton::clicked, this, &DOIExportDialog::browse_output_file);
    fileRow->addWidget(browse);
    layout->addWidget(fileGroup);

    auto *chainageGroup = new QGroupBox(QStringLiteral("Chainage Settings"));
    chainageGroup->setObjectName(QStringLiteral("chainage_group"));
    auto *chainageRows = new QVBoxLayout(chainageGroup);
    start_chainage = chainageBox("start_chainage", -99999.99, 99999.99, 0.0);
    chainageRows->addLayout(fieldRow(QStringLiteral("Start Chainage:"), start_chainage));
    // The minimum is the smallest step two decimals can show, so the interval is never zero or
    // negative, while the start may be negative.
    chainage_interval = chainageBox("chainage_interval", 0.01, 1000.0, 20.0);
    chainageRows->addLayout(fieldRow(QStringLiteral("Chainage Interval:"), chainage_interval));
    station_prefix = new QLineEdit(QStringLiteral("X-"));
    station_prefix->setObjectName(QStringLiteral("station_prefix"));
    station_prefix->setMaximumWidth(100);
    chainageRows->addLayout(fieldRow(QStringLiteral("Station ID Prefix:"), station_prefix));
    layout->addWidget(chainageGroup);

    progress_bar = new QProgressBar;
    progress_bar->setObjectName(QStringLiteral("progress_bar"));
    progress_bar->setVisible(false);
    layout->addWidget(progress_bar);

    info_label = new QLabel;
    info_label->setObjectName(QStringLiteral("info_label"));
    info_label->setTextFormat(Qt::PlainText);
    info_label->setStyleSheet(QStringLiteral("color: blue;"));
    info_label->setAlignment(Qt::AlignCenter);
    layout->addWidget(info_label);

    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    export_btn = new QPushButton(QStringLiteral("Export"));
    export_btn->setObjectName(QStringLiteral("export_btn"));
    // With autoDefault off on the other two buttons, Enter goes to Export even when one of them
    // has the focus.
    export_btn->setDefault(true);
    connect(export_btn, &QPushButton::clicked, this, &DOIExportDialog::do_export);
    buttonRow->addWidget(export_btn);
    auto *cancel = new QPushButton(QStringLiteral("Cancel"));
    cancel->setObjectName(QStringLiteral("cancel_btn"));
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttonRow->addWidget(cancel);
    layout->addLayout(buttonRow);

    // Comes last because it writes to info_label and export_btn, which must exist by now.
    update_info();
}

void DOIExportDialog::update_info()
{
    // Stays without a value when the source throws, so failure and absence take the same branch
    // below.
    std::optional<CrossSectionList> sections;
    try {
        sections = get_section_lines();
    } catch (const std::exception &) {
        // A source that fails counts as no sections.
    }
    if (sections && !sections->isEmpty()) {
        info_label->setText(QStringLiteral("\U0001F4CA ") + numtext::repr(std::int64_t(sections->size())) + QStringLiteral(" sections ready to export"));
    } else {
        info_label->setText(QStringLiteral("\u26A0\uFE0F No sections loaded"));
        export_btn->setEnabled(false);
    }
}

void DOIExportDialog::browse_output_file()
{
    try {
        QString name = dialogs().getSaveFileName(this, kFileDialogTitle, QString(),
                                                 QStringLiteral("Excel Files (*.xlsx *.xls);;All Files (*.*)"),
                                                 nullptr, kWorkbookSuffix);
        // An empty name means the user cancelled; the path and the confirmed name stay as they
        // were.
        if (name.isEmpty())
            return;
        // The dialog has asked about replacing this name, if it existed.
        const QFileInfo chosen(name);
        // Recorded before an extension is added: picking an existing survey.csv keeps that name
        // here while the field gets survey.csv.xlsx, so confirmReplace still asks if the latter
        // exists.
        m_confirmedName = chosen.exists() && !chosen.isDir() ? name : QString();
        // Any other extension gets the workbook's after it, so a survey file picked
        // by mistake is never overwritten with a workbook.
        const QString lower = name.toLower();
        // Lower case serves only this test, so Report.XLSX is kept as written.
        if (!lower.endsWith(QLatin1String(".xlsx")) && !lower.endsWith(QLatin1String(".xls")))
            name += QLatin1String(".xlsx");
        output_path->setText(name);
    } catch (const std::exception &error) {
        // Caught here because Qt does not support exceptions that leave a slot and pass through
        // its event loop.
        std::fprintf(stderr, "%s\n", error.what());
    }
}

// The comparison is exact, so a name edited after browsing is checked again. validate_inputs has
// refused an empty field before this point, so an empty m_confirmedName matches nothing.
bool DOIExportDialog::confirmReplace(const QString &fname)
{
    // The save dialog has asked about the name it gave, if the file was there.
    return fname == m_confirmedName || mayReplaceFile(this, kFileDialogTitle, fname);
}

// Stops at the first problem, so the user sees one warning at a time.
bool DOIExportDialog::validate_inputs()
{
    if (output_path->text().isEmpty()) {
        dialogs().warning(this, QStringLiteral("Missing Output File"), QStringLiteral("Please select an output file."));
        return false;
    }
    std::optional<CrossSectionList> sections;
    try {
        sections = get_section_lines();
    } catch (const std::exception &) {
        // Reported as no sections: the export cannot go on without them.
    }
    if (!sections || sections->isEmpty()) {
        dialogs().warning(this, QStringLiteral("No Sections"), QStringLiteral("No cross-sections available to export."));
        return false;
    }
    return true;
}

void DOIExportDialog::do_export()
{
    try {
        // Checked before the button and the bar change, so a refusal has nothing to restore.
        if (!validate_inputs())
            return;
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return;
    }
    export_btn->setEnabled(false);
    // An empty range makes the bar show a busy animation, as no step count is set here.
    progress_bar->setRange(0, 0);
    progress_bar->setVisible(true);
    try {
        attemptExport();
    } catch (const std::exception &error) {
        // Showing the box can fail too; without this inner catch the button would stay disabled
        // and the bar visible.
        try {
            showPlainMessage(MessageKind::Critical, this, QStringLiteral("Export Error"),
                             QStringLiteral("An error occurred during export:\n") + errorText(error));
        } catch (const std::exception &boxError) {
            std::fprintf(stderr, "%s\n", boxError.what());
        }
    }
    // Normal and early returns of attemptExport and the exceptions caught above all lead here, so
    // the user can try again.
    export_btn->setEnabled(true);
    progress_bar->setVisible(false);
}

// Runs in the busy state set by do_export, which also reports the exceptions thrown here. A return
// without accept leaves the dialog open with its fields filled in.
void DOIExportDialog::attemptExport()
{
    // A name typed in the field without an extension is completed as the file dialog
    // completes one, so the workbook is found where workbooks are listed.
    output_path->setText(withDefaultSuffix(output_path->text(), kWorkbookSuffix));
    // Fetched afresh and not handed over from validate_inputs, so an operation may give another
    // list by now; the exporter's count below decides whether to go on.
    const std::optional<CrossSectionList> sections = get_section_lines();
    // The prefix first: the writer forms the station identifiers when it gets the list.
    m_exporter.set_station_prefix(station_prefix->text());
    m_exporter.set_section_lines(sections);
    m_exporter.set_output_file(output_path->text());
    m_exporter.set_start_chainage(start_chainage->value());
    m_exporter.set_chainage_interval(chainage_interval->value());

    const int totalSections = m_exporter.get_total_sections();
    if (totalSections == 0) {
        dialogs().warning(this, QStringLiteral("No Valid Sections"),
                          QStringLiteral("No valid cross-sections found to export."));
        return;
    }
    // Asked only once there is something to export, so the user does not approve a replacement for
    // nothing.
    if (!confirmReplace(output_path->text()))
        return;
    // Failure comes in two forms: a false result is reported below, an exception in do_export.
    if (m_exporter.exportFile()) {
        showPlainMessage(MessageKind::Information, this, QStringLiteral("Export Successful"),
                         QStringLiteral("Successfully exported ") + numtext::repr(totalSections)
                             + QStringLiteral(" sections (") + numtext::repr(m_exporter.get_total_rows())
                             + QStringLiteral(" rows) to:\n") + output_path->text());
        accept();
    } else {
        dialogs().critical(this, QStringLiteral("Export Failed"),
                           QStringLiteral("Failed to export cross-sections. Check console for details."));
    }
}
