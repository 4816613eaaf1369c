/*
 * Works out where databases, resources, modules and images lie, all relative to the private
 * storage folder. Each folder is computed once and kept, so `setDebugBuild` has to run before
 * anything asks for the modules folder; a later call no longer moves it. File paths are then made
 * by appending a name to the kept folder.
 */
#include "store/db/FilePathUtil.h"

#include "base/Error.h"
#include "platform/Files.h"
#include "platform/Folders.h"

#include <QDir>
#include <QFileInfo>

namespace zebo {

namespace {

bool markedAsDebugBuild = false;

QString folderInStorage(const QString &name)
{
    // `cleanPath` resolves ".." and strips a closing slash, so the slash is added after it:
    // storage /a/b/c with "../../x" gives /a/x/.
    return QDir::toNativeSeparators(QDir::cleanPath(Folders::storage() + u'/' + name) + u'/');
}

} // namespace

const QString &FilePathUtil::DB_FULL_PATH()
{
    static const QString path = [] {
        QString folder = folderInStorage(DB_DIRECTORY);
        QDir().mkpath(folder);
        return folder;
    }();
    return path;
}

const QString &FilePathUtil::RESOURCE_FULL_PATH()
{
    static const QString path = folderInStorage(RESOURCE_DIRECTORY);
    return path;
}

const QString &FilePathUtil::MODULES_FULL_PATH()
{
    static const QString path =
        folderInStorage(isDebugBuild() ? u"../../LodrixModules/bin-debug"_s : MODULES_DIRECTORY);
    return path;
}

const QString &FilePathUtil::BCKIMG_PATH()
{
    static const QString path = folderInStorage(BCK_IMG);
    return path;
}

QString FilePathUtil::getDBUrl(const QString &dbName)
{
    return QDir::toNativeSeparators(DB_FULL_PATH() + dbName);
}

QString FilePathUtil::getResourceUrl(const QString &url)
{
    return QDir::toNativeSeparators(RESOURCE_FULL_PATH() + url);
}

QString FilePathUtil::getModuleUrl(const QString &url)
{
    return QDir::toNativeSeparators(MODULES_FULL_PATH() + url);
}

void FilePathUtil::copyDBFromOldVersion(const QString &newFile)
{
    const QString storage = QDir::cleanPath(Folders::storage());
    QString oldFile = QDir::fromNativeSeparators(newFile);
    const qsizetype position = oldFile.indexOf(storage);
    // A file already in the storage is never overwritten, and a path outside the storage has no
    // older counterpart.
    if (position < 0 || QFileInfo::exists(newFile))
        return;
    // With the storage at /data/app and the installation at /opt/shop/bin, /data/app/db/x.db is
    // looked for at /opt/shop/db/x.db.
    oldFile.replace(position, storage.size(), QFileInfo(Folders::installation()).path());
    try {
        Files::write(newFile, Files::read(oldFile));
    } catch (const Error &) {
        // Most devices have no older installation.
    }
}

bool FilePathUtil::isDebugPlayer()
{
#ifdef QT_NO_DEBUG
    return false;
#else
    return true;
#endif
}

bool FilePathUtil::isDebugBuild()
{
    return markedAsDebugBuild;
}

void FilePathUtil::setDebugBuild(bool debugBuild)
{
    markedAsDebugBuild = debugBuild;
}

} // namespace zebo
