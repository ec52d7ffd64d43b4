/*
 * Maps a weight number to the named weight at the smallest distance, by a linear search through a
 * table in ascending order.
 */
#include "viewer/fontweight.h"

#include <cstdlib>
#include <utility>

QFont::Weight qtFontWeight(int qt5Weight)
{
    static constexpr std::pair<int, QFont::Weight> named[] = {
        {0, QFont::Thin},      {12, QFont::ExtraLight}, {25, QFont::Light},
        {50, QFont::Normal},   {57, QFont::Medium},     {63, QFont::DemiBold},
        {75, QFont::Bold},     {81, QFont::ExtraBold},  {87, QFont::Black},
    };
    QFont::Weight nearest = named[0].second;
    long best = -1;
    for (const auto &[number, weight] : named) {
        const long distance = std::labs(long(qt5Weight) - number);
        // The strict comparison keeps the earlier entry on a tie: 60 is 3 away from both 57 and 63
        // and gives Medium. Numbers outside the table end at its nearest end, so 200 gives Black.
        if (best < 0 || distance < best) {
            best = distance;
            nearest = weight;
        }
    }
    return nearest;
}
