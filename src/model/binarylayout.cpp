/*
 * Describes three packed blocks byte by byte and hands each out as a layout of record name, file
 * position, size and field list. In each table every field starts where the one before it ends,
 * and the last one ends at the block size. A changed width therefore moves each later offset, the
 * size constant and the file position of the blocks behind.
 */
#include "model/binarylayout.h"

namespace binarylayout {
namespace {

// The three version numbers take 2 bytes each, so CurrentVersion starts at 74 + 3 * 2 = 80.
// SectionType ends at 96 + 2 = 98, the block size.
constexpr BinaryField kAppHeaderFields[] = {
    {"FullAppName", BinaryFieldKind::Text, 0, 48},
    {"Developer", BinaryFieldKind::Text, 48, 26},
    {"MajorVersion", BinaryFieldKind::Int16, 74, 2},
    {"MinorVersion", BinaryFieldKind::Int16, 76, 2},
    {"Revision", BinaryFieldKind::Int16, 78, 2},
    {"CurrentVersion", BinaryFieldKind::Text, 80, 16},
    {"SectionType", BinaryFieldKind::Int16, 96, 2},
};

// Reserved5 and Reserved6 take 9516 + 10240 = 19756 of the 24456 bytes; they are listed so that
// the fields cover the block without a gap. Revision is an 8-byte text here but a 16-bit integer
// in the header block, so a field name alone does not tell the kind. The block starts at file byte
// 98, which puts A at 98 + 1512 = 1610.
constexpr BinaryField kInformationFields[] = {
    {"ProjectName", BinaryFieldKind::Text, 0, 64},
    {"ClientName", BinaryFieldKind::Text, 64, 64},
    {"ContractorName", BinaryFieldKind::Text, 128, 64},
    {"ChannelName", BinaryFieldKind::Text, 192, 64},
    {"Reserved1", BinaryFieldKind::Raw, 256, 128},
    {"Notes", BinaryFieldKind::Text, 384, 128},
    {"DrawingTitle", BinaryFieldKind::Text, 512, 64},
    {"DrawnName", BinaryFieldKind::Text, 576, 32},
    {"ApprovedName", BinaryFieldKind::Text, 608, 32},
    {"ClientApprovedName", BinaryFieldKind::Text, 640, 32},
    {"CheckedName", BinaryFieldKind::Text, 672, 32},
    {"SurveyorName", BinaryFieldKind::Text, 704, 32},
    {"SurveyedDate", BinaryFieldKind::Text, 736, 32},
    {"DrawingNo", BinaryFieldKind::Text, 768, 32},
    {"SheetNo", BinaryFieldKind::Text, 800, 32},
    {"DrawingDate", BinaryFieldKind::Text, 832, 32},
    {"Reserved2", BinaryFieldKind::Raw, 864, 32},
    {"Revision", BinaryFieldKind::Text, 896, 8},
    {"NotesInfo", BinaryFieldKind::Text, 904, 512},
    {"Projection", BinaryFieldKind::Text, 1416, 64},
    {"Spheroid", BinaryFieldKind::Text, 1480, 32},
    {"A", BinaryFieldKind::Double, 1512, 8},
    {"F", BinaryFieldKind::Double, 1520, 8},
    {"SF", BinaryFieldKind::Double, 1528, 8},
    {"FE", BinaryFieldKind::Double, 1536, 8},
    {"FN", BinaryFieldKind::Double, 1544, 8},
    {"CM", BinaryFieldKind::Double, 1552, 8},
    {"LocaleLang", BinaryFieldKind::Int16, 1560, 2},
    {"NumMapText", BinaryFieldKind::Int16, 1562, 2},
    {"MapEngTexts", BinaryFieldKind::Text, 1564, 1568},
    {"MapLocaleTexts", BinaryFieldKind::Text, 3132, 1568},
    {"Reserved5", BinaryFieldKind::Raw, 4700, 9516},
    {"Reserved6", BinaryFieldKind::Raw, 14216, 10240},
};

// The 17-byte PaperSizeName leaves the numbers after it on odd offsets, such as the double
// NorthMin at 21. The block therefore does not match a naturally aligned C++ struct, and each
// value has to be taken from its own bytes. UseNoVoidArea is the only 4-byte integer: it starts at
// 501 and puts CalcPlotAreaCut at 505. The last field ends at 637 + 2 = 639.
constexpr BinaryField kSectionOptionsFields[] = {
    {"PaperSizeName", BinaryFieldKind::Text, 0, 17},
    {"PaperSize", BinaryFieldKind::Int16, 17, 2},
    {"NumSection", BinaryFieldKind::Int16, 19, 2},
    {"NorthMin", BinaryFieldKind::Double, 21, 8},
    {"EastMin", BinaryFieldKind::Double, 29, 8},
    {"UserPaperHeight", BinaryFieldKind::Double, 37, 8},
    {"UserPaperWidth", BinaryFieldKind::Double, 45, 8},
    {"VertScale", BinaryFieldKind::Double, 53, 8},
    {"HozScale", BinaryFieldKind::Double, 61, 8},
    {"NumLeftGrid", BinaryFieldKind::Int16, 69, 2},
    {"NumRightGrid", BinaryFieldKind::Int16, 71, 2},
    {"HozGridSpace", BinaryFieldKind::Double, 73, 8},
    {"VertGridSpace", BinaryFieldKind::Double, 81, 8},
    {"TopGridElev", BinaryFieldKind::Double, 89, 8},
    {"NumHozGrid", BinaryFieldKind::Int16, 97, 2},
    {"GridLineType", BinaryFieldKind::Int16, 99, 2},
    {"CalcInt", BinaryFieldKind::Int16, 101, 2},
    {"CalcArea", BinaryFieldKind::Int16, 103, 2},
    {"TrimTypical", BinaryFieldKind::Int16, 105, 2},
    {"NumDecimalElev", BinaryFieldKind::Int16, 107, 2},
    {"NumDecimalDist", BinaryFieldKind::Int16, 109, 2},
    {"UseIntervalText", BinaryFieldKind::Int16, 111, 2},
    {"IntervalDist", BinaryFieldKind::Double, 113, 8},
    {"AutocadFontFile", BinaryFieldKind::Text, 121, 360},
    {"PrefixText", BinaryFieldKind::Text, 481, 8},
    {"PostfixText", BinaryFieldKind::Text, 489, 8},
    {"UsePostPrefix", BinaryFieldKind::Int16, 497, 2},
    {"UseOffsetElevFormat", BinaryFieldKind::Int16, 499, 2},
    {"UseNoVoidArea", BinaryFieldKind::Int32, 501, 4},
    {"CalcPlotAreaCut", BinaryFieldKind::Int16, 505, 2},
    {"CalcPlotAreaFill", BinaryFieldKind::Int16, 507, 2},
    {"NumVertCLLeft", BinaryFieldKind::Int16, 509, 2},
    {"NumVertCLRight", BinaryFieldKind::Int16, 511, 2},
    {"NumHozTopBottom", BinaryFieldKind::Int16, 513, 2},
    {"LeftSideText", BinaryFieldKind::Text, 515, 32},
    {"RightSideText", BinaryFieldKind::Text, 547, 32},
    {"StationText", BinaryFieldKind::Text, 579, 32},
    {"SelectedTBlock", BinaryFieldKind::Int16, 611, 2},
    {"NumSectionRows", BinaryFieldKind::Int16, 613, 2},
    {"NumSectionColumns", BinaryFieldKind::Int16, 615, 2},
    {"SurveyType", BinaryFieldKind::Int16, 617, 2},
    {"Reserved1", BinaryFieldKind::Double, 619, 8},
    {"Reserved2", BinaryFieldKind::Double, 627, 8},
    {"PlotTBlock", BinaryFieldKind::Int16, 635, 2},
    {"SwapLeftAndRight", BinaryFieldKind::Int16, 637, 2},
};

} // namespace

const BinaryBlockLayout &appHeaderLayout()
{
    // Built once, on the first call. Its span points into the constexpr table, which lives as long
    // as the program, so callers may keep the reference.
    static const BinaryBlockLayout layout{"ReadAppHeaderBinRec", kAppHeaderOffset, kAppHeaderSize,
                                          kAppHeaderFields};
    return layout;
}

const BinaryBlockLayout &informationLayout()
{
    static const BinaryBlockLayout layout{"ReadInformationBinRec", kInformationOffset,
                                          kInformationSize, kInformationFields};
    return layout;
}

const BinaryBlockLayout &sectionOptionsLayout()
{
    // The block starts at 98 + 24456 = 24554, so NorthMin is at byte 24554 + 21 = 24575 of a
    // ground file.
    static const BinaryBlockLayout layout{"ReadSectionOptionsBinRec", kSectionOptionsOffset,
                                          kSectionOptionsSize, kSectionOptionsFields};
    return layout;
}

} // namespace binarylayout
