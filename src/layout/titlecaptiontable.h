#pragma once

#include "files/captionpairs.h"
#include "model/recordtable.h"
#include "titleblock/titleblockfields.h"

#include <QStringList>
#include <QTableWidget>

// The two header texts of the caption table.
extern const QStringList Col_Headers;

// The 27 title-block captions, one a row: English in column 0, locale (Thai) in
// column 1. Row r belongs to the r-th caption key of the title block. The cell
// editor refuses commas: the settings file joins the captions with commas.
class MapTitleBlockWidget : public QTableWidget
{
    Q_OBJECT

public:
    static constexpr int CaptionRows = 27;

    // The table starts with 27 empty rows; restoreDefaults fills them. The defaults
    // are assigned to records.MapLabelTitleBlockRec and MapLocaleTitleBlockRec.
    MapTitleBlockWidget(QWidget *parent, const CaptionPairs &maptxts, double ratio,
                        RecordTable &records = RecordTable::instance());

    // Every row back to its built-in English and locale caption.
    void restoreDefaults();

    // A document's captions: pair i into row i, at most 27 rows; rows without a pair
    // take their defaults. Texts are taken as they are, commas included.
    void setCaptionPairs(const CaptionPairs &pairs);

    // The 27 (English, locale) pairs in row order, each text trimmed.
    CaptionPairs getValues() const;
    // Caption key to [English, locale], trimmed as getValues trims.
    TitleCaptionMap getDictValues() const;

    const CaptionPairs &maptxts() const { return m_maptxts; }

private:
    void InitUI(double ratio);
    void updateLocale(const CaptionPairs &maptxts);
    void updateCells(int row, const QString &mlab, const QString &mdef);
    CaptionPair rowPair(int row) const;
    static QStringList setMapTitles();

    QStringList col_headers;
    CaptionPairs m_maptxts;
    RecordTable &m_records;
};
