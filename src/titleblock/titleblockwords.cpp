/*
 * Maps script words to drawing constants by exact comparison. The colour and alignment functions
 * end in a default, so a misspelt word changes the look without an error; titleSide instead
 * returns an empty optional that its caller must handle.
 */
#include "titleblock/titleblockwords.h"

#include "common/resources.h"

namespace titleblockwords {

int colorCode(const QString &word)
{
    if (word == u"BLUE")
        return acBlue;
    if (word == u"RED")
        return acRed;
    if (word == u"YELLOW")
        return acYellow;
    if (word == u"MAGENTA")
        return acMagenta;
    if (word == u"GREEN")
        return acGreen;
    if (word == u"CYAN")
        return acCyan;
    // "WHITE" has no test of its own and arrives here with the unknown words.
    return acWhite;
}

int horizontalJustify(const QString &word)
{
    if (word == u"HAC")
        return acHorizontalAlignmentCenter;
    if (word == u"HAR")
        return acHorizontalAlignmentRight;
    // "HAL" ends here too, just as "VMD" ends in the middle default of verticalJustify.
    return acHorizontalAlignmentLeft;
}

int verticalJustify(const QString &word)
{
    if (word == u"VBT")
        return acVerticalAlignmentBottom;
    if (word == u"VTP")
        return acVerticalAlignmentTop;
    return acVerticalAlignmentMiddle;
}

std::optional<int> titleSide(const QString &word)
{
    if (word == u"RIGHT")
        return STD_TB_ALIGNRIGHT;
    if (word == u"BOTTOM")
        return STD_TB_ALIGNBOTTOM;
    if (word == u"BOTTOMRIGHT")
        return STD_TB_ALIGNBOTTOMRIGHT;
    return std::nullopt;
}

} // namespace titleblockwords
