#pragma once

#include "export/dxfentities.h"
#include "export/dxfentitylist.h"

#include <QList>
#include <QString>
#include <optional>

// A line type: the total pattern length and its elements (above zero a dash, below
// zero a gap, zero a dot).
struct DxfLineType
{
    QString name;
    QString description;
    double patternLength = 0.0;
    QList<double> elements;
};

// A layer: ACI colour 1 to 255, line type name, lineweight in 1/100 mm (absent: the
// default, -3).
struct DxfLayer
{
    QString name;
    int color = 7;
    QString linetype = QStringLiteral("Continuous");
    std::optional<int> lineweight;
};

// A text style: font file, default width factor, fixed height (0: each text its own).
struct DxfTextStyle
{
    QString name;
    QString font = QStringLiteral("txt");
    double widthFactor = 1.0;
    double fixedHeight = 0.0;
};

// An R2000 drawing in memory, apart from how it is written (DxfSerializer). A new
// drawing holds the standard entries every R2000 reader expects: the line types
// ByBlock, ByLayer and Continuous, the layer "0" and the text style "Standard".
//
// Everything that enters is checked, so a drawing that exists can be written: a
// number that is not finite, a colour or lineweight out of range, an empty name or a
// name already in its table (compared without regard to case) throws
// InvalidValueError and leaves the drawing unchanged. Control characters in any text
// (line breaks included) become blanks, so no value can break the group structure.
class DxfDocument
{
public:
    DxfDocument();

    // The code page of the texts; only "cp874" (ANSI_874) is written.
    const QString &codepage() const { return m_codepage; }
    void setCodepage(const QString &name);
    // The $DWGCODEPAGE value of the code page.
    QString dwgCodepage() const;

    void addLineType(const DxfLineType &lineType);
    void addLayer(const DxfLayer &layer);
    void addTextStyle(const DxfTextStyle &style);

    // Table entries by name without regard to case; null when absent.
    const DxfLineType *findLineType(const QString &name) const;
    const DxfLayer *findLayer(const QString &name) const;
    const DxfTextStyle *findTextStyle(const QString &name) const;

    const QList<DxfLineType> &lineTypes() const { return m_lineTypes; }
    const QList<DxfLayer> &layers() const { return m_layers; }
    const QList<DxfTextStyle> &textStyles() const { return m_textStyles; }

    // Appends to model space.
    void add(DxfLine line);
    void add(DxfLwPolyline polyline);
    void add(DxfText text);
    void add(DxfHatch hatch);

    const DxfEntityList &modelspace() const { return m_modelspace; }

    // The text with every control character replaced by a blank.
    static QString cleanText(const QString &text);
    // cleanText in place; a text without control characters is left untouched (and
    // stays shared with its source).
    static void cleanInPlace(QString &text);

private:
    void cleanStyle(DxfEntityStyle &style);

    QString m_codepage = QStringLiteral("cp874");
    QList<DxfLineType> m_lineTypes;
    QList<DxfLayer> m_layers;
    QList<DxfTextStyle> m_textStyles;
    DxfEntityList m_modelspace;
};
