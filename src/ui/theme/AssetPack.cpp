/*
 * Turns the bytes of a ZIP archive into relative paths with contents, and swaps such a list in for
 * the stored "assets" folder. Unpacking finishes before `install` is given anything, so an
 * unreadable archive leaves the stored files alone. The swap moves the old folder aside and
 * deletes it only after the last file is written.
 */
#include "ui/theme/AssetPack.h"

#include "base/Error.h"
#include "base/Text.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/ZipReader.h"

#include <QDir>

namespace zebo::AssetPack {

namespace {

constexpr qsizetype MaxUnpackedSize = 256 << 20;

// Expects a path from `cleanPath`, which folds inner "..": "assets/a/../b" arrives as "assets/b"
// and passes, while "assets/../../x" arrives as "../x" and is refused.
bool staysInside(const QString &cleanPath)
{
    return !cleanPath.isEmpty() && QDir::isRelativePath(cleanPath) && cleanPath != u"." && cleanPath != u".."
           && !cleanPath.startsWith(u"../");
}

} // namespace

std::vector<File> unpack(const QByteArray &bytes)
{
    const std::unique_ptr<ZipReader> reader = ZipReader::load();
    if (!reader)
        throw Error(u"The asset pack cannot be read without its ZIP reader"_s);
    ZipReader::Entries read = reader->read(bytes, MaxUnpackedSize);
    if (read.failure == ZipReader::Failure::Damaged)
        throw Error(u"The asset pack is damaged"_s);
    if (read.failure == ZipReader::Failure::TooLarge)
        throw Error(u"The asset pack is too large"_s);
    std::vector<File> files;
    for (ZipReader::Entry &entry : read.entries) {
        const QString path = QDir::cleanPath(entry.name);
        // Entries that fail the test are skipped silently and do not make the pack fail.
        if (!entry.content.isEmpty() && staysInside(path))
            files.push_back({path, std::move(entry.content)});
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
    // True when nothing stands at "assets", be it moved away or never there. If the rename failed,
    // the folder still holds earlier files, so the rollback must not delete it.
    const bool startsAfresh = !QFileInfo::exists(assets);
    try {
        for (const File &file : files)
            Files::write(storage.filePath(file.path), file.content);
    } catch (const Error &) {
        // The partly written folder goes first, to free the name for the rename back.
        if (startsAfresh)
            QDir(assets).removeRecursively();
        if (setAside)
            QDir().rename(earlier, assets);
        throw;
    }
    QDir(earlier).removeRecursively();
}

} // namespace zebo::AssetPack
