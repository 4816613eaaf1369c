#include "platform/Folders.h"

#include "base/Text.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace zebo::Folders {

namespace {

QString installationOverride;

} // namespace

QString installation()
{
    return installationOverride.isEmpty() ? QCoreApplication::applicationDirPath() : installationOverride;
}

QString storage()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/zeboformobile"_s;
}

QString documents()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

void setInstallation(const QString &path)
{
    installationOverride = path;
}

} // namespace zebo::Folders
