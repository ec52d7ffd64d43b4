#pragma once

#include "drawing/createlinetexts.h"
#include "entitydump.h"
#include "model/recorddefaults.h"
#include "model/recordtable.h"
#include "sectionfixture.h"

#include <QStringList>
#include <initializer_list>
#include <memory>
#include <utility>

// A drawing set-up of its own per test: a record table (options and paper filled with
// the program's start values and a few test values) and a builder to feed.
//
// Test frame: HozScale 1000 (10 m per cm), VertScale 100 (1 m per cm), grid columns
// of 10 m = 10 mm, rows of 1 m = 10 mm, 2 columns left and 3 right, 4 rows.
struct DrawingFixture
{
    RecordTable records;
    RecordType &options = records.QuilletSectionOptionsRec;
    RecordType &paper = records.PaperSizeRec;

    DrawingFixture()
    {
        fillDefaultSectionOptions(options);
        fillDefaultPaperSize(paper);
        set({{"HozScale", 1000.0}, {"VertScale", 100.0}, {"HozGridSpace", 10.0}, {"VertGridSpace", 1.0},
             {"NumVertCLLeft", 2}, {"NumVertCLRight", 3}, {"NumHozTopBottom", 4},
             {"NumDecimalElev", 3}, {"NumDecimalDist", 2},
             {"PrefixText", QStringLiteral("DATUM")}, {"PostfixText", QStringLiteral("MSL")}});
    }

    void set(std::initializer_list<std::pair<const char *, QVariant>> values)
    {
        for (const auto &[name, value] : values)
            options.setValue(QLatin1String(name), value);
    }

    static constexpr auto section = testsections::section;

    static GroundTypicalIntersectionPtr crossings(const OffsetElevationList &points,
                                                  const QList<OffsetElevationList> &polygons = {},
                                                  const QList<double> &areas = {})
    {
        auto result = std::make_shared<GroundTypicalIntersection>();
        result->set_pointints(points);
        result->polygonareas().set_polygons(polygons);
        result->polygonareas().set_areas(areas);
        return result;
    }

    // A builder with the fixture's records and the given ground sections, all drawn.
    std::unique_ptr<CreateLinesTexts> builder(const CrossSectionList &ground, bool drawdxf = false, int secno = 0)
    {
        auto b = std::make_unique<CreateLinesTexts>();
        b->set_dxfinfo(options);
        b->set_papersize(paper);
        b->set_groundsections(ground);
        b->set_numgsections(int(ground.size()));
        b->set_sectionno(secno);
        b->set_drawdxf(drawdxf);
        return b;
    }

    static QStringList draw(CreateLinesTexts &b)
    {
        const auto list = b.createDCLinesTexts();
        return list ? dumpEntities(*list) : QStringList{QStringLiteral("<no list>")};
    }

    // The dump lines that contain every one of the given fragments.
    static QStringList pick(const QStringList &lines, std::initializer_list<const char *> fragments)
    {
        QStringList out;
        for (const QString &line : lines) {
            bool all = true;
            for (const char *fragment : fragments)
                all = all && line.contains(QLatin1String(fragment));
            if (all)
                out.append(line);
        }
        return out;
    }
};

// Compares two dumps line by line so a failure names the first differing entity.
#define COMPARE_DUMP(actual, expected)                                                                      \
    do {                                                                                                    \
        const QStringList a_ = (actual);                                                                    \
        const QStringList e_ = (expected);                                                                  \
        for (qsizetype i_ = 0; i_ < qMin(a_.size(), e_.size()); ++i_)                                       \
            QCOMPARE(a_[i_], e_[i_]);                                                                       \
        QCOMPARE(a_.size(), e_.size());                                                                     \
    } while (false)
