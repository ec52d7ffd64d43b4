#pragma once

#include <QByteArray>
#include <QString>

// Reads a file in one piece. Throws FileError naming the path and the reason
// (permissionDenied when access was refused); a folder is refused too.
QByteArray readWholeFile(const QString &path);

// Writes bytes to a file whole or not at all (a save file renamed into place), so a
// failure leaves an existing file byte for byte as it was. Throws FileError whose
// message is the operating system's description of the failure ("Permission denied",
// "No such file or directory"), with permissionDenied() set when access was refused.
void writeWholeFile(const QString &path, const QByteArray &bytes);
