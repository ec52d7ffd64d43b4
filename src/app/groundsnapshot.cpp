/*
 * Copies the editable values of the ground document into plain lists and compares two such copies
 * value by value. The constructor reads everything at once, so a copy does not follow the records,
 * sections or table when a dialog changes them later. Records and top grids are compared through
 * sameStoredValue, captions and position texts through plain equality.
 */
#include "app/groundsnapshot.h"

#include "base/numtext.h"
#include "model/recordtype.h"
#include "table/tablecells.h"

#include <QTableWidget>

#include <cmath>

namespace {

// The declared fields in order; an unassigned field gives an invalid value.
QVariantList recordValues(const RecordType *record)
{
    QVariantList values;
    if (!record)
        return values;
    for (const QString &name : record->fieldNames())
        values.append(record->has(name) ? record->value(name) : QVariant());
    return values;
}

// Numbers match only within one kind: a whole 2 and a real 2.0 differ here, while QVariant's own
// comparison calls them equal. Whole numbers are compared as 64-bit integers, so large ones lose
// no digits to a double.
bool sameStoredValue(const QVariant &a, const QVariant &b)
{
    if (numtext::isNumber(a) && numtext::isNumber(b)) {
        if (numtext::isReal(a) != numtext::isReal(b))
            return false;
        if (!numtext::isReal(a))
            return a.toLongLong() == b.toLongLong();
        const double x = a.toDouble();
        const double y = b.toDouble();
        // A NaN kept is no change.
        if (std::isnan(x) || std::isnan(y))
            return std::isnan(x) && std::isnan(y);
        // 0.0 == -0.0 is true in C++, so only the sign bit tells them apart.
        return x == y && std::signbit(x) == std::signbit(y);
    }
    return a.typeId() == b.typeId() && a == b;
}

bool sameRecord(const QVariantList &a, const QVariantList &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (!sameStoredValue(a.at(i), b.at(i)))
            return false;
    }
    return true;
}

} // namespace

GroundSnapshot::GroundSnapshot(const RecordType *options, const RecordType *paper, const RecordType *project,
                               const CaptionPairs &captions, const CrossSectionList &sections,
                               const QTableWidget &groundTable)
    : m_records{recordValues(options), recordValues(paper), recordValues(project)}, m_captions(captions)
{
    for (const CrossSectionPtr &section : sections) {
        // A section with fewer than three position values adds nothing, so this list can be
        // shorter than the list of sections.
        if (section && section->paperPos().size() > 2)
            m_topGrids.append(section->paperPos()[2]);
    }
    for (int row = 0; row < groundTable.rowCount(); ++row) {
        const tablecells::RowKind kind = tablecells::rowKind(row);
        if (kind != tablecells::PaperXRow && kind != tablecells::PaperYRow)
            continue;
        const QTableWidgetItem *cell = groundTable.item(row, 0);
        // A missing cell and an empty one give the same text, so an item merely created in between
        // is no change.
        m_positions.append(cell ? cell->text() : QString());
    }
}

bool GroundSnapshot::operator==(const GroundSnapshot &other) const
{
    if (m_records.size() != other.m_records.size())
        return false;
    for (qsizetype i = 0; i < m_records.size(); ++i) {
        if (!sameRecord(m_records.at(i), other.m_records.at(i)))
            return false;
    }
    if (!sameTopGrids(m_topGrids, other.m_topGrids))
        return false;
    return m_captions == other.m_captions && m_positions == other.m_positions;
}

bool GroundSnapshot::sameTopGrids(const QList<double> &a, const QList<double> &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (!sameStoredValue(a.at(i), b.at(i)))
            return false;
    }
    return true;
}
