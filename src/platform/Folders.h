#pragma once

#include <QString>

/// Where the program's files lie. Each function answers an absolute path without a trailing separator and creates
/// nothing.
namespace zebo::Folders {

/// The read-only files that were shipped: configuration, descriptor, version file and "assets".
QString installation();
/// The program's private storage: databases, key-value objects and overriding "assets".
QString storage();
/// The user's documents, where printed bills are kept.
QString documents();

/// Takes the shipped files from another folder than the program's own.
void setInstallation(const QString &path);

} // namespace zebo::Folders
