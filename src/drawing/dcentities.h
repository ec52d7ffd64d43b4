#pragma once

#include <QList>
#include <QString>
#include <memory>

// The drawing entities: plain records in paper millimetres (x right, y up) that the
// section drawing fills and the viewer and the DXF export read. Each carries a screen
// style (Qt codes held as plain numbers) beside a DXF style (layer, line type, text
// style). Fields are public and store what they are given; the defaults are those
// a new entity must show.

// A paper point [x, y]; an empty list is a point not set.
using PaperPoint = QList<double>;
using PaperPointList = QList<PaperPoint>;

// Consumers dispatch on entityname, never on the class alone: an entity whose tag
// they do not know is skipped (a PolylineDCEntity left at "Polyline" is drawn by none).
class DCEntity
{
public:
    virtual ~DCEntity();
    QString entityname;

protected:
    explicit DCEntity(const QString &name) : entityname(name) {}
    DCEntity(const DCEntity &) = default;
    DCEntity &operator=(const DCEntity &) = default;
};

// An entry may be null: the typical line's place of a section without a typical one.
using DCEntityPtr = std::shared_ptr<DCEntity>;
using DCEntityList = QList<DCEntityPtr>;

class TextDCEntity : public DCEntity
{
public:
    static inline const QString drawnName = QStringLiteral("Text");
    TextDCEntity() : DCEntity(drawnName) {}

    QString text;
    PaperPoint startinsert;
    int color = 0;             // Qt::GlobalColor
    double height = 2;         // screen height, nominal mm
    double rotationangle = 0.0; // degrees, clockwise on screen
    double obliqueangle = 0.0;
    int hozalignment = 1;      // Qt::AlignLeft / AlignHCenter / AlignRight
    int vertalignment = 1;     // Qt::AlignTop / AlignVCenter / AlignBottom
    QString facename = QStringLiteral("ARIAL");
    int stretch = 100;         // QFont::Stretch
    QString layername;
    QString description;
    PaperPoint stopinsert;
    QString acadtextstyle = QStringLiteral("STANDARD");
    double acadtextheight = 0.2;
    QString acadhvalign = QStringLiteral("MIDDLE_RIGHT");
    double acadtextwidth = 1.0;
    int weight = 25;           // Qt 5 weight numbers (25, 50, 63), mapped by the viewer
};

class LineDCEntity : public DCEntity
{
public:
    static inline const QString drawnName = QStringLiteral("Line");
    LineDCEntity() : DCEntity(drawnName) {}

    PaperPoint startinsert;
    PaperPoint stopinsert;
    int linetype = 0;          // Qt::PenStyle
    int color = 0;             // Qt::GlobalColor
    double lineweight = 0.25;  // screen pen width, cosmetic
    QString layername;
    QString description;
    QString data;              // tooltip
    QString acadltype = QStringLiteral("CONTINUOUS");
};

// A closed outline (the section's border). The drawing tags it "Polygon".
class PolylineDCEntity : public DCEntity
{
public:
    static inline const QString drawnName = QStringLiteral("Polygon");
    PolylineDCEntity() : DCEntity(QStringLiteral("Polyline")) {}

    int linetype = 0;
    int color = 0;
    double lineweight = 0.25;
    PaperPointList vertexes;
    bool canfill = true;
    QString layername;
    QString description;
    QString acadltype = QStringLiteral("CONTINUOUS");
    bool closed = false;
};

// An open polyline: the ground or the typical line.
class PolylinePathDCEntity : public DCEntity
{
public:
    static inline const QString drawnName = QStringLiteral("PolylinePath");
    PolylinePathDCEntity() : DCEntity(drawnName) {}

    PaperPointList vertexes;
    int linetype = 0;
    int color = 0;
    double lineweight = 0.25;
    QString layername;
    QString description;
    QString acadltype = QStringLiteral("CONTINUOUS");
};

// Survey factor (1 land, -1 hydrographic) and signed area in square metres: a cut
// when their product is positive, a fill when it is negative.
struct CutFillAreaValue
{
    int kind = 1;
    double value = 0.0;
    bool operator==(const CutFillAreaValue &other) const = default;
};

// One filled cut or fill polygon; its ring repeats the first vertex at the end.
class PolygonPathDCEntity : public DCEntity
{
public:
    static inline const QString drawnName = QStringLiteral("PolygonPath");
    PolygonPathDCEntity() : DCEntity(drawnName) {}

    PaperPointList vertexes;
    bool canfill = true;
    int linetype = 0;
    int forecolor = 0;
    int brushcolor = 0;
    double lineweight = 0.25;
    bool closed = true;
    QString layername;
    QString description;
    CutFillAreaValue area;
    QString data;              // tooltip
    QString acadltype = QStringLiteral("CONTINUOUS");
};

// The entity of a list entry as a consumer draws it: non-null, of class T and tagged
// with T's drawn name; otherwise null, and the consumer skips the entry.
template <typename T>
const T *drawnEntity(const DCEntityPtr &entry)
{
    const auto *entity = dynamic_cast<const T *>(entry.get());
    return entity && entity->entityname == T::drawnName ? entity : nullptr;
}
