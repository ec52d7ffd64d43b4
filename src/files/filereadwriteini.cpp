/*
 * Carries the program's settings between the shared records and a UTF-8 settings file. Tables of
 * keys, one each for the paper size, the project texts and the section options, drive both
 * directions: readSection() turns a key's text into a field value by its form, and writeSection()
 * turns it back. Reading fills m_config and then the records of the sections it finds. Writing
 * starts from that same m_config, so values the records cannot supply come from the last read; a
 * caller that wants them kept reads the configuration before writing it.
 */
#include "files/filereadwriteini.h"

#include "base/errors.h"
#include "base/numtext.h"
#include "base/printline.h"
#include "files/recordvalues.h"
#include "base/wholefile.h"

#include <QFileInfo>
#include <QStringDecoder>


namespace {

// AsHeld: a number written as the record holds it ("817" or "817.0"), read as a real.
enum class Form { Integer, Real, AsHeld, YesNo, Code, Text, OptionalText };

// One row ties a key of the settings file to a record field and says how its text is converted.
// Reading and writing share the rows, so a change here affects both, and files already on disk
// must still match the key names.
struct Key
{
    // The name in the file, which may differ from the field name in spelling: "NumSections" fills
    // the field "NumSection", and "NumVertClLeft" fills "NumVertCLLeft".
    const char *key;
    const char *field;
    Form form;
};

const QString PaperSection = QStringLiteral("PaperSize");
const QString InfoSection = QStringLiteral("ProjectInformation");
const QString OptionsSection = QStringLiteral("SectionOptions");

// Width and Height are AsHeld, so a whole number in the record is written without a decimal part,
// while Real rows go through realText().
const QList<Key> &paperKeys()
{
    static const QList<Key> keys = {
        {"Size", "Size", Form::Integer},
        {"Width", "Width", Form::AsHeld},
        {"Height", "Height", Form::AsHeld},
    };
    return keys;
}

// Every row here is plain text, which lets the project part be written without a yes/no converter.
// LocaleLang is a yes/no value under another key name, so readConfigProjectInfo() and
// writeConfigProjectInfo() handle it outside the table.
const QList<Key> &infoTextKeys()
{
    static const QList<Key> keys = {
        {"ProjectName", "ProjectName", Form::Text},
        {"ClientName", "ClientName", Form::Text},
        {"ContractorName", "ContractorName", Form::Text},
        {"DrawingTitle", "DrawingTitle", Form::Text},
        {"DrawnName", "DrawnName", Form::Text},
        {"ApprovedName", "ApprovedName", Form::Text},
        {"ClientApprovedName", "ClientApprovedName", Form::Text},
        {"CheckedName", "CheckedName", Form::Text},
        {"SurveyorName", "SurveyorName", Form::Text},
        {"SurveyedDate", "SurveyedDate", Form::Text},
        {"DrawingNo", "DrawingNo", Form::Text},
        {"SheetNo", "SheetNo", Form::Text},
        {"DrawingDate", "DrawingDate", Form::Text},
        {"Revision", "Revision", Form::Text},
    };
    return keys;
}

// All of these keys must be present when the file has a SectionOptions section, since
// readSection() asks for each of them. Adding a row therefore makes settings files without that
// key fail to load.
const QList<Key> &optionKeys()
{
    static const QList<Key> keys = {
        {"VertScale", "VertScale", Form::Real},
        {"HozScale", "HozScale", Form::Real},
        {"NumLeftGrid", "NumLeftGrid", Form::Integer},
        {"NumRightGrid", "NumRightGrid", Form::Integer},
        {"HozGridSpace", "HozGridSpace", Form::Real},
        {"VertGridSpace", "VertGridSpace", Form::Real},
        {"NumHozGrid", "NumHozGrid", Form::Integer},
        {"GridLineType", "GridLineType", Form::Integer},
        {"CalcInt", "CalcInt", Form::YesNo},
        {"CalcArea", "CalcArea", Form::YesNo},
        {"TrimTypical", "TrimTypical", Form::YesNo},
        {"NumDecimalElev", "NumDecimalElev", Form::Integer},
        {"NumDecimalDist", "NumDecimalDist", Form::Integer},
        {"UseIntervalText", "UseIntervalText", Form::YesNo},
        {"IntervalDist", "IntervalDist", Form::Real},
        {"PrefixText", "PrefixText", Form::OptionalText},
        {"PostfixText", "PostfixText", Form::OptionalText},
        {"UsePostPrefix", "UsePostPrefix", Form::Code},
        {"UseOffsetElevFormat", "UseOffsetElevFormat", Form::Code},
        {"UseNoVoidArea", "UseNoVoidArea", Form::YesNo},
        {"CalcPlotAreaCut", "CalcPlotAreaCut", Form::YesNo},
        {"CalcPlotAreaFill", "CalcPlotAreaFill", Form::YesNo},
        {"NumSections", "NumSection", Form::Integer},
        {"NumVertClLeft", "NumVertCLLeft", Form::Integer},
        {"NumVertClRight", "NumVertCLRight", Form::Integer},
        {"NumHozTopBottom", "NumHozTopBottom", Form::Integer},
        {"LeftSideText", "LeftSideText", Form::OptionalText},
        {"RightSideText", "RightSideText", Form::OptionalText},
        {"StationText", "StationText", Form::OptionalText},
        {"SelectedTBlock", "SelectedTBlock", Form::Integer},
        {"NumSectionRows", "NumSectionRows", Form::Integer},
        {"NumSectionColumns", "NumSectionColumns", Form::Integer},
        {"SurveyType", "SurveyType", Form::Integer},
        {"PlotTBlock", "PlotTBlock", Form::YesNo},
        {"SwapLeftAndRight", "SwapLeftAndRight", Form::YesNo},
    };
    return keys;
}

// The records hold true as -1 and false as 0. The match is exact and case-sensitive: "Yes" gives
// -1, while "yes", "True" and an empty text give 0.
qint64 yesNo(const QString &text)
{
    return text == QLatin1String("Yes") ? -1 : 0;
}

// Converts one key's text to the type its field holds. A missing key throws from get(), and
// malformed numbers throw from the numtext parsers; only the yes/no and code forms accept any
// text.
QVariant readValue(const IniFile &config, const QString &section, const Key &key)
{
    const QString text = config.get(section, QLatin1String(key.key));
    switch (key.form) {
    case Form::Integer:
        return qlonglong(numtext::parseInt(text));
    // The two real forms differ only in writing. A width of "817" is read as the real 817.0, so
    // the next write gives "817.0".
    case Form::Real:
    case Form::AsHeld:
        return numtext::parseFloat(text);
    case Form::YesNo:
        return qlonglong(yesNo(text));
    case Form::Code: {
        std::int64_t code = 0;
        // A code may be stored as a number or as a yes/no word. The number is tried first: "2"
        // gives 2, "Yes" fails to parse and gives -1, and any other word gives 0.
        if (numtext::tryParseInt(text, &code))
            return qlonglong(code);
        return qlonglong(yesNo(text));
    }
    case Form::Text:
    case Form::OptionalText:
        return text;
    }
    return {};
}

// Fields are assigned one by one in table order, and the first missing or malformed key ends the
// reading with an exception.
void readSection(const IniFile &config, const QString &section, const QList<Key> &keys,
                 RecordType &record)
{
    for (const Key &key : keys)
        record.setValue(QLatin1String(key.field), readValue(config, section, key));
}

// A number field that holds no value (a file named no paper size, say) has no text
// that reads back; written as "None" it would make the next start fail. The key keeps
// the value the parser read instead, and without one the write is refused before the
// file is touched. An unassigned field throws MissingFieldError as always.
bool keepsParserValue(const IniFile &config, const QString &section, const QString &name,
                      const RecordType &record, const QString &field)
{
    // True tells writeSection() to leave the key alone; false means the field has a value to
    // write.
    if (record.value(field).isValid())
        return false;
    if (!config.hasKey(section, name))
        throw MissingFieldError(field);
    return true;
}

// yesNoText is called only for YesNo rows, so a table without such rows may pass a null pointer. A
// YesNo row added to the paper or project table would need a real converter there.
void writeSection(IniFile &config, const QString &section, const QList<Key> &keys,
                  const RecordType &record, QString (*yesNoText)(const QVariant &))
{
    for (const Key &key : keys) {
        const QString field = QLatin1String(key.field);
        const QString name = QLatin1String(key.key);
        switch (key.form) {
        case Form::YesNo:
            config.set(section, name, yesNoText(recordvalues::optionalValue(record, field)));
            break;
        case Form::OptionalText: {
            const QVariant value = recordvalues::optionalValue(record, field);
            // Only a real string is written. With no value the key stays as it stands in config,
            // so an optional text never becomes the word for a missing value.
            if (value.typeId() == QMetaType::QString)
                config.set(section, name, value.toString());
            break;
        }
        case Form::Integer:
        case Form::Code:
            if (keepsParserValue(config, section, name, record, field))
                break;
            config.set(section, name, recordvalues::integerText(record.value(field)));
            break;
        case Form::Real:
            if (keepsParserValue(config, section, name, record, field))
                break;
            config.set(section, name, recordvalues::realText(record.value(field)));
            break;
        case Form::AsHeld:
            if (keepsParserValue(config, section, name, record, field))
                break;
            config.set(section, name, numtext::str(record.value(field)));
            break;
        case Form::Text:
            config.set(section, name, numtext::str(record.value(field)));
            break;
        }
    }
}

// Picks the first or second half of each pair. Both calls walk the same list, so the two joined
// texts have their captions at matching places.
QString joinCaptions(const CaptionPairs &pairs, bool english)
{
    QStringList captions;
    for (const CaptionPair &pair : pairs)
        captions.append(english ? pair.first : pair.second);
    return captions.join(QLatin1Char(','));
}

bool anyCaptionHasComma(const CaptionPairs &pairs)
{
    for (const CaptionPair &pair : pairs) {
        if (pair.first.contains(QLatin1Char(',')) || pair.second.contains(QLatin1Char(',')))
            return true;
    }
    return false;
}

} // namespace

readWriteIniFile::readWriteIniFile(const QString &inifile, RecordTable &records)
    : m_inifile(inifile), m_records(records)
{
}

readWriteIniFile::Configuration readWriteIniFile::readConfiguration()
{
    // Running out of memory on a huge or hostile file is a message, not a crash.
    return readWithinMemory(m_inifile, [&]() -> Configuration {
        // A first run has no settings file; the default result, with all four parts missing, is
        // then returned without touching the parser or the records.
        if (!QFileInfo::exists(m_inifile))
            return {};
        const QByteArray bytes = readWholeFile(m_inifile);
        QStringDecoder decoder(QStringDecoder::Utf8);
        const QString text = decoder(bytes);
        // The error state is known only after the decoder has gone through the bytes, so this
        // check follows the conversion and comes before the parser sees the text.
        if (decoder.hasError())
            throw DecodeError(QStringLiteral("The settings file \"%1\" is not UTF-8 text.").arg(m_inifile));
        m_config.read(text);

        Configuration result;
        result.papersize = readConfigPaperSize(m_config);
        result.maptexts = readConfigProjectInfo(m_config, &result.projinfo);
        result.sectopts = readConfigSectionOptions(m_config);
        return result;
    });
}

// The returned pointer refers to the record in the shared table, not to a copy; null means the
// file has no such section.
RecordType *readWriteIniFile::readConfigPaperSize(const IniFile &config)
{
    if (!config.hasSection(PaperSection))
        return nullptr;
    readSection(config, PaperSection, paperKeys(), m_records.PaperSizeRec);
    return &m_records.PaperSizeRec;
}

std::optional<CaptionPairs> readWriteIniFile::readConfigProjectInfo(const IniFile &config,
                                                                   RecordType **projinfo)
{
    *projinfo = nullptr;
    if (!config.hasSection(InfoSection))
        return std::nullopt;
    RecordType &record = m_records.QuilletInformationRec;
    readSection(config, InfoSection, infoTextKeys(), record);
    record.setValue(QStringLiteral("LocaleLang"),
                    qlonglong(yesNo(config.get(InfoSection, QStringLiteral("UseLocaleLanguage")))));
    *projinfo = &record;

    // The captions are usable only as a pair of lists, so one missing key makes both missing. The
    // record already filled above is still handed out through projinfo.
    if (!config.hasKey(InfoSection, QStringLiteral("MapEngTexts"))
        || !config.hasKey(InfoSection, QStringLiteral("MapLocaleTexts")))
        return std::nullopt;
    const QStringList english = config.get(InfoSection, QStringLiteral("MapEngTexts")).split(QLatin1Char(','));
    const QStringList locale = config.get(InfoSection, QStringLiteral("MapLocaleTexts")).split(QLatin1Char(','));
    CaptionPairs pairs;
    // Captions are paired by position up to the shorter list: "A,B,C" with "X,Y" gives A-X and
    // B-Y, and C is dropped.
    for (qsizetype k = 0; k < english.size() && k < locale.size(); ++k)
        pairs.append({english[k], locale[k]});
    return pairs;
}

RecordType *readWriteIniFile::readConfigSectionOptions(const IniFile &config)
{
    if (!config.hasSection(OptionsSection))
        return nullptr;
    readSection(config, OptionsSection, optionKeys(), m_records.QuilletSectionOptionsRec);
    return &m_records.QuilletSectionOptionsRec;
}

void readWriteIniFile::writeConfiguration(const RecordType &papersize, const RecordType &projinfo,
                                          const std::optional<CaptionPairs> &maptexts,
                                          const RecordType &sectopts)
{
    // The keys go into a copy first: a record that cannot be written (a field with no
    // value) then leaves the parser as it was.
    IniFile config = m_config;
    writeConfigPaperSize(config, papersize);
    writeConfigProjectInfo(config, projinfo, maptexts);
    writeConfigSectionOptions(config, sectopts);
    // Reached only when all three parts were set without an exception.
    m_config = config;

#ifdef Q_OS_WIN
    const QString lineEnd = QStringLiteral("\r\n");
#else
    const QString lineEnd = QStringLiteral("\n");
#endif
    writeWholeFile(m_inifile, m_config.write(lineEnd).toUtf8());
}

void readWriteIniFile::writeConfigPaperSize(IniFile &config, const RecordType &papersize)
{
    config.addSection(PaperSection);
    // The null converter is fine because paperKeys() has no YesNo row.
    writeSection(config, PaperSection, paperKeys(), papersize, nullptr);
}

void readWriteIniFile::writeConfigProjectInfo(IniFile &config, const RecordType &projinfo,
                                              const std::optional<CaptionPairs> &maptxts)
{
    config.addSection(InfoSection);
    writeSection(config, InfoSection, infoTextKeys(), projinfo, nullptr);
    config.set(InfoSection, QStringLiteral("UseLocaleLanguage"),
               ConvertBoolIntToText(recordvalues::optionalValue(projinfo, QStringLiteral("LocaleLang"))));
    // Missing captions count as an empty list, so both caption keys are then written with empty
    // texts.
    const CaptionPairs pairs = maptxts.value_or(CaptionPairs());
    if (anyCaptionHasComma(pairs)) {
        // The keys are comma-joined lists: written, such a caption would split and shift
        // every later one at the next start. The project file keeps the captions whole.
        printLine(QStringLiteral("Settings file: a title-block caption holds a comma; the previous "
                                 "captions are kept in the settings file."));
        return;
    }
    config.set(InfoSection, QStringLiteral("MapEngTexts"), joinCaptions(pairs, true));
    config.set(InfoSection, QStringLiteral("MapLocaleTexts"), joinCaptions(pairs, false));
}

void readWriteIniFile::writeConfigSectionOptions(IniFile &config, const RecordType &sectopts)
{
    config.addSection(OptionsSection);
    writeSection(config, OptionsSection, optionKeys(), sectopts, &ConvertBoolIntToText);
}

// Only a whole -1 becomes "Yes". A 0, a 1, a fraction or no value at all becomes "No", so this
// undoes yesNo() for the two values that it produces.
QString readWriteIniFile::ConvertBoolIntToText(const QVariant &bint)
{
    const std::optional<qint64> whole = recordvalues::wholeNumber(bint);
    return whole && *whole == -1 ? QStringLiteral("Yes") : QStringLiteral("No");
}
