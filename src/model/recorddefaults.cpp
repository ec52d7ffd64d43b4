/*
 * Writes built-in starting values into records passed in by the caller, field by field through
 * setValue. Caption defaults exist in two forms: comma-joined texts that go into the project
 * information, and a list of entries that fillDefaultCaptions spreads over two records and the
 * caption table uses for its rows and keys. Both forms hold 27 captions, but they are worded
 * separately, so a change in one does not reach the other.
 */
#include "model/recorddefaults.h"

// Field order of each fill follows the record's declared order.

const QString kDefaultMapEngTexts = QStringLiteral(
    "Client,Contractor,Drawn,Design,Surveyor,Surveyed date,Checked,approved,Client approved,Drawing No.,Drawing date,Project title,Drawing title,Sheet No.,Scale,Vertical,Horizontal,Vertical scale,Horizontal scale,Legend,Notes,Geodetic Information,No,Amendments,By,Date,Revision");

// Caption i here belongs to caption i of the English text. Each text has 27 captions and 26
// commas, so a caption cannot contain a comma itself. The 10th and 14th are the same Thai text, so
// position and not wording tells captions apart.
const QString kDefaultMapLocaleTexts = QStringLiteral(
    "เจ้าของโครงการ,ผู้รับเหมา,เขียน,ออกแบบ,สำรวจ,วันที่สำรวจ,ตรวจสอบ,อนุมัติ,ผู้คุมงานอนุมัติ,แบบเลขที่,แบบวันที่,โครงการ,แผนที่แสดง,แบบเลขที่,มาตราส่วน,ทางดิ่ง,ทางราบ,มาตราส่วนทางดิ่ง,มาตราส่วนทางราบ,สัญลักษณ์,หมายเหตุ,ข้อมูลทางยีออเดซี,ครั้งที่,ความเห็น,โดย,วันที่,ครั้งที่แก้ไข");

void fillDefaultAppHeader(RecordType &header)
{
    // The version parts are texts here: the writer joins them as given.
    header.setValue(QStringLiteral("FullAppName"), QStringLiteral("Quillet"));
    header.setValue(QStringLiteral("Developer"), QStringLiteral("Korvid Anselm"));
    header.setValue(QStringLiteral("MajorVersion"), QStringLiteral("4"));
    header.setValue(QStringLiteral("MinorVersion"), QStringLiteral("1"));
    header.setValue(QStringLiteral("Revision"), QStringLiteral("512"));
    // Not built from the three parts above, so a change to 4, 1 or 512 has to be made here as
    // well.
    header.setValue(QStringLiteral("CurrentVersion"), QStringLiteral("4.1.512"));
    header.setValue(QStringLiteral("SectionType"), 1);
}

void fillDefaultPaperSize(RecordType &paper)
{
    // Whole numbers: texts made from them show no decimal part until a real replaces them.
    paper.setValue(QStringLiteral("Size"), 2);
    // With the fields in the order Size, Width, Height, paperItemNumber finds 817 at position 1
    // and 570 at position 2. Both are 24 mm less than the sides of an A1 sheet, 841 by 594 mm.
    paper.setValue(QStringLiteral("Width"), 817);
    paper.setValue(QStringLiteral("Height"), 570);
}

void fillDefaultProjectInformation(RecordType &info)
{
    const QString empty;
    // The three loops break where Reserved1 and Reserved2 stand in the binary information block,
    // so the fill keeps the field order and leaves the reserved fields alone.
    for (const char *name : {"ProjectName", "ClientName", "ContractorName", "ChannelName"})
        info.setValue(QLatin1String(name), empty);
    for (const char *name : {"Notes", "DrawingTitle", "DrawnName", "ApprovedName",
                             "ClientApprovedName", "CheckedName", "SurveyorName", "SurveyedDate",
                             "DrawingNo", "SheetNo", "DrawingDate"})
        info.setValue(QLatin1String(name), empty);
    for (const char *name : {"Revision", "NotesInfo", "Projection", "Spheroid"})
        info.setValue(QLatin1String(name), empty);
    // WGS 84 with the UTM projection of zone 47.
    info.setValue(QStringLiteral("A"), 6378137.0);
    // This is the inverse flattening 1/f and not f itself, which is 1 / 298.257223563, about
    // 0.00335.
    info.setValue(QStringLiteral("F"), 298.257223563);
    info.setValue(QStringLiteral("SF"), 0.9996);
    // False easting in metres, which keeps eastings positive west of the central meridian: a point
    // 100 km west of it gets about 400000.
    info.setValue(QStringLiteral("FE"), 500000.0);
    info.setValue(QStringLiteral("FN"), 0.0);
    // Degrees east: the central meridian of zone 47 is 47 * 6 - 183 = 99.
    info.setValue(QStringLiteral("CM"), 99.0);
    info.setValue(QStringLiteral("LocaleLang"), -1);
    // Has to equal the number of comma-separated captions in each of the two texts below.
    info.setValue(QStringLiteral("NumMapText"), 27);
    info.setValue(QStringLiteral("MapEngTexts"), kDefaultMapEngTexts);
    info.setValue(QStringLiteral("MapLocaleTexts"), kDefaultMapLocaleTexts);
}

// Sets 41 of the 45 fields of the binary section options block; UserPaperHeight, UserPaperWidth,
// Reserved1 and Reserved2 are left as they were. HozGridSpace, VertGridSpace and IntervalDist are
// doubles in that block but whole numbers here, so the type a reader meets depends on how the
// record was filled. PaperSize 2 goes with the name A1 and is the same number as Size in
// fillDefaultPaperSize.
void fillDefaultSectionOptions(RecordType &options)
{
    // A value written with a decimal point is real, one without is whole, as the
    // writers show them.
    const QList<QPair<const char *, QVariant>> defaults = {
        {"PaperSizeName", QStringLiteral("A1")},
        {"PaperSize", 2},
        {"NumSection", 10},
        {"NorthMin", 0.0},
        {"EastMin", 0.0},
        {"VertScale", 100.0},
        {"HozScale", 1000.0},
        {"NumLeftGrid", 5},
        {"NumRightGrid", 5},
        {"HozGridSpace", 10},
        {"VertGridSpace", 1},
        {"TopGridElev", 2.0},
        {"NumHozGrid", 10},
        {"GridLineType", 0},
        {"CalcInt", 0},
        {"CalcArea", 0},
        {"TrimTypical", -1},
        {"NumDecimalElev", 3},
        {"NumDecimalDist", 3},
        {"UseIntervalText", 0},
        {"IntervalDist", 1},
        {"AutocadFontFile", QString()},
        {"PrefixText", QString()},
        {"PostfixText", QString()},
        {"UsePostPrefix", 0},
        {"UseOffsetElevFormat", 0},
        {"UseNoVoidArea", 0},
        {"CalcPlotAreaCut", 0},
        {"CalcPlotAreaFill", 0},
        {"NumVertCLLeft", 5},
        {"NumVertCLRight", 5},
        {"NumHozTopBottom", 5},
        {"LeftSideText", QStringLiteral("LT.")},
        {"RightSideText", QStringLiteral("RT.")},
        {"StationText", QStringLiteral("STATION")},
        {"SelectedTBlock", 3},
        {"NumSectionRows", 2},
        {"NumSectionColumns", 3},
        {"SurveyType", 0},
        {"PlotTBlock", -1},
        {"SwapLeftAndRight", 0},
    };
    for (const auto &[name, value] : defaults)
        options.setValue(QLatin1String(name), value);
}

// The order is a contract: row r of the caption table takes its key and default texts from entry
// r, and a document's captions are matched to rows by position. Moving an entry would put those
// captions under other keys. MapTitleBlockWidget::setCaptionPairs indexes up to entry 26, so the
// list needs at least 27 entries. The trailing spaces in the VERTICAL and HORIZONTAL texts are
// part of the strings.
const QList<TitleBlockCaption> &titleBlockCaptions()
{
    // Built on the first call and shared afterwards, so the returned reference stays valid until
    // the program ends.
    static const QList<TitleBlockCaption> captions = {
    {QStringLiteral("Client"), QStringLiteral("CLIENT TITLE"), QStringLiteral("Client"), QStringLiteral("เจ้าของโครงการ")},
    {QStringLiteral("Contractor"), QStringLiteral("CONTRACTOR TITLE"), QStringLiteral("Contractor"), QStringLiteral("ผู้รับจ้าง")},
    {QStringLiteral("Drawn"), QStringLiteral("DRAWN"), QStringLiteral("Drawn"), QStringLiteral("เขียน")},
    {QStringLiteral("Design"), QStringLiteral("DESIGN"), QStringLiteral("Design"), QStringLiteral("ออกแบบ")},
    {QStringLiteral("Surveyor"), QStringLiteral("SURVEYOR"), QStringLiteral("Surveyor"), QStringLiteral("ผู้สำรวจ")},
    {QStringLiteral("SurveyedDate"), QStringLiteral("SURVEYED DATE"), QStringLiteral("Surveyed Date"), QStringLiteral("วันที่สำรวจ")},
    {QStringLiteral("Checked"), QStringLiteral("CHECKED"), QStringLiteral("Checked"), QStringLiteral("ตรวจสอบ")},
    {QStringLiteral("Approved"), QStringLiteral("APPROVED"), QStringLiteral("Approved"), QStringLiteral("อนุมัติ")},
    {QStringLiteral("ClientApproved"), QStringLiteral("CLIENT APPROVED"), QStringLiteral("Client Approved"), QStringLiteral("ผู้คุมงานอนุมัติ")},
    {QStringLiteral("DrawingNo"), QStringLiteral("DRAWING NO"), QStringLiteral("Drawing No."), QStringLiteral("แบบเลขที่")},
    {QStringLiteral("PlottedDate"), QStringLiteral("PLOTTED DATE"), QStringLiteral("Plotted Date"), QStringLiteral("แบบวันที่")},
    {QStringLiteral("Project"), QStringLiteral("PROJECT TITLE"), QStringLiteral("Project"), QStringLiteral("โครงการ")},
    {QStringLiteral("DrawingTitle"), QStringLiteral("DRAWING TITLE"), QStringLiteral("Drawing Title"), QStringLiteral("แผนที่แสดง")},
    {QStringLiteral("SheetNo"), QStringLiteral("SHEET NO TITLE"), QStringLiteral("Sheet No."), QStringLiteral("แบบเลขที่")},
    {QStringLiteral("Scale"), QStringLiteral("SCALE"), QStringLiteral("Scale"), QStringLiteral("มาตราส่วน")},
    {QStringLiteral("Vertical"), QStringLiteral("VERTICAL "), QStringLiteral("Vertical"), QStringLiteral("ทางดิ่ง")},
    {QStringLiteral("Horizontal"), QStringLiteral("HORIZONTAL "), QStringLiteral("Horizontal"), QStringLiteral("ทางราบ")},
    {QStringLiteral("VerticalScale"), QStringLiteral("VERTICAL SCALE"), QStringLiteral("Vertical Scale"), QStringLiteral("มาตราส่วนทางดิ่ง")},
    {QStringLiteral("HorizontalScale"), QStringLiteral("HORIZONTAL SCALE"), QStringLiteral("Horizontal Scale"), QStringLiteral("มาตราส่วนทางราบ")},
    {QStringLiteral("Legend"), QStringLiteral("LEGEND"), QStringLiteral("Legend"), QStringLiteral("สัญลักษณ์")},
    {QStringLiteral("Note"), QStringLiteral("NOTES"), QStringLiteral("Note"), QStringLiteral("หมายเหตุ")},
    {QStringLiteral("GeodeticInformation"), QStringLiteral("GEODETIC INFORMATION"), QStringLiteral("Geodetic Information"), QStringLiteral("ข้อมูลระบบพิกัด")},
    {QStringLiteral("No"), QStringLiteral("NO."), QStringLiteral("No."), QStringLiteral("ครั้งที่")},
    {QStringLiteral("Amendments"), QStringLiteral("AMENDMENTS"), QStringLiteral("Amendments"), QStringLiteral("ความเห็น")},
    {QStringLiteral("By"), QStringLiteral("BY"), QStringLiteral("By"), QStringLiteral("โดย")},
    {QStringLiteral("Date"), QStringLiteral("DATE"), QStringLiteral("Date"), QStringLiteral("วันที่")},
    {QStringLiteral("Revision"), QStringLiteral("REVISION"), QStringLiteral("Revision"), QStringLiteral("ครั้งที่แก้ไข")},
    };
    return captions;
}

void fillDefaultCaptions(RecordType &labelRec, RecordType &localeRec)
{
    // Locale first, as the title-block dialog restores them.
    for (const TitleBlockCaption &caption : titleBlockCaptions())
        localeRec.setValue(caption.field, caption.locale);
    // Uses the same field names as the locale pass, so the two records can be paired: the first
    // entry puts the Thai caption in one and Client in the other under one field.
    for (const TitleBlockCaption &caption : titleBlockCaptions())
        labelRec.setValue(caption.field, caption.english);
}
