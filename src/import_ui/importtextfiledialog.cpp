/*
 * Reads a survey text file while the dialog is being constructed, lists the cross-sections found,
 * and lets the user choose, order and copy them. The parse fills sectionlines, and row n of the
 * found list stands for element n of it. Select fills indexes with such row numbers, and the move
 * and remove slots change indexes and the selected list together, so both keep the same order.
 * Copy turns the chosen rows into CrossSection objects in selectedXSs and closes the dialog; the
 * caller then fetches them with getSectionLines and the target with getSectionType.
 */
#include "import_ui/importtextfiledialog.h"

#include "base/errors.h"
#include "base/numtext.h"
#include "common/importformats.h"
#include "common/gui/screenratio.h"
#include "import/compilexsfile.h"
#include "import/importhecras.h"
#include "import/textfilelines.h"
#include "import_ui/importlook.h"
#include "ui/dialogseam.h"
#include "ui/programlook.h"
#include "ui/ratioicons.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

const QString kDialogTitle = QStringLiteral("Import XSection text file");
// Stands between the heading and the layout example in the details of a failure box; its own line
// breaks keep the two apart.
const QString kRule = QStringLiteral("\n----------------------------------------\n");

// The program's own errors carry their message as a QString, which is taken as it is; for other
// exceptions what() is read as UTF-8.
QString errorText(const std::exception &error)
{
    if (const auto *own = dynamic_cast<const QuilletError *>(&error))
        return own->message();
    return QString::fromUtf8(error.what());
}

// An index outside the known layouts gives an empty name, since parseProcessTextFile asks for the
// name before it has checked the index.
QString layoutName(int formatindex)
{
    const QStringList &names = resources::KNOWNFORMATS();
    return formatindex >= 0 && formatindex < names.size() ? names.at(formatindex) : QString();
}

// The pieces are joined with nothing between them, so line breaks appear only where the pieces
// hold them. An unknown index gives an empty text.
QString layoutExample(int formatindex)
{
    const QList<QStringList> &examples = resources::EXAMPLES();
    return formatindex >= 0 && formatindex < examples.size() ? examples.at(formatindex).join(QString()) : QString();
}

// Where a reading failed, as a line of the box: "Line 12: " and the line's text, a
// long line cut so the box stays readable.
QString failedLineText(const FileLine &line)
{
    constexpr qsizetype MaxShown = 80;
    QString text = line.text;
    if (text.size() > MaxShown) {
        qsizetype cut = MaxShown;
        // A character outside the BMP is never split in two.
        if (text.at(cut - 1).isHighSurrogate())
            --cut;
        // A text of 200 units is shown as 80 units and the dots; if unit 80 is the first half of a
        // surrogate pair, 79 units and the dots remain.
        text = text.left(cut) + QStringLiteral("...");
    }
    // Both values go into one arg call, which fills the places in a single pass: a "%1" or "%2" in
    // the line read from the file stays as written.
    return QStringLiteral("Line %1: %2").arg(numtext::repr(std::int64_t(line.number)), text);
}

QPushButton *button(const char *name, const QString &text = {})
{
    auto *b = new QPushButton(text);
    b->setObjectName(QLatin1String(name));
    // In a dialog, push buttons are auto-default unless told otherwise, and Enter would then click
    // one of them.
    b->setAutoDefault(false);
    return b;
}

} // namespace

// The parent is ignored, so no other widget owns or deletes the dialog. InitUI must run before the
// parse, because setValues writes into the widgets it creates. A failed parse doesn't stop the
// construction; the outcome is kept in m_success.
ImportTextFileDialog::ImportTextFileDialog(QWidget * /*parent*/, const QString &filename, int formatindex)
    : QDialog(nullptr)
{
    setWindowFlags(Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    InitUI();
    m_success = parseProcessTextFile(filename, formatindex);
}

// Widgets and layouts are mostly made without a parent and get one when setLayout installs the
// outermost layout at the end. Pixel sizes all go through the one ratio r.
void ImportTextFileDialog::InitUI()
{
    const double r = computeRatio();
    setFont(importlook::windowFont());

    auto *lblNumXS = new QLabel(QStringLiteral("Found number of cross-sections "));
    lblNumXS->setObjectName(QStringLiteral("lblNumXS"));
    editNumXS = new QLineEdit;
    editNumXS->setObjectName(QStringLiteral("editNumXS"));
    editNumXS->setReadOnly(true);
    editNumXS->setFixedWidth(scaledPixels(50, r));
    auto *hbox1 = new QHBoxLayout;
    hbox1->setObjectName(QStringLiteral("hbox1"));
    hbox1->addWidget(lblNumXS);
    hbox1->addWidget(editNumXS);
    hbox1->addStretch(1);

    auto *lblFoundXS = new QLabel(QStringLiteral("Found cross-section"));
    lblFoundXS->setObjectName(QStringLiteral("lblFoundXS"));
    lstFoundXS = new QListWidget;
    lstFoundXS->setObjectName(QStringLiteral("lstFoundXS"));
    lstFoundXS->setMinimumHeight(scaledPixels(160, r));
    // Several found rows can be picked at once. The selected list below keeps the single selection
    // a QListWidget starts with.
    lstFoundXS->setSelectionMode(QAbstractItemView::ExtendedSelection);
    chkstaform = new QCheckBox(QStringLiteral("Convert station 1000 to 1 + 000"));
    chkstaform->setObjectName(QStringLiteral("chkstaform"));

    auto *grptarget = new QGroupBox(QStringLiteral("Cross section target"));
    grptarget->setObjectName(QStringLiteral("grptarget"));
    // Radio buttons with the same parent exclude each other, so the shared group box is what keeps
    // at most one target checked.
    radGrnd = new QRadioButton(QStringLiteral("Copy to Existing ground section"), grptarget);
    radGrnd->setObjectName(QStringLiteral("radGrnd"));
    radTyp = new QRadioButton(QStringLiteral("Copy to Typical section"), grptarget);
    radTyp->setObjectName(QStringLiteral("radTyp"));
    auto *vboxA = new QVBoxLayout(grptarget);
    vboxA->setObjectName(QStringLiteral("vboxA"));
    vboxA->addWidget(radGrnd);
    vboxA->addWidget(radTyp);

    auto *lblSelectedXS = new QLabel(QStringLiteral("Selected cross-section"));
    lblSelectedXS->setObjectName(QStringLiteral("lblSelectedXS"));
    lstSelectedXS = new QListWidget;
    lstSelectedXS->setObjectName(QStringLiteral("lstSelectedXS"));
    lstSelectedXS->setMinimumHeight(scaledPixels(160, r));
    lstSelectedXS->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    auto *vbox1 = new QVBoxLayout;
    vbox1->setObjectName(QStringLiteral("vbox1"));
    vbox1->addWidget(lblFoundXS);
    vbox1->addWidget(lstFoundXS);
    vbox1->addWidget(chkstaform);
    vbox1->addWidget(grptarget);
    vbox1->addWidget(lblSelectedXS);
    vbox1->addWidget(lstSelectedXS);
    vbox1->addStretch(1);

    auto *BigVboxL = new QVBoxLayout;
    BigVboxL->setObjectName(QStringLiteral("BigVboxL"));
    BigVboxL->addLayout(hbox1);
    BigVboxL->addLayout(vbox1);

    btnselectedxs = button("btnselectedxs", QStringLiteral("Select"));
    auto *grpOrderXS = new QGroupBox(QStringLiteral("Order cross section"));
    grpOrderXS->setObjectName(QStringLiteral("grpOrderXS"));
    btnmoveup = new QPushButton(grpOrderXS);
    btnmoveup->setObjectName(QStringLiteral("btnmoveup"));
    btnmoveup->setAutoDefault(false);
    btnmovedn = new QPushButton(grpOrderXS);
    btnmovedn->setObjectName(QStringLiteral("btnmovedn"));
    btnmovedn->setAutoDefault(false);
    auto *hboxA = new QHBoxLayout(grpOrderXS);
    hboxA->setObjectName(QStringLiteral("hboxA"));
    hboxA->addWidget(btnmoveup);
    hboxA->addWidget(btnmovedn);
    btnRemove = button("btnRemove", QStringLiteral("Remove"));
    btnRemoveAll = button("btnRemoveAll", QStringLiteral("Remove all"));
    auto *btnCopy = button("btnCopy", QStringLiteral("Copy >>"));
    auto *btnClose = button("btnClose", QStringLiteral("Close"));

    auto *grdbox = new QGridLayout;
    grdbox->setObjectName(QStringLiteral("grdbox"));
    grdbox->addWidget(btnselectedxs, 0, 1, 3, 1);
    grdbox->addWidget(grpOrderXS, 4, 1);
    grdbox->addWidget(btnRemove, 5, 1);
    grdbox->addWidget(btnRemoveAll, 6, 1);
    grdbox->addWidget(btnCopy, 7, 1);
    grdbox->addWidget(btnClose, 8, 1);
    auto *BigVboxR = new QVBoxLayout;
    BigVboxR->setObjectName(QStringLiteral("BigVboxR"));
    BigVboxR->addLayout(grdbox);

    connect(btnselectedxs, &QPushButton::clicked, this, &ImportTextFileDialog::selectedXSClicked);
    connect(btnmoveup, &QPushButton::clicked, this, &ImportTextFileDialog::moveItemUp);
    connect(btnmovedn, &QPushButton::clicked, this, &ImportTextFileDialog::moveItemDown);
    connect(btnRemove, &QPushButton::clicked, this, &ImportTextFileDialog::removeSelectedClicked);
    connect(btnRemoveAll, &QPushButton::clicked, this, &ImportTextFileDialog::removeAllSelectedClicked);
    connect(btnCopy, &QPushButton::clicked, this, &ImportTextFileDialog::copyXSClicked);
    connect(btnClose, &QPushButton::clicked, this, &ImportTextFileDialog::closeClicked);

    // The starting state: station names are converted, and getSectionType answers 0 unless the
    // user picks the other target.
    chkstaform->setChecked(true);
    radGrnd->setChecked(true);

    // Above the last step the largest pictures, so the order buttons never stand blank.
    btnmoveup->setIcon(QIcon(iconPathForRatio(QStringLiteral("up"), r, AboveLastStep::LargestIcon)));
    btnmovedn->setIcon(QIcon(iconPathForRatio(QStringLiteral("down"), r, AboveLastStep::LargestIcon)));

    auto *MainHBox = new QHBoxLayout;
    MainHBox->setObjectName(QStringLiteral("MainHBox"));
    MainHBox->addLayout(BigVboxL);
    MainHBox->addLayout(BigVboxR);
    // From here the dialog is the parent of the widgets in the nested layouts and deletes them
    // with itself.
    setLayout(MainHBox);

    setGeometry(scaledPixels(300, r), scaledPixels(300, r), scaledPixels(700, r), scaledPixels(500, r));
    setWindowTitle(kDialogTitle);
    const QString icon = iconPathForRatio(QStringLiteral("import"), r);
    if (!icon.isEmpty())
        setWindowIcon(QIcon(icon));
    center();
}

void ImportTextFileDialog::center()
{
    centerOnPrimaryScreen(this);
}

// Returns true when sections were found and listed, false when the reading threw, and nullopt when
// it ended without a usable result: no section, an unmatched HEC-RAS cut line, or an index that
// belongs to no layout. Only the last case shows no message.
std::optional<bool> ImportTextFileDialog::parseProcessTextFile(const QString &filename, int formatindex)
{
    sectionlines.clear();
    const QString name = layoutName(formatindex);
    const QString valueText =
        QStringLiteral("Cannot parse file \"%1\" it doesn't appear to be valid \"%2\" format.").arg(filename, name);
    const QString namedHeading = QStringLiteral("The \"%1\" format file are as follows:").arg(name) + kRule;
    // Kept outside the reading, so a failure can tell on which line it happened.
    ProcessXSTextFile reader(filename, formatindex);
    // Called from the handlers below, after the failure, so it sees the line at which the reader
    // stopped. Without such a line the general text stands alone.
    const auto parseFailure = [&] {
        const std::optional<FileLine> &line = reader.failedLine();
        return line ? valueText + u'\n' + failedLineText(*line) : valueText;
    };
    try {
        // Indexes below the HEC-RAS one are the layouts ProcessXSTextFile reads; HEC-RAS has a
        // reader of its own.
        if (formatindex >= 0 && formatindex < resources::HecRasFormatIndex) {
            const std::optional<QList<SectionLine>> found = reader.mainProcess();
            // No result and an empty result are treated alike: both end in the nothing-found
            // warning.
            sectionlines = found.value_or(QList<SectionLine>());
            if (sectionlines.isEmpty()) {
                showNothingFound(filename, name);
                return std::nullopt;
            }
            // Stays inside the try block: convertToList throws OutOfRangeError for a point that is
            // too short, and the handler below reports it.
            setValues(sectionlines);
            return true;
        }
        if (formatindex == resources::HecRasFormatIndex) {
            const ParseHecRasFile hecras(filename);
            if (!hecras.success()) {
                // The reader keeps the sections before the first that did not match.
                const qsizetype unmatched = hecras.sectionLines().size();
                // The number of sections kept is also the index of the station that failed: with 3
                // kept, stations().at(3) is the fourth. If the list has no such entry, the name in
                // the warning is empty.
                const QString station =
                    unmatched < hecras.stations().size() ? pyStrip(hecras.stations().at(unmatched)) : QString();
                showWarning(QStringLiteral("Cannot import file \"%1\": the cut line of station \"%2\" is not on "
                                           "its surface line.")
                                .arg(filename, station));
                // The sections read before the mismatch are not taken over; sectionlines stays
                // empty.
                return std::nullopt;
            }
            sectionlines = hecras.sectionLines();
            if (sectionlines.isEmpty()) {
                showNothingFound(filename, name);
                return std::nullopt;
            }
            setValues(sectionlines);
            return true;
        }
        return std::nullopt;
    } catch (const WrongFormatXSError &error) {
        // This error brings its own message, shown in place of the general text. Handlers are
        // tried in order, so the specific ones have to stay ahead of std::exception.
        const QString heading = formatindex == resources::HecRasFormatIndex
                                    ? QStringLiteral("The HEC-RAS format file are as follows:") + kRule
                                    : namedHeading;
        showReadFailure(error.message(), heading, formatindex);
        return false;
    } catch (const InvalidValueError &) {
        showReadFailure(parseFailure(), namedHeading, formatindex);
        return false;
    } catch (const OutOfRangeError &) {
        showReadFailure(parseFailure(), namedHeading, formatindex);
        return false;
    } catch (const MissingFieldError &) {
        showReadFailure(parseFailure(), namedHeading, formatindex);
        return false;
    } catch (const std::exception &error) {
        // A file that cannot be opened or read, or any other fault: the user is told
        // and the import stops.
        showWarning(QStringLiteral("Cannot open file \"%1\".\n").arg(filename) + errorText(error));
        return false;
    }
}

// The box shows the text at once and keeps the heading and a sample of the layout in its details,
// for comparison with the file.
void ImportTextFileDialog::showReadFailure(const QString &text, const QString &heading, int formatindex)
{
    MessageBoxRequest request;
    request.kind = MessageKind::Information;
    request.title = QStringLiteral("Error");
    request.text = text;
    // The text can quote a line of the file; as plain text, characters such as "<" in it are not
    // taken for markup.
    request.textFormat = Qt::PlainText;
    request.informativeText = QStringLiteral("This is additional information");
    request.detailedText = heading + layoutExample(formatindex);
    request.windowFlags = Qt::WindowStaysOnTopHint;
    dialogs().messageBox(request);
}

void ImportTextFileDialog::showNothingFound(const QString &filename, const QString &layout)
{
    showWarning(QStringLiteral("No cross-section was found in file \"%1\" under the layout \"%2\".\n"
                               "Nothing was imported.")
                    .arg(filename, layout));
}

void ImportTextFileDialog::showWarning(const QString &text)
{
    // No parent is passed: warnings from the parse come while the constructor is still running,
    // before the dialog is shown.
    showPlainMessage(MessageKind::Warning, nullptr, kDialogTitle, text);
}

// Adds one row per section in the order of the list. selectedXSClicked and copyXSClicked use the
// row number as an index into sectionlines, so rows must not be sorted, skipped or inserted here.
void ImportTextFileDialog::setValues(const QList<SectionLine> &secs)
{
    editNumXS->setText(numtext::repr(std::int64_t(secs.size())));
    for (const SectionLine &section : secs) {
        const QString row = QStringLiteral("Sta. : ") + section.sectionName() + QStringLiteral(" => ") +
                            convertToList(section.sectionPoints()).join(QString());
        lstFoundXS->addItem(row);
    }
}

QStringList ImportTextFileDialog::convertToList(const SectionPoints &pts)
{
    QStringList texts;
    texts.reserve(pts.size());
    for (const SectionPoint &point : pts) {
        // Checked before the two at() calls, which require the index to exist. Further values of a
        // point, such as its station, are not shown.
        if (point.size() < 2)
            throw OutOfRangeError(QStringLiteral("a point needs an offset and an elevation"));
        texts.append(QStringLiteral("[") + numtext::fixed(point.at(0), 3, 7) + QStringLiteral(",") +
                     numtext::fixed(point.at(1), 3, 7) + QStringLiteral("]"));
    }
    return texts;
}

// Gives nullopt until a copy has succeeded, so closing the dialog without copying reads as no
// choice. The list returned points to the same CrossSection objects as selectedXSs.
std::optional<CrossSectionList> ImportTextFileDialog::getSectionLines() const
{
    if (selectedXSs.isEmpty())
        return std::nullopt;
    return selectedXSs;
}

std::optional<int> ImportTextFileDialog::getSectionType() const
{
    if (radGrnd->isChecked())
        return 0;
    if (radTyp->isChecked())
        return 1;
    return std::nullopt;
}

// Starts the selection afresh: earlier moves and removals are lost, and with no found row selected
// both the list and indexes end up empty.
void ImportTextFileDialog::selectedXSClicked()
{
    lstSelectedXS->clear();
    indexes.clear();
    const QModelIndexList chosen = lstFoundXS->selectionModel()->selectedIndexes();
    for (const QModelIndex &index : chosen)
        indexes.append(index.row());
    // The selection model gives its indexes in no fixed order. Sorting restores the order of the
    // file: rows 7, 2 and 5 become 2, 5, 7.
    std::sort(indexes.begin(), indexes.end());
    for (int row : std::as_const(indexes))
        lstSelectedXS->addItem(lstFoundXS->item(row)->text());
}

void ImportTextFileDialog::moveItemUp()
{
    const int r = lstSelectedXS->currentRow();
    // Covers the top row, which can't go higher, and -1, which currentRow gives when there is no
    // current row.
    if (r <= 0 || r >= indexes.size())
        return;
    // takeItem hands the item over without deleting it, and insertItem gives it back to the list.
    QListWidgetItem *item = lstSelectedXS->takeItem(r);
    lstSelectedXS->insertItem(r - 1, item);
    // Keeps the moved row current, so repeated clicks carry the same section further.
    lstSelectedXS->setCurrentRow(r - 1);
    // Repeats the move in indexes: with 2, 5, 7 and r = 2 the result is 2, 7, 5, matching the rows
    // shown.
    indexes.move(r, r - 1);
}

void ImportTextFileDialog::moveItemDown()
{
    const int r = lstSelectedXS->currentRow();
    // The last row has nothing below it to change places with; r is also held against indexes so
    // that r + 1 exists there.
    if (r < 0 || r >= lstSelectedXS->count() - 1 || r >= indexes.size() - 1)
        return;
    QListWidgetItem *item = lstSelectedXS->takeItem(r);
    lstSelectedXS->insertItem(r + 1, item);
    lstSelectedXS->setCurrentRow(r + 1);
    indexes.move(r, r + 1);
}

void ImportTextFileDialog::removeSelectedClicked()
{
    const QList<QListWidgetItem *> chosen = lstSelectedXS->selectedItems();
    for (QListWidgetItem *item : chosen) {
        // The row is looked up anew for each item, since a removal shifts the rows after it, and
        // before takeItem, after which the item has no row.
        const int r = lstSelectedXS->row(item);
        // An item taken out no longer belongs to the list, so it must be deleted here.
        delete lstSelectedXS->takeItem(r);
        if (r >= 0 && r < indexes.size())
            indexes.removeAt(r);
    }
}

void ImportTextFileDialog::removeAllSelectedClicked()
{
    lstSelectedXS->clear();
    indexes.clear();
}

// Builds the result from indexes, in the order the user arranged. With nothing selected, or after
// an error, the dialog stays open and selectedXSs keeps its former value.
void ImportTextFileDialog::copyXSClicked()
{
    if (indexes.isEmpty() || sectionlines.isEmpty())
        return;
    try {
        QList<SectionLine> chosen;
        for (int row : std::as_const(indexes)) {
            if (row >= 0 && row < sectionlines.size())
                chosen.append(sectionlines.at(row));
        }
        std::optional<CrossSectionList> made = convertSectionLines(chosen);
        if (!made)
            return;
        if (chkstaform->isChecked())
            convertStaFormat(*made);
        // Assigned only after every step that can throw, so a half-converted list never reaches
        // the caller.
        selectedXSs = *made;
    } catch (const std::exception &error) {
        showWarning(QStringLiteral("Cannot copy the sections.\n") + errorText(error));
        return;
    }
    close();
}

void ImportTextFileDialog::closeClicked()
{
    close();
}

// Keys count from 0 in the order given, not by row in the found list: rows 7 and 2 get keys 0 and
// 1. An empty input gives nullopt rather than an empty list.
std::optional<CrossSectionList> ImportTextFileDialog::convertSectionLines(const QList<SectionLine> &seclines)
{
    CrossSectionList made;
    int key = 0;
    for (const SectionLine &section : seclines) {
        // A fresh position for every section: sheets move them one by one.
        const PaperPosition pos{0.0, 0.0, 0.0};
        made.append(std::make_shared<CrossSection>(key, section.sectionName(), pos, section.sectionPoints()));
        ++key;
    }
    if (made.isEmpty())
        return std::nullopt;
    return made;
}

// Renames the sections in place through their pointers. A name that isn't a plain number, such as
// "1+000", is left as it is.
void ImportTextFileDialog::convertStaFormat(CrossSectionList &lxses)
{
    // Plain decimal notation only: no "inf", "nan", digit-group underscores or hex.
    static const QRegularExpression plainDecimal(
        QStringLiteral(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?\s*$)"));
    for (const CrossSectionPtr &section : std::as_const(lxses)) {
        const QString sn = section->sectionName();
        if (!plainDecimal.match(sn).hasMatch())
            continue;
        double value = 0.0;
        // The pattern sets no limit on the exponent, so a name like "1e999" gets this far; it has
        // no finite value and is skipped.
        if (!numtext::tryParseFloat(sn, &value) || !std::isfinite(value))
            continue;
        const double km = value / 1000.0;
        // Station 1000 is 1.0 after the division, and the decimal point becomes the plus sign
        // between thousands and the rest.
        section->setSectionName(numtext::fixed(km, 3, 7).replace(QLatin1Char('.'), QLatin1Char('+')));
    }
}
