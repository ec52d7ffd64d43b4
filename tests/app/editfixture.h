#pragma once

#include "appfixture.h"

// What the tests of a value typed and not yet entered share: the cell they type into,
// the explanation of a number the cell will not take, and a sheet that asks nothing
// before it is drawn.
namespace editfixture {

using namespace appfixture;

// Section 2's first elevation in the ground sheet.
constexpr int ElevationRow = 6 * 1 + 4;

const QString OutOfLimits = QStringLiteral(
    "\"123456789.5\" is outside the limits of this cell. It takes a number from -100000 to 100000 with at most "
    "3 decimals; Escape keeps the old value.");
// The same once a click elsewhere has closed the editor.
const QString OutOfLimitsKept = QStringLiteral(
    "\"123456789.5\" is outside the limits of this cell. It takes a number from -100000 to 100000 with at most "
    "3 decimals; the cell kept its old value.");

// Section 2's first elevation as the file holds it; -1 when it holds no such point.
inline double savedElevation(const QString &path)
{
    RecordTable records;
    const readWriteXMLFile::LoadResult read = readBack(path, records);
    return read.sections.size() > 1 ? read.sections[1]->sectionPoints().value(0).value(1) : -1.0;
}

// Three ground sections on A1 at the places of the layout, each with the automatic top
// grid, so no question comes before a drawing; opened in the window, the ground sheet
// shown. False when it does not load.
inline bool openThreeOnA1(Window &w, const QString &path)
{
    CrossSectionList sections = makeSections(3, 100.0);
    for (const CrossSectionPtr &section : sections)
        section->paperPos() = PaperPosition{0.0, 0.0, 0.0};
    writeGroundFile(path, sections, defaultCaptions(), QStringLiteral("คลอง"), 2);
    if (!w->loadXMLFile(path))
        return false;
    w->tabs->setCurrentIndex(1);
    return true;
}

} // namespace editfixture
