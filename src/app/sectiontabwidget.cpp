/*
 * Chooses a style sheet for the tabs by screen ratio and applies it once, in the constructor,
 * through a static function that needs no widget.
 */
#include "app/sectiontabwidget.h"

#include "common/gui/screenratio.h"
#include "ui/ratioicons.h"

namespace {

QString tabStyle(int barLeft, int padding, int height, int width)
{
    return QStringLiteral("QTabWidget::tab-bar { left: %1px; }\n"
                          "QTabBar::tab { padding: %2px; height: %3px; width: %4px; }\n"
                          "QTabBar::tab:selected { font: bold; color: green}\n"
                          "QTabBar {font-size: 9pt; font-family: Tahoma;}")
        .arg(barLeft)
        .arg(padding)
        .arg(height)
        .arg(width);
}

} // namespace

SectionTabWidget::SectionTabWidget()
{
    const QString sheet = styleSheetForRatio(computeRatio());
    if (!sheet.isEmpty())
        setStyleSheet(sheet);
}

QString SectionTabWidget::styleSheetForRatio(double ratio)
{
    // A ratio without a step turns into -1 and takes the default branch; its empty sheet makes the
    // constructor leave the style alone.
    switch (ratioStep(ratio).value_or(-1)) {
    case 0: return tabStyle(5, 10, 20, 140);
    case 1: return tabStyle(10, 10, 20, 220);
    case 2: return tabStyle(10, 15, 30, 360);
    default: return {};
    }
}
