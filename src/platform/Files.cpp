#include "platform/Files.h"

#include "base/Error.h"
#include "base/Text.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace zebo::Files {

QByteArray read(const QString &path)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        QByteArray content = file.readAll();
        if (file.error() == QFile::NoError)
            return content;
    }
    throw Error(u"无法读取文件 %1: %2"_s.arg(path, file.errorString()));
}

void write(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    // On a full disk, `commit` overlooks that its own flush failed and puts the cut file in place.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.flush() || !file.commit())
        throw Error(u"无法写入文件 %1: %2"_s.arg(path, file.errorString()));
}

} // namespace zebo::Files
