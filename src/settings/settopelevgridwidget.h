#pragma once

#include "model/crosssection.h"
#include "table/celleditingtable.h"

#include <QFont>
#include <QStringList>

#include <optional>
#include <vector>

// Top Grid Elevation grid table: one row per ground section with its name, the highest
// elevation of the typical section of the same index, its highest ground elevation
// and its top grid elevation (the only column the user edits). The table keeps the
// top grid elevations between two uses of the settings dialog, and beside each one
// where it came from.
//
// A row's top grid elevation is its own when the user typed it, or when a file held it
// and it is not the value the section's points and the typical sheet give
// automatically. A value read while no typical sheet is loaded keeps its number until
// it is decided: when a typical sheet with points comes, or when its section's
// extremes first differ from those it was read with, whichever is first, always
// against the points it was read with, so the opening order does not change the
// answer. A row without one (an imported, typed or added section, a computed value
// saved and read again, or a 0.0 the section's points stand above, or reach above in
// a hydrographic survey) shows the automatic value, which follows the maxima at every
// update until the user types over it.
class SetTopElevGridWidget : public CellEditingTable
{
    Q_OBJECT

public:
    // Column headers of the top grid elevation table (the caption table of the layout
    // library has headers of the same name: each class keeps its own).
    static const QStringList Col_Headers;

    enum Column { NameColumn = 0, TypicalMaxColumn = 1, GroundMaxColumn = 2, TopGridColumn = 3 };

    SetTopElevGridWidget(QWidget *parent, double ratio, const QFont &font);

    enum class Origin {
        Automatic, // follows the maxima
        Own,       // typed, or read and not the automatic value
        Read,      // read while no typical sheet was loaded: kept until decided
    };
    // A section's top grid elevation as the table keeps it beside the cell showing it.
    struct TopGrid
    {
        // Exact: the cell shows it rounded.
        double value = 0.0;
        Origin origin = Origin::Automatic;
        // The text the cell was given; another text there was typed, and is the row's own.
        QString text;
        // Of a value read: the extremes of the points it was read with and the survey
        // type, which decide it.
        double groundMax = 0.0;
        std::optional<double> groundMin;
        bool hydrographic = false;
        // Which section the value belongs to: a key the row gives the section whose
        // value it first holds. The key leaves the table with its section and comes
        // back with it, so a row that holds another section since holds another key.
        quint64 section = 0;
    };
    // The top grid elevations of rows taken out of the table; none where a row had no cell.
    using TopGridCells = std::vector<std::optional<TopGrid>>;

    // Resizes the table to the sections and fills the name, ground maximum and top grid
    // columns. A section without points is automatic when its value is 0 and its own
    // otherwise; one with points is automatic when its value is 0 and its points stand
    // above it, else automatic when its value is the automatic one, its own when not,
    // and read (undecided) while no typical sheet is loaded. The rows kept keep their
    // typical maximum. An empty list changes nothing.
    void setGroundValues(const CrossSectionList &sections);
    // Grows the table to the typical sections when they are more, never shrinks it;
    // fills the typical maximum of each row that has a typical section and empties it in
    // the rows beyond them. A sheet with points decides the values read before it; the
    // automatic cells follow the new maxima.
    void setTypicalValues(const CrossSectionList &sections);
    // The points of the ground section of this row changed: a value read and still
    // undecided is decided now, against the points it was read with, when the new
    // points give other extremes.
    void groundChanged(int row, const CrossSection &section);
    // Removes the ground data (name, ground maximum, top grid) of every row; the rows
    // and the typical maxima stay.
    void clearGroundValues();
    // Gives the table one row per section, with the sections' names and ground maxima;
    // a value read is decided as groundChanged decides it, and a row without a top grid
    // elevation of its own shows the automatic one. The own values stay as they are.
    // An empty list changes nothing.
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
    // The top grid elevations the first count rows hold, as getValues would write them
    // before it brings the rows up to the sections.
    QList<double> topGridValues(int count) const;
    // The row's top grid elevation as the table keeps it; none without a cell.
    std::optional<TopGrid> topGridAt(int row) const { return topGrid(row); }
    // Gives a row of the table a top grid elevation kept before, for its section.
    void restoreTopGrid(int row, const TopGrid &grid) { setTopGrid(row, grid); }
    // Where every row's value came from, to put back after the cells were put back.
    QList<std::optional<TopGrid>> origins() const { return m_topGrids; }
    void restoreOrigins(const QList<std::optional<TopGrid>> &kept) { m_topGrids = kept; }

    const QStringList &colHeaders() const { return col_headers; }
    double ratio() const { return m_ratio; }

signals:
    // The user typed a top grid elevation into the row's cell and the cell took it.
    void topGridTyped(int row);

protected slots:
    void commitData(QWidget *editor) override;

private:
    void InitUI();
    void resizeRows(int rows);
    void setSectionCells(int row, const CrossSection &section);
    void setGCells(int row, const CrossSection &section);
    void setTCells(int row, const CrossSection &section);
    // The row's top grid elevation as its cell shows it now; none without a cell.
    std::optional<TopGrid> topGrid(int row) const;
    // Notes the grid for the row and shows it in the row's cell.
    void setTopGrid(int row, const TopGrid &grid);
    // Notes the grid for the row without touching its cell. A grid without a section
    // key stays with the section the row holds, or gives the row a new key when it
    // holds none.
    void keepTopGrid(int row, const TopGrid &grid);
    void clearTopGrid(int row);
    TopGrid automaticCell(int row) const;
    // Makes a value read into the row's own or automatic one by the automatic value
    // its points gave.
    void decide(int row);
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
    // The same over the given ground extremes and the row's typical section.
    double automaticTopGrid(int row, double groundMax, std::optional<double> groundMin, bool hydrographic) const;
    void refreshAutomaticCells();
    // Whether the row's top grid elevation came from a file or was typed.
    bool hasOwnTopGrid(int row) const;

    // The typical maxima last given, so that a row that comes back after the ground
    // list shrank shows its typical maximum again.
    QStringList m_typicalMaxima;
    // The lowest values of the sections by row, which the table does not show.
    QList<std::optional<double>> m_groundMinima;
    QList<std::optional<double>> m_typicalMinima;
    // Whether the typical sheet last given has points: the values read wait for one.
    bool m_typicalLoaded = false;
    // By row; none where the row has no top grid cell.
    QList<std::optional<TopGrid>> m_topGrids;
    quint64 m_lastSection = 0;
    bool m_hydrographic = false;
    QStringList col_headers;
    QFont m_font;
    double m_ratio;
};
