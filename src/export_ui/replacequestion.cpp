/*
 * Checks the path on disk and, only for an existing file, puts a Yes/No warning through the shared
 * dialog object; an answer other than Yes counts as a refusal.
 */
#include "export_ui/replacequestion.h"

#include "ui/dialogseam.h"

#include <QFileInfo>

bool mayReplaceFile(QWidget *parent, const QString &title, const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() || info.isDir())
        return true;
    MessageBoxRequest request;
    request.kind = MessageKind::Warning;
    request.parent = parent;
    request.title = title;
    request.text = QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(path);
    request.buttons = QMessageBox::Yes | QMessageBox::No;
    request.defaultButton = QMessageBox::No;
    // Keeps markup characters in a file name showing as typed.
    request.textFormat = Qt::PlainText;
    return dialogs().messageBox(request) == QMessageBox::Yes;
}
