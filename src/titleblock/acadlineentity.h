#pragma once

#include <QPointF>
#include <QString>
#include <optional>

// One straight line of the sheet in paper millimetres: a title-block border line
// or a section frame line of the page layout.
struct ACadLineEntity
{
    QString entityname = QStringLiteral("Line");
    QString layername;
    QString linetypename;
    std::optional<QPointF> startinsert;
    std::optional<QPointF> endinsert;
    int entityfollowflags = 0;
    double entityelevation = 0.0;
    double entitythickness = 0.25;
    int entitycolor = 0; // AutoCAD Color Index
};
