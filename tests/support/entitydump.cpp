/*
 * Turns drawing entities into one-line texts by comparing each one with a default-constructed
 * entity of the same class and writing just the fields that differ. dumpEntity finds the concrete
 * class by dynamic_cast and hands over to that class's dump function. That function feeds its
 * fields one by one to a FieldWriter, which starts from the entity's tag and grows the line.
 * dumpEntities repeats this over a list.
 */
#include "entitydump.h"

#include "base/numtext.h"

namespace {

// Overload resolution on the member's type picks how a field is compared and printed, so the dump
// functions need no type names. The order of the field() calls is the order in the text.
class FieldWriter
{
public:
    explicit FieldWriter(const QString &tag) : m_line(tag) {}

    void field(const char *name, double value, double fresh)
    {
        // Bitwise-equal reals only: -0.0 differs from 0.0 on paper texts.
        if (numtext::repr(value) != numtext::repr(fresh))
            add(name, numtext::repr(value));
    }
    void field(const char *name, int value, int fresh)
    {
        if (value != fresh)
            add(name, numtext::repr(value));
    }
    // Without this overload a bool would promote to int and print as a number instead of true or
    // false.
    void field(const char *name, bool value, bool fresh)
    {
        if (value != fresh)
            add(name, value ? QStringLiteral("true") : QStringLiteral("false"));
    }
    void field(const char *name, const QString &value, const QString &fresh)
    {
        if (value != fresh)
            add(name, QLatin1Char('"') + value + QLatin1Char('"'));
    }
    void field(const char *name, const PaperPoint &value, const PaperPoint &fresh)
    {
        if (value != fresh)
            add(name, point(value));
    }
    // Two points give name=[[1.0, 2.0], [3.0, 4.0]]; an empty list that differs from the default
    // gives name=[].
    void field(const char *name, const PaperPointList &value, const PaperPointList &fresh)
    {
        if (value == fresh)
            return;
        QStringList points;
        for (const PaperPoint &p : value)
            points.append(point(p));
        add(name, QLatin1Char('[') + points.join(QStringLiteral(", ")) + QLatin1Char(']'));
    }
    // A difference in either part prints both, kind first and then value.
    void field(const char *name, const CutFillAreaValue &value, const CutFillAreaValue &fresh)
    {
        if (!(numtext::repr(value.value) == numtext::repr(fresh.value) && value.kind == fresh.kind))
            add(name, QStringLiteral("[%1, %2]").arg(numtext::repr(value.kind), numtext::repr(value.value)));
    }
    // The reference lives only as long as the writer; the dump functions return QString by value,
    // so the text is copied out before their local writer goes.
    const QString &line() const { return m_line; }

private:
    static QString point(const PaperPoint &p)
    {
        QStringList values;
        for (double v : p)
            values.append(numtext::repr(v));
        return QLatin1Char('[') + values.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    // The space goes before each field, so an entity equal to its default yields the bare tag with
    // nothing trailing.
    void add(const char *name, const QString &value)
    {
        m_line += QLatin1Char(' ') + QLatin1String(name) + QLatin1Char('=') + value;
    }
    QString m_line;
};

// Relies on locals named w, e and fresh where it is used. The stringized member name becomes the
// label, so renaming a member changes the dumped text.
#define FIELD(name) w.field(#name, e->name, fresh.name)

QString dumpText(const TextDCEntity *e)
{
    // Serves as the baseline: changing a default in the entity's constructor changes which fields
    // appear here.
    const TextDCEntity fresh;
    FieldWriter w(e->entityname);
    FIELD(text); FIELD(startinsert); FIELD(color); FIELD(height); FIELD(rotationangle);
    FIELD(obliqueangle); FIELD(hozalignment); FIELD(vertalignment); FIELD(facename); FIELD(stretch);
    FIELD(layername); FIELD(description); FIELD(stopinsert); FIELD(acadtextstyle);
    FIELD(acadtextheight); FIELD(acadhvalign); FIELD(acadtextwidth); FIELD(weight);
    return w.line();
}

QString dumpLine(const LineDCEntity *e)
{
    const LineDCEntity fresh;
    FieldWriter w(e->entityname);
    FIELD(startinsert); FIELD(stopinsert); FIELD(linetype); FIELD(color); FIELD(lineweight);
    FIELD(layername); FIELD(description); FIELD(data); FIELD(acadltype);
    return w.line();
}

QString dumpPolyline(const PolylineDCEntity *e)
{
    const PolylineDCEntity fresh;
    FieldWriter w(e->entityname);
    FIELD(linetype); FIELD(color); FIELD(lineweight); FIELD(vertexes); FIELD(canfill);
    FIELD(layername); FIELD(description); FIELD(acadltype); FIELD(closed);
    return w.line();
}

QString dumpPolylinePath(const PolylinePathDCEntity *e)
{
    const PolylinePathDCEntity fresh;
    FieldWriter w(e->entityname);
    FIELD(vertexes); FIELD(linetype); FIELD(color); FIELD(lineweight);
    FIELD(layername); FIELD(description); FIELD(acadltype);
    return w.line();
}

QString dumpPolygonPath(const PolygonPathDCEntity *e)
{
    // Color is split here into forecolor and brushcolor, each compared and printed on its own.
    const PolygonPathDCEntity fresh;
    FieldWriter w(e->entityname);
    FIELD(vertexes); FIELD(canfill); FIELD(linetype); FIELD(forecolor); FIELD(brushcolor);
    FIELD(lineweight); FIELD(closed); FIELD(layername); FIELD(description); FIELD(area);
    FIELD(data); FIELD(acadltype);
    return w.line();
}

#undef FIELD

} // namespace

QString dumpEntity(const DCEntityPtr &entity)
{
    const DCEntity *e = entity.get();
    if (!e)
        return QStringLiteral("null");
    // The first cast that succeeds decides, so a class derived from another one tested here must
    // come before its base.
    if (const auto *text = dynamic_cast<const TextDCEntity *>(e))
        return dumpText(text);
    if (const auto *line = dynamic_cast<const LineDCEntity *>(e))
        return dumpLine(line);
    if (const auto *outline = dynamic_cast<const PolylineDCEntity *>(e))
        return dumpPolyline(outline);
    if (const auto *path = dynamic_cast<const PolylinePathDCEntity *>(e))
        return dumpPolylinePath(path);
    if (const auto *polygon = dynamic_cast<const PolygonPathDCEntity *>(e))
        return dumpPolygonPath(polygon);
    // A class without a branch above still gives its tag plus a marker, but none of its fields.
    return e->entityname + QStringLiteral(" <unknown entity class>");
}

QStringList dumpEntities(const DCEntityList &entities)
{
    QStringList lines;
    lines.reserve(entities.size());
    // Null entries give a line too, so line i belongs to entity i.
    for (const DCEntityPtr &entity : entities)
        lines.append(dumpEntity(entity));
    return lines;
}
