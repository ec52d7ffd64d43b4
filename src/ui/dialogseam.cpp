/*
 * Sends message boxes and file dialogs through a DialogSeam that can be exchanged at run time.
 * Callers get the current seam from dialogs(); its convenience methods fill a MessageBoxRequest or
 * set up a QFileDialog and hand it to messageBox or fileDialog of the same seam. RealDialogSeam
 * shows the dialog and waits for the user, and its answers are normalised so that a closed box
 * still yields a definite button. The installed seam is state shared by the whole program.
 */
#include "ui/dialogseam.h"

#include <QAbstractButton>
#include <QDialog>
#include <QFileInfo>
#include <QPixmap>

namespace {

RealDialogSeam realSeam;
// Not owned: nothing here deletes it, so an installed seam must stay alive until another one, or
// null, is set.
DialogSeam *installedSeam = nullptr;

QMessageBox::Icon iconOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Information: return QMessageBox::Information;
    case MessageKind::Warning: return QMessageBox::Warning;
    case MessageKind::Question: return QMessageBox::Question;
    case MessageKind::Critical: return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

// Takes the seam as a parameter instead of calling dialogs(), so a method called on one seam
// object is answered by that object even when another is installed.
QMessageBox::StandardButton ask(DialogSeam &seam, MessageKind kind, QWidget *parent, const QString &title,
                                const QString &text, QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton defaultButton)
{
    MessageBoxRequest request;
    request.kind = kind;
    request.parent = parent;
    request.title = title;
    request.text = text;
    request.buttons = buttons;
    request.defaultButton = defaultButton;
    return seam.messageBox(request);
}

QString runFileDialog(DialogSeam &seam, QWidget *parent, const QString &caption, const QString &directory,
                      const QString &filter, QString *selectedFilter, QFileDialog::AcceptMode mode,
                      const QString &defaultSuffix = QString())
{
    QFileDialog dialog(parent, caption, directory, filter);
    dialog.setAcceptMode(mode);
    // The real dialog then asks before it replaces the file the completed name names.
    dialog.setDefaultSuffix(defaultSuffix);
    // Opening needs a file that exists, while saving must also accept a name that does not exist
    // yet.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // selectedFilter works both ways: a non-empty text preselects a filter, and an accepted dialog
    // writes the chosen one back.
    if (selectedFilter && !selectedFilter->isEmpty())
        dialog.selectNameFilter(*selectedFilter);
    const FileDialogResult result = seam.fileDialog(dialog);
    // Cancelling gives an empty name and leaves the caller's *selectedFilter as it was.
    if (!result.accepted)
        return {};
    if (selectedFilter)
        *selectedFilter = result.selectedFilter;
    // Completes the name even when the seam's answer came back without a suffix. A name the dialog
    // has already completed contains a dot, so it is not extended twice.
    return withDefaultSuffix(result.file(), defaultSuffix);
}

} // namespace

DialogSeam &dialogs()
{
    // Looked up on each call, so a newly installed seam serves the next dialog, and setting null
    // brings the real one back.
    return installedSeam ? *installedSeam : realSeam;
}

void setDialogSeam(DialogSeam *seam)
{
    installedSeam = seam;
}

void showPlainMessage(MessageKind kind, QWidget *parent, const QString &title, const QString &text)
{
    MessageBoxRequest request;
    request.kind = kind;
    request.parent = parent;
    request.title = title;
    request.text = text;
    // Plain text shows characters such as "<" literally; Qt's automatic detection could take them
    // for markup.
    request.textFormat = Qt::PlainText;
    dialogs().messageBox(request);
}

QMessageBox::StandardButton DialogSeam::information(QWidget *parent, const QString &title, const QString &text,
                                                    QMessageBox::StandardButtons buttons,
                                                    QMessageBox::StandardButton defaultButton)
{
    return ask(*this, MessageKind::Information, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton DialogSeam::warning(QWidget *parent, const QString &title, const QString &text,
                                                QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton defaultButton)
{
    return ask(*this, MessageKind::Warning, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton DialogSeam::question(QWidget *parent, const QString &title, const QString &text,
                                                 QMessageBox::StandardButtons buttons,
                                                 QMessageBox::StandardButton defaultButton)
{
    return ask(*this, MessageKind::Question, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton DialogSeam::critical(QWidget *parent, const QString &title, const QString &text,
                                                 QMessageBox::StandardButtons buttons,
                                                 QMessageBox::StandardButton defaultButton)
{
    return ask(*this, MessageKind::Critical, parent, title, text, buttons, defaultButton);
}

QString DialogSeam::getOpenFileName(QWidget *parent, const QString &caption, const QString &directory,
                                    const QString &filter, QString *selectedFilter)
{
    return runFileDialog(*this, parent, caption, directory, filter, selectedFilter, QFileDialog::AcceptOpen);
}

QString DialogSeam::getSaveFileName(QWidget *parent, const QString &caption, const QString &directory,
                                    const QString &filter, QString *selectedFilter, const QString &defaultSuffix)
{
    return runFileDialog(*this, parent, caption, directory, filter, selectedFilter, QFileDialog::AcceptSave,
                         defaultSuffix);
}

// Cancel if the box offers it, otherwise No, even when No is not among the buttons. A caller that
// offers only Ok must therefore be ready to receive No.
QMessageBox::StandardButton dismissAnswer(QMessageBox::StandardButtons buttons)
{
    return buttons.testFlag(QMessageBox::Cancel) ? QMessageBox::Cancel : QMessageBox::No;
}

std::unique_ptr<QMessageBox> buildMessageBox(const MessageBoxRequest &request)
{
    auto box = std::make_unique<QMessageBox>(iconOf(request.kind), request.title, request.text, request.buttons,
                                             request.parent.data());
    // With NoButton the choice of the default button is left to Qt.
    if (request.defaultButton != QMessageBox::NoButton)
        box->setDefaultButton(request.defaultButton);
    if (!request.informativeText.isEmpty())
        box->setInformativeText(request.informativeText);
    if (!request.detailedText.isEmpty())
        box->setDetailedText(request.detailedText);
    if (!request.iconPath.isEmpty())
        box->setIconPixmap(QPixmap(request.iconPath));
    box->setTextFormat(request.textFormat);
    for (auto label = request.buttonTexts.cbegin(); label != request.buttonTexts.cend(); ++label) {
        // button() gives null for a standard button the box does not have, so a replacement text
        // for an absent button is ignored.
        if (QAbstractButton *button = box->button(label.key()))
            button->setText(label.value());
    }
    // setWindowFlags replaces the whole set, so the request must carry every flag the box needs.
    if (request.windowFlags)
        box->setWindowFlags(*request.windowFlags);
    // Escape and the close button answer as dismissAnswer says; a box with neither
    // Cancel nor No closes as Qt decides, and closing is turned into No below.
    const QMessageBox::StandardButton dismiss = dismissAnswer(request.buttons);
    if (request.buttons.testFlag(dismiss))
        box->setEscapeButton(dismiss);
    return box;
}

// Copies the dialog's settings into plain values, so they can be examined without showing the
// dialog or keeping it alive.
FileDialogRequest describeFileDialog(const QFileDialog &dialog)
{
    FileDialogRequest request;
    request.caption = dialog.windowTitle();
    request.directory = dialog.directory().absolutePath();
    request.nameFilters = dialog.nameFilters();
    request.selectedNameFilter = dialog.selectedNameFilter();
    request.acceptMode = dialog.acceptMode();
    request.fileMode = dialog.fileMode();
    request.acceptLabel = dialog.labelText(QFileDialog::Accept);
    request.rejectLabel = dialog.labelText(QFileDialog::Reject);
    request.defaultSuffix = dialog.defaultSuffix();
    return request;
}

QString withDefaultSuffix(const QString &file, const QString &suffix)
{
    // A dot anywhere in the file name counts as a suffix: with "dxf", "plan" becomes "plan.dxf"
    // but "plan.v2" stays as it is. Dots in folder names do not count, because fileName() drops
    // the path.
    if (file.isEmpty() || suffix.isEmpty() || QFileInfo(file).fileName().contains(QLatin1Char('.')))
        return file;
    return file + QLatin1Char('.') + suffix;
}

QStringList splitNameFilters(const QString &filter)
{
    // Empty parts are dropped, so a trailing ";;" adds no blank filter.
    return filter.split(QStringLiteral(";;"), Qt::SkipEmptyParts);
}

QMessageBox::StandardButton RealDialogSeam::messageBox(const MessageBoxRequest &request)
{
    const auto box = buildMessageBox(request);
    box->exec();
    const auto answer = box->standardButton(box->clickedButton());
    // Covers a box closed without a clicked button and a button that was not requested. If the
    // request names no buttons, Qt adds an Ok by itself, and clicking it is answered as No.
    if (answer == QMessageBox::NoButton || !request.buttons.testFlag(answer))
        return dismissAnswer(request.buttons);
    return answer;
}

FileDialogResult RealDialogSeam::fileDialog(QFileDialog &dialog)
{
    FileDialogResult result;
    result.accepted = dialog.exec() == QDialog::Accepted;
    // Files and filter are filled only on acceptance, so callers must test accepted before using
    // them.
    if (result.accepted) {
        result.files = dialog.selectedFiles();
        result.selectedFilter = dialog.selectedNameFilter();
    }
    return result;
}

int RealDialogSeam::execDialog(QDialog &dialog)
{
    return dialog.exec();
}
