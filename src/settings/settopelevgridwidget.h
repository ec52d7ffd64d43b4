#pragma once

#include "model/crosssection.h"

#include <QFont>
#include <QStringList>
#include <QTableWidget>

#include <memory>
#include <optional>
#include <vector>

// Top Grid Elevation grid table: one row per ground section with its name, the highest
// elevation of the typical section of the same index, its highest ground elevation
// and its top grid elevation (the only column the user edits). The table keeps the
// top grid elevations between two uses of the settings dialog.
//
// A row's top grid elevation is its own when the user typed it, or when a file held it
// for a section with points and it is not the value those points give automatically;
// a row without one (an imported, typed or added section, or a computed value saved
// and read again) shows the automatic value, which follows the maxima at every update
// until the user types over it.
class SetTopElevGridWidget : public QTableWidget
{
    Q_OBJECT

public:
    // Column headers of the top grid elevation table (the caption table of the layout
    // library has headers of the same name: each class keeps its own).
    static const QStringList Col_Headers;

    enum Column { NameColumn = 0, TypicalMaxColumn = 1, GroundMaxColumn = 2, TopGridColumn = 3 };

    SetTopElevGridWidget(QWidget *parent, double ratio, const QFont &font);

    // The top grid cells of rows taken out of the table, with where each value came from.
    using TopGridCells = std::vector<std::unique_ptr<QTableWidgetItem>>;

    // Resizes the table to the sections and fills the name, ground maximum and top grid
    // columns. A section's top grid elevation becomes its row's own when the section has
    // points and the value is not their automatic one; otherwise the row is automatic.
    // The rows kept keep their typical maximum. An empty list changes nothing.
    void setGroundValues(const CrossSectionList &sections);
    // Grows the table to the typical sections when they are more, never shrinks it;
    // fills the typical maximum of each row that has a typical section and empties it in
    // the rows beyond them. The automatic cells follow the new maxima.
    void setTypicalValues(const CrossSectionList &sections);
    // Removes the ground data (name, ground maximum, top grid) of every row; the rows
    // and the typical maxima stay.
    void clearGroundValues();
    // Gives the table one row per section, with the sections' names and ground maxima;
    // a row without a top grid elevation of its own shows the automatic one. The own
    // values stay as they are. An empty list changes nothing.
    void updateGroundRows(const CrossSectionList &sections);
    // Sets every row that shows a maximum to its automatic top grid elevation.
    void setAutoTopGridEelv();
    // In a hydrographic survey the values grow downwards, so the automatic top grid
    // stands over the lowest value instead of the highest; the automatic cells follow.
    void setHydrographic(bool hydrographic);
    // Brings the rows up to the sections (updateGroundRows), then writes row i's top
    // grid elevation into item 2 of section i's paperPos and returns the same list.
    CrossSectionList &getValues(CrossSectionList &sections);
    // Takes the top grid cells of the count rows from first out of the table (their
    // sections leave the sheet); a row the table lacks gives a null cell.
    TopGridCells takeTopGrids(int first, int count);
    // Puts cells taken before back into the count rows from first, growing the table
    // for them; a row without a cell to put back loses the one it holds. The cells
    // pass to the table.
    void putTopGrids(int first, int count, TopGridCells &cells);

    const QStringList &colHeaders() const { return col_headers; }
    double ratio() const { return m_ratio; }

private:
    void InitUI();
    void resizeRows(int rows);
    void setSectionCells(int row, const CrossSection &section);
    void setGCells(int row, const CrossSection &section);
    void setTCells(int row, const CrossSection &section);
    // The finite number a cell shows; none for no cell or no number.
    std::optional<double> cellNumber(int row, int column) const;
    double shownNumber(int row, int column) const;
    // Whether the row's top grid cell holds the automatic value.
    bool isAutomatic(int row) const;
    // The row's top grid elevation: the exact value it was filled with while the cell
    // still shows it, else the number shown (0.0 for none).
    double topGridValue(int row) const;
    // The next whole metre at or above the higher of the two maxima the row shows; in a
    // hydrographic survey, at or below the lower of the two minima.
    double automaticTopGrid(int row) const;
    void refreshAutomaticCells();
    // Whether the row's top grid elevation came from a file or was typed.
    bool hasOwnTopGrid(int row) const;

    // The typical maxima last given, so that a row that comes back after the ground
    // list shrank shows its typical maximum again.
    QStringList m_typicalMaxima;
    // The lowest values of the sections by row, which the table does not show.
    QList<std::optional<double>> m_groundMinima;
    QList<std::optional<double>> m_typicalMinima;
    bool m_hydrographic = false;
    QStringList col_headers;
    QFont m_font;
    double m_ratio;
};
