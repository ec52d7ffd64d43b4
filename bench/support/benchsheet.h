/*
 * Builds, in memory and from formulas alone, the data a benchmark of a whole sheet works on:
 * option records, title captions, two section lists and their crossings. All of it happens in the
 * constructor of Sheet, and the order counts there: the options are set and both lists filled
 * before the crossings are searched, since that search reads them. With no random numbers, each
 * run measures the same shapes.
 */
#pragma once

#include "common/geometry.h"
#include "model/crosssection.h"
#include "model/groundtypicalintersection.h"
#include "model/recorddefaults.h"
#include "model/recordtable.h"
#include "titleblock/titleblockfields.h"

#include <cmath>

namespace benchsheet {

constexpr int SectionCount = 200;
constexpr int PointsPerSection = 100;

// A full sheet: 200 ground sections of 100 points, each with a channel cut into it.
// A larger count repeats the 200 shapes, each section its own object as a loaded
// project holds them, with the crossings and cut/fill results worked out for all.
struct Sheet
{
    RecordTable records;
    TitleCaptionMap captions;
    CrossSectionList ground;
    CrossSectionList typical;
    GroundTypicalIntersectionList gtints;

    explicit Sheet(int count = SectionCount)
    {
        RecordType &options = records.QuilletSectionOptionsRec;
        fillDefaultSectionOptions(options);
        fillDefaultPaperSize(records.PaperSizeRec);
        fillDefaultProjectInformation(records.QuilletInformationRec);
        for (const TitleBlockCaption &caption : titleBlockCaptions())
            captions.insert(caption.key, {caption.english, caption.locale});
        options.setValue(QStringLiteral("HozScale"), 1000.0);
        options.setValue(QStringLiteral("VertScale"), 100.0);
        options.setValue(QStringLiteral("HozGridSpace"), 10.0);
        options.setValue(QStringLiteral("VertGridSpace"), 1.0);
        ground.reserve(count);
        typical.reserve(count);
        for (int n = 0; n < count; ++n) {
            // The shape and position follow s, the number and name follow n: section 250 of a
            // larger sheet looks like section 50 but keeps its own number.
            const int s = n % SectionCount;
            SectionPoints points;
            for (int p = 0; p < PointsPerSection; ++p) {
                const double offset = -49.5 + p;
                points.append({offset, 10.0 + 0.5 * std::sin(0.3 * p + s) + 0.002 * offset * offset, 0.0});
            }
            // Positions cycle through 6 by 5 places, so s = 7 lies at (22, 19) and s = 37 at the
            // same spot.
            const PaperPosition pos{10.0 + 12.0 * (s % 6), 10.0 + 9.0 * ((s / 6) % 5), 18.0};
            ground.append(std::make_shared<CrossSection>(n, QStringLiteral("กม. %1").arg(n), pos, points));
            // Within 12 of the centre the ground stays between 9.5 and about 10.8, so sides rising
            // from 8 to 13 must cross it in each section.
            typical.append(std::make_shared<CrossSection>(
                n, QStringLiteral("T"), PaperPosition{0.0, 0.0, 0.0},
                SectionPoints{{-12.0, 13.0, 0.0}, {-6.0, 8.0, 0.0}, {6.0, 8.0, 0.0}, {12.0, 13.0, 0.0}}));
        }
        gtints = createSectionCutFillArea(findIntersectionGroundTypical(options, ground, typical), ground, typical);
    }
};

} // namespace benchsheet
