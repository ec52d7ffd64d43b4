#pragma once

#include <QString>

class QApplication;
class QWidget;

// Steps of the program's start before and around the main window.
namespace startup {

// The Qt plug-in folder, absolute, ending in a separator; put into
// QT_QPA_PLATFORM_PLUGIN_PATH and printed as "plugin_path = <folder>".
QString preparePluginPath();

// The splash picture for a screen ratio: 400 x 151 up to 1.0, 600 x 226 up to 2.0,
// 823 x 310 above.
QString splashPicturePath(double ratio);

} // namespace startup
