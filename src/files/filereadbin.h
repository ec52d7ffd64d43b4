#pragma once

#include "files/captionpairs.h"
#include "model/crosssection.h"
#include "model/recordtable.h"

#include <QString>

class ByteCursor;

// Read binary file from previous version less than 3.25: the old ground (.xsg) and
// typical (.xst) section files, which the program reads and never writes.
//
// The whole file is checked and decoded before any record is assigned, so a damaged
// file (cut short, a negative or impossible count, a byte the code page lacks) throws
// and leaves the shared records as they were.
class OpenXSFile
{
public:
    struct LoadResult
    {
        bool success = false;
        RecordType *header = nullptr;     // QuilletAppHeaderRec
        CaptionPairs maptexts;            // empty for a typical file
        RecordType *sectinfos = nullptr;  // QuilletInformationRec; null for a typical file
        RecordType *sectopts = nullptr;   // QuilletSectionOptionsRec; null for a typical file
        CrossSectionList sections;
    };

    explicit OpenXSFile(const QString &filename, RecordTable &records = RecordTable::instance());

    // Throws FileError (cannot open or read), WrongFormatXSError (not this program's
    // file; DamagedFileError for a damaged one) and DecodeError (a text the code page
    // cannot decode).
    LoadResult loadFile();

    int getNumSection() const { return m_numSect; }
    void setNumSection(int numsec) { m_numSect = numsec; }
    int NumSection() const { return m_numSect; }

    // Consecutive pieces of count characters from the start of s; a shorter
    // remainder is dropped.
    static QStringList splitCount(const QString &s, int count);
    // The caption pairs from the two caption areas: 32-character slots, each stripped,
    // empty slots dropped on each side separately, then paired up to the shorter list.
    static CaptionPairs buildMapLocaleList(const QString &mapeng, const QString &maplocale);

private:
    using Assignments = QList<QPair<QString, QVariant>>;

    Assignments readHeader(ByteCursor &f);
    Assignments readGInformations(ByteCursor &f, CaptionPairs &maptexts);
    Assignments readGSectionSettings(ByteCursor &f);
    CrossSectionList readSections(ByteCursor &f, bool ground);

    QString m_filename;
    RecordTable &m_records;
    int m_numSect = 0;
};
