#pragma once

#include "model/recordtype.h"

#include <QList>
#include <QString>

// Start values of the shared records. Every shared record begins with no value; the
// main window assigns these when it starts and when a new document begins, and the
// title-block dialog assigns the captions each time it restores its defaults. Each
// fill assigns its fields in declared order and leaves every other field as it was.

// WriteAppHeaderRec: "Quillet", "Korvid Anselm", the texts "4", "1", "512", the text
// "4.1.512" and SectionType 1.
void fillDefaultAppHeader(RecordType &header);

// PaperSizeRec: A1 landscape, Size 2, Width 817, Height 570 (whole numbers).
void fillDefaultPaperSize(RecordType &paper);

// QuilletInformationRec: 29 fields; the four reserved fields keep what they hold.
void fillDefaultProjectInformation(RecordType &info);

// QuilletSectionOptionsRec: 41 fields; PaperWidth, PaperHeight, UserPaperHeight,
// UserPaperWidth, Reserved1 and Reserved2 keep what they hold.
void fillDefaultSectionOptions(RecordType &options);

// MapLabelTitleBlockRec and MapLocaleTitleBlockRec: the 27 English and Thai captions.
void fillDefaultCaptions(RecordType &labelRec, RecordType &localeRec);

// One row of the built-in title-block captions: the field of the caption records, the
// caption key of the title-block dialog's row (two keys end in a blank), and the
// English and Thai captions.
struct TitleBlockCaption
{
    QString field;
    QString key;
    QString english;
    QString locale;
};

// The 27 captions in the caption records' field order.
const QList<TitleBlockCaption> &titleBlockCaptions();

// The start texts of QuilletInformationRec's MapEngTexts and MapLocaleTexts.
extern const QString kDefaultMapEngTexts;
extern const QString kDefaultMapLocaleTexts;
