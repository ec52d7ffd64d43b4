/*
 * Compresses one zip member as it arrives: small writes collect in a fixed buffer, and the
 * buffer's content or a write too big for its free room passes through zlib into a growing byte
 * array. The buffer must be emptied before any bytes bypass it, or the member's bytes would change
 * order. The checksum and size count the plain bytes as they enter zlib. Calling finish ends the
 * zlib stream and moves the member out, so nothing may be written after it.
 */
#include "export/deflatestream.h"

#include "base/errors.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

namespace {

// zlib counts in 32 bits; larger inputs go in pieces.
constexpr std::int64_t MaxPiece = std::int64_t(1) << 30;

} // namespace

// zlib's internal state points back to this struct, so it must stay at one address while the
// stream lives; the heap allocation provides that.
struct DeflateStream::Zlib
{
    z_stream stream{};
};

DeflateStream::DeflateStream(int level)
    : m_zlib(std::make_unique<Zlib>()), m_buffer(std::make_unique<char[]>(BufferSize))
{
    // Negative window bits: raw deflate without zlib's own header, as a zip member holds it.
    if (deflateInit2(&m_zlib->stream, level, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw QuilletError(QStringLiteral("The compressor could not be started"));
    m_at = m_buffer.get();
    m_end = m_at + BufferSize;
    m_member.crc = std::uint32_t(crc32_z(0, nullptr, 0));
}

DeflateStream::~DeflateStream()
{
    deflateEnd(&m_zlib->stream);
}

void DeflateStream::write(const char *data, std::int64_t size)
{
    if (m_end - m_at >= size) {
        std::copy_n(data, size, m_at);
        m_at += size;
        return;
    }
    flushBuffer();
    deflateInput(data, size, Z_NO_FLUSH);
}

DeflatedMember DeflateStream::finish()
{
    const char *begin = m_buffer.get();
    const std::int64_t held = m_at - begin;
    m_at = m_buffer.get();
    // Runs even with nothing held, because Z_FINISH also writes the closing block of the deflate
    // stream.
    deflateInput(begin, held, Z_FINISH);
    return std::move(m_member);
}

void DeflateStream::flushBuffer()
{
    const char *begin = m_buffer.get();
    const std::int64_t held = m_at - begin;
    m_at = m_buffer.get();
    if (held > 0)
        deflateInput(begin, held, Z_NO_FLUSH);
}

void DeflateStream::deflateInput(const char *data, std::int64_t size, int flush)
{
    z_stream &stream = m_zlib->stream;
    m_member.crc = std::uint32_t(crc32_z(m_member.crc, reinterpret_cast<const Bytef *>(data), z_size_t(size)));
    m_member.size += std::uint64_t(size);
    QByteArray &out = m_member.data;
    for (;;) {
        const std::int64_t piece = std::min(size, MaxPiece);
        const bool last = piece == size;
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data));
        stream.avail_in = uInt(piece);
        // A 2.5 GiB input goes in as 1, 1 and 0.5 GiB, and only the last piece carries the
        // caller's flush.
        const int mode = last ? flush : Z_NO_FLUSH;
        int result = Z_OK;
        do {
            // Deflate straight into the free end of the output, grown by doubling.
            const qsizetype used = out.size();
            const qsizetype room = std::max<qsizetype>(out.capacity() - used, 0);
            if (room < BufferSize)
                out.reserve(std::max<qsizetype>(used + BufferSize, 2 * out.capacity()));
            const qsizetype avail = std::min<qsizetype>(out.capacity() - used, std::numeric_limits<uInt>::max());
            out.resize(used + avail);
            stream.next_out = reinterpret_cast<Bytef *>(out.data() + used);
            stream.avail_out = uInt(avail);
            result = deflate(&stream, mode);
            out.resize(used + (avail - qsizetype(stream.avail_out)));
            // Z_BUF_ERROR is let through: it only means a call could make no progress, as when the
            // previous one had exactly filled the output.
            if (result == Z_STREAM_ERROR)
                throw QuilletError(QStringLiteral("The compressor failed"));
        } while (stream.avail_out == 0 || (mode == Z_FINISH && result != Z_STREAM_END));
        data += piece;
        size -= piece;
        if (last)
            break;
    }
}
