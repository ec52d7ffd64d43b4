#pragma once

#include "titleblock/scriptvalue.h"

#include <QList>
#include <QString>
#include <optional>

// One BOX line of a title-block script, or a box the layout makes from a child box
// (its outline record and one record per cell). The script's texts are kept as
// written; the layout replaces the origin and size of the boxes it places by numbers.
struct TitleBlockScript
{
    QString entityname;
    QString name;
    QString parent;
    QList<ScriptValue> originpt;     // lower-left corner [x, y] in mm
    ScriptValue width = 1.0;         // "?", "%", a number text, or a computed number
    ScriptValue height = 1.0;
    double sumx = 0.0;               // sum of the column parts
    double sumy = 0.0;               // sum of the row parts
    QString mainrows = QStringLiteral("0");    // MAINROW as written, from 1 at the bottom
    QString maincolumns = QStringLiteral("0"); // MAINCOL as written, from 1 at the left
    QString rows;                    // ROWS as written
    QString columns;                 // COLS as written
    QString color;                   // colour word
    QList<double> rowheights;        // row parts, bottom row first
    QList<double> childx;            // sum of the column parts left of each column
    QList<double> columnwidths;      // column parts, left column first
    QList<double> childy;            // sum of the row parts below each row
    QString drawchildline;           // "T": the boxes in this box's cells draw their lines
    QString drawownline;             // "T": this box's lines are drawn; empty until the layout decides
    int drawborder = 1;              // border bits STD_LINE_HT | STD_LINE_VR | STD_LINE_HB | STD_LINE_VL
    QString layername;
    std::optional<int> titlealignment = 1; // main box: the title-block side, none for an unknown word
};
