/*
 * Decodes little-endian integers and doubles from a byte array and refuses to step outside it.
 * Each read method gets its bytes through take, which checks the count, moves the position on and
 * returns a pointer into the array, so reads must follow the order of the stored fields.
 */
#include "files/bytecursor.h"

#include "base/errors.h"

#include "base/numtext.h"

#include <cstring>

namespace {

[[noreturn]] void throwShort(qsizetype wanted, qsizetype position, qsizetype available)
{
    throw DamagedFileError(
        QStringLiteral("The file is cut short: %1 more bytes were expected at offset %2, "
                       "%3 are left.")
            .arg(numtext::repr(std::int64_t(wanted)), numtext::repr(std::int64_t(position)),
                 numtext::repr(std::int64_t(available))));
}

} // namespace

void ByteCursor::seek(qsizetype position)
{
    // A position equal to the size is accepted: nothing remains then, and the next read of one
    // byte or more throws.
    if (position < 0 || position > m_bytes.size())
        throwShort(position - m_bytes.size(), m_bytes.size(), 0);
    m_pos = position;
}

const char *ByteCursor::take(qsizetype count)
{
    // Comparing with what remains, not adding count to m_pos, cannot overflow, and a throw leaves
    // the position unmoved.
    if (count < 0 || count > remaining())
        throwShort(count, m_pos, remaining());
    const char *start = m_bytes.constData() + m_pos;
    m_pos += count;
    return start;
}

QByteArray ByteCursor::readBytes(qsizetype count)
{
    const char *start = take(count);
    return QByteArray(start, count);
}

std::int16_t ByteCursor::readInt16()
{
    const auto *p = reinterpret_cast<const unsigned char *>(take(2));
    // Built byte by byte, so the host's byte order does not matter: FE FF gives 0xFFFE, which is
    // -2 once signed.
    const std::uint16_t u = static_cast<std::uint16_t>(p[0] | (p[1] << 8));
    return static_cast<std::int16_t>(u);
}

std::int32_t ByteCursor::readInt32()
{
    const auto *p = reinterpret_cast<const unsigned char *>(take(4));
    const std::uint32_t u = std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8)
                            | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
    return static_cast<std::int32_t>(u);
}

double ByteCursor::readFloat64()
{
    const auto *p = reinterpret_cast<const unsigned char *>(take(8));
    std::uint64_t u = 0;
    for (int i = 7; i >= 0; --i)
        u = (u << 8) | p[i];
    double value;
    std::memcpy(&value, &u, sizeof value);
    return value;
}

void ByteCursor::requireRecords(qint64 count, qint64 recordSize, const QString &what) const
{
    if (count < 0)
        throw DamagedFileError(QStringLiteral("The file is damaged: the %1 count is negative (%2).")
                                     .arg(what, numtext::repr(std::int64_t(count))));
    // Dividing avoids the overflow that count * recordSize could have: with 100 bytes left and
    // 24-byte records, 100 / 24 is 4, so 5 records are refused.
    if (recordSize > 0 && count > remaining() / recordSize)
        throw DamagedFileError(
            QStringLiteral("The file is damaged: %1 %2 records cannot fit in the %3 bytes left.")
                .arg(numtext::repr(std::int64_t(count)), what, numtext::repr(std::int64_t(remaining()))));
}
