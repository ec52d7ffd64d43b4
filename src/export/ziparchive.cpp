/*
 * Turns zip archive bytes into a list of named, uncompressed members and back, using zlib for raw
 * deflate data and checksums. Reading starts at the end record, follows it to the central
 * directory, and from each entry there jumps to the member's local header and data. Writing goes
 * the other way: local headers and data go into the output while the directory grows beside it, to
 * be appended with the end record last. Input that breaks a check throws and yields no partial
 * list.
 */
#include "export/ziparchive.h"

#include "base/errors.h"

#include <QtEndian>
#include <zlib.h>

#include <limits>

namespace {

constexpr quint32 LocalHeaderSignature = 0x04034b50;
constexpr quint32 CentralHeaderSignature = 0x02014b50;
constexpr quint32 EndOfDirectorySignature = 0x06054b50;
// These sizes cover only the fixed part of each record; names, extra fields and comments follow it
// and have their lengths stored inside it.
constexpr qsizetype LocalHeaderSize = 30;
constexpr qsizetype CentralHeaderSize = 46;
constexpr qsizetype EndOfDirectorySize = 22;
constexpr quint16 Stored = 0;
constexpr quint16 Deflated = 8;
constexpr quint16 VersionNeeded = 20;
// The day takes the low five bits, the month the next four, and the year counts from 1980 in the
// bits above, so it is 0 here.
constexpr quint16 DosDate1980 = (1 << 5) | 1; // 1 January 1980, as the workbook library writes

[[noreturn]] void damaged(const char *what)
{
    throw DecodeError(QStringLiteral("The workbook archive is damaged: %1").arg(QLatin1String(what)));
}

// Bounds-checked little-endian reads: nothing in the archive is trusted.
class Reader
{
public:
    explicit Reader(const QByteArray &bytes) : m_bytes(bytes) {}

    void require(qsizetype at, qsizetype length) const
    {
        // Comparing length with the bytes left avoids the sum at + length, which could overflow.
        // With 100 bytes, at 90 and length 20, 20 exceeds the 10 left and the read throws.
        if (at < 0 || length < 0 || at > m_bytes.size() || length > m_bytes.size() - at)
            damaged("a record lies outside the file");
    }
    quint16 u16(qsizetype at) const
    {
        require(at, 2);
        return qFromLittleEndian<quint16>(m_bytes.constData() + at);
    }
    quint32 u32(qsizetype at) const
    {
        require(at, 4);
        return qFromLittleEndian<quint32>(m_bytes.constData() + at);
    }
    QByteArray bytes(qsizetype at, qsizetype length) const
    {
        require(at, length);
        return m_bytes.mid(at, length);
    }
    qsizetype size() const { return m_bytes.size(); }

private:
    // Only a reference is held, so the byte array must outlive the Reader.
    const QByteArray &m_bytes;
};

QByteArray inflateRaw(const QByteArray &compressed, quint32 expectedSize)
{
    QByteArray out(qsizetype(expectedSize), Qt::Uninitialized);
    z_stream stream{};
    // Negative window bits select raw deflate data without the zlib header and trailer, which is
    // how zip members are held.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        damaged("the decompressor could not start");
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(compressed.constData()));
    stream.avail_in = uInt(compressed.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    const int result = inflate(&stream, Z_FINISH);
    const uLong produced = stream.total_out;
    inflateEnd(&stream);
    // The buffer has exactly the expected size. A stream that holds more cannot reach its end, and
    // one that holds less ends with a smaller count, so both are refused.
    if (result != Z_STREAM_END || produced != expectedSize)
        damaged("a member does not decompress to its size");
    return out;
}

QByteArray deflateRaw(const QByteArray &data)
{
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw QuilletError(QStringLiteral("The workbook compressor could not start"));
    // deflateBound gives the largest size the compressed data can take, so a single deflate call
    // with Z_FINISH has room to end the stream. The unused tail is cut off afterwards.
    QByteArray out(qsizetype(deflateBound(&stream, uLong(data.size()))), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    const int result = deflate(&stream, Z_FINISH);
    const uLong produced = stream.total_out;
    deflateEnd(&stream);
    if (result != Z_STREAM_END)
        throw QuilletError(QStringLiteral("The workbook compressor failed"));
    out.truncate(qsizetype(produced));
    return out;
}

quint32 crcOf(const QByteArray &data)
{
    return quint32(crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef *>(data.constData()), uInt(data.size())));
}

void put16(QByteArray &out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void put32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

quint32 size32(qsizetype size)
{
    // The largest 32-bit value is refused as well, because zip reserves it to say that the real
    // size is in a zip64 field.
    if (size < 0 || quint64(size) >= std::numeric_limits<quint32>::max())
        throw InvalidValueError(QStringLiteral("The workbook is too large to be written"));
    return quint32(size);
}

} // namespace

QList<ZipMember> ZipArchive::read(const QByteArray &archive)
{
    const Reader in(archive);
    // The end record sits at the end, before a comment of at most 65535 bytes.
    qsizetype end = -1;
    const qsizetype lowest = qMax<qsizetype>(0, archive.size() - EndOfDirectorySize - 0xFFFF);
    // The search runs backwards one byte at a time, as the length of the comment is not known. A
    // 100-byte archive is tried from 78 down to 0; one shorter than 22 bytes starts below 0, skips
    // the loop and is reported as damaged.
    for (qsizetype at = archive.size() - EndOfDirectorySize; at >= lowest; --at) {
        if (in.u32(at) == EndOfDirectorySignature) {
            end = at;
            break;
        }
    }
    if (end < 0)
        damaged("no end of the central directory");
    if (in.u16(end + 4) != 0 || in.u16(end + 6) != 0)
        damaged("an archive on several disks");
    const quint16 count = in.u16(end + 10);
    qsizetype at = in.u32(end + 16);

    QList<ZipMember> members;
    members.reserve(count);
    for (quint16 i = 0; i < count; ++i) {
        if (in.u32(at) != CentralHeaderSignature)
            damaged("a central directory entry is missing");
        const quint16 flags = in.u16(at + 8);
        const quint16 method = in.u16(at + 10);
        const quint32 crc = in.u32(at + 16);
        const quint32 compressedSize = in.u32(at + 20);
        const quint32 size = in.u32(at + 24);
        const quint16 nameLength = in.u16(at + 28);
        // The variable parts of the entry: name, extra field and comment. With an 11-byte name and
        // nothing else, the next entry starts 46 + 11 = 57 bytes further on.
        const qsizetype skip = qsizetype(nameLength) + in.u16(at + 30) + in.u16(at + 32);
        const qsizetype local = in.u32(at + 42);
        if (flags & 1)
            damaged("an encrypted member");
        if (method != Stored && method != Deflated)
            damaged("a member compressed in an unknown way");
        ZipMember member;
        member.name = in.bytes(at + CentralHeaderSize, nameLength);
        // Moves to the next entry only after the fields and the name have been read relative to
        // this one.
        at += CentralHeaderSize + skip;

        if (in.u32(local) != LocalHeaderSignature)
            damaged("a member header is missing");
        // The local header's own name and extra lengths are used, because its extra field may
        // differ in length from the one in the directory. The sizes and checksum come from the
        // directory, as a local header may leave them 0 when they follow the data.
        const qsizetype dataAt = local + LocalHeaderSize + in.u16(local + 26) + in.u16(local + 28);
        const QByteArray stored = in.bytes(dataAt, compressedSize);
        if (method == Stored && compressedSize != size)
            damaged("a stored member does not have its size");
        member.data = method == Stored ? stored : inflateRaw(stored, size);
        // The checksum covers the uncompressed data, so it is compared after inflating.
        if (crcOf(member.data) != crc)
            damaged("a member does not match its checksum");
        members.append(member);
    }
    return members;
}

QByteArray ZipArchive::write(const QList<ZipMember> &members)
{
    // The end record holds the member count in 16 bits.
    if (members.size() > 0xFFFF)
        throw InvalidValueError(QStringLiteral("The workbook has too many parts to be written"));
    QByteArray out;
    QByteArray directory;
    for (const ZipMember &member : members) {
        if (member.name.size() > 0xFFFF)
            throw InvalidValueError(QStringLiteral("A workbook part name is too long"));
        const quint32 size = size32(member.data.size());
        const QByteArray compressed = deflateRaw(member.data);
        const quint32 crc = crcOf(member.data);
        // Taken before the local header is appended, so it is the position where that header
        // starts; the directory entry stores it for the reader's jump.
        const quint32 offset = size32(out.size());

        put32(out, LocalHeaderSignature);
        put16(out, VersionNeeded);
        // No flag is needed for sizes that follow the data, since compression is done before the
        // header is written.
        put16(out, 0); // flags
        put16(out, Deflated);
        put16(out, 0); // time
        put16(out, DosDate1980);
        put32(out, crc);
        put32(out, size32(compressed.size()));
        put32(out, size);
        put16(out, quint16(member.name.size()));
        put16(out, 0); // extra field
        out.append(member.name);
        out.append(compressed);

        put32(directory, CentralHeaderSignature);
        put16(directory, VersionNeeded); // made by
        put16(directory, VersionNeeded);
        put16(directory, 0);
        put16(directory, Deflated);
        put16(directory, 0);
        put16(directory, DosDate1980);
        put32(directory, crc);
        put32(directory, size32(compressed.size()));
        put32(directory, size);
        put16(directory, quint16(member.name.size()));
        put16(directory, 0); // extra field
        put16(directory, 0); // comment
        put16(directory, 0); // disk
        put16(directory, 0); // internal attributes
        put32(directory, 0); // external attributes
        put32(directory, offset);
        directory.append(member.name);
    }
    // Must be taken before the directory is appended, while the output still ends where the
    // directory will start.
    const quint32 directoryOffset = size32(out.size());
    out.append(directory);
    put32(out, EndOfDirectorySignature);
    put16(out, 0);
    put16(out, 0);
    put16(out, quint16(members.size()));
    put16(out, quint16(members.size()));
    put32(out, size32(directory.size()));
    put32(out, directoryOffset);
    put16(out, 0); // comment
    // Called only for its check: it throws when the finished archive, directory and end record
    // included, has outgrown the 32-bit limit.
    size32(out.size());
    return out;
}
