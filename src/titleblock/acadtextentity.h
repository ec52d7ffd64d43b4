#pragma once

#include <QList>
#include <QPointF>
#include <QString>
#include <optional>

// One text of a compiled title block, as the DXF export writes it.
struct ACadTextEntity
{
    QString entityname = QStringLiteral("Text");
    int entitytype = 0;
    QString primarytext;
    int handle = 1;
    QString linetypename;
    QString textstylename;
    QString layername;
    std::optional<QPointF> startinsert; // anchor of the justification, paper mm
    std::optional<QPointF> alignmentpt;
    QList<double> ycornerpt;
    double entityelevation = 0.0;
    double entitythickness = 0.25;
    double entityheight = 1.0;
    double xscalefactor = 1.0;
    double rotationangle = 0.0;
    double obliqueangle = 0.0;
    int entitycolor = 0;                // AutoCAD Color Index
    double paperspaceflag = 1.0;
    double textgenglag = 1.0;
    int texthozjust = 1;                // acHorizontalAlignmentLeft/Center/Right
    int textvertjust = 1;               // acVerticalAlignmentBottom/Middle/Top
};
