#pragma once

#include "model/crosssection.h"

#include <QFont>
#include <QStringList>
#include <QTableWidget>

// Top Grid Elevation grid table: one row per ground section with its name, the highest
// elevation of the typical section of the same index, its highest ground elevation
// and its top grid elevation (the only column the user edits). The table keeps the
// top grid elevations between two uses of the settings dialog.
class SetTopElevGridWidget : public QTableWidget
{
    Q_OBJECT

public:
    // Column headers of the top grid elevation table (the caption table of the layout
    // library has headers of the same name: each class keeps its own).
    static const QStringList Col_Headers;

    enum Column { NameColumn = 0, TypicalMaxColumn = 1, GroundMaxColumn = 2, TopGridColumn = 3 };

    SetTopElevGridWidget(QWidget *parent, double ratio, const QFont &font);

    // Resizes the table to the sections and fills the name, ground maximum and top grid
    // columns; the rows kept keep their typical maximum. An empty list changes nothing.
    void setGroundValues(const CrossSectionList &sections);
    // Grows the table to the typical sections when they are more, never shrinks it,
    // and fills the typical maximum of each row that has a section.
    void setTypicalValues(const CrossSectionList &sections);
    // Removes the ground data (name, ground maximum, top grid) of every row; the rows
    // and the typical maxima stay.
    void clearGroundValues();
    // Sets every row that shows a maximum to the next whole metre at or above the
    // higher of the two maxima shown.
    void setAutoTopGridEelv();
    // Writes row i's top grid elevation into item 2 of section i's paperPos (0.0 for a
    // missing row, cell or number) and returns the same list.
    CrossSectionList &getValues(CrossSectionList &sections) const;

    const QStringList &colHeaders() const { return col_headers; }
    double ratio() const { return m_ratio; }

private:
    void InitUI();
    void setGCells(int row, const CrossSection &section);
    void setTCells(int row, const CrossSection &section);
    double shownNumber(int row, int column) const;

    QStringList col_headers;
    QFont m_font;
    double m_ratio;
};
