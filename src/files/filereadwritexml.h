#pragma once

#include "files/captionpairs.h"
#include "files/xmlelement.h"
#include "model/crosssection.h"
#include "model/recordtable.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

// The XML section files: the existing ground file (.gxml, with the project
// information, captions, section options and page setup) and the typical file
// (.txml), both read and written. A handler serves one load or one save.
class readWriteXMLFile
{
public:
    struct LoadResult
    {
        bool success = false;
        RecordType *appheader = nullptr;   // ReadAppHeaderXMLRec
        RecordType *projinfo = nullptr;    // ReadInformationXMLRec; null unless a ground file
        CaptionPairs maptexts;
        RecordType *papersize = nullptr;   // PaperSizeRec; null unless a ground file
        RecordType *sectops = nullptr;     // QuilletSectionOptionsRec; null unless a ground file
        CrossSectionList sections;
    };

    explicit readWriteXMLFile(RecordTable &records = RecordTable::instance());

    // Builds the whole document in memory, then replaces the file whole. For a typical
    // header (SectionType 0) the four ground-only inputs are not read and may be null.
    // Throws FileError when the file cannot be written (the old file stays as it was)
    // and MissingFieldError / InvalidValueError for inputs that cannot be written.
    void saveFile(const QString &filename, const RecordType &header,
                  const CaptionPairs &maptexts, const RecordType *projinfo,
                  const RecordType *papersize, const RecordType *sectops,
                  const CrossSectionList &sections);

    // A file whose header names another program or developer, or carries no known
    // section type, gives success false and nothing else is read. Throws FileError,
    // DamagedFileError (not well-formed XML), MissingFieldError (a part or field
    // missing) and InvalidValueError (a malformed number).
    LoadResult loadFile(const QString &fname);
    // For tests that compare the parser's two roads: every line is read by expat.
    void setLineReading(XmlElement::LineReading reading) { m_lineReading = reading; }

    void writeHeader(XmlElement &root, const RecordType &header);
    void writeGProjectInfo(XmlElement &root, const CaptionPairs &maptxts, const RecordType &projinfo);
    void writeGPageSetup(XmlElement &root, const RecordType &papersize);
    void writeGSectionOptions(XmlElement &root, const RecordType &sectops);
    void writeSections(XmlElement &root, const CrossSectionList &sections);

    bool readHeader(const XmlElement &root);
    CaptionPairs readGProjectInfo(const XmlElement &root);
    RecordType &readGPageSetup(const XmlElement &root);
    RecordType &readGSectionOptions(const XmlElement &root);
    CrossSectionList readSections(const XmlElement &root);

    // The element's text, empty when it has none; a missing element throws.
    static QString getElementText(const XmlElement *element, const QString &name);
    // No element 0, "True" -1, "False" 0, any other text no value.
    static QVariant mapBoolTextToInt(const XmlElement *element);
    // "True" for a non-zero number, "False" for 0 or no value.
    static QString mapBoolToIntText(const QVariant &f);
    static std::optional<int> mapPaperSizeToInt(const QString &psize);
    static std::optional<QString> mapPaperSizeToStr(int psize);

    // Return a pretty-printed XML string for the Element.
    static QString prettify(const XmlElement &elem);
    // Writes prettify(root) to standard output.
    static void printxml(const XmlElement &root);

    // "yyyy-MM-dd HH:mm:ss.ffffff", the fraction left out at a whole second.
    static QString formatDateCreated(const QDateTime &when);
    // The clock of DateCreated; tests fix it.
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

    std::optional<int> getNumSection() const { return m_numSect; }
    void setNumSection(int numsec) { m_numSect = numsec; }
    std::optional<int> NumSection() const { return m_numSect; }

    const RecordType *appheader() const { return m_appheader; }
    QString filename() const { return m_filename; }

private:
    class PointReader;
    // readSections() with the points a reader took during the parse; a "Points"
    // element it holds nothing for is read from the tree.
    CrossSectionList readSections(const XmlElement &root, const PointReader *points);

    RecordTable &m_records;
    QString m_filename;
    RecordType *m_appheader = nullptr;
    std::optional<int> m_numSect;
    std::function<QDateTime()> m_clock;
    XmlElement::LineReading m_lineReading = XmlElement::LineReading::PlainLinesFirst;
};
