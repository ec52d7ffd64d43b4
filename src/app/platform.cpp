/*
 * Builds the commands for one operating system as plain data and starts them in a separate last
 * step. openExamplesFolder reads APPDATA, takes the platform from systemName and gives both to
 * examplesFolderCommand, which on Windows relies on windowsExamplesCommandLine. These two builders
 * start no process and hold no platform conditionals, so their branches run on any system.
 */
#include "app/platform.h"

#include "common/version.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>

#ifdef Q_OS_WIN
#include <shobjidl.h>
#endif

namespace platform {

QString appUserModelId()
{
    return QStringLiteral("tormundi.brantovel.quillet.") + appinfo::version;
}

void setAppUserModelId()
{
#ifdef Q_OS_WIN
    const std::wstring id = appUserModelId().toStdWString();
    SetCurrentProcessExplicitAppUserModelID(id.c_str());
#endif
}

std::optional<QString> windowsExamplesCommandLine(const QString &appData)
{
    if (appData.isEmpty())
        return std::nullopt;
    QString path = appData + QLatin1Char('\\') + appinfo::appname + QStringLiteral("\\examples data");
    // An appData ending in a backslash doubles it at the join: "C:\D\" gives "C:\D\\", which this
    // brings back to "C:\D\".
    path.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
    return QStringLiteral("explorer /select,") + path;
}

std::optional<Command> examplesFolderCommand(const QString &systemName, const QString &appData,
                                             const QString &resourcePath)
{
    if (systemName == QStringLiteral("Darwin")) {
        if (resourcePath.isEmpty())
            return std::nullopt;
        return Command{QStringLiteral("open"), {QDir(resourcePath).filePath(QStringLiteral("examples data"))}};
    }
    if (systemName == QStringLiteral("Windows")) {
        // The line starts with the program's name, which Command holds apart: cutting the 9
        // characters of "explorer " leaves "/select," and the path as one argument.
        const auto line = windowsExamplesCommandLine(appData);
        if (!line)
            return std::nullopt;
        // Explorer parses its own command line; the folder stays unquoted after the comma.
        return Command{QStringLiteral("explorer"), {line->mid(QStringLiteral("explorer ").size())}};
    }
    return std::nullopt;
}

QString systemName()
{
#if defined(Q_OS_WIN)
    return QStringLiteral("Windows");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("Darwin");
#else
    return QStringLiteral("Linux");
#endif
}

void openExamplesFolder(const QString &resourcePath)
{
    // An unset variable reads as empty, which yields no command on Windows and is ignored on
    // macOS.
    const QString appData = QProcessEnvironment::systemEnvironment().value(QStringLiteral("APPDATA"));
    const auto command = examplesFolderCommand(systemName(), appData, resourcePath);
    if (!command)
        return;
#ifdef Q_OS_WIN
    // Explorer wants the line exactly as built: no quoting of the blank in the folder name.
    QProcess process;
    process.setProgram(command->program);
    process.setNativeArguments(command->arguments.join(QLatin1Char(' ')));
    process.startDetached();
#else
    // The list form passes the path as one argument, blank included.
    QProcess::startDetached(command->program, command->arguments);
#endif
}

} // namespace platform
