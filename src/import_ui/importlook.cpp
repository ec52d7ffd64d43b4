/*
 * Picks fonts by platform at compile time; the window font names its own family, while the pane
 * font keeps that of the application's default font.
 */
#include "import_ui/importlook.h"

namespace importlook {

QFont windowFont()
{
    QFont font;
#ifdef Q_OS_LINUX
    font.setFamily(QStringLiteral("Noto Serif"));
    font.setPointSize(9);
#else
    font.setFamily(QStringLiteral("Tahoma"));
    font.setPointSize(8);
#endif
    return font;
}

QFont paneFont()
{
    QFont font;
    font.setWeight(QFont::Normal);
#if defined(Q_OS_MACOS)
    font.setPointSize(11);
#elif defined(Q_OS_WIN)
    font.setPointSize(9);
#endif
    return font;
}

} // namespace importlook
