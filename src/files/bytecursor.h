#pragma once

// Part of the files library's own sources, not of its interface.
#ifndef QUILLET_FILES_INTERNAL
#error "files/bytecursor.h is private to the files library"
#endif

#include <QByteArray>
#include <QString>
#include <cstdint>

// Reads little-endian packed values front to back from bytes held in memory. Every
// read checks that the bytes are there: a short file throws WrongFormatXSError
// instead of reading past the end.
class ByteCursor
{
public:
    explicit ByteCursor(const QByteArray &bytes) : m_bytes(bytes) {}

    qsizetype position() const { return m_pos; }
    qsizetype remaining() const { return m_bytes.size() - m_pos; }
    void seek(qsizetype position);

    QByteArray readBytes(qsizetype count);
    std::int16_t readInt16();
    std::int32_t readInt32();
    double readFloat64();

    // Throws unless count records of recordSize bytes each can still follow.
    void requireRecords(qint64 count, qint64 recordSize, const QString &what) const;

private:
    const char *take(qsizetype count);
    const QByteArray &m_bytes;
    qsizetype m_pos = 0;
};
