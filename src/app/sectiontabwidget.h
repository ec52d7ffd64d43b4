#pragma once

#include <QString>
#include <QTabWidget>

// The tab widget of the two section sheets; it keeps no data, only picks its look
// by the screen ratio.
class SectionTabWidget : public QTabWidget {
    Q_OBJECT
public:
    SectionTabWidget();

    // The style sheet for a screen ratio; empty above the last ratio step.
    static QString styleSheetForRatio(double ratio);
};
