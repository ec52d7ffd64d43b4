#pragma once

#include <span>

// The fixed-width blocks of the old binary section files (.xsg ground, .xst typical):
// little-endian, packed, no padding. Each block unpacks, field by field in this
// order, into one value of the matching fixed record type of the record table.
namespace binarylayout {

enum class BinaryFieldKind {
    Text,   // fixed-width ISO 8859-11 text, kept as the raw bytes of its full width
    Raw,    // reserved bytes, kept as they are
    Int16,  // signed 16-bit integer
    Int32,  // signed 32-bit integer
    Double, // IEEE 754 double
};

struct BinaryField
{
    const char *name;
    BinaryFieldKind kind;
    int offset; // from the start of the block
    int width;  // in bytes
};

struct BinaryBlockLayout
{
    const char *recordName;      // the fixed record type the block fills
    int fileOffset;              // where the block starts in a ground file
    int size;                    // bytes
    std::span<const BinaryField> fields;
};

inline constexpr int kAppHeaderSize = 98;
inline constexpr int kInformationSize = 24456;
inline constexpr int kSectionOptionsSize = 639;

// The header opens every binary file; the project information and the section
// options follow it only in a ground file (header SectionType 1).
inline constexpr int kAppHeaderOffset = 0;
inline constexpr int kInformationOffset = kAppHeaderOffset + kAppHeaderSize;           // 98
inline constexpr int kSectionOptionsOffset = kInformationOffset + kInformationSize;    // 24554

// ReadAppHeaderBinRec: 7 fields.
const BinaryBlockLayout &appHeaderLayout();
// ReadInformationBinRec: 33 fields.
const BinaryBlockLayout &informationLayout();
// ReadSectionOptionsBinRec: 45 fields; AutocadFontFile is a 360-byte text that the
// reader copies undecoded.
const BinaryBlockLayout &sectionOptionsLayout();

} // namespace binarylayout
