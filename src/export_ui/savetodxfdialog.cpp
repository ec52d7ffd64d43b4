#include "export_ui/savetodxfdialog.h"

#include "base/errors.h"
#include "base/numtext.h"
#include "common/gui/screenratio.h"
#include "export_ui/replacequestion.h"
#include "ui/dialogseam.h"
#include "ui/ratioicons.h"
#include "ui/typedpath.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdio>

namespace {

const QString kTitle = QStringLiteral("Save to Autocad DXF");
const QString kFileDialogTitle = QStringLiteral("Save to Autocad DXF file");

// The window icon has bounds of its own (1, 2, 3, 6), up to the 128 pixel picture.
QString windowIconPath(double ratio)
{
    if (ratio <= 1.0)
        return QStringLiteral(":autocad-32.png");
    if (ratio <= 2.0)
        return QStringLiteral(":autocad-48.png");
    if (ratio <= 3.0)
        return QStringLiteral(":autocad-64.png");
    if (ratio <= 6.0)
        return QStringLiteral(":autocad-128.png");
    return {};
}

} // namespace

SaveToDXFDialog::SaveToDXFDialog(QWidget * /*parent*/)
    : QDialog(nullptr)
{
    setWindowFlags(Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    InitUI();
}

void SaveToDXFDialog::InitUI()
{
    const double r = computeRatio();

    auto *label = new QLabel(QStringLiteral("File Name : "));
    label->setObjectName(QStringLiteral("lblfilename"));

    txtfilename = new QLineEdit;
    txtfilename->setObjectName(QStringLiteral("txtfilename"));
    txtfilename->setFixedWidth(scaledPixels(500, r));
    txtfilename->setFixedHeight(scaledPixels(20, r));
    txtfilename->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Enter in the field writes the typed name; left to the dialog, it would press
    // the Close button.
    txtfilename->installEventFilter(this);

    auto *browse = new QPushButton;
    browse->setObjectName(QStringLiteral("btnbrowse"));
    // Above the last step the largest picture, so the button never stands blank.
    const QString browseIcon = iconPathForRatio(QStringLiteral("filesave"), r, AboveLastStep::LargestIcon);
    browse->setIcon(QIcon(browseIcon));
    browse->setIconSize(QSize(scaledPixels(32, r), scaledPixels(32, r)));
    browse->setAutoDefault(false);
    connect(browse, &QPushButton::clicked, this, &SaveToDXFDialog::saveFileDialog);

    auto *row1 = new QHBoxLayout;
    row1->setObjectName(QStringLiteral("hbox1"));
    row1->addWidget(label);
    row1->addWidget(txtfilename);
    row1->addWidget(browse);

    buttons = new QDialogButtonBox(QDialogButtonBox::Close, Qt::Horizontal);
    buttons->setObjectName(QStringLiteral("buttons"));
    connect(buttons, &QDialogButtonBox::rejected, this, &SaveToDXFDialog::rejectClicked);
    auto *row2 = new QHBoxLayout;
    row2->setObjectName(QStringLiteral("hbox2"));
    row2->addWidget(buttons);

    auto *vbox = new QVBoxLayout;
    vbox->setObjectName(QStringLiteral("vbox"));
    vbox->addLayout(row1);
    vbox->addLayout(row2);
    setLayout(vbox);

    setWindowTitle(kTitle);
    const QString icon = windowIconPath(r);
    if (!icon.isEmpty())
        setWindowIcon(QIcon(icon));
}

bool SaveToDXFDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtfilename && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            saveTypedFileName();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void SaveToDXFDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Each showing starts in the name field: the dialog remembers the last focus,
    // which after Close would leave typing and Enter to the Close button.
    txtfilename->setFocus(Qt::OtherFocusReason);
}

void SaveToDXFDialog::rejectClicked()
{
    reject();
}

void SaveToDXFDialog::saveFileDialog()
{
    try {
        const QString fname =
            dialogs().getSaveFileName(this, kFileDialogTitle, QDir::currentPath(),
                                      QStringLiteral("Autocad DXF file (*.dxf *.DXF);;All files (*.*)"));
        if (fname.isEmpty())
            return;
        writeChosenFile(fname);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
    }
}

void SaveToDXFDialog::saveTypedFileName()
{
    try {
        const QString typed = txtfilename->text().trimmed();
        // Nothing typed: Enter asks for the file as the browse button does.
        if (typed.isEmpty()) {
            saveFileDialog();
            return;
        }
        // A bare name gets the drawing's extension, as the save dialogs give it; a
        // folder stays as named and the write refuses it.
        QString fname = typedPath(typed);
        if (!QFileInfo(fname).isDir())
            fname = withDefaultSuffix(fname, QStringLiteral("dxf"));
        if (!mayReplaceFile(this, kFileDialogTitle, fname))
            return;
        writeChosenFile(fname);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
    }
}

void SaveToDXFDialog::writeChosenFile(const QString &fname)
{
    if (m_writeQuestion && !m_writeQuestion(this, kTitle, m_inputs))
        return;
    std::printf("file name =  %s\n", fname.toUtf8().constData());
    std::fflush(stdout);
    txtfilename->setText(fname);
    saveToDXF(fname);
}

void SaveToDXFDialog::saveToDXF(const QString &fname)
{
    auto warn = [&](const QString &title, const QString &text) {
        showPlainMessage(MessageKind::Warning, this, title, text);
    };
    try {
        // The drawing is built whole in memory first, so an error of the drawing
        // leaves any file of that name untouched.
        DxfSheetExport::saveToDXF(m_inputs, fname, &m_processtbs);
    } catch (const FileError &error) {
        const QString text = QStringLiteral("Cannot write to file %1:\n%2.").arg(fname, error.message());
        warn(error.permissionDenied() ? QStringLiteral("Permission Error") : QStringLiteral("I/O Error"), text);
        return;
    } catch (const QuilletError &error) {
        std::fprintf(stderr, "%s\n", error.what());
        warn(kTitle, error.message());
        return;
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        warn(kTitle, QString::fromLocal8Bit(error.what()));
        return;
    }
    showPlainMessage(MessageKind::Information, this, kTitle,
                     QStringLiteral("Save to Autocad DXF file to file %1 successfully.").arg(fname));
}
