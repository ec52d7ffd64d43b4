#pragma once

#include "common/sectionorigins.h"
#include "layout/titlecaptionmap.h"
#include "model/recorddefaults.h"
#include "model/recordtable.h"

#include <QStringList>

// Records, captions and layout inputs as the main window hands them to the layout.
namespace layoutfixture {

// The program's records with their start values: section options (2 x 3 sections,
// 1:1000 / 1:100, 10 m / 1 m grid, Type No.2) and project information (Thai captions).
struct Records
{
    RecordTable table;
    Records()
    {
        fillDefaultSectionOptions(table.QuilletSectionOptionsRec);
        fillDefaultProjectInformation(table.QuilletInformationRec);
    }
    RecordType &options() { return table.QuilletSectionOptionsRec; }
    RecordType &info() { return table.QuilletInformationRec; }
};

// The built-in captions, [English, Thai] by caption key.
inline TitleCaptionMap captions()
{
    TitleCaptionMap map;
    for (const TitleBlockCaption &c : titleBlockCaptions())
        map.insert(c.key, QStringList{c.english, c.locale});
    return map;
}

// A1 paper, a 22 mm title strip at the bottom, 2 rows x 3 columns, 1:1000 across with
// a 10 m grid, 1:100 up with a 1 m grid, 10 spacings left, right and up, 6 sections.
inline SectionLayoutInput workedInput()
{
    SectionLayoutInput in;
    in.papersize = QSizeF(817, 570);
    in.titlesize = QSizeF(817, 22);
    in.titlealignment = 1;
    in.rows = 2;
    in.cols = 3;
    in.hozScale = 1000;
    in.vertScale = 100;
    in.hozGridSpace = 10.0;
    in.vertGridSpace = 1.0;
    in.idxlt = 9;
    in.idxrt = 9;
    in.idxvt = 9;
    in.numsections = 6;
    return in;
}

} // namespace layoutfixture
