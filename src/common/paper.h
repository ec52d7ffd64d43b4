#pragma once

#include <QPointF>
#include <QSizeF>
#include <QString>
#include <optional>

class RecordType;

// Paper sizes by name ("A0".."A3", "Custom"), by index (1..5, as PaperSizeRec.Size
// keeps it) and in millimetres (landscape: width first). A look-up that finds
// nothing gives no value. Names match whole and case-sensitively; nothing is trimmed.
std::optional<QSizeF> mapNameToPaperSize(const QString &papername);
std::optional<QString> mapPaperSizeIndexToName(int paperindex);
std::optional<int> mapNameToPaperSizeIndex(const QString &paname);
std::optional<QSizeF> mapPaperSizeIndexToPaperWidthHeight(int paperindex);

// Paper millimetres (y up, origin lower left) to picture pixels (y down, origin top
// left): the sheet with its margin on both sides is scaled uniformly to fit the
// picture and centred along the axis with room to spare. A margin is (horizontal,
// vertical) in mm. Throws InvalidValueError when a scale denominator is zero.
QPointF transformCoorsPaperToPicture(const QSizeF &pic_size, const QSizeF &paper_margin,
                                     const QSizeF &paper_size, const QPointF &paper_xy);
// The exact inverse of transformCoorsPaperToPicture.
QPointF transformCoorsPictureToPaper(const QSizeF &pic_size, const QSizeF &paper_margin,
                                     const QSizeF &paper_size, const QPointF &pic_xy);
// A paper point to (offset, elevation) by the scales of the section options record
// (HozScale, VertScale, SwapLeftAndRight, SurveyType, NumHozTopBottom, VertGridSpace).
// The three sizes are accepted and not read; the point is used as given.
QPointF transformCoorsPaperToRealWorld(const RecordType &dxfinfo, const QSizeF &pic_size,
                                       const QSizeF &paper_margin, const QSizeF &paper_size,
                                       const QPointF &pa_xy);
