/*
 * Supplies the look that windows share: a font chosen at compile time by platform, a centring
 * routine and a style sheet text. The functions keep no state and do not depend on each other.
 */
#include "ui/programlook.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

QFont programFont()
{
#ifdef Q_OS_MACOS
    return QFont(QStringLiteral("Arial"), 12);
#else
    return QFont(QStringLiteral("Tahoma"), 8);
#endif
}

void centerOnPrimaryScreen(QWidget *window)
{
    // Without a window or a primary screen the call does nothing.
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!window || !screen)
        return;
    // frameGeometry() counts the title bar and borders, and move() places that same outer corner.
    // A 400 x 300 frame on an available area of 1920 x 1040 at (0, 0) goes to (760, 370).
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

QString tableHeaderStyleSheet()
{
    // With x1 equal to x2 and y running from 0 to 1, the gradient runs from top to bottom.
    return QStringLiteral(
        "QHeaderView::section:horizontal{\n"
        "                                background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,stop: 0 #4287ff, \n"
        "                                stop: 1 #356ccc);color: #fff;padding-left: 3px;padding-top: 3px; \n"
        "                                padding-right: 3px;padding-bottom: 3px; border: 1px groove #bbbbbb;}\n"
        "                            QTableCornerButton::section{\n"
        "                                background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,stop: 0 #4287ff, \n"
        "                                stop: 1 #356ccc);color: #fff;padding-left: 3px;padding-top: 3px; \n"
        "                                padding-right: 3px; padding-bottom: 3px; border: 0px solid #6c6c6c;}                                          \n"
        "                    ");
}
