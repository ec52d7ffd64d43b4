#pragma once

#include "ui/dialogseam.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <variant>

class QDialog;

// A dialog seam for tests: every request is recorded and answered from a queue. A
// request without a queued answer fails the running test and is answered as if the
// user cancelled (No, a rejected file dialog, Rejected), so nothing ever blocks.
class ScriptedDialogs : public DialogSeam {
public:
    struct Request {
        enum class Type { MessageBox, FileDialog, Dialog };
        Type type = Type::MessageBox;
        MessageBoxRequest box;        // for message boxes
        FileDialogRequest file;       // for file dialogs
        QString dialogClass;          // for exec: the dialog's class name
        QString dialogObjectName;
        QString dialogTitle;
    };

    // A dialog answer may act on the dialog before it returns (fill fields, press a
    // button); the returned value is what exec() would return.
    using DialogAction = std::function<int(QDialog &)>;

    // Installs itself as the seam; the destructor puts the real seam back.
    ScriptedDialogs();
    ~ScriptedDialogs() override;
    ScriptedDialogs(const ScriptedDialogs &) = delete;
    ScriptedDialogs &operator=(const ScriptedDialogs &) = delete;

    void answerBox(QMessageBox::StandardButton answer);
    void answerFile(const QString &path, const QString &selectedFilter = {});
    void answerFiles(const QStringList &paths, const QString &selectedFilter = {});
    void cancelFile();
    void answerDialog(int result);
    void answerDialog(DialogAction action);

    const QList<Request> &requests() const { return m_requests; }
    // The message boxes asked so far, in order.
    QList<MessageBoxRequest> boxes() const;
    // Answers queued but never asked for.
    int pendingAnswers() const { return int(m_answers.size()); }
    void clear();

    QMessageBox::StandardButton messageBox(const MessageBoxRequest &request) override;
    FileDialogResult fileDialog(QFileDialog &dialog) override;
    int execDialog(QDialog &dialog) override;

private:
    using Answer = std::variant<QMessageBox::StandardButton, FileDialogResult, DialogAction>;
    template <typename T>
    bool takeAnswer(T &out, const char *what);

    QList<Request> m_requests;
    std::deque<Answer> m_answers;
};
