#pragma once

#include <QByteArray>

#include <cstdint>
#include <memory>

// One zip member's data in deflated form, with what its headers record.
struct DeflatedMember
{
    QByteArray data;
    std::uint32_t crc = 0;
    std::uint64_t size = 0;
};

// Deflates bytes as they are written (raw deflate, as zip members hold it), keeping
// the checksum and size, so a large member never exists whole in plain form. Small
// writes go through reserve/commit into a buffer that is deflated in large pieces.
class DeflateStream
{
public:
    // zlib's own default: a fair balance of time and size.
    static constexpr int DefaultLevel = 6;
    // The most a caller may reserve at once.
    static constexpr std::int64_t MaxReserve = 4096;
    // What is held before it is deflated: large enough that zlib's per-call cost
    // disappears, small enough to stay in cache.
    static constexpr std::int64_t BufferSize = 128 * 1024;

    // Throws QuilletError when zlib cannot start.
    explicit DeflateStream(int level);
    ~DeflateStream();
    DeflateStream(const DeflateStream &) = delete;
    DeflateStream &operator=(const DeflateStream &) = delete;

    // Room for `count` (at most MaxReserve) bytes; commit the end of what was written.
    char *reserve(std::int64_t count)
    {
        Q_ASSERT(count <= MaxReserve);
        if (m_end - m_at < count)
            flushBuffer();
        return m_at;
    }
    void commit(char *end) { m_at = end; }

    void write(const char *data, std::int64_t size);

    // Ends the stream and hands over the deflated data.
    DeflatedMember finish();

private:
    void flushBuffer();
    void deflateInput(const char *data, std::int64_t size, int flush);

    struct Zlib;
    std::unique_ptr<Zlib> m_zlib;
    std::unique_ptr<char[]> m_buffer;
    char *m_at = nullptr;
    char *m_end = nullptr;
    DeflatedMember m_member;
};
