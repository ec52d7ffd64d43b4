#pragma once

#include <QString>

// A file name the user typed into a name box, as a full path: "~" is the home folder,
// and a relative name is taken in the current folder, where the file dialogs start.
QString typedPath(const QString &typed);
