/*
 * Unpacks an archive held in memory through libzip, entry by entry, into one list. The size limit
 * is spent across all entries as they are read. The first failure ends the reading and discards
 * what was collected.
 */
#include "platform/ZipReader.h"

#include <zip.h>

namespace zebo {
namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using File = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;
using Failure = ZipReader::Failure;

// The source borrows the bytes without copying them, so they must outlive the archive.
Archive open(const QByteArray &bytes)
{
    // libzip would take no bytes at all for an archive without entries.
    zip_source_t *source = bytes.isEmpty() ? nullptr : zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    if (!source)
        return {nullptr, zip_discard};
    Archive archive(zip_open_from_source(source, ZIP_RDONLY, nullptr), zip_discard);
    // Opening takes over the source only when it succeeds; after a failure it is still ours to
    // free.
    if (!archive)
        zip_source_free(source);
    return archive;
}

/// Appends the entry to `content`, or says why it cannot.
Failure readEntry(zip_t *archive, zip_int64_t index, qsizetype room, QByteArray &content)
{
    const File file(zip_fopen_index(archive, index, 0), zip_fclose);
    if (!file)
        return Failure::Damaged;
    char block[16 << 10];
    while (const zip_int64_t count = zip_fread(file.get(), block, sizeof block)) {
        // Zero ends the loop as the end of the entry. A negative count is an error, among them a
        // checksum that does not match, which libzip reports once the data has been read through.
        if (count < 0)
            return Failure::Damaged;
        if (content.size() + count > room)
            return Failure::TooLarge;
        content.append(block, qsizetype(count));
    }
    return Failure::None;
}

class LibZipReader final : public ZipReader {
public:
    Entries read(const QByteArray &bytes, qsizetype limit) const override
    {
        const Archive archive = open(bytes);
        if (!archive)
            return {.failure = Failure::Damaged};
        Entries read;
        for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
            Entry entry{QString::fromUtf8(zip_get_name(archive.get(), index, 0)), {}};
            if (const Failure failure = readEntry(archive.get(), index, limit, entry.content); failure != Failure::None)
                return {.failure = failure};
            // With a limit of 100, entries of 60 and 40 bytes fit and leave 0; a further empty
            // entry still passes, but one byte more is TooLarge.
            limit -= entry.content.size();
            read.entries.push_back(std::move(entry));
        }
        return read;
    }
};

} // namespace
} // namespace zebo

void *zeboCreateExtension()
{
    return static_cast<zebo::ZipReader *>(new zebo::LibZipReader);
}
