/*
 * Fills and reads a two-column table of title-block captions in which a row's position is the only
 * link between a caption pair and its key. Default and document captions both arrive as a list of
 * pairs and pass through updateLocale into updateCells, which puts fresh items in the cells.
 * Reading goes back through rowPair, so the pair list and the keyed map hold the same trimmed
 * texts.
 */
#include "layout/titlecaptiontable.h"

#include "layout/captioncelldelegate.h"
#include "model/recorddefaults.h"
#include "ui/ratioicons.h"

#include <QSignalBlocker>

const QStringList Col_Headers{QStringLiteral("Title (English)"), QStringLiteral("Title (Locale)")};

MapTitleBlockWidget::MapTitleBlockWidget(QWidget *parent, const CaptionPairs &maptxts, double ratio,
                                         RecordTable &records)
    : QTableWidget(parent), col_headers(Col_Headers), m_maptxts(maptxts), m_records(records)
{
    InitUI(ratio);
}

void MapTitleBlockWidget::InitUI(double ratio)
{
    setColumnCount(2);
    setRowCount(CaptionRows);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(10);
    setFont(font);
    setHorizontalHeaderLabels(col_headers);
    setColumnWidth(0, scaledPixels(150, ratio));
    setColumnWidth(1, scaledPixels(150, ratio));
    setItemDelegate(new CaptionCellDelegate(this));
}

void MapTitleBlockWidget::restoreDefaults()
{
    RecordType &label = m_records.MapLabelTitleBlockRec;
    RecordType &locale = m_records.MapLocaleTitleBlockRec;
    fillDefaultCaptions(label, locale);
    const QVariantList english = label.values();
    const QVariantList thai = locale.values();
    CaptionPairs pairs;
    // Pairs the values by position and stops at the shorter list, so both records must list their
    // fields in the same order.
    for (qsizetype k = 0; k < english.size() && k < thai.size(); ++k)
        pairs.append({english[k].toString(), thai[k].toString()});
    updateLocale(pairs);
}

void MapTitleBlockWidget::setCaptionPairs(const CaptionPairs &pairs)
{
    // Keeps the refill from reaching listeners as cell changes. restoreDefaults sets no blocker,
    // so its refill is signalled.
    const QSignalBlocker quiet(this);
    const QList<TitleBlockCaption> &defaults = titleBlockCaptions();
    CaptionPairs rows;
    for (int row = 0; row < CaptionRows; ++row) {
        // With 3 pairs, rows 0 to 2 take them and rows 3 to 26 take defaults[3] to defaults[26].
        if (row < pairs.size())
            rows.append(pairs[row]);
        else
            rows.append({defaults[row].english, defaults[row].locale});
    }
    updateLocale(rows);
}

void MapTitleBlockWidget::updateLocale(const CaptionPairs &maptxts)
{
    int row = 0;
    for (const CaptionPair &pair : maptxts)
        updateCells(row++, pair.first, pair.second);
}

void MapTitleBlockWidget::updateCells(int row, const QString &mlab, const QString &mdef)
{
    auto *english = new QTableWidgetItem;
    english->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // setItem hands the item to the table and deletes the one it replaces, so item pointers from
    // before a refill are no longer valid.
    setItem(row, 0, english);
    english->setText(mlab);
    auto *locale = new QTableWidgetItem;
    locale->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setItem(row, 1, locale);
    locale->setText(mdef);
}

CaptionPair MapTitleBlockWidget::rowPair(int row) const
{
    const QTableWidgetItem *english = item(row, 0);
    const QTableWidgetItem *locale = item(row, 1);
    // A cell without an item, as in a table not yet filled, reads as an empty text.
    return {english ? english->text().trimmed() : QString(), locale ? locale->text().trimmed() : QString()};
}

CaptionPairs MapTitleBlockWidget::getValues() const
{
    CaptionPairs pairs;
    for (int row = 0; row < rowCount(); ++row)
        pairs.append(rowPair(row));
    return pairs;
}

TitleCaptionMap MapTitleBlockWidget::getDictValues() const
{
    const QStringList keys = setMapTitles();
    TitleCaptionMap captions;
    for (int row = 0; row < rowCount() && row < keys.size(); ++row) {
        const CaptionPair pair = rowPair(row);
        captions.insert(keys[row], {pair.first, pair.second});
    }
    return captions;
}

QStringList MapTitleBlockWidget::setMapTitles()
{
    QStringList keys;
    for (const TitleBlockCaption &caption : titleBlockCaptions())
        keys.append(caption.key);
    return keys;
}
