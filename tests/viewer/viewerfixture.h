/*
 * Builds a synthetic road project in memory and hands it to a section viewer dialog. The
 * constructor starts from default records, overrides some options, then makes a ground line and a
 * road template for each section and derives the crossings from both lists. feed() passes the
 * results on in a fixed order. The options and paper go over as pointers into this object's own
 * records.
 */
#pragma once

#include "common/geometry.h"
#include "model/recorddefaults.h"
#include "model/recordtable.h"
#include "viewer/sectionviewerdialog.h"

#include <QString>
#include <QStringList>
#include <cmath>
#include <memory>

// A small project as the main window hands it to the viewer: ground sections with a
// road template laid over them, so that every section has crossings and cut and fill
// areas; the options and paper records with the program's start values.
struct ViewerFixture
{
    RecordTable records;
    // Both references point into records, which is declared first. A copied fixture would still
    // refer to the records of the one it was copied from.
    RecordType &options = records.QuilletSectionOptionsRec;
    RecordType &paper = records.PaperSizeRec;
    CrossSectionList ground;
    CrossSectionList typical;
    GroundTypicalIntersectionList crossings;
    CrossSectionList intervals;

    // pointsPerSection must be at least 2, because the spacing divides by one less than it. The
    // default 19 gives 90 / 18 = 5, so offsets run from -45 to 45.
    explicit ViewerFixture(int count = 3, int layout = 0, int pointsPerSection = 19)
    {
        // The defaults go in first so that the values set below stand.
        fillDefaultSectionOptions(options);
        fillDefaultPaperSize(paper);
        options.setValue(QStringLiteral("UseOffsetElevFormat"), layout);
        options.setValue(QStringLiteral("CalcInt"), -1);
        options.setValue(QStringLiteral("CalcPlotAreaCut"), -1);
        options.setValue(QStringLiteral("CalcPlotAreaFill"), -1);
        options.setValue(QStringLiteral("StationText"), QStringLiteral("STA."));
        options.setValue(QStringLiteral("LeftSideText"), QStringLiteral("ซ้ายทาง"));
        options.setValue(QStringLiteral("RightSideText"), QStringLiteral("ขวาทาง"));
        options.setValue(QStringLiteral("NumSection"), count);
        for (int s = 0; s < count; ++s) {
            SectionPoints groundPoints;
            const double step = 90.0 / (pointsPerSection - 1);
            for (int p = 0; p < pointsPerSection; ++p) {
                const double offset = -45.0 + p * step;
                // A wave of 1.2 around elevation 100 with a slight cross slope. Adding s shifts
                // the phase, so sections differ, and the line weaves through the template's flat
                // part at 100.
                groundPoints.append({offset, 100.0 + 1.2 * std::sin(offset / 9.0 + s) + 0.015 * offset, 0.0});
            }
            const SectionPoints road{{-44.0, 99.0, 0.0}, {-32.0, 100.0, 0.0}, {32.0, 100.0, 0.0}, {44.0, 99.0, 0.0}};
            // Only the second section gets a name with Thai text after the number; the others read
            // 0+0, 0+200 and so on.
            const QString name = s == 1 ? QStringLiteral("0+%1 สะพาน").arg(100 * s) : QStringLiteral("0+%1").arg(100 * s);
            ground.append(std::make_shared<CrossSection>(s, name, PaperPosition{40.0, 30.0, 103.0}, groundPoints));
            typical.append(std::make_shared<CrossSection>(s, QStringLiteral("T%1").arg(s),
                                                          PaperPosition{40.0, 30.0, 103.0}, road));
        }
        crossings = createSectionCutFillArea(findIntersectionGroundTypical(options, ground, typical), ground, typical);
    }

    // The inputs in the order the main window sets them.
    void feed(SectionViewerDialog &dialog)
    {
        dialog.set_numgsections(int(ground.size()));
        dialog.set_numtsections(int(typical.size()));
        dialog.set_sectopts(&options);
        dialog.set_gsections(ground);
        dialog.set_tsections(typical);
        dialog.set_papersize(&paper);
        dialog.set_gtints(crossings);
        // -1 is the value that switches the option on, as in the constructor. The intervals are
        // computed here, so a test can change the options before calling feed().
        if (options.integer(QStringLiteral("UseIntervalText")) == -1) {
            intervals = createIntervalOffsetElevations(options, ground);
            dialog.set_gintervals(intervals);
        }
    }
};
