/*
 * Holds the four built-in title-block layouts as lists of comma-separated script lines, one
 * function per layout, with titleBlockScript choosing among them by number. Each script runs from
 * BEGIN to END: first a MAIN box, then the boxes that sit in MAIN's columns and rows, then the
 * texts that sit in the columns and rows of those boxes. Lines refer to each other by box name, so
 * a renamed box must also be renamed in the parent field of each line that hangs on it. A list is
 * built on the first call of its function and shared by reference afterwards.
 */
#include "common/titleblockscripts.h"

// Each element is one script line exactly as the compiler reads it; comment lines
// (any line holding "//") are skipped by the compiler and kept here for readers.
namespace resources {

// A single strip: MAIN has eight columns and one row, and the eight child boxes take MAINCOL 1 to
// 8 in turn. A BOX line has no fixed length, because COLS and ROWS say how many part values
// follow: there are 11 fields up to ROWS, then the parts, then 4 closing fields. CLIENT, with 1
// column and 2 rows, has 18 fields; MAIN, with 8 and 1, has 24. Changing a count without adding or
// removing as many parts shifts the meaning of the fields after it.
const QStringList &Standard_TitleBlock_NO_02()
{
    // Rows count from the bottom, so in CLIENT the parts 3,1 make row 1 the tall row that holds
    // the name and row 2 the low row above it that holds the title. The border value 5 is
    // STD_LINE_HT + STD_LINE_HB (1 + 4). The Thai legend says that ? comes from the settings, % is
    // worked out by the program and # is unused. Each TEXT line here has ? as its text, so this
    // script fixes no wording.
    static const QStringList script{
        QStringLiteral("BEGIN"),
        QStringLiteral("//************************************************************"),
        QStringLiteral("//                  STANDARD TITLEBLOCK NO.2"),
        QStringLiteral("//************************************************************"),
        QStringLiteral("// ? = ค่าจากการตั้งค่า, % = ค่าที่โปรแกรมคำนวณ, # = ไม่ใช้"),
        QStringLiteral("// BOX,NAME,PARENT,X,Y,WIDTH,HEIGHT,MAINCOL,MAINROW,COLS,ROWS,COLPARTS...,ROWPARTS...,DRAWCHILDLINE,COLOR,LAYER,ALIGN/BORDER"),
        QStringLiteral("// RIGHT, BOTTOM, BOTTOMRIGHT ใช้กับกล่องหลักเท่านั้น แถวของกล่องนับจากล่างขึ้นบน"),
        QStringLiteral("BOX,MAIN,NONE,0,0,?,22,#,#,8,1,12,12,8,8,12.25,12.25,2.1,5.1,2.2,T,BLUE,TITLEBLOCK,BOTTOM"),
        QStringLiteral("BOX,CLIENT,MAIN,%,%,%,%,1,1,1,2,1,3,1,F,BLUE,TITLEBLOCK,5"),
        QStringLiteral("BOX,CONTRACTOR,MAIN,%,%,%,%,2,1,1,2,1,3,1,F,BLUE,TITLEBLOCK,5"),
        QStringLiteral("BOX,PEOPLE1,MAIN,%,%,%,%,3,1,1,4,1,1,1,1,1,T,BLUE,TITLEBLOCK,5"),
        QStringLiteral("BOX,PEOPLE2,MAIN,%,%,%,%,4,1,1,4,1,1,1,1,1,T,BLUE,TITLEBLOCK,5"),
        QStringLiteral("BOX,PROJECT,MAIN,%,%,%,%,5,1,1,2,1,3,1,F,BLUE,TITLEBLOCK,5"),
        QStringLiteral("BOX,DRAWING,MAIN,%,%,%,%,6,1,1,2,1,3,1,F,BLUE,TITLEBLOCK,5"),
        QStringLiteral("BOX,SHEET,MAIN,%,%,%,%,7,1,1,2,1,3,1,F,BLUE,TITLEBLOCK,5"),
        QStringLiteral("BOX,SCALE,MAIN,%,%,%,%,8,1,1,2,1,1,1,T,BLUE,TITLEBLOCK,5"),
        QStringLiteral("//------------------------------------------------------------"),
        QStringLiteral("// TEXT,NAME,PARENT,TEXT,COL,ROW,HALIGN,VALIGN,HEIGHT,COLOR,LAYER,STYLE,OBLIQUE"),
        QStringLiteral("//------------------------------------------------------------"),
        QStringLiteral("TEXT,CLIENT TITLE,CLIENT,?,1,2,HAL,VBT,2.0,RED,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,CLIENT NAME,CLIENT,?,1,1,HAL,VBT,4.0,GREEN,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,CONTRACTOR TITLE,CONTRACTOR,?,1,2,HAL,VBT,2.0,RED,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,CONTRACTOR NAME,CONTRACTOR,?,1,1,HAL,VBT,4.0,GREEN,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,SURVEYOR,PEOPLE1,?,1,4,HAL,VMD,2.0,GREEN,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,SURVEYED DATE,PEOPLE1,?,1,3,HAL,VMD,2.0,GREEN,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,DRAWN,PEOPLE1,?,1,2,HAL,VMD,2.0,GREEN,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,CHECKED,PEOPLE1,?,1,1,HAL,VMD,2.0,GREEN,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,APPROVED,PEOPLE2,?,1,4,HAL,VMD,2.0,GREEN,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,CLIENT APPROVED,PEOPLE2,?,1,3,HAL,VMD,2.0,GREEN,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,PLOTTED DATE,PEOPLE2,?,1,2,HAL,VMD,2.0,GREEN,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,DRAWING NO,PEOPLE2,?,1,1,HAL,VBT,2.0,GREEN,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,PROJECT TITLE,PROJECT,?,1,2,HAL,VBT,2.0,RED,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,PROJECT NAME,PROJECT,?,1,1,HAL,VBT,4.0,GREEN,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,DRAWING TITLE,DRAWING,?,1,2,HAL,VBT,2.0,RED,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,DRAWING NAME,DRAWING,?,1,1,HAL,VBT,4.0,GREEN,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,SHEET NO TITLE,SHEET,?,1,2,HAL,VBT,2.0,RED,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,SHEET NO,SHEET,?,1,1,HAC,VMD,2.0,GREEN,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,VERTICAL SCALE,SCALE,?,1,2,HAL,VMD,2.0,GREEN,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,HORIZONTAL SCALE,SCALE,?,1,1,HAL,VMD,2.0,GREEN,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("END"),
    };
    // Callers share this one list, and the reference stays good until the program's static objects
    // are destroyed. A caller that wants to fill in or change lines must work on its own copy.
    return script;
}

// A block of two halves: MAIN's 6 columns and 2 rows give 12 cells, and the 12 child boxes fill
// each cell once. As rows count upward, MAINROW 2 is the upper half: CLIENT (1,2) stands above
// CONTRACTOR (1,1), and PROJECT (2,2) above DRAWING (2,1). A box that is added or moved must keep
// its pair of MAINCOL and MAINROW distinct, or two boxes claim the same cell. The order of the BOX
// lines does not follow the cells: SCALE (6,1) comes before SHEET (6,2).
const QStringList &Standard_TitleBlock_NO_03()
{
    // CLIENT, CONTRACTOR, PROJECT, DRAWING and SHEET are cut into five equal rows and have
    // DRAWCHILDLINE F; their titles use row 5, the topmost, and their values row 2. The amendment
    // table spans two boxes that share the column parts 1,3,2,1, so its columns line up and must
    // be changed in both. Its headings stand in row 1 of AMENDMENT1, the bottom row of the lower
    // box, and AMENDMENT2 has no text. Border 7 adds STD_LINE_VR (2) to the 5 of the other boxes.
    // The PEOPLE texts leave even their height to the settings.
    static const QStringList script{
        QStringLiteral("BEGIN"),
        QStringLiteral("//************************************************************"),
        QStringLiteral("//                  STANDARD TITLEBLOCK NO.3"),
        QStringLiteral("//************************************************************"),
        QStringLiteral("// ? = ค่าจากการตั้งค่า, % = ค่าที่โปรแกรมคำนวณ, # = ไม่ใช้"),
        QStringLiteral("// BOX,NAME,PARENT,X,Y,WIDTH,HEIGHT,MAINCOL,MAINROW,COLS,ROWS,COLPARTS...,ROWPARTS...,DRAWCHILDLINE,COLOR,LAYER,ALIGN/BORDER"),
        QStringLiteral("// RIGHT, BOTTOM, BOTTOMRIGHT ใช้กับกล่องหลักเท่านั้น"),
        QStringLiteral("// แถวของกล่องนับจากล่างขึ้นบน"),
        QStringLiteral("BOX,MAIN,NONE,0,0,?,40,#,#,6,2,8,8,6.5,7,7,4,2.5,2.5,T,BLUE,TITLEBLOCK,BOTTOM"),
        QStringLiteral("BOX,CLIENT,MAIN,%,%,%,%,1,2,1,5,1,1,1,1,1,1,F,BLUE,TITLEBLOCK,5"),
        QStringLiteral("BOX,CONTRACTOR,MAIN,%,%,%,%,1,1,1,5,1,1,1,1,1,1,F,BLUE,TITLEBLOCK,5"),
        QStringLiteral("BOX,PROJECT,MAIN,%,%,%,%,2,2,1,5,1,1,1,1,1,1,F,BLUE,TITLEBLOCK,5"),
        QStringLiteral("BOX,DRAWING,MAIN,%,%,%,%,2,1,1,5,1,1,1,1,1,1,F,BLUE,TITLEBLOCK,5"),
        QStringLiteral("BOX,AMENDMENT1,MAIN,%,%,%,%,3,1,4,3,1,3,2,1,1,1,1,T,BLUE,TITLEBLOCK,7"),
        QStringLiteral("BOX,AMENDMENT2,MAIN,%,%,%,%,3,2,4,3,1,3,2,1,1,1,1,T,BLUE,TITLEBLOCK,7"),
        QStringLiteral("BOX,PEOPLE1,MAIN,%,%,%,%,4,2,1,2,1,1,1,T,BLUE,TITLEBLOCK,5"),
        QStringLiteral("BOX,PEOPLE2,MAIN,%,%,%,%,4,1,1,2,1,1,1,T,BLUE,TITLEBLOCK,5"),
        QStringLiteral("BOX,PEOPLE3,MAIN,%,%,%,%,5,2,1,2,1,1,1,T,BLUE,TITLEBLOCK,5"),
        QStringLiteral("BOX,PEOPLE4,MAIN,%,%,%,%,5,1,1,2,1,1,1,T,BLUE,TITLEBLOCK,5"),
        QStringLiteral("BOX,SCALE,MAIN,%,%,%,%,6,1,1,2,1,1,1,T,BLUE,TITLEBLOCK,5"),
        QStringLiteral("BOX,SHEET,MAIN,%,%,%,%,6,2,1,5,1,1,1,1,1,1,F,BLUE,TITLEBLOCK,5"),
        QStringLiteral("// TEXT,NAME,PARENT,TEXT,COL,ROW,HALIGN,VALIGN,HEIGHT,COLOR,LAYER,STYLE,OBLIQUE"),
        QStringLiteral("//------------------------------------------------------------"),
        QStringLiteral("TEXT,CLIENT TITLE,CLIENT,?,1,5,HAL,VTP,2.5,RED,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,CLIENT NAME,CLIENT,?,1,2,HAL,VBT,4.0,GREEN,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,CONTRACTOR TITLE,CONTRACTOR,?,1,5,HAL,VTP,2.5,RED,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,CONTRACTOR NAME,CONTRACTOR,?,1,2,HAL,VBT,4.0,GREEN,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,PROJECT TITLE,PROJECT,?,1,5,HAL,VTP,2.5,RED,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,PROJECT NAME,PROJECT,?,1,2,HAL,VBT,4.0,GREEN,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,NO.,AMENDMENT1,?,1,1,HAC,VMD,2.5,GREEN,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,AMENDMENTS,AMENDMENT1,?,2,1,HAC,VMD,2.5,GREEN,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,BY,AMENDMENT1,?,3,1,HAC,VMD,2.5,GREEN,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,DATE,AMENDMENT1,?,4,1,HAC,VMD,2.5,GREEN,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,DRAWING TITLE,DRAWING,?,1,5,HAL,VTP,2.5,RED,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,DRAWING NAME,DRAWING,?,1,2,HAL,VBT,4.0,GREEN,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,SURVEYOR,PEOPLE1,?,1,2,HAL,VMD,?,GREEN,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,SURVEYED DATE,PEOPLE1,?,1,1,HAL,VMD,?,GREEN,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,DRAWN,PEOPLE2,?,1,2,HAL,VMD,?,GREEN,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,CHECKED,PEOPLE2,?,1,1,HAL,VMD,?,GREEN,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,APPROVED,PEOPLE3,?,1,2,HAL,VMD,?,GREEN,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,CLIENT APPROVED,PEOPLE3,?,1,1,HAL,VMD,?,GREEN,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,PLOTTED DATE,PEOPLE4,?,1,2,HAL,VMD,?,GREEN,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,DRAWING NO,PEOPLE4,?,1,1,HAL,VMD,?,GREEN,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,SHEET NO TITLE,SHEET,?,1,5,HAL,VTP,3.0,RED,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,SHEET NO,SHEET,?,1,2,HAC,VMD,2.5,GREEN,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,VERTICAL SCALE,SCALE,?,1,2,HAL,VMD,2.5,GREEN,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,HORIZONTAL SCALE,SCALE,?,1,1,HAL,VMD,2.5,GREEN,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("END"),
    };
    return script;
}

// Again 6 by 2 with each cell filled once, but in another order of columns: the PEOPLE boxes take
// columns 2 and 3, the revision table column 4, PROJECT and DRAWING column 5. To move a box to
// another column, change its MAINCOL and also the order of the column parts in MAIN, or the box
// takes on the width meant for its new place: PROJECT's column has part 7, those of the PEOPLE
// boxes 5. The TEXT lines can stay as they are, since their COL and ROW count inside the parent
// box.
const QStringList &Standard_TitleBlock_NO_04()
{
    // The revision headings use row 3 of REVISION2, the top row of the upper box, so they head the
    // table, where Standard_TitleBlock_NO_03 has them at its foot. The five red title lines end in
    // a fixed 15, while the other TEXT lines have ? as OBLIQUE and take it from the settings. A
    // TEXT line finds its box by name and not by position: the DATE heading of REVISION2 stands
    // after the PROJECT lines.
    static const QStringList script{
        QStringLiteral("BEGIN"),
        QStringLiteral("//************************************************************"),
        QStringLiteral("//                  STANDARD TITLEBLOCK NO.4"),
        QStringLiteral("//************************************************************"),
        QStringLiteral("// ? = ค่าจากการตั้งค่า, % = ค่าที่โปรแกรมคำนวณ, # = ไม่ใช้"),
        QStringLiteral("// BOX,NAME,PARENT,X,Y,WIDTH,HEIGHT,MAINCOL,MAINROW,COLS,ROWS,COLPARTS...,ROWPARTS...,DRAWCHILDLINE,COLOR,LAYER,ALIGN/BORDER"),
        QStringLiteral("// RIGHT, BOTTOM, BOTTOMRIGHT ใช้กับกล่องหลักเท่านั้น"),
        QStringLiteral("// แถวของกล่องนับจากล่างขึ้นบน"),
        QStringLiteral("BOX,MAIN,NONE,0,0,?,40,#,#,6,2,7,5,5,5,7,3,2,2,T,BLUE,TITLEBLOCK,BOTTOM"),
        QStringLiteral("BOX,CLIENT,MAIN,%,%,%,%,1,2,1,2,1,4,1,T,BLUE,TITLEBLOCK,5"),
        QStringLiteral("BOX,CONTRACTOR,MAIN,%,%,%,%,1,1,1,2,1,4,1,T,BLUE,TITLEBLOCK,5"),
        QStringLiteral("BOX,PEOPLE1,MAIN,%,%,%,%,2,2,1,2,1,1,1,T,BLUE,TITLEBLOCK,5"),
        QStringLiteral("BOX,PEOPLE2,MAIN,%,%,%,%,2,1,1,2,1,1,1,T,BLUE,TITLEBLOCK,5"),
        QStringLiteral("BOX,PEOPLE3,MAIN,%,%,%,%,3,2,1,2,1,1,1,T,BLUE,TITLEBLOCK,5"),
        QStringLiteral("BOX,PEOPLE4,MAIN,%,%,%,%,3,1,1,2,1,1,1,T,BLUE,TITLEBLOCK,5"),
        QStringLiteral("BOX,REVISION1,MAIN,%,%,%,%,4,1,4,3,1,3,2,1,1,1,1,T,BLUE,TITLEBLOCK,5"),
        QStringLiteral("BOX,REVISION2,MAIN,%,%,%,%,4,2,4,3,1,3,2,1,1,1,1,T,BLUE,TITLEBLOCK,5"),
        QStringLiteral("BOX,PROJECT,MAIN,%,%,%,%,5,2,1,2,1,4,1,T,BLUE,TITLEBLOCK,5"),
        QStringLiteral("BOX,DRAWING,MAIN,%,%,%,%,5,1,1,2,1,4,1,T,BLUE,TITLEBLOCK,5"),
        QStringLiteral("BOX,SCALE,MAIN,%,%,%,%,6,1,1,2,1,1,1,T,BLUE,TITLEBLOCK,5"),
        QStringLiteral("BOX,SHEET,MAIN,%,%,%,%,6,2,1,2,1,4,1,T,BLUE,TITLEBLOCK,5"),
        QStringLiteral("//------------------------------------------------------------"),
        QStringLiteral("// TEXT,NAME,PARENT,TEXT,COL,ROW,HALIGN,VALIGN,HEIGHT,COLOR,LAYER,STYLE,OBLIQUE"),
        QStringLiteral("//------------------------------------------------------------"),
        QStringLiteral("TEXT,CLIENT TITLE,CLIENT,?,1,2,HAL,VMD,2.5,RED,TITLEBLOCK,TITLEBLOCKSTYLE,15"),
        QStringLiteral("TEXT,CLIENT NAME,CLIENT,?,1,1,HAL,VMD,4.0,GREEN,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,CONTRACTOR TITLE,CONTRACTOR,?,1,2,HAL,VMD,2.5,RED,TITLEBLOCK,TITLEBLOCKSTYLE,15"),
        QStringLiteral("TEXT,CONTRACTOR NAME,CONTRACTOR,?,1,1,HAL,VMD,4.0,GREEN,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,NO.,REVISION2,?,1,3,HAC,VMD,2.5,GREEN,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,REVISION,REVISION2,?,2,3,HAC,VMD,2.5,GREEN,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,BY,REVISION2,?,3,3,HAC,VMD,2.5,GREEN,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,PROJECT TITLE,PROJECT,?,1,2,HAL,VMD,2.5,RED,TITLEBLOCK,TITLEBLOCKSTYLE,15"),
        QStringLiteral("TEXT,PROJECT NAME,PROJECT,?,1,1,HAL,VMD,4.0,GREEN,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,DATE,REVISION2,?,4,3,HAC,VMD,2.5,GREEN,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,DRAWING TITLE,DRAWING,?,1,2,HAL,VMD,2.5,RED,TITLEBLOCK,TITLEBLOCKSTYLE,15"),
        QStringLiteral("TEXT,DRAWING NAME,DRAWING,?,1,1,HAL,VMD,4.0,GREEN,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,SURVEYOR,PEOPLE1,?,1,2,HAL,VMD,?,GREEN,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,SURVEYED DATE,PEOPLE1,?,1,1,HAL,VMD,?,GREEN,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,DRAWN,PEOPLE2,?,1,2,HAL,VMD,?,GREEN,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,CHECKED,PEOPLE2,?,1,1,HAL,VMD,?,GREEN,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,APPROVED,PEOPLE3,?,1,2,HAL,VMD,?,GREEN,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,CLIENT APPROVED,PEOPLE3,?,1,1,HAL,VMD,?,GREEN,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,PLOTTED DATE,PEOPLE4,?,1,2,HAL,VMD,?,GREEN,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,DRAWING NO,PEOPLE4,?,1,1,HAL,VMD,?,GREEN,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,SHEET NO TITLE,SHEET,?,1,2,HAL,VMD,2.5,RED,TITLEBLOCK,TITLEBLOCKSTYLE,15"),
        QStringLiteral("TEXT,SHEET NO,SHEET,?,1,1,HAC,VMD,2.5,GREEN,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,VERTICAL SCALE,SCALE,?,1,2,HAL,VMD,2.5,GREEN,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,HORIZONTAL SCALE,SCALE,?,1,1,HAL,VMD,2.5,GREEN,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("END"),
    };
    return script;
}

// A block of fixed size: MAIN states 150 by 70 itself, where the other three scripts leave the
// width as ?. Its single column holds six stacked boxes, and the row parts 1,1,1,1,1,2 add up to
// 7; taken as shares of 70, five boxes are 10 high and REVISION, at the top, is 20. Across,
// REVISION's parts 1,10,1,1,1,1 add up to 15, so as shares of 150 its DESCRIPTION column is 100
// wide and the others 10. A changed part therefore alters its neighbours too.
const QStringList &TitleBlock_M926_Style()
{
    // Text names are not unique in this script: six lines are called REVISION TITLE, and DRAWING
    // NAME occurs under both ENGINEERSCALETITLE and DESIGNEDDATETITLE, so a name alone does not
    // identify a line. The titles carry fixed wording, as do DIMENSION UNIT and CONTRACTOR; the
    // other texts hold ? or @. Fixed wording must not contain "//", which would make the whole
    // line a comment. The spaces before the first % of the child boxes lie inside the strings and
    // belong to the X field. Border 2 is STD_LINE_VR alone, and REVISION's 7 is 1 + 2 + 4.
    static const QStringList script{
        QStringLiteral("BEGIN"),
        QStringLiteral("//************************************************************"),
        QStringLiteral("//                   TITLEBLOCK M926 STYLE"),
        QStringLiteral("//************************************************************"),
        QStringLiteral("// ? = ค่าจากการตั้งค่า, % = ค่าที่โปรแกรมคำนวณ, # = ไม่ใช้"),
        QStringLiteral("// BOX,NAME,PARENT,X,Y,WIDTH,HEIGHT,MAINCOL,MAINROW,COLS,ROWS,COLPARTS...,ROWPARTS...,DRAWCHILDLINE,COLOR,LAYER,ALIGN/BORDER"),
        QStringLiteral("// RIGHT, BOTTOM, BOTTOMRIGHT ใช้กับกล่องหลักเท่านั้น"),
        QStringLiteral("// แถวของกล่องนับจากล่างขึ้นบน"),
        QStringLiteral("BOX,MAIN,NONE,0,0,150,70,#,#,1,6,15,1,1,1,1,1,2,T,BLUE,TITLEBLOCK,BOTTOMRIGHT"),
        QStringLiteral("BOX,SECTIONSTATUSDRAWINGNO,MAIN,        %,%,%,%,1,1,3,2,5,5,5,7,4,T,BLUE,TITLEBLOCK,2"),
        QStringLiteral("BOX,ENGINEERSCALETITLE,MAIN,   %,%,%,%,1,2,3,3,2.5,2.5,5,1,1,1,T,BLUE,TITLEBLOCK,2"),
        QStringLiteral("BOX,DESIGNEDDATETITLE,MAIN,    %,%,%,%,1,3,3,2,2.5,2.5,5,7,4,T,BLUE,TITLEBLOCK,2"),
        QStringLiteral("BOX,DRAWNDIMENSIONPROJECT,MAIN,      %,%,%,%,1,4,3,2,2.5,2.5,5,7,4,T,BLUE,TITLEBLOCK,2"),
        QStringLiteral("BOX,CONTRACTOR,MAIN,      %,%,%,%,1,5,1,1,1,1,T,BLUE,TITLEBLOCK,2"),
        QStringLiteral("BOX,REVISION,MAIN,      %,%,%,%,1,6,6,4,1,10,1,1,1,1,0.5,0.5,0.5,0.5,T,BLUE,TITLEBLOCK,7"),
        QStringLiteral("//------------------------------------------------------------"),
        QStringLiteral("// TEXT,NAME,PARENT,TEXT,COL,ROW,HALIGN,VALIGN,HEIGHT,COLOR,LAYER,STYLE,OBLIQUE"),
        QStringLiteral("//------------------------------------------------------------"),
        QStringLiteral("TEXT,TECHNICAL SECTION TITLE,SECTIONSTATUSDRAWINGNO,TECHINCAL SECTION,1,2,HAL,VMD,2.0,RED,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,TECHNICAL SECTION NAME,SECTIONSTATUSDRAWINGNO,?,1,1,HAC,VMD,3.5,GREEN,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,FILE TITLE,SECTIONSTATUSDRAWINGNO,FILE,2,2,HAL,VMD,2.0,RED,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,FILE NAME,SECTIONSTATUSDRAWINGNO,?,2,1,HAM,VMD,2.0,GREEN,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,DWG NO TITLE,SECTIONSTATUSDRAWINGNO,DWG No.,3,2,HAL,VMD,2.0,RED,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,DRAWING NO,SECTIONSTATUSDRAWINGNO,@,3,1,HAM,VMD,3.0,GREEN,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,ENGINEER TITLE,ENGINEERSCALETITLE,ENGINEER,1,3,HAL,VMD,2.0,RED,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,ENGINEER NAME,ENGINEERSCALETITLE,?,1,2,HAC,VTP,3.0,GREEN,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,SCALE TITLE,ENGINEERSCALETITLE,SCALE,2,3,HAL,VMD,2.0,RED,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,HORIZONTAL SCALE,ENGINEERSCALETITLE,?,2,2,HAL,VMD,2.0,GREEN,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,VERTICAL SCALE,ENGINEERSCALETITLE,?,2,1,HAL,VMD,2.0,GREEN,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,DRAWING NAME,ENGINEERSCALETITLE,@,3,2,HAC,VMD,3.5,GREEN,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,DESIGNED TITLE,DESIGNEDDATETITLE,DESIGNED,1,2,HAL,VMD,2.0,RED,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,DESIGN,DESIGNEDDATETITLE,@,1,1,HAC,VMD,3.0,GREEN,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,DATE TITLE,DESIGNEDDATETITLE,DATE,2,2,HAL,VMD,2.0,RED,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,PLOTTED DATE,DESIGNEDDATETITLE,@,2,1,HAC,VMD,3.0,GREEN,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,DRAWING TITLE1,DESIGNEDDATETITLE,TITLE,3,2,HAL,VMD,2.0,RED,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,DRAWING NAME,DESIGNEDDATETITLE,@,3,1,HAC,VMD,3.0,GREEN,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,DRAWN TITLE,DRAWNDIMENSIONPROJECT,DRAWN,1,2,HAL,VMD,2.0,RED,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,DRAWN,DRAWNDIMENSIONPROJECT,@,1,1,HAC,VMD,3.0,GREEN,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,DIMENSION TITLE,DRAWNDIMENSIONPROJECT,DIMENSION,2,2,HAL,VMD,2.0,RED,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,DIMENSION UNIT,DRAWNDIMENSIONPROJECT,M.,2,1,HAC,VMD,3.0,GREEN,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,PROJECT TITLE,DRAWNDIMENSIONPROJECT,PROJECT,3,2,HAL,VMD,2.0,RED,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,PROJECT NAME,DRAWNDIMENSIONPROJECT,?,3,1,HAC,VMD,3.5,GREEN,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,CONTRACTOR,CONTRACTOR,VARNHOLT CIVIL AND MARINE CONTRACTING GROUP,1,1,HAM,VMD,3.5,GREEN,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,REVISION TITLE,REVISION,Rev.No.,1,1,HAC,VMD,1.5,RED,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,REVISION TITLE,REVISION,DESCRIPTION,2,1,HAC,VMD,1.5,RED,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,REVISION TITLE,REVISION,CHKD,3,1,HAC,VMD,1.5,RED,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,REVISION TITLE,REVISION,DATE,4,1,HAC,VMD,1.5,RED,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,REVISION TITLE,REVISION,APPD,5,1,HAC,VMD,1.5,RED,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("TEXT,REVISION TITLE,REVISION,DATE,6,1,HAC,VMD,1.5,RED,TITLEBLOCK,TITLEBLOCKSTYLE,?"),
        QStringLiteral("END"),
    };
    return script;
}

// Uses the same numbering as findIndexOfTitleBlock, which has a switch of its own. A script that
// is added or reordered must be entered in both, or one number gives two different blocks. For 0
// to 2 the number is two less than the one in the function name: 2 gives
// Standard_TitleBlock_NO_04.
const QStringList &titleBlockScript(int index)
{
    switch (index) {
    case 1:
        return Standard_TitleBlock_NO_03();
    case 2:
        return Standard_TitleBlock_NO_04();
    case 3:
        return TitleBlock_M926_Style();
    // Takes 0 as well as numbers outside the range, so -1 or 7 also gives
    // Standard_TitleBlock_NO_02 and a caller gets a script for each int.
    default:
        return Standard_TitleBlock_NO_02();
    }
}

} // namespace resources
