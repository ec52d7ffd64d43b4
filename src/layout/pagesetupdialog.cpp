/*
 * Turns a paper choice into widget state and back. The constructor builds the widgets and checks
 * A1; setValues then loads a held record, and getValues writes the checked choice to the shared
 * record. Checking a radio button runs its slot, which enables the two edits for the custom size
 * and disables them for a fixed sheet. OK is refused while a custom size cannot be read, but
 * accepting writes nothing, so the caller has to call getValues afterwards.
 */
#include "layout/pagesetupdialog.h"

#include "base/numtext.h"
#include "common/gui/screenratio.h"
#include "ui/dialogseam.h"
#include "ui/programlook.h"
#include "ui/ratioicons.h"
#include "ui/restoreoncancel.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>
#include <cmath>

namespace {

// One fixed sheet. Entry k of the table holds size k + 1 and belongs to the k-th button in InitUI,
// setValues and getValues, so the table and those button arrays must keep the same order.
struct Sheet
{
    int size;
    const char *name;
    const char *paperLabel;
    const char *printLabel;
    int width;
    int height;
};

// The ISO sheets less 24 mm each way, landscape in the record; the labels give the
// short side first.
constexpr std::array<Sheet, 4> Sheets{{
    {1, "A0", " 841 x 1189 ", " 817 x 1165 ", 1165, 817},
    {2, "A1", " 594 x 841 ", " 570 x 817 ", 817, 570},
    {3, "A2", " 420 x 594 ", " 396 x 570 ", 570, 396},
    {4, "A3", " 297 x 420 ", " 273 x 396 ", 396, 273},
}};

// Follows the codes 1 to 4 of the fixed sheets and is also the upper bound of the search in
// paperCode.
constexpr int CustomSize = 5;

// The label has no parent yet; it gets one when the layout it is added to is installed on a
// widget.
QLabel *fontedLabel(const QString &text, const QFont &font)
{
    auto *label = new QLabel(text);
    label->setFont(font);
    return label;
}

// The paper code as Python compares it: any number equal to 1..5, else 0.
int paperCode(const RecordType &papersize)
{
    const QString field = QStringLiteral("Size");
    if (!papersize.has(field))
        return 0;
    const QVariant size = papersize.value(field);
    if (!numtext::isNumber(size))
        return 0;
    // Comparing as a real lets 2 and 2.0 both select code 2, while 2.5 or 6 matches no k and ends
    // as 0.
    const double code = size.toDouble();
    for (int k = 1; k <= CustomSize; ++k) {
        if (code == k)
            return k;
    }
    return 0;
}

// A missing field gives an empty text, so a custom record without a Width still opens with an
// empty edit.
QString heldText(const RecordType &record, const QString &field)
{
    return record.has(field) ? numtext::str(record.value(field)) : QString();
}

// Writes to out only on success. The finite test is needed beside the sign test: NaN <= 0.0 is
// false, so a NaN would otherwise be accepted as a length.
bool positiveLength(const QString &text, double *out)
{
    double value = 0.0;
    if (!numtext::tryParseFloat(text, &value) || !std::isfinite(value) || value <= 0.0)
        return false;
    *out = value;
    return true;
}

} // namespace

PageSetupDialog::PageSetupDialog(QWidget *parent, RecordTable &records)
    : QDialog(nullptr), m_parent(parent), m_records(records)
{
    setWindowFlags(Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    InitUI();
    // Needs the edits and the connections from InitUI: the toggle runs radA1Clicked, which
    // disables both custom edits. Done earlier, it would reach null edit pointers or no slot at
    // all.
    radA1->setChecked(true);
    // onRejected only closes the dialog; putting the earlier choice and texts back on Cancel is
    // left to this helper.
    new RestoreOnCancel(this);
}

void PageSetupDialog::InitUI()
{
    const double ratio = computeRatio();

    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(9);

    // Keeping the aspect ratio makes 300 x 212 a box to fit into, so one side may come out
    // smaller.
    const QPixmap picture = QPixmap(QStringLiteral(":paper-size.png"))
                                .scaled(300, 212, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    auto *pictureLab = new QLabel;
    pictureLab->setObjectName(QStringLiteral("pictureLab"));
    pictureLab->setPixmap(picture);

    pasizeLab = fontedLabel(QStringLiteral("Paper Size"), font);
    pasizeLab->setObjectName(QStringLiteral("pasizeLab"));
    printLab = fontedLabel(QStringLiteral("Printable Size"), font);
    printLab->setObjectName(QStringLiteral("printLab"));

    auto *grid = new QGridLayout;
    grid->addWidget(pasizeLab, 0, 2);
    grid->addWidget(printLab, 0, 3);

    // Holds the addresses of the member pointers, so that the loop below fills radA0 to radA3
    // themselves and not copies of them.
    std::array<QRadioButton **, 4> sheetButtons{&radA0, &radA1, &radA2, &radA3};
    for (std::size_t k = 0; k < Sheets.size(); ++k) {
        const Sheet &sheet = Sheets[k];
        const QString name = QString::fromLatin1(sheet.name);
        QRadioButton *&button = *sheetButtons[k];
        button = new QRadioButton(name);
        button->setObjectName(QStringLiteral("rad") + name);
        button->setFont(font);
        // Row 0 holds the two headings, so A0 to A3 take rows 1 to 4 and the custom button follows
        // in row 5.
        const int row = int(k) + 1;
        grid->addWidget(button, row, 1);
        grid->addWidget(fontedLabel(QString::fromLatin1(sheet.paperLabel), font), row, 2);
        grid->addWidget(fontedLabel(QString::fromLatin1(sheet.printLabel), font), row, 3);
        grid->addWidget(fontedLabel(QStringLiteral("mm."), font), row, 4);
    }
    radUser = new QRadioButton(QStringLiteral("Custom Paper Size"));
    radUser->setObjectName(QStringLiteral("radUser"));
    radUser->setFont(font);

    // toggled is emitted by the button that goes off as well as by the one that goes on, so one
    // change of choice runs two of these slots; each acts only on true.
    connect(radA0, &QRadioButton::toggled, this, &PageSetupDialog::radA0Clicked);
    connect(radA1, &QRadioButton::toggled, this, &PageSetupDialog::radA1Clicked);
    connect(radA2, &QRadioButton::toggled, this, &PageSetupDialog::radA2Clicked);
    connect(radA3, &QRadioButton::toggled, this, &PageSetupDialog::radA3Clicked);
    connect(radUser, &QRadioButton::toggled, this, &PageSetupDialog::radUserClicked);

    grid->addWidget(radUser, 5, 1);
    auto *group = new QGroupBox(QStringLiteral("Select paper size"));
    group->setObjectName(QStringLiteral("paperGroup"));
    group->setFont(font);

    grid->addWidget(new QLabel, 6, 1);
    grid->addWidget(fontedLabel(QStringLiteral("Height"), font), 6, 2);
    grid->addWidget(fontedLabel(QStringLiteral("Width"), font), 6, 3);
    grid->addWidget(new QLabel, 6, 4);

    hiEdit = new QLineEdit;
    hiEdit->setObjectName(QStringLiteral("hiEdit"));
    hiEdit->setFont(font);
    widEdit = new QLineEdit;
    widEdit->setObjectName(QStringLiteral("widEdit"));
    widEdit->setFont(font);
    grid->addWidget(fontedLabel(QStringLiteral("Custom : "), font), 7, 1);
    grid->addWidget(hiEdit, 7, 2);
    grid->addWidget(widEdit, 7, 3);
    grid->addWidget(fontedLabel(QStringLiteral("mm."), font), 7, 4);
    // Installing the grid makes the group box the parent of all five radio buttons. Sharing that
    // parent is what makes them exclude each other, so a button moved to another parent would no
    // longer be switched off with the rest.
    group->setLayout(grid);

    auto *leftColumn = new QVBoxLayout;
    leftColumn->addWidget(group);
    leftColumn->addStretch(1);
    auto *pictureBox = new QHBoxLayout;
    pictureBox->addWidget(pictureLab);
    auto *topRow = new QHBoxLayout;
    topRow->addLayout(leftColumn);
    topRow->addLayout(pictureBox);

    btns = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    btns->setObjectName(QStringLiteral("btns"));
    btns->setFont(font);
    connect(btns, &QDialogButtonBox::accepted, this, &PageSetupDialog::onAccepted);
    connect(btns, &QDialogButtonBox::rejected, this, &PageSetupDialog::onRejected);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addWidget(btns);

    auto *mainLayout = new QVBoxLayout;
    mainLayout->addLayout(topRow);
    mainLayout->addLayout(buttonRow);
    setLayout(mainLayout);

#ifdef Q_OS_LINUX
    setGeometry(100, 100, scaledPixels(600, ratio), scaledPixels(340, ratio));
#else
    setGeometry(100, 100, scaledPixels(520, ratio), scaledPixels(320, ratio));
#endif
    setWindowTitle(QStringLiteral("Page Setup"));
    setWindowIcon(QIcon(QStringLiteral(":pagesetup-32.png")));
    centerOnPrimaryScreen(this);
}

void PageSetupDialog::setValues(const RecordType &papersize)
{
    const int code = paperCode(papersize);
    // Code 3, for example, checks buttons[2], which is A2. Code 0 passes both branches and leaves
    // the present choice alone.
    if (code >= 1 && code <= 4) {
        std::array<QRadioButton *, 4> buttons{radA0, radA1, radA2, radA3};
        buttons[std::size_t(code - 1)]->setChecked(true);
    } else if (code == CustomSize) {
        // Checking the button enables the edits through radUserClicked. If it is already checked
        // no signal comes, but the edits are then enabled from before.
        radUser->setChecked(true);
        widEdit->setText(heldText(papersize, QStringLiteral("Width")));
        hiEdit->setText(heldText(papersize, QStringLiteral("Height")));
    }
}

// The fixed sheets are tried first and return at once; A1 gives Size 2, Width 817 and Height 570
// from the table, whatever the edits hold.
RecordType &PageSetupDialog::getValues()
{
    RecordType &paper = m_records.PaperSizeRec;
    const std::array<QRadioButton *, 4> buttons{radA0, radA1, radA2, radA3};
    for (std::size_t k = 0; k < buttons.size(); ++k) {
        if (buttons[k]->isChecked()) {
            paper.setValue(QStringLiteral("Size"), Sheets[k].size);
            paper.setValue(QStringLiteral("Width"), Sheets[k].width);
            paper.setValue(QStringLiteral("Height"), Sheets[k].height);
            return paper;
        }
    }
    double width = 0.0;
    double height = 0.0;
    // Both texts are read before anything is written: a record with Size 5 beside an
    // older or half-written size would reach the layout, the viewer and the files.
    if (radUser->isChecked() && customSize(&width, &height)) {
        paper.setValue(QStringLiteral("Size"), CustomSize);
        paper.setValue(QStringLiteral("Width"), width);
        paper.setValue(QStringLiteral("Height"), height);
    }
    return paper;
}

// The width is read first, so it may already be set when the height fails. Callers must use the
// two values only when the result is true.
bool PageSetupDialog::customSize(double *width, double *height) const
{
    return positiveLength(widEdit->text(), width) && positiveLength(hiEdit->text(), height);
}

void PageSetupDialog::onAccepted()
{
    // These two only receive the parsed values for the test; getValues reads the edits again when
    // the record is filled.
    double width = 0.0;
    double height = 0.0;
    if (radUser->isChecked() && !customSize(&width, &height)) {
        dialogs().warning(this, QStringLiteral("Page Setup"),
                          QStringLiteral("The custom paper width and height must be numbers "
                                         "greater than 0 mm."));
        // Returning without accept keeps the dialog open with the typed texts, so they can be
        // corrected.
        return;
    }
    QDialog::accept();
}

void PageSetupDialog::onRejected()
{
    QDialog::reject();
}

void PageSetupDialog::radA0Clicked(bool enabled)
{
    // Ignoring false matters when the choice moves to the custom button: this button's own
    // switching off must not disable the edits.
    if (enabled)
        toggledCustom(false);
}

void PageSetupDialog::radA1Clicked(bool enabled)
{
    if (enabled)
        toggledCustom(false);
}

void PageSetupDialog::radA2Clicked(bool enabled)
{
    if (enabled)
        toggledCustom(false);
}

void PageSetupDialog::radA3Clicked(bool enabled)
{
    if (enabled)
        toggledCustom(false);
}

void PageSetupDialog::radUserClicked(bool enabled)
{
    if (enabled)
        toggledCustom(true);
}

// Disabling keeps the texts, so a typed custom size is still there after a change to A1 and back.
void PageSetupDialog::toggledCustom(bool tog)
{
    widEdit->setEnabled(tog);
    hiEdit->setEnabled(tog);
}
