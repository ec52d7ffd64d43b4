#pragma once

#include <QFileDialog>
#include <QMap>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QDialog;
class QWidget;

// Everything the program asks of the user in a modal window goes through this seam:
// message boxes, file dialogs and the modal run of its own dialogs. The program uses
// the real windows; tests install scripted answers so that nothing ever blocks.

enum class MessageKind { Information, Warning, Question, Critical };

struct MessageBoxRequest {
    MessageKind kind = MessageKind::Information;
    QPointer<QWidget> parent;
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QString informativeText;
    QString detailedText;
    // A picture in place of the kind's standard icon (empty: the standard icon).
    QString iconPath;
    // Texts that hold a path or a file's words are plain text, never guessed as rich.
    Qt::TextFormat textFormat = Qt::AutoText;
    // Labels in place of the standard buttons' own, where "Yes" and "No" would not say
    // what each answer does.
    QMap<QMessageBox::StandardButton, QString> buttonTexts;
    // Replaces the box's window flags when set (for example a box that stays on top).
    std::optional<Qt::WindowFlags> windowFlags;
};

struct FileDialogResult {
    bool accepted = false;
    QStringList files;
    QString selectedFilter;

    // The first chosen file, or an empty text when the dialog was cancelled.
    QString file() const { return accepted && !files.isEmpty() ? files.first() : QString(); }
};

// What a file dialog was asked to show; tests read it back from the request log.
struct FileDialogRequest {
    QString caption;
    QString directory;
    QStringList nameFilters;
    QString selectedNameFilter;
    QFileDialog::AcceptMode acceptMode = QFileDialog::AcceptOpen;
    QFileDialog::FileMode fileMode = QFileDialog::ExistingFile;
    // The texts of the dialog's own buttons, as the user sees them.
    QString acceptLabel;
    QString rejectLabel;
    // What the real dialog adds to a name typed without an extension.
    QString defaultSuffix;
};

class DialogSeam {
public:
    virtual ~DialogSeam() = default;

    // The button the user chose. Escape or closing the box answers Cancel where the box
    // offers Cancel, otherwise No (see dismissAnswer).
    virtual QMessageBox::StandardButton messageBox(const MessageBoxRequest &request) = 0;
    // Runs a configured file dialog.
    virtual FileDialogResult fileDialog(QFileDialog &dialog) = 0;
    // Runs a dialog of the program modally and returns what exec() returns.
    virtual int execDialog(QDialog &dialog) = 0;

    // Conveniences built on the three calls above.
    QMessageBox::StandardButton information(QWidget *parent, const QString &title, const QString &text,
                                            QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                            QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    QMessageBox::StandardButton warning(QWidget *parent, const QString &title, const QString &text,
                                        QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    QMessageBox::StandardButton question(QWidget *parent, const QString &title, const QString &text,
                                         QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No,
                                         QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    QMessageBox::StandardButton critical(QWidget *parent, const QString &title, const QString &text,
                                         QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                         QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    // One existing file to open / a file name to save to; empty when cancelled.
    // selectedFilter, when given, receives the filter the user chose. A name to save to
    // that was typed without an extension gets defaultSuffix (see withDefaultSuffix).
    QString getOpenFileName(QWidget *parent, const QString &caption, const QString &directory,
                            const QString &filter, QString *selectedFilter = nullptr);
    QString getSaveFileName(QWidget *parent, const QString &caption, const QString &directory,
                            const QString &filter, QString *selectedFilter = nullptr,
                            const QString &defaultSuffix = QString());
};

// The seam in use: the real windows unless a test installed another.
DialogSeam &dialogs();
// Installs a seam (not owned); nullptr puts the real windows back.
void setDialogSeam(DialogSeam *seam);

// Shows, through the seam, a box with an OK button whose text is plain text: the text
// of a path or a file's words is never guessed as rich text.
void showPlainMessage(MessageKind kind, QWidget *parent, const QString &title, const QString &text);

// What a box answers when the user dismisses it with Escape or its window's close
// button: Cancel where it offers Cancel, so a question about unsaved work never drops
// it; No for the other boxes.
QMessageBox::StandardButton dismissAnswer(QMessageBox::StandardButtons buttons);

// The real box for a request, configured but not shown; tests inspect it.
std::unique_ptr<QMessageBox> buildMessageBox(const MessageBoxRequest &request);
// What a configured file dialog asks for, as a plain record.
FileDialogRequest describeFileDialog(const QFileDialog &dialog);
// A name chosen in a save dialog with the suffix added when its last element holds no
// dot, as the real dialog adds its default suffix: the program adds it too, so that a
// name given by any seam ends the same way. A name typed with an extension is kept.
QString withDefaultSuffix(const QString &file, const QString &suffix);
// Splits a filter text of the form "A (*.a);;B (*.b)" into its entries.
QStringList splitNameFilters(const QString &filter);

// The seam of the running program: real QMessageBox, QFileDialog and exec().
class RealDialogSeam : public DialogSeam {
public:
    QMessageBox::StandardButton messageBox(const MessageBoxRequest &request) override;
    FileDialogResult fileDialog(QFileDialog &dialog) override;
    int execDialog(QDialog &dialog) override;
};
