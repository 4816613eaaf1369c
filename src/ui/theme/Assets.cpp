/*
 * Finds asset files by name, reads texts from "text.xml" and turns SVG drawings into images. The
 * address and the texts both start from the same lookup, so an overriding file takes effect for
 * them too. `render` works on local objects, whereas the parsed texts are shared by all calls.
 */
#include "ui/theme/Assets.h"

#include "base/Error.h"
#include "platform/Files.h"
#include "platform/Xml.h"
#include "ui/theme/AssetsUtil.h"

#include <QPainter>
#include <QSvgRenderer>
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
    // Kept after the first successful read; as long as the file is absent or unreadable, each call
    // tries again.
    static std::optional<XmlElement> texts;
    if (!texts)
        texts = readTexts();
    if (!texts)
        return {};
    for (const XmlElement &entry : texts->children) {
        // The first entry of that name wins if there are several.
        if (entry.name == u"text" && entry.childText(u"name") == name)
            return entry.childText(u"content");
    }
    return {};
}

QIcon Assets::applicationIcon()
{
    // Drawn here rather than by Qt's SVG icon plug-in, which would be loaded at the start for this alone.
    return QIcon(QPixmap::fromImage(render(u":/zeboformobile.svg"_s, 2)));
}

QImage Assets::render(const QString &path, qreal density)
{
    QSvgRenderer drawing(path);
    if (!drawing.isValid())
        return {};
    // A 24 x 24 drawing at density 2 gets 48 x 48 pixels; the ratio set below makes it lay out as
    // 24 x 24 again.
    QImage image(drawing.defaultSize() * density, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawing.render(&painter);
    painter.end();
    image.setDevicePixelRatio(density);
    return image;
}

} // namespace zebo
