#include "settings/settopelevgridwidget.h"

#include "base/numtext.h"
#include "ui/programlook.h"
#include "ui/ratioicons.h"

#include <QHeaderView>
#include <QTableWidgetItem>

#include <algorithm>
#include <cmath>
#include <optional>

const QStringList SetTopElevGridWidget::Col_Headers = {QStringLiteral("Section Name"), QStringLiteral("Max Typical elevation"),
                                 QStringLiteral("Max Ground elevation"), QStringLiteral("Top grid elevation")};

namespace {

// "{:7.3f}" of a section's highest elevation; a section without points, or with a
// highest elevation of zero, shows zero.
QString maxElevationText(const CrossSection &section)
{
    const std::optional<double> top = section.maxElevation();
    return numtext::fixed(top && *top != 0.0 ? *top : 0.0, 3, 7);
}

QTableWidgetItem *readOnlyItem(const QString &text, Qt::Alignment alignment)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment);
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

// A top grid cell, which knows where its value came from. A value read from a file is
// shown with one decimal but kept exactly while the cell shows it, so saving the file
// again writes what it held; an automatic value follows the maxima. Typing a different
// text into either makes the typed number the row's own.
class TopGridItem : public QTableWidgetItem
{
public:
    enum class Origin { Automatic, Stored, Typed };

    static TopGridItem *stored(double value)
    {
        return new TopGridItem(numtext::fixed(value, 1, 6), Origin::Stored, value);
    }
    static TopGridItem *automatic(double value)
    {
        return new TopGridItem(numtext::fixed(value, 0), Origin::Automatic, value);
    }

    QTableWidgetItem *clone() const override { return new TopGridItem(*this); }

    void setData(int role, const QVariant &value) override
    {
        if ((role == Qt::EditRole || role == Qt::DisplayRole) && value != data(role))
            m_origin = Origin::Typed;
        QTableWidgetItem::setData(role, value);
    }

    Origin origin() const { return m_origin; }
    // The exact value the cell was filled with, while it still shows it.
    std::optional<double> filledValue() const
    {
        return m_origin == Origin::Typed ? std::nullopt : std::optional<double>(m_value);
    }

private:
    TopGridItem(const QString &text, Origin origin, double value)
        : QTableWidgetItem(text, UserType), m_origin(origin), m_value(value)
    {
        setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    Origin m_origin;
    double m_value;
};

} // namespace

SetTopElevGridWidget::SetTopElevGridWidget(QWidget *parent, double ratio, const QFont &font)
    : QTableWidget(parent), col_headers(Col_Headers), m_font(font), m_ratio(ratio)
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
    for (int row = 0; row < sections.size(); ++row) {
        m_typicalMaxima.append(sections[row] ? maxElevationText(*sections[row]) : QString());
        m_typicalMinima.append(sections[row] ? sections[row]->minElevation() : std::nullopt);
    }
    // A maximum left from an earlier, longer typical sheet would still raise the
    // automatic top grid of the rows beyond the current one.
    for (int row = 0; row < rowCount(); ++row) {
        if (row < sections.size() && sections[row])
            setTCells(row, *sections[row]);
        else
            delete takeItem(row, TypicalMaxColumn);
    }
    refreshAutomaticCells();
}

void SetTopElevGridWidget::resizeRows(int rows)
{
    const int before = rowCount();
    setRowCount(rows);
    for (int row = before; row < rows && row < m_typicalMaxima.size(); ++row) {
        if (!m_typicalMaxima[row].isEmpty())
            setItem(row, TypicalMaxColumn,
                    readOnlyItem(m_typicalMaxima[row], Qt::AlignHCenter | Qt::AlignVCenter));
    }
}

void SetTopElevGridWidget::clearGroundValues()
{
    for (int row = 0; row < rowCount(); ++row) {
        for (int column : {NameColumn, GroundMaxColumn, TopGridColumn})
            delete takeItem(row, column);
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
    setSectionCells(row, section);
    const PaperPosition &pos = section.paperPos();
    const double topGrid = pos.size() > 2 ? pos[2] : 0.0;
    // A file holds the computed values too, and 0.0 for a section without points: only
    // a value the section's points would not have given was the user's, and the others
    // go on following the points.
    const double automatic = automaticTopGrid(row);
    if (section.sectionPoints().isEmpty() || topGrid == automatic)
        setItem(row, TopGridColumn, TopGridItem::automatic(automatic));
    else
        setItem(row, TopGridColumn, TopGridItem::stored(topGrid));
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
    const auto *filled = dynamic_cast<const TopGridItem *>(item(row, TopGridColumn));
    return filled && filled->origin() == TopGridItem::Origin::Automatic;
}

double SetTopElevGridWidget::topGridValue(int row) const
{
    if (const auto *filled = dynamic_cast<const TopGridItem *>(item(row, TopGridColumn)))
        if (const std::optional<double> value = filled->filledValue())
            return *value;
    return shownNumber(row, TopGridColumn);
}

double SetTopElevGridWidget::automaticTopGrid(int row) const
{
    if (m_hydrographic) {
        std::optional<double> lowest;
        for (const QList<std::optional<double>> *minima : {&m_groundMinima, &m_typicalMinima}) {
            if (row < minima->size() && (*minima)[row] && std::isfinite(*(*minima)[row]))
                lowest = lowest ? std::min(*lowest, *(*minima)[row]) : *(*minima)[row];
        }
        return lowest ? std::floor(*lowest) + 0.0 : 0.0;
    }
    const double highest = std::max(shownNumber(row, TypicalMaxColumn), shownNumber(row, GroundMaxColumn));
    // Adding zero turns the -0.0 of a ceiling between -1 and 0 into 0.0.
    return std::ceil(highest) + 0.0;
}

bool SetTopElevGridWidget::hasOwnTopGrid(int row) const
{
    return !isAutomatic(row) && cellNumber(row, TopGridColumn).has_value();
}

void SetTopElevGridWidget::setAutoTopGridEelv()
{
    for (int row = 0; row < rowCount(); ++row) {
        // A row with neither maximum has no section to place.
        if (item(row, TypicalMaxColumn) || item(row, GroundMaxColumn))
            setItem(row, TopGridColumn, TopGridItem::automatic(automaticTopGrid(row)));
    }
}

void SetTopElevGridWidget::setHydrographic(bool hydrographic)
{
    if (m_hydrographic == hydrographic)
        return;
    m_hydrographic = hydrographic;
    refreshAutomaticCells();
}

void SetTopElevGridWidget::refreshAutomaticCells()
{
    for (int row = 0; row < rowCount(); ++row) {
        if (isAutomatic(row))
            setItem(row, TopGridColumn, TopGridItem::automatic(automaticTopGrid(row)));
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
        setSectionCells(row, *sections[row]);
        if (!hasOwnTopGrid(row))
            setItem(row, TopGridColumn, TopGridItem::automatic(automaticTopGrid(row)));
    }
}

CrossSectionList &SetTopElevGridWidget::getValues(CrossSectionList &sections)
{
    updateGroundRows(sections);
    for (int row = 0; row < sections.size(); ++row) {
        if (!sections[row])
            continue;
        PaperPosition pos = sections[row]->paperPos();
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
    for (int row = first; row < first + count; ++row)
        cells.emplace_back(row >= 0 && row < rowCount() ? takeItem(row, TopGridColumn) : nullptr);
    return cells;
}

void SetTopElevGridWidget::putTopGrids(int first, int count, TopGridCells &cells)
{
    for (int i = 0; i < count && first >= 0; ++i) {
        const int row = first + i;
        QTableWidgetItem *cell = std::size_t(i) < cells.size() ? cells[std::size_t(i)].release() : nullptr;
        if (cell) {
            if (row >= rowCount())
                resizeRows(row + 1);
            setItem(row, TopGridColumn, cell);
        } else if (row < rowCount()) {
            delete takeItem(row, TopGridColumn);
        }
    }
    cells.clear();
}
