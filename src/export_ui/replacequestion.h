#pragma once

#include <QString>

class QWidget;

// Asks before an export writes over a file the user named by typing: "… already
// exists. Do you want to replace it?", No by default. True when the export may write:
// no such file, a folder (the writer refuses it with its own message), or Yes.
bool mayReplaceFile(QWidget *parent, const QString &title, const QString &path);
