/*
 * Turns typed text into a clean absolute path; "~" is expanded only alone or before a slash, so
 * "~a" stays a relative name.
 */
#include "ui/typedpath.h"

#include <QDir>

QString typedPath(const QString &typed)
{
    QString path = QDir::fromNativeSeparators(typed);
    if (path == QLatin1String("~") || path.startsWith(QLatin1String("~/")))
        path.replace(0, 1, QDir::homePath());
    return QDir::cleanPath(QDir::current().absoluteFilePath(path));
}
