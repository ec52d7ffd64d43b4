#pragma once

#include "files/captionpairs.h"
#include "model/crosssection.h"

#include <QList>
#include <QStringList>
#include <QVariantList>

class QTableWidget;
class RecordType;

// The values of the ground document that its dialogs edit, copied at one moment: the
// section options, the paper, the project information, the title-block captions, the
// top grid elevations of the sections and the paper positions in the ground table.
// The main window takes one before a document dialog and one after it: the sheet has
// changed when the two differ, whichever control made the difference.
class GroundSnapshot
{
public:
    // A missing record counts as one without values. The top grid elevations are those
    // the given sections hold; the positions are the texts of the table's position cells.
    GroundSnapshot(const RecordType *options, const RecordType *paper, const RecordType *project,
                   const CaptionPairs &captions, const CrossSectionList &sections, const QTableWidget &groundTable);

    // Values differ as the file would show them: a whole number and a real of the same
    // value differ (the file writes 2 and 2.0), and so do 0.0 and -0.0.
    bool operator==(const GroundSnapshot &other) const;
    bool operator!=(const GroundSnapshot &other) const { return !(*this == other); }

    // Top grid elevations compared as the file writes them: 0.0 and -0.0 differ, two
    // NaNs are the same.
    static bool sameTopGrids(const QList<double> &a, const QList<double> &b);

private:
    QList<QVariantList> m_records;
    CaptionPairs m_captions;
    QList<double> m_topGrids;
    QStringList m_positions;
};
