/*
 * Moves the project texts, the locale choice and the captions between a two-tab window and the
 * caller's record. One static field table drives the creation, placing and lookup of the text
 * edits, while the captions live in a separate table widget. Text changes raise needsaveevent and
 * finished edits go onto the undo stack, but the record is written only when the caller runs
 * getValues; accepting alone stores nothing.
 */
#include "layout/settitleblockdialog.h"

#include "base/numtext.h"
#include "ui/storecommand.h"
#include "layout/titlecaptiontable.h"
#include "ui/programlook.h"
#include "ui/ratioicons.h"
#include "ui/restoreoncancel.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// setValues and getValues visit the fields in this order: SurveyorName comes last.
constexpr const char *ValueOrder[] = {
    "ProjectName", "ClientName", "ContractorName", "DrawingTitle", "DrawingNo",
    "DrawnName", "CheckedName", "ApprovedName", "ClientApprovedName", "SurveyedDate",
    "SheetNo", "DrawingDate", "Revision", "SurveyorName",
};

const QString LocaleLang = QStringLiteral("LocaleLang");

// The number test comes first because QVariant would also convert the text "-1" to -1.0. An
// integer -1 and a real -1.0 both match.
bool isMinusOne(const QVariant &value)
{
    return numtext::isNumber(value) && value.toDouble() == -1.0;
}

} // namespace

// Built once, on the first call. The row and column place the label, and the edit goes one column
// to its right, so columns 0 and 2 leave room for edits in 1 and 3. Each name in ValueOrder needs
// an entry here, since setValues and getValues use the result of editFor without a null test; an
// entry missing from ValueOrder would be shown but neither loaded nor stored.
const QList<SetTitleBlockDialog::Field> &SetTitleBlockDialog::fields()
{
    static const QList<Field> table = {
        {"Job Title : ", "projectnameEdit", "ProjectName", 1, 0},
        {"Owner/Client : ", "clientnameEdit", "ClientName", 2, 0},
        {"Contractor : ", "contractornameEdit", "ContractorName", 3, 0},
        {"Drawing title : ", "drawingtitleEdit", "DrawingTitle", 4, 0},
        {"Drawing No. : ", "drawingnoEdit", "DrawingNo", 5, 0},
        {"Drawn by : ", "drawnbyEdit", "DrawnName", 6, 0},
        {"Checked by : ", "checkedbyEdit", "CheckedName", 7, 0},
        {"Approved by : ", "approvedbyEdit", "ApprovedName", 1, 2},
        {"Client Approved by : ", "capprovedbyEdit", "ClientApprovedName", 2, 2},
        {"Surveyed date : ", "surveyeddateEdit", "SurveyedDate", 3, 2},
        {"Surveyed by : ", "surveyedbyEdit", "SurveyorName", 4, 2},
        {"Sheet No. : ", "sheetnoEdit", "SheetNo", 5, 2},
        {"Plotted date : ", "plotteddateEdit", "DrawingDate", 6, 2},
        {"Revision : ", "revisionEdit", "Revision", 7, 2},
    };
    return table;
}

// projinfo is held by reference, so the caller's record must outlive the dialog; the caption pairs
// are copied into a member.
SetTitleBlockDialog::SetTitleBlockDialog(QWidget *, const CaptionPairs &maptexts, RecordType &projinfo,
                                         double ratio)
    : QDialog(nullptr), projinfo(projinfo), maptexts(maptexts)
{
    setWindowFlags(Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    initUI(ratio);
    new RestoreOnCancel(this);
}

// The edits are child widgets, deleted only later by the base class destructor, when m_undoStack
// is already gone. The list is still intact in this body, which makes it the last place to cut the
// connections.
SetTitleBlockDialog::~SetTitleBlockDialog()
{
    // An edit that loses the focus while the window is torn down still finishes its
    // editing; by then this object is only a QDialog and must not be called.
    for (QLineEdit *edit : std::as_const(m_edits))
        disconnect(edit, nullptr, this, nullptr);
}

void SetTitleBlockDialog::initUI(double ratio)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(9);

    auto *tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("tabs"));
    auto *projectPage = new QWidget;
    projectPage->setObjectName(QStringLiteral("projectPage"));
    auto *captionPage = new QWidget;
    captionPage->setObjectName(QStringLiteral("captionPage"));
    tabs->setFont(font);
    tabs->addTab(projectPage, QStringLiteral("Project Information"));
    tabs->addTab(captionPage, QStringLiteral("Map Title Block"));

    QList<QLabel *> labels;
    for (const Field &field : fields()) {
        auto *label = new QLabel(QString::fromLatin1(field.label), projectPage);
        label->setFont(font);
        labels.append(label);
    }
    // Edits are created in table order, and Qt's Tab order follows creation, so Tab runs down the
    // left column and then down the right one. The same order keeps m_edits[k] paired with
    // fields()[k].
    for (const Field &field : fields()) {
        auto *edit = new QLineEdit(projectPage);
        edit->setObjectName(QString::fromLatin1(field.member));
        // editingFinished comes on Enter or on loss of focus, so an undo step covers a finished
        // entry and not each key press.
        connect(edit, &QLineEdit::editingFinished, this, &SetTitleBlockDialog::storeFieldText);
        edit->setFont(font);
        // textChanged is also emitted for texts set by code, so a later setValues raises
        // needsaveevent for each text that really changes.
        connect(edit, &QLineEdit::textChanged, this, &SetTitleBlockDialog::textChanged);
        m_edits.append(edit);
    }
    auto *grid = new QGridLayout(projectPage);
    grid->setSpacing(10);
    for (qsizetype k = 0; k < fields().size(); ++k) {
        const Field &field = fields()[k];
        grid->addWidget(labels[k], field.row, field.column);
        grid->addWidget(m_edits[k], field.row, field.column + 1);
    }

    chklocale = new QCheckBox(QStringLiteral("Use custom locale language"), captionPage);
    chklocale->setObjectName(QStringLiteral("chklocale"));
    chklocale->setFont(font);

    maptb = new MapTitleBlockWidget(captionPage, maptexts, ratio);
    maptb->setObjectName(QStringLiteral("maptb"));
    maptb->restoreDefaults();

    auto *captionLayout = new QVBoxLayout(captionPage);
    captionLayout->addWidget(chklocale);
    captionLayout->addWidget(maptb);

    auto *tabBox = new QVBoxLayout;
    tabBox->addWidget(tabs);

    auto *buttonRow = new QHBoxLayout;
    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    connect(buttons, &QDialogButtonBox::accepted, this, &SetTitleBlockDialog::onAccepted);
    connect(buttons, &QDialogButtonBox::rejected, this, &SetTitleBlockDialog::onRejected);
    buttons->setFont(font);
    buttonRow->addWidget(buttons);

    // Kept outside the button box, so a click emits neither accepted nor rejected and the dialog
    // stays open.
    defbtn = new QPushButton(QStringLiteral("Default"));
    defbtn->setObjectName(QStringLiteral("defbtn"));
    defbtn->setFont(font);
    connect(defbtn, &QPushButton::clicked, this, &SetTitleBlockDialog::defaultmap);
    buttonRow->addWidget(defbtn);

    auto *mainLayout = new QVBoxLayout;
    mainLayout->addLayout(tabBox);
    mainLayout->addLayout(buttonRow);
    setLayout(mainLayout);

    // Must follow the creation of the edits and the check box, as setValues uses them all. No
    // owner can be connected to needsaveevent yet, so this first filling goes unnoticed outside.
    setValues(projinfo);

    setGeometry(scaledPixels(200, ratio), scaledPixels(200, ratio), scaledPixels(600, ratio),
                scaledPixels(300, ratio));
    setWindowTitle(QStringLiteral("Set Title Block"));
    const QString icon = iconPathForRatio(QStringLiteral("edittitleblock"), ratio);
    // An empty path means there is no icon to set, and the window keeps its default one.
    if (!icon.isEmpty())
        setWindowIcon(QIcon(icon));
    centerOnPrimaryScreen(this);
}

// Looks the name up in the table and returns the edit at the same index. qstrcmp compares the
// characters, so the caller's literal need not be the table's own pointer. An unknown name gives
// null.
QLineEdit *SetTitleBlockDialog::editFor(const char *recordField) const
{
    for (qsizetype k = 0; k < fields().size(); ++k) {
        if (qstrcmp(fields()[k].recordField, recordField) == 0)
            return m_edits[k];
    }
    return nullptr;
}

void SetTitleBlockDialog::setValues(const RecordType &info)
{
    for (const char *name : ValueOrder) {
        const QString field = QLatin1String(name);
        // A field the record never received shows as empty rather than failing.
        QLineEdit *edit = editFor(name);
        edit->setText(info.has(field) ? numtext::str(info.value(field)) : QString());
        edit->setCursorPosition(0); // a long title shows its beginning
    }
    // A missing field, a 0 or a text all leave the box unchecked.
    chklocale->setChecked(info.has(LocaleLang) && isMinusOne(info.value(LocaleLang)));
}

void SetTitleBlockDialog::setCaptions(const CaptionPairs &pairs)
{
    maptb->setCaptionPairs(pairs);
}

// Every field is handed over as text, so a number shown by setValues goes back as a string. The
// two caption results are copies, but projinfo in the result refers to the caller's record, which
// has already changed when this returns.
SetTitleBlockDialog::Values SetTitleBlockDialog::getValues()
{
    for (const char *name : ValueOrder)
        projinfo.setValue(QLatin1String(name), editFor(name)->text());
    usemaplocale = chklocale->isChecked();
    // The same -1 that setValues tests for, so the choice survives a store and a reload.
    projinfo.setValue(LocaleLang, usemaplocale ? -1 : 0);
    mapthai = maptb->getValues();
    mapdct = maptb->getDictValues();
    return {mapthai, mapdct, projinfo};
}

void SetTitleBlockDialog::textChanged(const QString &)
{
    emit needsaveevent(1);
}

void SetTitleBlockDialog::storeFieldText()
{
    // sender() is the edit only while its signal is being delivered; in a direct call it is null
    // and nothing is pushed. The undo stack takes ownership of the command and runs its redo at
    // once.
    if (auto *edit = qobject_cast<QLineEdit *>(sender()))
        m_undoStack.push(new StoreCommand(edit));
}

void SetTitleBlockDialog::onAccepted()
{
    QDialog::accept();
}

void SetTitleBlockDialog::onRejected()
{
    QDialog::reject();
}

// Resets the captions only; the project texts and the locale check box keep their state.
void SetTitleBlockDialog::defaultmap()
{
    maptb->restoreDefaults();
}
