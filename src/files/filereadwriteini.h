#pragma once

#include "files/captionpairs.h"
#include "files/inifile.h"
#include "model/recordtable.h"

#include <QString>
#include <optional>

// The settings file: the paper size, the project information with the title-block
// captions and the section options, kept from one run to the next.
class readWriteIniFile
{
public:
    // A missing part is null (or nullopt); a present one is the shared record, filled.
    struct Configuration
    {
        RecordType *papersize = nullptr;
        RecordType *projinfo = nullptr;
        std::optional<CaptionPairs> maptexts;
        RecordType *sectopts = nullptr;
    };

    explicit readWriteIniFile(const QString &inifile,
                              RecordTable &records = RecordTable::instance());

    // No file at the path gives four missing parts. Throws FileError (cannot read),
    // DecodeError (not UTF-8), InvalidValueError (malformed text or number) and
    // MissingFieldError (a key missing from a present section).
    Configuration readConfiguration();

    // Sets every key in the parser first, then replaces the file whole. A number field
    // with no value keeps the key the parser read. Throws FileError when the file cannot
    // be written and MissingFieldError for a field with no value to write (unassigned,
    // or a number the parser holds no key for); the old file is then unchanged.
    // Captions are written as comma-joined lists; when one of them holds a comma the
    // caption keys keep what the parser read (none, if it read none), and a line on
    // standard output says so.
    void writeConfiguration(const RecordType &papersize, const RecordType &projinfo,
                            const std::optional<CaptionPairs> &maptexts,
                            const RecordType &sectopts);

    const IniFile &config() const { return m_config; }

private:
    RecordType *readConfigPaperSize(const IniFile &config);
    std::optional<CaptionPairs> readConfigProjectInfo(const IniFile &config, RecordType **projinfo);
    RecordType *readConfigSectionOptions(const IniFile &config);
    void writeConfigPaperSize(IniFile &config, const RecordType &papersize);
    void writeConfigProjectInfo(IniFile &config, const RecordType &projinfo,
                                const std::optional<CaptionPairs> &maptxts);
    void writeConfigSectionOptions(IniFile &config, const RecordType &sectopts);
    static QString ConvertBoolIntToText(const QVariant &bint);

    QString m_inifile;
    RecordTable &m_records;
    IniFile m_config;
};
