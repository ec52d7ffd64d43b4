#include "export/zipmemberrewrite.h"

#include "base/errors.h"

#include <zip.h>

#include <algorithm>

#include <memory>

namespace {

// No sheet the export writes comes near this; a larger member is a damaged archive.
constexpr zip_int64_t MaxMemberSize = 256 * 1024 * 1024;

struct SourceRelease
{
    void operator()(zip_source_t *source) const { zip_source_free(source); }
};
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

QString reason(zip_error_t *error)
{
    return QString::fromUtf8(zip_error_strerror(error));
}

[[noreturn]] void damaged(const QString &why)
{
    throw DecodeError(QStringLiteral("The workbook archive is damaged: ") + why);
}

QByteArray readMember(zip_t *archive, zip_uint64_t index)
{
    File file(zip_fopen_index(archive, index, 0));
    if (!file)
        damaged(reason(zip_get_error(archive)));
    QByteArray data;
    // Read at its stated size at once (within the bound), not by doubling: the sheet is
    // the largest thing the export holds.
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive, index, 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE))
        data.reserve(qsizetype(std::min<zip_uint64_t>(stat.size, zip_uint64_t(MaxMemberSize))));
    char chunk[65536];
    for (;;) {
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

QByteArray readSource(zip_source_t *source)
{
    if (zip_source_open(source) < 0)
        damaged(reason(zip_source_error(source)));
    QByteArray bytes;
    char chunk[65536];
    zip_int64_t got = 0;
    while ((got = zip_source_read(source, chunk, sizeof chunk)) > 0)
        bytes.append(chunk, qsizetype(got));
    const bool failed = got < 0;
    zip_source_close(source);
    if (failed)
        damaged(reason(zip_source_error(source)));
    return bytes;
}

} // namespace

QByteArray rewriteZipMember(const QByteArray &archive, const char *name,
                            const std::function<QByteArray(const QByteArray &)> &rewrite)
{
    zip_error_t error;
    zip_error_init(&error);
    Source source(zip_source_buffer_create(archive.constData(), zip_uint64_t(archive.size()), 0, &error));
    if (!source) {
        const QString why = reason(&error);
        zip_error_fini(&error);
        throw QuilletError(QStringLiteral("The workbook archive cannot be read: ") + why);
    }
    // The archive takes a reference; ours keeps the rewritten bytes readable after it closes.
    zip_source_keep(source.get());
    Archive zip(zip_open_from_source(source.get(), ZIP_CHECKCONS, &error));
    if (!zip) {
        zip_source_free(source.get()); // the reference the archive did not take
        const QString why = reason(&error);
        zip_error_fini(&error);
        damaged(why);
    }
    zip_error_fini(&error);

    const zip_int64_t index = zip_name_locate(zip.get(), name, 0);
    if (index < 0)
        throw QuilletError(QStringLiteral("The workbook has no member %1").arg(QLatin1String(name)));
    const QByteArray replaced = rewrite(readMember(zip.get(), zip_uint64_t(index)));

    // The buffer must outlive zip_close, which reads it.
    zip_source_t *member = zip_source_buffer(zip.get(), replaced.constData(), zip_uint64_t(replaced.size()), 0);
    if (!member)
        throw QuilletError(reason(zip_get_error(zip.get())));
    if (zip_file_replace(zip.get(), zip_uint64_t(index), member, ZIP_FL_ENC_UTF_8) < 0) {
        zip_source_free(member);
        throw QuilletError(reason(zip_get_error(zip.get())));
    }
    if (zip_set_file_compression(zip.get(), zip_uint64_t(index), ZIP_CM_DEFLATE, 0) < 0)
        throw QuilletError(reason(zip_get_error(zip.get())));
    if (zip_close(zip.get()) < 0)
        throw QuilletError(QStringLiteral("The workbook archive cannot be written: ")
                           + reason(zip_get_error(zip.get())));
    zip.release(); // closed
    return readSource(source.get());
}
