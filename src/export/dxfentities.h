#pragma once

#include <QList>
#include <QPointF>
#include <QString>
#include <optional>
#include <variant>

// The model-space entities the drawing writer knows, in drawing units (paper mm).
// Points are two-dimensional; every z is written as 0.

// What every entity carries: the layer and line type names as the caller spells them
// (table names compare without regard to case), and an explicit colour, absent for
// BYLAYER. An empty line type is not written (BYLAYER).
struct DxfEntityStyle
{
    QString layer = QStringLiteral("0");
    QString linetype;
    std::optional<int> color;
};

struct DxfLine
{
    DxfEntityStyle style;
    QPointF start;
    QPointF end;
};

// A lightweight polyline without widths or bulges. One without vertices is dropped
// when the drawing is written.
struct DxfLwPolyline
{
    DxfEntityStyle style;
    QList<QPointF> vertices;
    bool closed = false;
};

// DXF text justification: horizontal 0 left, 1 centre, 2 right; vertical 0 baseline,
// 1 bottom, 2 middle, 3 top.
struct DxfText
{
    DxfEntityStyle style;
    QString text;
    QPointF insert;
    QPointF align;
    double height = 1.0;
    double widthFactor = 1.0;
    double rotation = 0.0; // degrees, counter-clockwise
    QString textStyle = QStringLiteral("Standard");
    int halign = 0;
    int valign = 0;
};

// One line family of a hatch pattern, in the pattern's own units.
struct DxfPatternLine
{
    double angle = 0.0;
    QPointF base;
    QPointF offset;
    QList<double> dashes;
};

// A pattern-filled hatch with one external, closed polyline boundary path.
struct DxfHatch
{
    DxfEntityStyle style;
    QList<QPointF> boundary;
    QString patternName;
    double patternAngle = 0.0;
    double patternScale = 1.0;
    int hatchStyle = 1; // outer
    QList<DxfPatternLine> patternLines;
};

using DxfEntity = std::variant<DxfLine, DxfLwPolyline, DxfText, DxfHatch>;
