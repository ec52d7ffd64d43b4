#include "app/mainapp.h"
#include "app/startup.h"
#include "base/heappolicy.h"
#include "common/icons/images_rc.h"
#include "common/gui/screenratio.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QSplashScreen>
#include <QThread>

int main(int, char *argv[])
{
    // Before any work: large documents are built and dropped many times in a session.
    keepFreedHeap();
    startup::preparePluginPath();
    registerQuilletIcons();

    // Qt is given the program's name only: the program takes no arguments.
    int qtArgc = 1;
    char *qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    QElapsedTimer start;
    start.start();

    const double ratio = computeRatio();
    const QPixmap pixmap(startup::splashPicturePath(ratio));
    QSplashScreen splash(pixmap, Qt::WindowStaysOnTopHint);
    splash.setMask(pixmap.mask());
    splash.show();
    while (start.elapsed() < 1000) {
        QThread::msleep(1);
        QApplication::processEvents();
    }

    MainApp window;
    window.show();
    splash.finish(&window);
    return QApplication::exec();
}
