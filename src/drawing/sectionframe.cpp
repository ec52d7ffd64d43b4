/*
 * Turns a section's options and paper position into scales, signs and an origin, then uses them to
 * map offsets and elevations in metres to paper millimetres. The constructor checks the scales
 * before it computes X and Y, because both divide by them. Afterwards the transforms only read the
 * frame, and a result that is not finite ends in a DrawingInputError instead of reaching an
 * entity.
 */
#include "drawing/sectionframe.h"

#include "model/crosssection.h"
#include "drawing/drawinginputerror.h"
#include "base/numtext.h"
#include "model/recordtype.h"

#include <cmath>

SectionFrame::SectionFrame(const RecordType &options, const CrossSection &section, bool drawdxf)
{
    hidx = positiveOption(options, QStringLiteral("HozScale")) / 100.0;
    vidx = positiveOption(options, QStringLiteral("VertScale")) / 100.0;
    hozGridSpace = positiveOption(options, QStringLiteral("HozGridSpace"));
    vertGridSpace = positiveOption(options, QStringLiteral("VertGridSpace"));
    // Any value but zero mirrors the drawing, whereas only exactly -1 selects the hydrographic
    // sign below.
    plotswap = options.real(QStringLiteral("SwapLeftAndRight")) != 0.0 ? -1 : 1;
    surveytype = options.real(QStringLiteral("SurveyType")) == -1.0 ? -1 : 1;
    numVertCLLeft = gridCount(options, QStringLiteral("NumVertCLLeft"));
    numVertCLRight = gridCount(options, QStringLiteral("NumVertCLRight"));
    numHozTopBottom = gridCount(options, QStringLiteral("NumHozTopBottom"));

    const PaperPosition &pos = section.paperPos();
    if (pos.size() < 3)
        throw DrawingInputError(QStringLiteral("Section \"%1\" has no paper position and top grid elevation")
                                    .arg(section.sectionName()));
    paperX = finite(pos[0], QStringLiteral("paper x"));
    paperY = finite(pos[1], QStringLiteral("paper y"));
    topgridelev = finite(pos[2], QStringLiteral("top grid elevation"));

    // With 4 intervals left, 6 right, a 5 m spacing and hidx 1, numdiff is 1 and the export's
    // centre line moves 50 mm left of 10 * paperX. Dividing by 2.0 keeps half intervals.
    numdiff = (numVertCLRight - numVertCLLeft) / 2.0;
    X = drawdxf ? 10 * paperX - numdiff * hozGridSpace / hidx * 10 : 10 * paperX;
    Y = 10 * paperY + 0.5 * numHozTopBottom / vidx * vertGridSpace * 10;
    // Finite inputs can still overflow in the lines above, for example when divided by a tiny
    // scale.
    finite(X, QStringLiteral("centre line x"));
    finite(Y, QStringLiteral("top grid line y"));
}

PaperPoint SectionFrame::toPaper(const QList<double> &point) const
{
    checkPoint(point, QStringLiteral("section point"));
    return toPaper(point[0], point[1]);
}

PaperPoint SectionFrame::toPaper(double offset, double elevation) const
{
    const double x = X + plotswap * 10 * offset / hidx;
    // With vidx 1 and topgridelev 10, elevation 8 lands 20 mm below Y; with surveytype -1 it lands
    // 20 mm above.
    const double y = Y + 10 * surveytype * (elevation - topgridelev) / vidx;
    return {finite(x, QStringLiteral("paper x of a point")), finite(y, QStringLiteral("paper y of a point"))};
}

double SectionFrame::offsetToX(double offset) const
{
    return finite(10.0 * plotswap * offset / hidx + X, QStringLiteral("paper x of a point"));
}

qint64 SectionFrame::gridCount(const RecordType &options, const QString &name)
{
    const qint64 value = options.integer(name);
    if (value > MaxGridCount || value < -MaxGridCount)
        throw DrawingInputError(QStringLiteral("%1 of %2 grid intervals is more than a sheet can hold")
                                    .arg(name, numtext::repr(std::int64_t(value))));
    return value;
}

double SectionFrame::positiveOption(const RecordType &options, const QString &name)
{
    const double value = options.real(name);
    // NaN is not <= 0, so only the finite test rejects it.
    if (!std::isfinite(value) || value <= 0.0)
        throw DrawingInputError(QStringLiteral("%1 must be a positive number, not %2")
                                    .arg(name, numtext::repr(value)));
    return value;
}

double SectionFrame::finite(double value, const QString &what)
{
    if (!std::isfinite(value))
        throw DrawingInputError(QStringLiteral("The %1 is not a finite number").arg(what));
    return value;
}

// Values past the second are ignored. Here finite is called only for a value already known to be
// bad, so it throws each time.
void SectionFrame::checkPoint(const QList<double> &point, const QString &what)
{
    if (point.size() < 2)
        throw DrawingInputError(QStringLiteral("A %1 has fewer than two values").arg(what));
    // The names are put together only for a message: this runs for every point drawn.
    if (!std::isfinite(point[0]))
        finite(point[0], what + QStringLiteral(" offset"));
    if (!std::isfinite(point[1]))
        finite(point[1], what + QStringLiteral(" elevation"));
}
