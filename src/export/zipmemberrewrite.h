#pragma once

#include "export/deflatestream.h"

#include <QByteArray>

#include <functional>

// Replaces one member of a zip archive held in memory, so the DOI export can put its
// own sheet into the workbook that the workbook library wrote. The archive is read
// with libzip; the other members are copied in their compressed form as they are,
// in their order, and the new archive is written here.
//
// Both throw DecodeError for a damaged archive or member, and QuilletError when the
// archive has no member `name` or the result does not fit a plain zip archive.

// The member becomes `member`, deflated already.
QByteArray replaceZipMember(const QByteArray &archive, const char *name, const DeflatedMember &member);

// The member is read whole with its checksum checked (one larger than any workbook
// sheet is refused), passed to `rewrite`, and stored deflated.
QByteArray rewriteZipMember(const QByteArray &archive, const char *name,
                            const std::function<QByteArray(const QByteArray &)> &rewrite);
