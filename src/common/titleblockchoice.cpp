/*
 * Maps a title-block choice to one of the four shared scripts; choice 0 has no case and arrives
 * through default.
 */
#include "common/titleblockchoice.h"

#include "common/titleblockscripts.h"

const QStringList &findIndexOfTitleBlock(int idx)
{
    switch (idx) {
    case 1:
        return resources::Standard_TitleBlock_NO_03();
    case 2:
        return resources::Standard_TitleBlock_NO_04();
    case 3:
        return resources::TitleBlock_M926_Style();
    default:
        return resources::Standard_TitleBlock_NO_02();
    }
}
