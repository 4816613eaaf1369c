#include "ui/theme/Assets.h"

#include "base/Error.h"
#include "platform/Files.h"
#include "platform/Xml.h"
#include "ui/theme/AssetsUtil.h"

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
    return AssetsUtil::getInstance().getFile(name);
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
