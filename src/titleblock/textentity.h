#pragma once

#include <QString>

// One TEXT line of a title-block script, every field as written.
struct TextEntity
{
    QString entityname;
    QString name;        // caption and value key of a "?" or "@" text
    QString parent;      // child box whose cell holds the text
    int mainrows = 0;    // not used by TEXT records
    int maincolumns = 0;
    QString rows;        // ROW, from 1 at the bottom
    QString columns;     // COLUMN, from 1 at the left
    QString color;       // colour word
    QString hozalignment;
    QString veralignment;
    QString text;        // "?", "@" or a literal text
    QString textheight = QStringLiteral("1"); // mm, or "?" for a height from the cell
    QString layername;
    QString textstylename;
    QString textobliqueangle = QStringLiteral("0.0"); // degrees, or "?" for 0
};
