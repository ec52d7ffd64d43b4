#include "export/layoutoverflow.h"

#include "model/recordtype.h"

#include <algorithm>
#include <exception>

namespace {

// A grid count as the layout reads it: a missing, non-whole or negative value lays out
// no section.
qint64 gridCount(const RecordType &options, const QString &name)
{
    try {
        return std::max<qint64>(options.integer(name), 0);
    } catch (const std::exception &) {
        return 0;
    }
}

} // namespace

LayoutOverflow LayoutOverflow::of(const DxfSheetInputs &inputs)
{
    LayoutOverflow result;
    if (!inputs.sectopts)
        return result;
    result.rows = gridCount(*inputs.sectopts, QStringLiteral("NumSectionRows"));
    result.cols = gridCount(*inputs.sectopts, QStringLiteral("NumSectionColumns"));
    // The drawing draws the first numgsections of the ground sections it is given.
    result.drawn = std::min<qsizetype>(inputs.gsections.size(), std::max(inputs.numgsections, 0));
    qsizetype cells = 0;
    if (result.rows > 0 && result.cols > 0)
        cells = result.rows > result.drawn / result.cols ? result.drawn : qsizetype(result.rows * result.cols);
    result.outside = result.drawn - std::min(result.drawn, cells);
    return result;
}
