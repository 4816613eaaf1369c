#pragma once

#include "base/Text.h"

namespace zebo {

/// The folders in the private storage. Paths are native; a folder's ends with a separator and is fixed at first use.
class FilePathUtil {
public:
    FilePathUtil() = delete;

    static inline const QString DB_DIRECTORY = u"db"_s;
    static inline const QString RESOURCE_DIRECTORY = u"Lodrix_resource"_s;
    static inline const QString MODULES_DIRECTORY = u"Lodrix_modules"_s;
    static inline const QString BCK_IMG = u"Lodrix_img"_s;

    /// The folder of the database files: the only one that asking for creates.
    static const QString &DB_FULL_PATH();
    static const QString &RESOURCE_FULL_PATH();
    /// A debug build takes its modules from a development folder.
    static const QString &MODULES_FULL_PATH();
    static const QString &BCKIMG_PATH();

    static QString getDBUrl(const QString &dbName);
    static QString getResourceUrl(const QString &url);
    static QString getModuleUrl(const QString &url);

    /// Brings a file that the storage lacks over from beside the installation folder, where older versions kept it.
    /// Never fails: without the copy the file simply starts empty.
    static void copyDBFromOldVersion(const QString &newFile);

    /// Whether the program was compiled for debugging.
    static bool isDebugPlayer();
    /// Whether the configuration file marks the installation as a developer's.
    static bool isDebugBuild();
    static void setDebugBuild(bool debugBuild);
};

} // namespace zebo
