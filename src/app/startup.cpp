/*
 * Sets and reports the Qt plug-in folder and picks the splash picture by screen ratio.
 */
#include "app/startup.h"

#include "base/printline.h"
#include "ui/ratioicons.h"

#include <QDir>
#include <QLibraryInfo>

namespace startup {

QString preparePluginPath()
{
    const QString folder = QDir(QLibraryInfo::path(QLibraryInfo::PluginsPath)).absolutePath() + QLatin1Char('/');
    // Qt reads this variable while the application object is built, so a later call would have no
    // effect.
    qputenv("QT_QPA_PLATFORM_PLUGIN_PATH", folder.toLocal8Bit());
    printLine(QStringLiteral("plugin_path = ") + QLatin1Char(' ') + folder);
    return folder;
}

QString splashPicturePath(double ratio)
{
    switch (ratioStep(ratio).value_or(2)) {
    case 0: return QStringLiteral(":splash-400x151.png");
    case 1: return QStringLiteral(":splash-600x226.png");
    default: return QStringLiteral(":splash-823x310.png");
    }
}

} // namespace startup
