/*
 * Lets the user pick a survey text file and its layout, with an example of the layout and the
 * file's text on view. The file button and the name box both lead to showFile, the one place that
 * sets filename and openFile. continueImported goes on only while openFile is true and sets
 * continued before it closes the window; cancelClicked closes without it, which is how the caller
 * tells the two apart. The chosen layout is not stored: it stays the current row of the list and
 * is read from there.
 */
#include "import_ui/openchecktextfiledialog.h"

#include "base/errors.h"
#include "common/importformats.h"
#include "common/gui/screenratio.h"
#include "import/textfilelines.h"
#include "import_ui/importlook.h"
#include "ui/dialogseam.h"
#include "ui/programlook.h"
#include "ui/ratioicons.h"
#include "ui/typedpath.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include <cstdio>

namespace {

// textCursor() hands out a copy, so moving it changes nothing on screen until setTextCursor puts
// it back, which also scrolls the pane to it.
void showFromTop(QTextEdit *edit)
{
    QTextCursor cursor = edit->textCursor();
    cursor.movePosition(QTextCursor::Start);
    edit->setTextCursor(cursor);
}

// The pointer form of dynamic_cast gives null for a foreign exception instead of throwing, so such
// an error falls through to its what() text, read as UTF-8.
QString errorText(const std::exception &error)
{
    if (const auto *own = dynamic_cast<const QuilletError *>(&error))
        return own->message();
    return QString::fromUtf8(error.what());
}

} // namespace

// knownformats is a reference, so the list KNOWNFORMATS() returns has to outlive the dialog. It is
// bound before InitUI runs, which fills the layout list from it.
OpenCheckTextFileDialog::OpenCheckTextFileDialog()
    : QDialog(nullptr), knownformats(resources::KNOWNFORMATS())
{
    // Replaces the whole set of flags: the title bar gets a title and a close button, and no
    // minimize, maximize or help button is asked for.
    setWindowFlags(Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    InitUI();
}

void OpenCheckTextFileDialog::InitUI()
{
    const double r = computeRatio();
    setFont(importlook::windowFont());

    auto *filebtn = new QPushButton;
    filebtn->setObjectName(QStringLiteral("filebtn"));
    // Above the last step the largest picture, so the button never stands blank.
    filebtn->setIcon(QIcon(iconPathForRatio(QStringLiteral("fileopen"), r, AboveLastStep::LargestIcon)));
    filebtn->setIconSize(QSize(scaledPixels(32, r), scaledPixels(32, r)));
    // Push buttons in a dialog are auto-default unless told otherwise. With this one and Cancel
    // switched off, "Next >" is left as the button that Enter presses, so Enter in the name box
    // goes on with the typed name.
    filebtn->setAutoDefault(false);
    connect(filebtn, &QPushButton::clicked, this, &OpenCheckTextFileDialog::openFileDialog);

    auto *hbox1 = new QHBoxLayout;
    hbox1->setObjectName(QStringLiteral("hbox1"));
    hbox1->addWidget(filebtn);
    fileedit = new QLineEdit;
    fileedit->setObjectName(QStringLiteral("fileedit"));
    fileedit->setFixedWidth(scaledPixels(540, r));
    fileedit->setFixedHeight(scaledPixels(20, r));
    fileedit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    hbox1->addWidget(fileedit);
    hbox1->addSpacing(15);
    hbox1->addStretch(0);

    auto *nextbtn = new QPushButton(QStringLiteral("Next >"));
    nextbtn->setObjectName(QStringLiteral("nextbtn"));
    auto *cancelbtn = new QPushButton(QStringLiteral("Cancel"));
    cancelbtn->setObjectName(QStringLiteral("cancelbtn"));
    cancelbtn->setAutoDefault(false);
    connect(cancelbtn, &QPushButton::clicked, this, &OpenCheckTextFileDialog::cancelClicked);
    connect(nextbtn, &QPushButton::clicked, this, &OpenCheckTextFileDialog::continueImported);

    auto *hbox2 = new QHBoxLayout;
    hbox2->setObjectName(QStringLiteral("hbox2"));
    hbox2->addWidget(nextbtn, 1, Qt::AlignRight);
    hbox2->addWidget(cancelbtn, 0, Qt::AlignRight);
    hbox2->addStretch(0);

    auto *gridbox1 = new QGridLayout;
    gridbox1->setObjectName(QStringLiteral("gridbox1"));
    auto *formatlbl = new QLabel(QStringLiteral("Cross section format"));
    formatlbl->setObjectName(QStringLiteral("formatlbl"));
    auto *exlbl = new QLabel(QStringLiteral("Example of well-known format"));
    exlbl->setObjectName(QStringLiteral("exlbl"));
    formatlst = new QListWidget;
    formatlst->setObjectName(QStringLiteral("formatlst"));
    formatlst->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Connected while the list is empty, so that making row 25 current below shows its example.
    connect(formatlst->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &OpenCheckTextFileDialog::currentRowChanged);
    formatlst->addItems(knownformats);
    gridbox1->addWidget(formatlbl, 0, 0);
    gridbox1->addWidget(formatlst, 1, 0);

    examEdit = new QTextEdit;
    examEdit->setObjectName(QStringLiteral("examEdit"));
    examEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Long lines scroll sideways instead of wrapping, so one line in the pane is one line of the
    // example.
    examEdit->setLineWrapMode(QTextEdit::NoWrap);
    examEdit->setReadOnly(true);
    examEdit->setAcceptRichText(false);
    examEdit->setFont(importlook::paneFont());
    gridbox1->addWidget(exlbl, 0, 1);
    gridbox1->addWidget(examEdit, 1, 1);

    auto *gridbox2 = new QGridLayout;
    gridbox2->setObjectName(QStringLiteral("gridbox2"));
    auto *selectedlbl = new QLabel(QStringLiteral("Selected file"));
    selectedlbl->setObjectName(QStringLiteral("selectedlbl"));
    selectedEdit = new QTextEdit;
    selectedEdit->setObjectName(QStringLiteral("selectedEdit"));
    selectedEdit->setFont(importlook::paneFont());
    selectedEdit->setLineWrapMode(QTextEdit::NoWrap);
    selectedEdit->setReadOnly(true);
    selectedEdit->setAcceptRichText(false);
    gridbox2->addWidget(selectedlbl, 0, 0);
    gridbox2->addWidget(selectedEdit, 1, 0);

    auto *mainvbox = new QVBoxLayout;
    mainvbox->setObjectName(QStringLiteral("mainvbox"));
    mainvbox->addLayout(hbox1);
    mainvbox->addLayout(gridbox1);
    mainvbox->addLayout(gridbox2);
    mainvbox->addLayout(hbox2);
    setLayout(mainvbox);

    // Has to stay below the creation of examEdit: it calls currentRowChanged at once, and that
    // slot writes to the pane. Adding the items above makes no row current, so the slot does not
    // run while examEdit is still null.
    formatlst->setCurrentRow(resources::HecRasFormatIndex);

    setGeometry(scaledPixels(300, r), scaledPixels(300, r), scaledPixels(700, r), scaledPixels(500, r));
    setWindowTitle(QStringLiteral("Import XSection text file"));
    const QString icon = iconPathForRatio(QStringLiteral("import"), r);
    // No choice for ratios above the last step is passed here, unlike for the file button, so the
    // path can be empty; the default window icon then stays.
    if (!icon.isEmpty())
        setWindowIcon(QIcon(icon));
    center();
}

void OpenCheckTextFileDialog::center()
{
    centerOnPrimaryScreen(this);
}

// The row number is itself the layout number, so the order of knownformats must keep in step with
// the examples and with the numbers the second page expects.
int OpenCheckTextFileDialog::getFormatPatternIndex() const
{
    return formatlst->currentRow();
}

// The row is -1 when nothing is current. The pane is cleared first, so that case and a row without
// an example both leave it empty rather than showing the former example.
void OpenCheckTextFileDialog::currentRowChanged(const QModelIndex &current)
{
    const int row = current.row();
    examEdit->clear();
    const QList<QStringList> &examples = resources::EXAMPLES();
    if (row >= 0 && row < examples.size())
        examEdit->setPlainText(examples.at(row).join(QLatin1Char('\n')));
    showFromTop(examEdit);
}

void OpenCheckTextFileDialog::openFileDialog()
{
    // Nothing may be thrown out of a slot into Qt's event loop, so what escapes here ends as a
    // line on stderr.
    try {
        const QString path =
            dialogs().getOpenFileName(this, QStringLiteral("Open X-Section text file"), QString(),
                                      QStringLiteral("Text file (*.txt *.xsc *.geo);;All fils (*.*)"));
        // A cancelled file dialog gives an empty path; the file shown before stays chosen.
        if (path.isEmpty())
            return;
        std::printf("file name =  %s\n", path.toUtf8().constData());
        std::fflush(stdout);
        showFile(path);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
    }
}

bool OpenCheckTextFileDialog::showFile(const QString &path)
{
    // Read whole before anything changes: a file that fails leaves the dialog as it was.
    QString text;
    try {
        // Joined with an empty separator, so the line breaks in the pane are those the lines
        // themselves carry.
        text = readTextLines(path).join(QString());
    } catch (const std::exception &error) {
        // The error text is appended after arg() has run, so a "%1" inside it would not be taken
        // for a place to fill.
        showPlainMessage(MessageKind::Warning, this, windowTitle(),
                         QStringLiteral("Cannot read file \"%1\".\n").arg(path) + errorText(error));
        return false;
    }
    // The name box and filename get the same path, which lets continueImported see that nothing
    // new was typed and skip a second read.
    fileedit->setText(path);
    filename = path;
    selectedEdit->clear();
    selectedEdit->setPlainText(text);
    showFromTop(selectedEdit);
    openFile = true;
    return true;
}

void OpenCheckTextFileDialog::cancelClicked()
{
    close();
}

void OpenCheckTextFileDialog::continueImported()
{
    // A name typed into the name box is taken as if it had been chosen with the button.
    const QString typed = fileedit->text().trimmed();
    // An empty box falls back on the last file shown: choose a file, clear the box, and "Next >"
    // still goes on with that file.
    if (!typed.isEmpty() && typed != filename) {
        const QString path = typedPath(typed);
        // The typed text may be another spelling of the file already shown, so the path made from
        // it is compared again before reading. When the read fails, showFile has told the user and
        // the dialog stays open with the earlier file still held.
        if (path != filename && !showFile(path))
            return;
    }
    if (!openFile) {
        showPlainMessage(MessageKind::Information, this, windowTitle(),
                         QStringLiteral("Choose the survey text file first: type its name or use the button "
                                        "beside the name box."));
        return;
    }
    continued = true;
    close();
}
