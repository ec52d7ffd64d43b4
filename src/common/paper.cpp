/*
 * Looks up paper sizes by name or index and converts points between paper, picture and real-world
 * section coordinates. The lookups search one static table. The two conversions between paper and
 * picture derive the same fitted map from the sizes, so they undo each other up to rounding; the
 * real-world conversion goes by the scales in the record instead.
 */
#include "common/paper.h"

#include "base/errors.h"
#include "model/recordtype.h"

#include <array>

namespace {

struct PaperEntry
{
    int index;
    const char *name;
    std::optional<QSizeF> size;
};

// Each fixed size is the ISO 216 sheet in landscape less 24 mm each way.
const std::array<PaperEntry, 5> &paperTable()
{
    static const std::array<PaperEntry, 5> table{{
        {1, "A0", QSizeF(1165.0, 817.0)},
        {2, "A1", QSizeF(817.0, 570.0)},
        {3, "A2", QSizeF(570.0, 396.0)},
        {4, "A3", QSizeF(396.0, 273.0)},
        {5, "Custom", std::nullopt},
    }};
    return table;
}

// The comparison is exact: "A3" is found, "a3" is not.
const PaperEntry *findByName(const QString &name)
{
    for (const PaperEntry &e : paperTable())
        if (name == QLatin1String(e.name))
            return &e;
    return nullptr;
}

const PaperEntry *findByIndex(int index)
{
    for (const PaperEntry &e : paperTable())
        if (e.index == index)
            return &e;
    return nullptr;
}

// Throws where a zero denominator would otherwise put infinity or NaN into the coordinates.
double divide(double numerator, double denominator)
{
    if (denominator == 0.0)
        throw InvalidValueError(QStringLiteral("float division by zero"));
    return numerator / denominator;
}

// The common scale and the two translation terms of the paper-to-picture map.
struct PictureMap
{
    double sc;
    double xTerm;
    double yTerm;
};

// Fits the paper plus its margins into the picture and centres it along the side with room to
// spare. For a picture of 1000 x 500, margins of 10 and paper of 380 x 230, sx is 2.5 and sy is 2,
// so sc is 2, xTerm is 500 - 380 = 120 and yTerm, the paper's bottom edge, is 20 + 460 = 480.
PictureMap pictureMap(const QSizeF &pic, const QSizeF &margin, const QSizeF &paper)
{
    const double sx = divide(pic.width(), 2.0 * margin.width() + paper.width());
    const double sy = divide(pic.height(), 2.0 * margin.height() + paper.height());
    const double sc = sx < sy ? sx : sy;
    if (sx > sy)
        return {sc, pic.width() / 2.0 - (paper.width() / 2.0) * sc,
                margin.height() * sc + paper.height() * sc};
    return {sc, margin.width() * sc,
            pic.height() / 2.0 - (paper.height() / 2.0) * sc + paper.height() * sc};
}

} // namespace

// An unknown name and "Custom" both give nullopt; mapNameToPaperSizeIndex tells them apart, with 5
// for "Custom".
std::optional<QSizeF> mapNameToPaperSize(const QString &papername)
{
    const PaperEntry *e = findByName(papername);
    return e ? e->size : std::nullopt;
}

std::optional<QString> mapPaperSizeIndexToName(int paperindex)
{
    const PaperEntry *e = findByIndex(paperindex);
    if (!e)
        return std::nullopt;
    return QString::fromLatin1(e->name);
}

std::optional<int> mapNameToPaperSizeIndex(const QString &paname)
{
    const PaperEntry *e = findByName(paname);
    if (!e)
        return std::nullopt;
    return e->index;
}

std::optional<QSizeF> mapPaperSizeIndexToPaperWidthHeight(int paperindex)
{
    const PaperEntry *e = findByIndex(paperindex);
    return e ? e->size : std::nullopt;
}

QPointF transformCoorsPaperToPicture(const QSizeF &pic_size, const QSizeF &paper_margin,
                                     const QSizeF &paper_size, const QPointF &paper_xy)
{
    const PictureMap m = pictureMap(pic_size, paper_margin, paper_size);
    // Paper y runs upwards and picture y downwards, hence the negated y.
    return QPointF(m.sc * paper_xy.x() + m.xTerm, m.sc * (-paper_xy.y()) + m.yTerm);
}

// A picture of zero width or height makes the scale 0; there is no way back from that, so this
// throws InvalidValueError.
QPointF transformCoorsPictureToPaper(const QSizeF &pic_size, const QSizeF &paper_margin,
                                     const QSizeF &paper_size, const QPointF &pic_xy)
{
    const PictureMap m = pictureMap(pic_size, paper_margin, paper_size);
    return QPointF(divide(pic_xy.x() - m.xTerm, m.sc), divide(m.yTerm - pic_xy.y(), m.sc));
}

// With both scales 100, NumHozTopBottom 10 and VertGridSpace 2, the paper point (50, 50) gives
// offset 5 and elevation 5 - 0.5 * 2 = 4. A nonzero SwapLeftAndRight negates the offset, a
// SurveyType of -1 the elevation.
QPointF transformCoorsPaperToRealWorld(const RecordType &dxfinfo, const QSizeF &,
                                       const QSizeF &, const QSizeF &, const QPointF &pa_xy)
{
    const double hidx = dxfinfo.real(QStringLiteral("HozScale")) / 100.0;
    const double vidx = dxfinfo.real(QStringLiteral("VertScale")) / 100.0;
    const double plotswap = dxfinfo.real(QStringLiteral("SwapLeftAndRight")) != 0.0 ? -1.0 : 1.0;
    const double surveytype = dxfinfo.real(QStringLiteral("SurveyType")) == -1.0 ? -1.0 : 1.0;
    const double numHozTopBottom = dxfinfo.real(QStringLiteral("NumHozTopBottom"));
    const double vertGridSpace = dxfinfo.real(QStringLiteral("VertGridSpace"));
    const double offset = (pa_xy.x() * hidx) / (plotswap * 10.0);
    const double elevation =
        ((vidx * pa_xy.y()) / 10.0 - ((0.5 * numHozTopBottom) / 10.0) * (vertGridSpace * vidx))
        / surveytype;
    return QPointF(offset, elevation);
}
