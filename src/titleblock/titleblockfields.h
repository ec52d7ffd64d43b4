#pragma once

#include "titleblock/titleblockinfo.h"

#include <QMap>
#include <QString>
#include <QStringList>

class RecordType;

// Caption key to [English caption, locale caption].
using TitleCaptionMap = QMap<QString, QStringList>;

// The values and captions that the "?" and "@" texts of a title block show.
namespace titleblockfields {

// The field record of one compilation, from the project information
// (QuilletInformationRec) and the section options (QuilletSectionOptionsRec): the
// texts copied as they are, the scales written with "{:0.0f}". A field the records
// do not hold fails with the record's MissingFieldError.
TitleBlockInfo createTitleBlockInfo(const RecordType &projinfo, const RecordType &sectopts);

// The text of a TEXT record named `name` whose text is `mode` ("?" or "@"); a name
// the title block does not know gives "XXXXX". A caption that the map lacks throws
// TitleBlockError (MissingKey), a pair without the chosen caption (Index).
QString fieldText(const TitleBlockInfo &info, const QString &name, const QString &mode,
                  const TitleCaptionMap &captions);

} // namespace titleblockfields
