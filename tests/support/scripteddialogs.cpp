/*
 * Stands in for the user wherever the program asks through the dialog seam. A test queues its
 * answers first; each request is then logged and takes the answer at the front of the queue, whose
 * type must match the kind of dialog. All three kinds share one queue, so the answers have to be
 * queued in the order in which the program will ask.
 */
#include "scripteddialogs.h"

#include <QDialog>
#include <QTest>

ScriptedDialogs::ScriptedDialogs()
{
    setDialogSeam(this);
}

ScriptedDialogs::~ScriptedDialogs()
{
    setDialogSeam(nullptr);
}

void ScriptedDialogs::answerBox(QMessageBox::StandardButton answer)
{
    m_answers.emplace_back(answer);
}

void ScriptedDialogs::answerFile(const QString &path, const QString &selectedFilter)
{
    answerFiles({path}, selectedFilter);
}

void ScriptedDialogs::answerFiles(const QStringList &paths, const QString &selectedFilter)
{
    FileDialogResult result;
    result.accepted = true;
    result.files = paths;
    result.selectedFilter = selectedFilter;
    m_answers.emplace_back(result);
}

void ScriptedDialogs::cancelFile()
{
    m_answers.emplace_back(FileDialogResult{});
}

void ScriptedDialogs::answerDialog(int result)
{
    // The fixed result is wrapped as an action that leaves the dialog untouched, so both overloads
    // queue the same variant type.
    m_answers.emplace_back(DialogAction([result](QDialog &) { return result; }));
}

void ScriptedDialogs::answerDialog(DialogAction action)
{
    m_answers.emplace_back(std::move(action));
}

QList<MessageBoxRequest> ScriptedDialogs::boxes() const
{
    QList<MessageBoxRequest> result;
    for (const Request &request : m_requests) {
        if (request.type == Request::Type::MessageBox)
            result.append(request.box);
    }
    return result;
}

void ScriptedDialogs::clear()
{
    m_requests.clear();
    m_answers.clear();
}

template <typename T>
bool ScriptedDialogs::takeAnswer(T &out, const char *what)
{
    // An answer of the wrong kind stays at the front. With a box answer in front, a file dialog
    // fails the test, and the next message box still gets that answer.
    if (m_answers.empty() || !std::holds_alternative<T>(m_answers.front())) {
        const QByteArray message = QByteArray("Unexpected ") + what + " with no scripted answer for it";
        QTest::qFail(message.constData(), __FILE__, __LINE__);
        return false;
    }
    out = std::get<T>(m_answers.front());
    m_answers.pop_front();
    return true;
}

QMessageBox::StandardButton ScriptedDialogs::messageBox(const MessageBoxRequest &request)
{
    // Logged before the answer is looked up, so a request that finds no answer still shows in
    // requests().
    Request logged;
    logged.type = Request::Type::MessageBox;
    logged.box = request;
    m_requests.append(logged);
    QMessageBox::StandardButton answer = QMessageBox::No;
    const QByteArray what = "message box \"" + request.title.toUtf8() + "\": " + request.text.toUtf8();
    if (!takeAnswer(answer, what.constData()))
        return QMessageBox::No;
    return answer;
}

FileDialogResult ScriptedDialogs::fileDialog(QFileDialog &dialog)
{
    Request logged;
    logged.type = Request::Type::FileDialog;
    logged.file = describeFileDialog(dialog);
    m_requests.append(logged);
    FileDialogResult answer;
    const QByteArray what = "file dialog \"" + logged.file.caption.toUtf8() + "\"";
    if (!takeAnswer(answer, what.constData()))
        return {};
    return answer;
}

int ScriptedDialogs::execDialog(QDialog &dialog)
{
    Request logged;
    logged.type = Request::Type::Dialog;
    logged.dialogClass = QString::fromLatin1(dialog.metaObject()->className());
    logged.dialogObjectName = dialog.objectName();
    logged.dialogTitle = dialog.windowTitle();
    m_requests.append(logged);
    DialogAction action;
    const QByteArray what = "dialog " + logged.dialogClass.toUtf8();
    if (!takeAnswer(action, what.constData()))
        return QDialog::Rejected;
    // The answer has already left the queue, so a dialog that the action opens in turn takes the
    // next one.
    return action(dialog);
}
