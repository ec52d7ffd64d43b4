#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The few calls that only make sense on one operating system, kept apart so that the
// rest of the program builds and runs everywhere.
namespace platform {

// The id under which Windows groups the program's windows on the task bar.
QString appUserModelId();
// Sets it for this process on Windows; does nothing elsewhere.
void setAppUserModelId();

// A program to start and its arguments, passed without a shell.
struct Command {
    QString program;
    QStringList arguments;
};

// The Windows command line that shows the examples folder selected in Explorer:
// "explorer /select," + APPDATA + "\Quillet\examples data", each double backslash
// collapsed once from the left. Nothing when APPDATA is not set (empty).
std::optional<QString> windowsExamplesCommandLine(const QString &appData);

// What shows the examples folder on the named system ("Windows", "Darwin", other):
// Explorer on Windows, `open` on macOS, nothing elsewhere or without APPDATA.
std::optional<Command> examplesFolderCommand(const QString &systemName, const QString &appData,
                                             const QString &resourcePath);

// The system's name as the program tells systems apart: "Windows", "Darwin" or "Linux".
QString systemName();

// Starts the file manager on the examples folder, detached; does nothing where the
// system has no such command. Nothing is reported either way.
void openExamplesFolder(const QString &resourcePath = {});

} // namespace platform
