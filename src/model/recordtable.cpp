/*
 * Defines the field lists of the shared records and builds the table that holds them.
 * FixedRecordType borrows RecordType's splitting and name checks, then makes values that point
 * back at their type to turn a field name into an index. RecordTable constructs its members from
 * the lists below, and instance() hands out one table for the whole program. Several types share
 * one list, so editing a list changes the field order of each type built from it.
 */
#include "model/recordtable.h"

#include "base/errors.h"
#include "base/numtext.h"

namespace {

const QString kHeaderFields = QStringLiteral(
    "FullAppName,Developer,MajorVersion,MinorVersion,Revision,CurrentVersion,SectionType");

// Order matters as much as spelling: make() and restoreState() match values to names by position,
// so a name inserted in the middle shifts all the fields after it.
const QString kInformationFields = QStringLiteral(
    "ProjectName,ClientName,ContractorName,ChannelName,Reserved1,Notes,DrawingTitle,"
    "DrawnName,ApprovedName,ClientApprovedName,CheckedName,SurveyorName,SurveyedDate,"
    "DrawingNo,SheetNo,DrawingDate,Reserved2,Revision,NotesInfo,Projection,Spheroid,A,F,"
    "SF,FE,FN,CM,LocaleLang,NumMapText,MapEngTexts,MapLocaleTexts,Reserved5,Reserved6");

// Positions differ from the binary list below. NumSection is at position 4 here and at position 2
// there, so values have to be carried from one to the other by name.
const QString kOptionsFields = QStringLiteral(
    "PaperSizeName,PaperSize,PaperWidth,PaperHeight,NumSection,NorthMin,EastMin,"
    "UserPaperHeight,UserPaperWidth,VertScale,HozScale,NumLeftGrid,NumRightGrid,"
    "HozGridSpace,VertGridSpace,TopGridElev,NumHozGrid,GridLineType,CalcInt,CalcArea,"
    "TrimTypical,NumDecimalElev,NumDecimalDist,UseIntervalText,IntervalDist,"
    "AutocadFontFile,PrefixText,PostfixText,UsePostPrefix,UseOffsetElevFormat,"
    "UseNoVoidArea,CalcPlotAreaCut,CalcPlotAreaFill,NumVertCLLeft,NumVertCLRight,"
    "NumHozTopBottom,LeftSideText,RightSideText,StationText,SelectedTBlock,"
    "NumSectionRows,NumSectionColumns,SurveyType,Reserved1,Reserved2,PlotTBlock,"
    "SwapLeftAndRight");

// The binary options block lacks PaperWidth and PaperHeight.
const QString kBinaryOptionsFields = QStringLiteral(
    "PaperSizeName,PaperSize,NumSection,NorthMin,EastMin,UserPaperHeight,UserPaperWidth,"
    "VertScale,HozScale,NumLeftGrid,NumRightGrid,HozGridSpace,VertGridSpace,TopGridElev,"
    "NumHozGrid,GridLineType,CalcInt,CalcArea,TrimTypical,NumDecimalElev,NumDecimalDist,"
    "UseIntervalText,IntervalDist,AutocadFontFile,PrefixText,PostfixText,UsePostPrefix,"
    "UseOffsetElevFormat,UseNoVoidArea,CalcPlotAreaCut,CalcPlotAreaFill,NumVertCLLeft,"
    "NumVertCLRight,NumHozTopBottom,LeftSideText,RightSideText,StationText,SelectedTBlock,"
    "NumSectionRows,NumSectionColumns,SurveyType,Reserved1,Reserved2,PlotTBlock,"
    "SwapLeftAndRight");

const QString kTitleBlockFields = QStringLiteral(
    "JobTitle,Owner,Contractor,DrawingTitle,DrawingNo,DrawnBy,CheckedBy,ApprovedBy,"
    "ClientAppBy,SurveyedDate,SheetNo,PlottedDate,Revision,SurveyedBy");

// Both caption records use this list, so one position means the same caption in either of them.
const QString kCaptionFields = QStringLiteral(
    "Client,Contractor,Drawn,Design,Surveyor,SurveyedDate,Checked,Approved,ClientApproved,"
    "DrawingNo,PlottedDate,Project,DrawingTitle,SheetNo,Scale,Vertical,Horizontal,"
    "VerticalScale,HorizontalScale,Legend,Note,GeodeticInformation,No,Amendments,By,Date,"
    "Revision");

} // namespace

// The temporary record is dropped once its names are copied. An empty list, a duplicate or a
// reserved word throws InvalidValueError from here.
FixedRecordType::FixedRecordType(const QString &typeName, const QString &fieldNames)
    : m_typeName(typeName)
{
    // The record factory splits and checks the names exactly as for a shared record.
    m_fieldNames = RecordType(typeName, fieldNames).fieldNames();
}

// Looks the name up in the type's list and takes the value at the same index. A default-made Value
// has no type, so any name throws.
QVariant FixedRecordType::Value::value(const QString &name) const
{
    const qsizetype index = m_type ? m_type->m_fieldNames.indexOf(name) : -1;
    if (index < 0 || index >= m_values.size())
        throw MissingFieldError(name);
    return m_values.at(index);
}

// The result keeps a pointer to this type rather than a copy of its names, so the type must
// outlive it and stay at its address. PointXYZ takes three values, read as X, Y and Z; two or four
// throw.
FixedRecordType::Value FixedRecordType::make(const QVariantList &values) const
{
    if (values.size() != m_fieldNames.size())
        throw InvalidValueError(
            QStringLiteral("%1 takes %2 values, not %3")
                .arg(m_typeName, numtext::repr(numfields()),
                     numtext::repr(static_cast<std::int64_t>(values.size()))));
    Value made;
    made.m_type = this;
    made.m_values = values;
    return made;
}

// Members are declared in the table's order, so they are made in that order.
RecordTable::RecordTable()
    : SectionTopGridRec(QStringLiteral("SectionTopGridRec"), QStringLiteral("SectionName,TopGridElev")),
      PointXYZ(QStringLiteral("PointXYZ"), QStringLiteral("X,Y,Z")),
      PointYXZ(QStringLiteral("PointYXZ"), QStringLiteral("Y,X,Z")),
      PointXY(QStringLiteral("PointXY"), QStringLiteral("X,Y")),
      ReadAppHeaderBinRec(QStringLiteral("ReadAppHeaderBinRec"), kHeaderFields),
      ReadAppHeaderXMLRec(QStringLiteral("ReadAppHeaderXMLRec"), kHeaderFields),
      QuilletAppHeaderRec(QStringLiteral("QuilletAppHeaderRec"), kHeaderFields),
      WriteAppHeaderRec(QStringLiteral("WriteAppHeaderRec"), kHeaderFields),
      ReadInformationBinRec(QStringLiteral("ReadInformationBinRec"), kInformationFields),
      ReadInformationXMLRec(QStringLiteral("ReadInformationXMLRec"), kInformationFields),
      QuilletInformationRec(QStringLiteral("QuilletInformationRec"), kInformationFields),
      ReadSectionOptionsBinRec(QStringLiteral("ReadSectionOptionsBinRec"), kBinaryOptionsFields),
      QuilletSectionOptionsRec(QStringLiteral("QuilletSectionOptionsRec"), kOptionsFields),
      TitleBlockRec(QStringLiteral("TitleBlockRec"), kTitleBlockFields),
      MapLocaleTitleBlockRec(QStringLiteral("MapLocaleTitleBlockRec"), kCaptionFields),
      MapLabelTitleBlockRec(QStringLiteral("MapLabelTitleBlockRec"), kCaptionFields),
      PaperSizeRec(QStringLiteral("PaperSizeRec"), QStringLiteral("Size, Width, Height"))
{
}

// The table is built on the first call and lives until the program ends. Callers share it by
// reference, so a value set through one of them is seen by the others.
RecordTable &RecordTable::instance()
{
    static RecordTable table;
    return table;
}
