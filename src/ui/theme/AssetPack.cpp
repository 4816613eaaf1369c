#include "ui/theme/AssetPack.h"

#include "base/Error.h"
#include "base/Text.h"
#include "platform/Files.h"
#include "platform/Folders.h"

#include <QDir>

#include <zip.h>

#include <memory>

namespace zebo::AssetPack {

namespace {

constexpr qsizetype MaxUnpackedSize = 256 << 20;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Entry = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

[[noreturn]] void failDamaged()
{
    throw Error(u"The asset pack is damaged"_s);
}

Archive open(const QByteArray &bytes)
{
    // libzip would take no bytes at all for an archive without entries.
    zip_source_t *source = bytes.isEmpty() ? nullptr : zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    if (!source)
        failDamaged();
    Archive archive(zip_open_from_source(source, ZIP_RDONLY, nullptr), zip_discard);
    if (!archive) {
        zip_source_free(source);
        failDamaged();
    }
    return archive;
}

/// Reads to the very end, where the checksum is compared; the size that the entry claims is not trusted.
QByteArray readEntry(zip_t *archive, zip_int64_t index, qsizetype limit)
{
    const Entry entry(zip_fopen_index(archive, index, 0), zip_fclose);
    if (!entry)
        failDamaged();
    QByteArray content;
    char block[16 << 10];
    while (const zip_int64_t count = zip_fread(entry.get(), block, sizeof block)) {
        if (count < 0)
            failDamaged();
        if (content.size() + count > limit)
            throw Error(u"The asset pack is too large"_s);
        content.append(block, count);
    }
    return content;
}

bool staysInside(const QString &cleanPath)
{
    return !cleanPath.isEmpty() && QDir::isRelativePath(cleanPath) && cleanPath != u"." && cleanPath != u".."
           && !cleanPath.startsWith(u"../");
}

} // namespace

std::vector<File> unpack(const QByteArray &bytes)
{
    const Archive archive = open(bytes);
    std::vector<File> files;
    qsizetype room = MaxUnpackedSize;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
        const QString path = QDir::cleanPath(QString::fromUtf8(zip_get_name(archive.get(), index, 0)));
        const QByteArray content = readEntry(archive.get(), index, room);
        room -= content.size();
        if (!content.isEmpty() && staysInside(path))
            files.push_back({path, content});
    }
    return files;
}

void install(const std::vector<File> &files)
{
    const QDir storage(Folders::storage());
    const QString assets = storage.filePath(u"assets"_s);
    const QString earlier = storage.filePath(u"assets.earlier"_s);
    QDir(earlier).removeRecursively();
    const bool setAside = QDir().rename(assets, earlier);
    const bool startsAfresh = !QFileInfo::exists(assets);
    try {
        for (const File &file : files)
            Files::write(storage.filePath(file.path), file.content);
    } catch (const Error &) {
        if (startsAfresh)
            QDir(assets).removeRecursively();
        if (setAside)
            QDir().rename(earlier, assets);
        throw;
    }
    QDir(earlier).removeRecursively();
}

} // namespace zebo::AssetPack
