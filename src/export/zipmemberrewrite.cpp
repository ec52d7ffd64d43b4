/*
 * Swaps one member of an in-memory zip archive and writes the whole archive afresh. Both public
 * functions open a ZipReader on the caller's bytes, find the member by name and end in rebuild,
 * which walks the members in order and appends a local header and data for each. On the way it
 * collects an Entry per member; the central directory is written from these at the end, since it
 * repeats the headers and needs their offsets. Failures leave as exceptions, so a partial archive
 * is not returned.
 */
#include "export/zipmemberrewrite.h"

#include "base/errors.h"

#include <zip.h>

#include <algorithm>
#include <ctime>
#include <limits>
#include <memory>
#include <vector>

namespace {

// No sheet the export writes comes near this; a larger member is a damaged archive.
constexpr zip_int64_t MaxMemberSize = 256 * 1024 * 1024;
// A plain zip archive (no zip64 records) counts in 16 and 32 bits.
constexpr std::uint64_t MaxZip32 = 0xffffffffu;
constexpr zip_int64_t MaxZipEntries = 0xffff;

struct SourceRelease
{
    void operator()(zip_source_t *source) const { zip_source_free(source); }
};
// zip_discard closes without writing anything back, which suits an archive opened read-only; it
// also releases the source the archive took over.
struct ArchiveDiscard
{
    void operator()(zip_t *archive) const { zip_discard(archive); }
};
struct FileClose
{
    void operator()(zip_file_t *file) const { zip_fclose(file); }
};
using Source = std::unique_ptr<zip_source_t, SourceRelease>;
using Archive = std::unique_ptr<zip_t, ArchiveDiscard>;
using File = std::unique_ptr<zip_file_t, FileClose>;

// Copies the text out, because libzip's string lives no longer than the error it describes;
// callers must take it before zip_error_fini.
QString reason(zip_error_t *error)
{
    return QString::fromUtf8(zip_error_strerror(error));
}

[[noreturn]] void damaged(const QString &why)
{
    throw DecodeError(QStringLiteral("The workbook archive is damaged: ") + why);
}

[[noreturn]] void tooLarge()
{
    throw QuilletError(QStringLiteral("The workbook is too large for its archive"));
}

// Low byte first: 0x1234 becomes 34 12. Higher bits are dropped without a check, so rebuild bounds
// the member count before it reaches here.
void put16(QByteArray &out, std::uint64_t value)
{
    const char bytes[2] = {char(value & 0xff), char((value >> 8) & 0xff)};
    out.append(bytes, 2);
}

// Sizes and offsets arrive as 64 bits so that one past 0xffffffff throws here instead of wrapping
// into a plausible wrong number.
void put32(QByteArray &out, std::uint64_t value)
{
    if (value > MaxZip32)
        tooLarge();
    const char bytes[4] = {char(value & 0xff), char((value >> 8) & 0xff), char((value >> 16) & 0xff),
                           char((value >> 24) & 0xff)};
    out.append(bytes, 4);
}

// What the central directory repeats of a member written.
struct Entry
{
    QByteArray name;
    std::uint16_t method = 0;
    std::uint16_t time = 0;
    std::uint16_t date = 0;
    std::uint32_t crc = 0;
    std::uint64_t compressedSize = 0;
    std::uint64_t size = 0;
    // Where the member's local header starts, counted from the first byte of the new archive.
    std::uint64_t offset = 0;
};

// The MS-DOS stamp of a time libzip read from one (in local time, as it converted it).
void setDosTime(Entry &entry, const zip_stat_t &stat)
{
    // Set first, so each early return below leaves a valid date; month and day count from 1, so
    // zero would not be one.
    entry.date = (0 << 9) | (1 << 5) | 1; // 1980-01-01, the earliest a zip can say
    entry.time = 0;
    if (!(stat.valid & ZIP_STAT_MTIME))
        return;
    std::tm local{};
    const std::time_t when = stat.mtime;
#if defined(_WIN32)
    // The two platform calls report failure in opposite ways: localtime_s by a nonzero result,
    // localtime_r by a null pointer.
    if (localtime_s(&local, &when) != 0)
        return;
#else
    if (!localtime_r(&when, &local))
        return;
#endif
    // tm_year counts from 1900 and the stamp has seven bits for the years since 1980, so 1980 to
    // 2107 fit.
    if (local.tm_year < 80 || local.tm_year > 80 + 127)
        return;
    // Seconds are stored halved, so an odd second is lost. 2024-03-15 13:45:30 gives the date (44
    // << 9) | (3 << 5) | 15 = 22639 and the time (13 << 11) | (45 << 5) | 15 = 28079.
    entry.date = std::uint16_t(((local.tm_year - 80) << 9) | ((local.tm_mon + 1) << 5) | local.tm_mday);
    entry.time = std::uint16_t((local.tm_hour << 11) | (local.tm_min << 5) | (local.tm_sec / 2));
}

// The fields a member's local header and its central directory record share, from
// the method to the name's length.
void putEntryFields(QByteArray &out, const Entry &entry)
{
    // The order is the zip format's and serves both callers, so moving one field breaks both
    // records.
    put16(out, entry.method);
    put16(out, entry.time);
    put16(out, entry.date);
    put32(out, entry.crc);
    put32(out, entry.compressedSize);
    put32(out, entry.size);
    put16(out, std::uint64_t(entry.name.size()));
}

void putLocalHeader(QByteArray &out, const Entry &entry)
{
    put32(out, 0x04034b50);
    put16(out, 20); // version needed: deflate
    put16(out, 0);  // no flags: sizes and checksum are in this header
    putEntryFields(out, entry);
    // Extra field length: none is written, so those of the source archive are not carried over.
    put16(out, 0);
    out.append(entry.name);
}

// Writes one record per member and then the end record, by which readers find the directory. For a
// single member with a 10-byte name and 100 bytes of data, the local header takes 40 bytes, the
// directory starts at 140 and is 56 bytes long, and the 22-byte end record brings the archive to
// 218.
void putCentralDirectory(QByteArray &out, const std::vector<Entry> &entries)
{
    const std::uint64_t start = std::uint64_t(out.size());
    for (const Entry &entry : entries) {
        put32(out, 0x02014b50);
        put16(out, 20); // made by: MS-DOS attributes, zip 2.0
        put16(out, 20);
        put16(out, 0);
        putEntryFields(out, entry);
        put16(out, 0); // extra field
        put16(out, 0); // comment
        put16(out, 0); // disk
        put16(out, 0); // internal attributes
        put32(out, 0); // external attributes
        put32(out, entry.offset);
        out.append(entry.name);
    }
    // Taken before the end record is appended, which does not count towards the directory's size.
    const std::uint64_t size = std::uint64_t(out.size()) - start;
    put32(out, 0x06054b50);
    put16(out, 0);
    put16(out, 0);
    put16(out, entries.size());
    put16(out, entries.size());
    put32(out, size);
    put32(out, start);
    put16(out, 0);
}

// An archive opened from memory, checked for consistency as libzip reads it.
class ZipReader
{
public:
    // libzip reads straight from the caller's bytes (the 0 tells it not to free them), so
    // `archive` must outlive the reader and stay unchanged.
    explicit ZipReader(const QByteArray &archive)
    {
        zip_error_t error;
        zip_error_init(&error);
        zip_source_t *source = zip_source_buffer_create(archive.constData(), zip_uint64_t(archive.size()), 0, &error);
        if (!source) {
            const QString why = reason(&error);
            zip_error_fini(&error);
            throw QuilletError(QStringLiteral("The workbook archive cannot be read: ") + why);
        }
        m_zip.reset(zip_open_from_source(source, ZIP_CHECKCONS | ZIP_RDONLY, &error));
        if (!m_zip) {
            zip_source_free(source); // the archive did not take it
            const QString why = reason(&error);
            zip_error_fini(&error);
            damaged(why);
        }
        zip_error_fini(&error);
    }

    zip_uint64_t locate(const char *name) const
    {
        const zip_int64_t index = zip_name_locate(m_zip.get(), name, 0);
        if (index < 0)
            throw QuilletError(QStringLiteral("The workbook has no member %1").arg(QLatin1String(name)));
        return zip_uint64_t(index);
    }

    // The member's data, decompressed with its checksum checked.
    QByteArray read(zip_uint64_t index) const
    {
        File file(zip_fopen_index(m_zip.get(), index, 0));
        if (!file)
            damaged(reason(zip_get_error(m_zip.get())));
        QByteArray data;
        // Read at its stated size at once (within the bound), not by doubling: the sheet is
        // the largest thing the export holds.
        const zip_stat_t info = stat(index);
        // The stated size is only a hint and may be false: a header claiming 4 GB reserves 256 MB
        // at most, and the loop below counts what really arrives.
        if (info.valid & ZIP_STAT_SIZE)
            data.reserve(qsizetype(std::min<zip_uint64_t>(info.size, zip_uint64_t(MaxMemberSize))));
        char chunk[65536];
        for (;;) {
            // Reading goes on until 0, not until the stated size, because libzip compares the
            // checksum on reaching the end and reports a mismatch as an error.
            const zip_int64_t got = zip_fread(file.get(), chunk, sizeof chunk);
            if (got < 0)
                damaged(reason(zip_file_get_error(file.get())));
            if (got == 0)
                break;
            if (data.size() + got > MaxMemberSize)
                throw QuilletError(QStringLiteral("The workbook's sheet is larger than any the export writes"));
            data.append(chunk, qsizetype(got));
        }
        return data;
    }

    // The archive again with member `index` replaced by `member`.
    QByteArray rebuild(zip_uint64_t index, const DeflatedMember &member) const
    {
        const zip_int64_t count = zip_get_num_entries(m_zip.get(), 0);
        if (count < 0)
            damaged(reason(zip_get_error(m_zip.get())));
        if (count > MaxZipEntries)
            tooLarge();
        std::vector<Entry> entries;
        entries.reserve(std::size_t(count));
        QByteArray out;
        for (zip_uint64_t i = 0; i < zip_uint64_t(count); ++i) {
            const zip_stat_t info = stat(i);
            const zip_uint64_t required = ZIP_STAT_NAME | ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_CRC
                                          | ZIP_STAT_COMP_METHOD;
            // Each header is written before its data, with no descriptor after it, so these values
            // must be known beforehand.
            if ((info.valid & required) != required)
                damaged(QStringLiteral("a member's size or checksum is unknown"));
            // The headers are written with zero flags, so a copied encrypted member would pass for
            // a plain one.
            if ((info.valid & ZIP_STAT_ENCRYPTION_METHOD) && info.encryption_method != ZIP_EM_NONE)
                damaged(QStringLiteral("a member is encrypted"));
            if (info.comp_size > MaxZip32 || info.size > MaxZip32)
                tooLarge();
            Entry entry;
            entry.name = zip_get_name(m_zip.get(), i, ZIP_FL_ENC_RAW);
            setDosTime(entry, info);
            // Must be taken before the local header is appended, as the directory points at the
            // header and not at the data.
            entry.offset = std::uint64_t(out.size());
            if (i == index) {
                entry.method = ZIP_CM_DEFLATE;
                entry.crc = member.crc;
                entry.compressedSize = std::uint64_t(member.data.size());
                entry.size = member.size;
                // Applies only when the replaced member comes first; the 1024 bytes are a start
                // for what follows it, and QByteArray grows beyond them as needed.
                if (entries.empty())
                    out.reserve(qsizetype(member.data.size()) + 1024);
                putLocalHeader(out, entry);
                out.append(member.data);
            } else {
                entry.method = std::uint16_t(info.comp_method);
                entry.crc = info.crc;
                entry.compressedSize = info.comp_size;
                entry.size = info.size;
                putLocalHeader(out, entry);
                appendCompressed(out, i, info.comp_size);
            }
            entries.push_back(std::move(entry));
        }
        putCentralDirectory(out, entries);
        return out;
    }

private:
    zip_stat_t stat(zip_uint64_t index) const
    {
        zip_stat_t info;
        zip_stat_init(&info);
        if (zip_stat_index(m_zip.get(), index, 0, &info) < 0)
            damaged(reason(zip_get_error(m_zip.get())));
        return info;
    }

    // The member's data as stored, read straight onto the end of `out`.
    void appendCompressed(QByteArray &out, zip_uint64_t index, zip_uint64_t size) const
    {
        // ZIP_FL_COMPRESSED gives the bytes without decompressing them, so they match the method
        // and sizes copied into the entry.
        File file(zip_fopen_index(m_zip.get(), index, ZIP_FL_COMPRESSED));
        if (!file)
            damaged(reason(zip_get_error(m_zip.get())));
        const qsizetype at = out.size();
        // Grown once to the full size and filled in place, which spares a second buffer; the loop
        // is needed because a read may return less than asked.
        out.resize(at + qsizetype(size));
        zip_uint64_t done = 0;
        while (done < size) {
            const zip_int64_t got = zip_fread(file.get(), out.data() + at + done, size - done);
            if (got < 0)
                damaged(reason(zip_file_get_error(file.get())));
            // Without this, data that ends early would keep the loop running forever.
            if (got == 0)
                damaged(QStringLiteral("a member is shorter than stated"));
            done += zip_uint64_t(got);
        }
    }

    Archive m_zip;
};

} // namespace

QByteArray replaceZipMember(const QByteArray &archive, const char *name, const DeflatedMember &member)
{
    const ZipReader zip(archive);
    return zip.rebuild(zip.locate(name), member);
}

QByteArray rewriteZipMember(const QByteArray &archive, const char *name,
                            const std::function<QByteArray(const QByteArray &)> &rewrite)
{
    const ZipReader zip(archive);
    const zip_uint64_t index = zip.locate(name);
    // `rewrite` runs before any output is built, and an exception from it passes straight to the
    // caller.
    const QByteArray replaced = rewrite(zip.read(index));
    DeflateStream stream(DeflateStream::DefaultLevel);
    stream.write(replaced.constData(), replaced.size());
    return zip.rebuild(index, stream.finish());
}
