/*
 * Gathers project and section values into one TitleBlockInfo, then builds display texts from it by
 * field name. createTitleBlockInfo copies the record fields, so fieldText never goes back to the
 * records. fieldText tries the name against groups of known names, and the group decides whether a
 * caption, a value or both are shown and where blanks go. Captions come from the caller's map, in
 * the language that localelang selects.
 */
#include "titleblock/titleblockfields.h"

#include "base/numtext.h"
#include "model/recordtype.h"
#include "titleblock/titleblockerror.h"

namespace titleblockfields {
namespace {

// Only -1 chooses the locale captions; any other value, of any kind, means English.
int localeChoice(const QVariant &v)
{
    // A value that does not count as a number selects English instead of failing.
    if (!numtext::isNumber(v))
        return 0;
    if (v.toDouble() == -1.0)
        return -1;
    // Both results mean English, because caption() tests only for -1; 2.5, for example, becomes 1.
    return v.toDouble() == 0.0 ? 0 : 1;
}

QString caption(const TitleBlockInfo &info, const QString &name, const TitleCaptionMap &captions)
{
    const auto it = captions.constFind(name);
    if (it == captions.constEnd())
        throw TitleBlockError(TitleBlockError::Kind::MissingKey,
                              QStringLiteral("Title block: no caption for \"%1\"").arg(name));
    // Position in the [English, locale] pair. A list holding one text serves English but throws
    // Index when the locale caption is wanted.
    const qsizetype index = info.localelang == -1 ? 1 : 0;
    if (index >= it->size())
        throw TitleBlockError(TitleBlockError::Kind::Index,
                              QStringLiteral("Title block: the caption \"%1\" has no %2 text")
                                  .arg(name, index == 1 ? QStringLiteral("locale") : QStringLiteral("English")));
    return it->at(index);
}

// The pointer leads into info and is valid only as long as info is. Null means that the name is
// not in this group; an empty value still gives a pointer, so fieldText prints it as blanks.
const QString *valueField(const TitleBlockInfo &info, const QString &name)
{
    if (name == u"CLIENT NAME")
        return &info.clientname;
    if (name == u"CONTRACTOR NAME")
        return &info.contractorname;
    if (name == u"PROJECT NAME")
        return &info.projectname;
    // DRAWING NAME shows the drawingtitle value, while DRAWING TITLE is a caption handled by
    // isTitleCaption.
    if (name == u"DRAWING NAME")
        return &info.drawingtitle;
    if (name == u"SHEET NO")
        return &info.sheetno;
    return nullptr;
}

const QString *captionedField(const TitleBlockInfo &info, const QString &name)
{
    if (name == u"SURVEYOR")
        return &info.surveyorname;
    if (name == u"SURVEYED DATE")
        return &info.surveyeddate;
    if (name == u"DRAWN")
        return &info.drawnname;
    if (name == u"CHECKED")
        return &info.checkedname;
    if (name == u"APPROVED")
        return &info.approvedname;
    if (name == u"CLIENT APPROVED")
        return &info.clientapprovedname;
    // The plotted date is the record's DrawingDate text, not the current date.
    if (name == u"PLOTTED DATE")
        return &info.drawingdate;
    if (name == u"DRAWING NO")
        return &info.drawingno;
    return nullptr;
}

bool isTitleCaption(const QString &name)
{
    return name == u"CLIENT TITLE" || name == u"CONTRACTOR TITLE" || name == u"PROJECT TITLE"
        || name == u"DRAWING TITLE" || name == u"SHEET NO TITLE";
}

// These names give a caption only: REVISION shows its heading, not info.revision.
bool isTableCaption(const QString &name)
{
    return name == u"DATE" || name == u"BY" || name == u"NO." || name == u"AMENDMENTS"
        || name == u"REVISION";
}

} // namespace

TitleBlockInfo createTitleBlockInfo(const RecordType &projinfo, const RecordType &sectopts)
{
    TitleBlockInfo info;
    info.projectname = projinfo.text(QStringLiteral("ProjectName"));
    info.clientname = projinfo.text(QStringLiteral("ClientName"));
    info.contractorname = projinfo.text(QStringLiteral("ContractorName"));
    info.channelname = projinfo.text(QStringLiteral("ChannelName"));
    info.drawingtitle = projinfo.text(QStringLiteral("DrawingTitle"));
    info.drawnname = projinfo.text(QStringLiteral("DrawnName"));
    info.approvedname = projinfo.text(QStringLiteral("ApprovedName"));
    info.clientapprovedname = projinfo.text(QStringLiteral("ClientApprovedName"));
    info.checkedname = projinfo.text(QStringLiteral("CheckedName"));
    info.surveyorname = projinfo.text(QStringLiteral("SurveyorName"));
    info.surveyeddate = projinfo.text(QStringLiteral("SurveyedDate"));
    info.drawingno = projinfo.text(QStringLiteral("DrawingNo"));
    info.sheetno = projinfo.text(QStringLiteral("SheetNo"));
    info.drawingdate = projinfo.text(QStringLiteral("DrawingDate"));
    // Written without decimals because fieldText puts the text straight after "1 : ", so a scale
    // of 250.0 reads "1 : 250".
    info.hozscale = numtext::format(u"{:0.0f}", sectopts.real(QStringLiteral("HozScale")));
    info.vertscale = numtext::format(u"{:0.0f}", sectopts.real(QStringLiteral("VertScale")));
    info.revision = projinfo.text(QStringLiteral("Revision"));
    // Passed on as a variant, not as text, because localeChoice must see what kind of value it is.
    info.localelang = localeChoice(projinfo.value(QStringLiteral("LocaleLang")));
    return info;
}

QString fieldText(const TitleBlockInfo &info, const QString &name, const QString &mode,
                  const TitleCaptionMap &captions)
{
    const QString blank = QStringLiteral(" ");
    // The mode plays no part here: "?" and "@" both give a blank and the caption.
    if (isTitleCaption(name))
        return blank + caption(info, name, captions);
    // "@" drops the leading blank, so the text is exactly the caption.
    if (isTableCaption(name))
        return (mode == u"@" ? QString() : blank) + caption(info, name, captions);
    // No caption is looked up, so these names need no map entry. An empty value gives two blanks.
    if (const QString *value = valueField(info, name))
        return blank + *value + blank;
    if (const QString *value = captionedField(info, name)) {
        // "@" returns before the caption lookup, so a caption absent from the map throws only for
        // "?". With the caption "Drawn" and the value "AB", "?" gives "Drawn : AB" and "@" gives
        // "AB".
        if (mode == u"@")
            return *value;
        return caption(info, name, captions) + QStringLiteral(" : ") + *value;
    }
    if (name == u"VERTICAL SCALE")
        return caption(info, name, captions) + QStringLiteral(" 1 : ") + info.vertscale + blank;
    if (name == u"HORIZONTAL SCALE")
        return caption(info, name, captions) + QStringLiteral(" 1 : ") + info.hozscale + blank;
    return QStringLiteral("XXXXX");
}

} // namespace titleblockfields
