#include "ui/theme/Assets.h"

#include "base/Error.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/Xml.h"

#include <QFileInfo>
#include <QUrl>

namespace zebo {

namespace {

std::optional<XmlElement> readTexts()
{
    const Text path = Assets::getFile(u"text.xml"_s);
    if (path.isAbsent())
        return std::nullopt;
    try {
        return XmlElement::parse(Files::read(path.orEmpty()));
    } catch (const Error &) {
        return std::nullopt;
    }
}

} // namespace

Text Assets::getFile(const Text &name)
{
    if (name.orEmpty().isEmpty())
        return {};
    for (const QString &folder : {Folders::storage(), Folders::installation()}) {
        const QString path = folder + u"/assets/"_s + name.orEmpty();
        if (QFileInfo::exists(path))
            return path;
    }
    return {};
}

Text Assets::getFileUrl(const Text &name)
{
    const Text path = getFile(name);
    return path.isPresent() ? Text(QUrl::fromLocalFile(path.orEmpty()).toString(QUrl::FullyEncoded)) : Text();
}

QString Assets::getTextValue(const QString &name)
{
    static std::optional<XmlElement> texts;
    if (!texts)
        texts = readTexts();
    if (!texts)
        return {};
    for (const XmlElement &entry : texts->children) {
        if (entry.name == u"text" && entry.childText(u"name") == name)
            return entry.childText(u"content");
    }
    return {};
}

QIcon Assets::applicationIcon()
{
    return QIcon(u":/zeboformobile.svg"_s);
}

} // namespace zebo
