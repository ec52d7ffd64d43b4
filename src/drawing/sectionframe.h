#pragma once

#include "drawing/dcentities.h"

#include <QtGlobal>

class CrossSection;
class RecordType;

// The frame in which one section is laid out on the paper: scales, signs, the
// centre-line x and the top-grid-line y, and the transform from (offset, elevation)
// in metres to paper millimetres. Every drawing step builds it afresh from the
// options, the section and the mode; the arithmetic keeps the documented order of
// operations so that positions match to the last bit.
class SectionFrame
{
public:
    // Throws DrawingInputError for a scale or grid spacing that is not a positive
    // finite number, and for a paper position without three finite values.
    SectionFrame(const RecordType &options, const CrossSection &section, bool drawdxf);

    double hidx = 0.0;            // metres of offset per paper centimetre
    double vidx = 0.0;            // metres of elevation per paper centimetre
    int plotswap = 1;             // -1 mirrors left and right
    int surveytype = 1;           // -1 for a hydrographic survey
    double numdiff = 0.0;
    double X = 0.0;               // paper x of the centre line
    double Y = 0.0;               // paper y of the top grid line
    double topgridelev = 0.0;
    double paperX = 0.0;          // paperPos[0], cm
    double paperY = 0.0;          // paperPos[1], cm

    double hozGridSpace = 0.0;
    double vertGridSpace = 0.0;
    qint64 numVertCLLeft = 0;
    qint64 numVertCLRight = 0;
    qint64 numHozTopBottom = 0;

    // The point transform. Throws DrawingInputError for a point without two finite
    // values or a result that is not finite.
    PaperPoint toPaper(const QList<double> &point) const;
    PaperPoint toPaper(double offset, double elevation) const;
    // The x of the point transform alone, as the point texts compute it.
    double offsetToX(double offset) const;

    // A grid count from the options. A file can carry any number; beyond this bound the
    // builder would loop and allocate without end, so it throws DrawingInputError.
    static constexpr qint64 MaxGridCount = 10000;
    static qint64 gridCount(const RecordType &options, const QString &name);
    // Reads a positive finite number from the options; throws DrawingInputError.
    static double positiveOption(const RecordType &options, const QString &name);
    // Throws DrawingInputError unless value is finite; returns it.
    static double finite(double value, const QString &what);
    // Throws DrawingInputError unless point holds at least two finite values.
    static void checkPoint(const QList<double> &point, const QString &what);
};
