#pragma once

#include <QString>

#include <optional>

class RecordType;

// Checks and repairs applied to what a reader gives before the document takes it, so
// that a damaged file is refused whole instead of half replacing the document.
namespace loadchecks {

// The extension of a path's last element, lower-cased and without its dot: the text
// after the last dot, where dots that lead the name belong to the stem ("" for none).
QString fileExtension(const QString &path);

// What a file's first bytes say it holds: XML is an XML declaration or an element ('<')
// after a byte-order mark (UTF-8, UTF-16 LE or BE) and blanks; an old binary file
// begins with its header's application name, after blanks.
enum class FileContent { Xml, Binary, Other, Unreadable };
FileContent fileContent(const QString &path);

// The paper of an old binary ground file, from its section options.
struct PaperChoice {
    int size = 2;
    double width = 817.0;
    double height = 570.0;
};

// The paper name with blanks and NULs removed picks A0 to A3, or "Custom" its user
// size in centimetres (x 10.0 for millimetres). An unknown name, or a custom size that
// is not finite and above zero, falls back to the paper number 1 to 4, else A1.
PaperChoice binaryFilePaper(const RecordType &options);

// The section count an XML file's sections are shown with: the stored count, raised to
// the number of Section elements when it is smaller. Throws DamagedFileError for a
// negative count or one above both that number and the largest sheet.
int xmlSectionCount(std::optional<int> stored, int elements, int maximumSection);

// Copies every field that `from` holds a value for into `to`; the others keep theirs.
void copyAssignedFields(const RecordType &from, RecordType &to);

} // namespace loadchecks
