#pragma once

#include <QByteArray>

#include <functional>

// Replaces one member of a zip archive held in memory (read and written with
// libzip), so the DOI export can change the sheet that the workbook library wrote.
// The member is read whole with its checksum checked, passed to `rewrite`, and
// stored deflated; the other members are copied as they are.
//
// Throws DecodeError for a damaged archive or member, and QuilletError when the
// archive has no member `name` or one larger than any workbook sheet.
QByteArray rewriteZipMember(const QByteArray &archive, const char *name,
                            const std::function<QByteArray(const QByteArray &)> &rewrite);
