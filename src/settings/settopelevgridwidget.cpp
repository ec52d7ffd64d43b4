/*
 * Keeps a table of top grid elevations in step with the ground and typical sections, remembering
 * for each row whether its value is automatic, the user's own, or read and still undecided. The
 * cells hold what is shown, while m_topGrids holds the exact value, origin and section key;
 * topGrid joins the two and trusts the note only while its text matches the cell. Maxima are read
 * back from their cells and minima from side lists, so these must be filled before an automatic
 * value is computed. Values read with points wait for decide, which makes them automatic or own.
 * getValues brings the rows up to date and writes the results into the sections.
 */
#include "settings/settopelevgridwidget.h"

#include "base/numtext.h"
#include "table/theeditor.h"
#include "ui/programlook.h"
#include "ui/ratioicons.h"

#include <QHeaderView>
#include <QTableWidgetItem>

#include <algorithm>
#include <cmath>
#include <optional>

// The order must match the Column enum, and the number of headers sets the number of columns.
const QStringList SetTopElevGridWidget::Col_Headers = {QStringLiteral("Section Name"), QStringLiteral("Max Typical elevation"),
                                 QStringLiteral("Max Ground elevation"), QStringLiteral("Top grid elevation")};

namespace {

using Origin = SetTopElevGridWidget::Origin;

// "{:7.3f}" of a section's highest elevation; a section without points, or with a
// highest elevation of zero, shows zero.
QString maxElevationText(const CrossSection &section)
{
    // Negative zero compares equal to 0.0, so it takes the plain zero too and shows no minus sign.
    const std::optional<double> top = section.maxElevation();
    return numtext::fixed(top && *top != 0.0 ? *top : 0.0, 3, 7);
}

// The highest elevation as the ground maximum column shows it, read back as a number:
// what a value read is decided against.
double shownMaximum(const CrossSection &section)
{
    // The three decimals shown decide, not the full value: a maximum of 12.0004 shows as 12.000
    // and counts as 12, so it is not rounded up to 13.
    double shown = 0.0;
    numtext::tryParseFloat(maxElevationText(section).trimmed(), &shown);
    return shown;
}

QTableWidgetItem *readOnlyItem(const QString &text, Qt::Alignment alignment)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment);
    // Without Qt::ItemIsEditable the user cannot open an editor in these cells.
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

// A value read from a file is shown with one decimal but kept exactly while the cell
// shows it, so saving the file again writes what it held.
SetTopElevGridWidget::TopGrid readTopGrid(double value, Origin origin)
{
    SetTopElevGridWidget::TopGrid grid;
    grid.value = value;
    grid.origin = origin;
    // With 12.34 the cell shows 12.3 while the value stays 12.34, and topGrid returns 12.34 until
    // the text changes.
    grid.text = numtext::fixed(value, 1, 6);
    return grid;
}

// Files written before their top grids were set, and files from other programs, hold
// 0.0 there. A 0.0 the section's points rise above (in a hydrographic survey, where
// the values grow downwards, reach above) would draw them across their top grid line:
// nobody chose it.
bool pointsPassZero(const CrossSection &section, bool hydrographic)
{
    if (hydrographic) {
        const std::optional<double> lowest = section.minElevation();
        return lowest && *lowest < 0.0;
    }
    const std::optional<double> highest = section.maxElevation();
    return highest && *highest > 0.0;
}

} // namespace

SetTopElevGridWidget::SetTopElevGridWidget(QWidget *parent, double ratio, const QFont &font)
    : CellEditingTable(parent), col_headers(Col_Headers), m_font(font), m_ratio(ratio)
{
    InitUI();
}

void SetTopElevGridWidget::InitUI()
{
    setColumnCount(int(col_headers.size()));
    setRowCount(6);
    setFont(m_font);
    setHorizontalHeaderLabels(col_headers);
    setColumnWidth(NameColumn, scaledPixels(150, m_ratio));
    for (int column = TypicalMaxColumn; column <= TopGridColumn; ++column)
        setColumnWidth(column, scaledPixels(140, m_ratio));
    horizontalHeader()->setFont(m_font);
    verticalHeader()->setFont(m_font);
    setStyleSheet(tableHeaderStyleSheet());
}

void SetTopElevGridWidget::setGroundValues(const CrossSectionList &sections)
{
    if (sections.isEmpty())
        return;
    // setItem needs the row to exist, so the table is resized before the cells are filled. A null
    // section leaves its row's cells as they were.
    resizeRows(int(sections.size()));
    for (int row = 0; row < sections.size(); ++row) {
        if (sections[row])
            setGCells(row, *sections[row]);
    }
}

void SetTopElevGridWidget::setTypicalValues(const CrossSectionList &sections)
{
    if (sections.isEmpty())
        return;
    if (sections.size() > rowCount())
        setRowCount(int(sections.size()));
    m_typicalMaxima.clear();
    m_typicalMinima.clear();
    m_typicalLoaded = false;
    // Both lists get one entry per section, null ones included, so that their indexes stay the row
    // numbers.
    for (int row = 0; row < sections.size(); ++row) {
        m_typicalMaxima.append(sections[row] ? maxElevationText(*sections[row]) : QString());
        m_typicalMinima.append(sections[row] ? sections[row]->minElevation() : std::nullopt);
        if (sections[row] && !sections[row]->sectionPoints().isEmpty())
            m_typicalLoaded = true;
    }
    // A maximum left from an earlier, longer typical sheet would still raise the
    // automatic top grid of the rows beyond the current one.
    for (int row = 0; row < rowCount(); ++row) {
        if (row < sections.size() && sections[row])
            setTCells(row, *sections[row]);
        else
            delete takeItem(row, TypicalMaxColumn);
    }
    // decide reads the typical maximum cell and the typical minimum of the row, so it runs only
    // after the loops above have replaced them for the whole table.
    if (m_typicalLoaded) {
        for (int row = 0; row < rowCount(); ++row)
            decide(row);
    }
    refreshAutomaticCells();
}

void SetTopElevGridWidget::resizeRows(int rows)
{
    const int before = rowCount();
    setRowCount(rows);
    if (m_topGrids.size() > rows)
        m_topGrids.resize(rows);
    // Rows added here start without cells. Each gets back the typical maximum remembered for it,
    // or a later automatic value would be computed from the ground alone.
    for (int row = before; row < rows && row < m_typicalMaxima.size(); ++row) {
        if (!m_typicalMaxima[row].isEmpty())
            setItem(row, TypicalMaxColumn,
                    readOnlyItem(m_typicalMaxima[row], Qt::AlignHCenter | Qt::AlignVCenter));
    }
}

void SetTopElevGridWidget::clearGroundValues()
{
    for (int row = 0; row < rowCount(); ++row) {
        for (int column : {NameColumn, GroundMaxColumn})
            delete takeItem(row, column);
        clearTopGrid(row);
    }
    m_groundMinima.clear();
}

void SetTopElevGridWidget::setSectionCells(int row, const CrossSection &section)
{
    setItem(row, NameColumn, readOnlyItem(section.sectionName(), Qt::AlignHCenter | Qt::AlignVCenter));
    setItem(row, GroundMaxColumn, readOnlyItem(maxElevationText(section), Qt::AlignRight | Qt::AlignVCenter));
    if (m_groundMinima.size() <= row)
        m_groundMinima.resize(row + 1);
    m_groundMinima[row] = section.minElevation();
}

void SetTopElevGridWidget::setGCells(int row, const CrossSection &section)
{
    // A section read from a file is new to the row.
    clearTopGrid(row);
    // Fills the ground maximum cell and the minimum that automaticCell reads below, so it must
    // come first.
    setSectionCells(row, section);
    const PaperPosition &pos = section.paperPos();
    const double value = pos.size() > 2 ? pos[2] : 0.0;
    // A file holds the computed values too, and 0.0 for a section without points: only
    // a value the points and the typical sheet would not have given was the user's.
    if (section.sectionPoints().isEmpty()) {
        if (value == 0.0)
            setTopGrid(row, automaticCell(row));
        else
            setTopGrid(row, readTopGrid(value, Origin::Own));
        return;
    }
    if (value == 0.0 && pointsPassZero(section, m_hydrographic)) {
        setTopGrid(row, automaticCell(row));
        return;
    }
    TopGrid grid = readTopGrid(value, Origin::Read);
    grid.groundMax = shownMaximum(section);
    grid.groundMin = section.minElevation();
    grid.hydrographic = m_hydrographic;
    setTopGrid(row, grid);
    if (m_typicalLoaded)
        decide(row);
}

void SetTopElevGridWidget::groundChanged(int row, const CrossSection &section)
{
    const std::optional<TopGrid> grid = topGrid(row);
    if (!grid || grid->origin != Origin::Read)
        return;
    // Both maxima were rounded to three decimals the same way, so a move from 12.3461 to 12.3462
    // is no change here. The minimum is compared unrounded.
    if (shownMaximum(section) != grid->groundMax || section.minElevation() != grid->groundMin)
        decide(row);
}

void SetTopElevGridWidget::decide(int row)
{
    std::optional<TopGrid> grid = topGrid(row);
    if (!grid || grid->origin != Origin::Read)
        return;
    // With a ground maximum of 12.346 and a typical one of 14.1 the automatic value is 15: a 15.0
    // read becomes automatic, a 15.5 becomes the row's own. The extremes stored with the value are
    // used, not those the row shows now.
    if (grid->value == automaticTopGrid(row, grid->groundMax, grid->groundMin, grid->hydrographic)) {
        setTopGrid(row, automaticCell(row));
    } else {
        grid->origin = Origin::Own;
        setTopGrid(row, *grid);
    }
}

std::optional<SetTopElevGridWidget::TopGrid> SetTopElevGridWidget::topGrid(int row) const
{
    const QTableWidgetItem *cell = item(row, TopGridColumn);
    if (!cell)
        return std::nullopt;
    if (row < m_topGrids.size() && m_topGrids[row] && m_topGrids[row]->text == cell->text())
        return m_topGrids[row];
    // The text no longer matches the note, so the number shown counts as typed; text that is no
    // number gives 0.0. The key is carried over because the row still holds the same section.
    TopGrid typed;
    typed.value = shownNumber(row, TopGridColumn);
    typed.origin = Origin::Own;
    typed.text = cell->text();
    if (row < m_topGrids.size() && m_topGrids[row])
        typed.section = m_topGrids[row]->section;
    return typed;
}

void SetTopElevGridWidget::keepTopGrid(int row, const TopGrid &grid)
{
    if (m_topGrids.size() <= row)
        m_topGrids.resize(row + 1);
    // Read before the assignment below, which would lose the key. New keys start at 1, so 0 can
    // mean none.
    const quint64 held = m_topGrids[row] ? m_topGrids[row]->section : 0;
    m_topGrids[row] = grid;
    if (grid.section == 0)
        m_topGrids[row]->section = held != 0 ? held : ++m_lastSection;
}

void SetTopElevGridWidget::setTopGrid(int row, const TopGrid &grid)
{
    // Noted before setItem, which signals a change: a slot that calls topGrid then finds note and
    // cell in agreement. setItem also deletes the cell it replaces.
    keepTopGrid(row, grid);
    auto *cell = new QTableWidgetItem(grid.text);
    cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setItem(row, TopGridColumn, cell);
}

void SetTopElevGridWidget::clearTopGrid(int row)
{
    // takeItem hands the cell to the caller, hence the delete. The note goes with it, key
    // included, so the next value without a key starts a new one.
    delete takeItem(row, TopGridColumn);
    if (row < m_topGrids.size())
        m_topGrids[row].reset();
}

SetTopElevGridWidget::TopGrid SetTopElevGridWidget::automaticCell(int row) const
{
    TopGrid grid;
    // Computed from the cells and minima as they stand now, so callers must update those first.
    grid.value = automaticTopGrid(row);
    grid.origin = Origin::Automatic;
    grid.text = numtext::fixed(grid.value, 0);
    return grid;
}

void SetTopElevGridWidget::setTCells(int row, const CrossSection &section)
{
    setItem(row, TypicalMaxColumn,
            readOnlyItem(maxElevationText(section), Qt::AlignHCenter | Qt::AlignVCenter));
}

std::optional<double> SetTopElevGridWidget::cellNumber(int row, int column) const
{
    const QTableWidgetItem *cell = item(row, column);
    double value = 0.0;
    // An infinite or NaN result counts as no number, so shownNumber turns it into 0.0.
    if (cell && numtext::tryParseFloat(cell->text().trimmed(), &value) && std::isfinite(value))
        return value;
    return std::nullopt;
}

double SetTopElevGridWidget::shownNumber(int row, int column) const
{
    return cellNumber(row, column).value_or(0.0);
}

bool SetTopElevGridWidget::isAutomatic(int row) const
{
    const std::optional<TopGrid> grid = topGrid(row);
    return grid && grid->origin == Origin::Automatic;
}

double SetTopElevGridWidget::topGridValue(int row) const
{
    const std::optional<TopGrid> grid = topGrid(row);
    return grid ? grid->value : 0.0;
}

double SetTopElevGridWidget::automaticTopGrid(int row) const
{
    return automaticTopGrid(row, shownNumber(row, GroundMaxColumn),
                            row < m_groundMinima.size() ? m_groundMinima[row] : std::nullopt, m_hydrographic);
}

double SetTopElevGridWidget::automaticTopGrid(int row, double groundMax, std::optional<double> groundMin,
                                              bool hydrographic) const
{
    if (hydrographic) {
        // Minima of -3.2 and -1.5 give -4. A missing minimum is skipped rather than counted as
        // 0.0, and with neither the result is 0.0.
        std::optional<double> lowest;
        for (const std::optional<double> &minimum :
             {groundMin, row < m_typicalMinima.size() ? m_typicalMinima[row] : std::nullopt}) {
            if (minimum && std::isfinite(*minimum))
                lowest = lowest ? std::min(*lowest, *minimum) : *minimum;
        }
        return lowest ? std::floor(*lowest) + 0.0 : 0.0;
    }
    const double highest = std::max(shownNumber(row, TypicalMaxColumn), groundMax);
    // Adding zero turns the -0.0 of a ceiling between -1 and 0 into 0.0.
    return std::ceil(highest) + 0.0;
}

bool SetTopElevGridWidget::hasOwnTopGrid(int row) const
{
    // A value still undecided counts as well, so updateGroundRows does not overwrite it. A missing
    // cell or one without a number does not count, and gets the automatic value there.
    return !isAutomatic(row) && cellNumber(row, TopGridColumn).has_value();
}

void SetTopElevGridWidget::setAutoTopGridEelv()
{
    // Typed and undecided values are replaced too, not just the automatic ones.
    for (int row = 0; row < rowCount(); ++row) {
        // A row with neither maximum has no section to place.
        if (item(row, TypicalMaxColumn) || item(row, GroundMaxColumn))
            setTopGrid(row, automaticCell(row));
    }
}

void SetTopElevGridWidget::setHydrographic(bool hydrographic)
{
    if (m_hydrographic == hydrographic)
        return;
    // Set before the refresh, which computes from it. Undecided values keep the survey type stored
    // with them.
    m_hydrographic = hydrographic;
    refreshAutomaticCells();
}

void SetTopElevGridWidget::refreshAutomaticCells()
{
    for (int row = 0; row < rowCount(); ++row) {
        if (isAutomatic(row))
            setTopGrid(row, automaticCell(row));
    }
}

void SetTopElevGridWidget::updateGroundRows(const CrossSectionList &sections)
{
    if (sections.isEmpty())
        return;
    resizeRows(int(sections.size()));
    for (int row = 0; row < sections.size(); ++row) {
        if (!sections[row])
            continue;
        groundChanged(row, *sections[row]);
        setSectionCells(row, *sections[row]);
        // Comes after setSectionCells so that the automatic value uses the new extremes. A value
        // that groundChanged has just made automatic is brought up to date here too.
        if (!hasOwnTopGrid(row))
            setTopGrid(row, automaticCell(row));
    }
}

CrossSectionList &SetTopElevGridWidget::getValues(CrossSectionList &sections)
{
    // Must run first: it gives new rows their cells and settles undecided values whose extremes
    // changed, so the loop below reads current values.
    updateGroundRows(sections);
    for (int row = 0; row < sections.size(); ++row) {
        if (!sections[row])
            continue;
        PaperPosition pos = sections[row]->paperPos();
        // A shorter position is padded with zeros so that item 2 exists; items already there keep
        // their values.
        while (pos.size() < 3)
            pos.append(0.0);
        pos[2] = topGridValue(row);
        sections[row]->setPaperPos(pos);
    }
    return sections;
}

SetTopElevGridWidget::TopGridCells SetTopElevGridWidget::takeTopGrids(int first, int count)
{
    TopGridCells cells;
    for (int row = first; row < first + count; ++row) {
        const bool inTable = row >= 0 && row < rowCount();
        // Rows outside the table get an entry too, so that entry i still stands for row first + i.
        cells.push_back(inTable ? topGrid(row) : std::nullopt);
        if (inTable)
            clearTopGrid(row);
    }
    return cells;
}

void SetTopElevGridWidget::putTopGrids(int first, int count, TopGridCells &cells)
{
    // A negative first puts nothing back, yet the cells are still emptied at the end.
    for (int i = 0; i < count && first >= 0; ++i) {
        const int row = first + i;
        // When there are fewer cells than count, the remaining rows count as having none and are
        // cleared.
        const std::optional<TopGrid> grid = std::size_t(i) < cells.size() ? cells[std::size_t(i)] : std::nullopt;
        if (grid) {
            if (row >= rowCount())
                resizeRows(row + 1);
            setTopGrid(row, *grid);
        } else if (row < rowCount()) {
            clearTopGrid(row);
        }
    }
    cells.clear();
}

QList<double> SetTopElevGridWidget::topGridValues(int count) const
{
    QList<double> values;
    // A row beyond the table has no cell and gives 0.0, so the list has one value for each row
    // asked for.
    for (int row = 0; row < count; ++row)
        values.append(topGridValue(row));
    return values;
}

void SetTopElevGridWidget::commitData(QWidget *editor)
{
    const QModelIndex cell = editorCell(editor);
    const auto *number = qobject_cast<const TheEditor *>(editor);
    // The base class writes the editor's text into the cell, so the code below reads what the cell
    // took.
    CellEditingTable::commitData(editor);
    // Opening and closing an editor without typing leaves an automatic value automatic.
    if (!cell.isValid() || cell.column() != TopGridColumn || !number || !number->typedInto()
        || !number->numberText())
        return;
    // What the user typed is theirs, whatever its text: also the text the cell showed
    // as the automatic value, or one it showed before.
    const int row = cell.row();
    const QTableWidgetItem *taken = item(row, TopGridColumn);
    if (!taken)
        return;
    TopGrid typed;
    typed.value = shownNumber(row, TopGridColumn);
    typed.origin = Origin::Own;
    typed.text = taken->text();
    // Typing 15 over an automatic 15 leaves the text the same, so topGrid could not tell them
    // apart without this new note. It is stored before the signal, so a slot already sees the
    // value as the row's own.
    keepTopGrid(row, typed);
    emit topGridTyped(row);
}
