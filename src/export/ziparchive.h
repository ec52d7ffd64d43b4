#pragma once

#include <QByteArray>
#include <QList>

// One member of a zip archive, uncompressed.
struct ZipMember
{
    QByteArray name;
    QByteArray data;
};

// Reads and writes the plain zip archives a workbook is made of: members stored or
// deflated, on one disk, without encryption or zip64. Lets the DOI export change one
// member of the workbook that the workbook library has written.
class ZipArchive
{
public:
    // The members in the order of the central directory. A damaged or unsupported
    // archive throws DecodeError.
    static QList<ZipMember> read(const QByteArray &archive);

    // A new archive of the members, each deflated. Throws InvalidValueError when the
    // members are too large for an archive without zip64.
    static QByteArray write(const QList<ZipMember> &members);
};
