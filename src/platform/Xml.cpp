/*
 * Builds a tree of XmlElement values by recursive descent over one QXmlStreamReader. The reader
 * also carries the error state, so a failure at any depth ends the loops of all enclosing
 * elements. Only parse looks at that state, and throws.
 */
#include "platform/Xml.h"

#include "base/Error.h"
#include "base/Text.h"

#include <QXmlStreamReader>

namespace zebo {

namespace {

constexpr int MaxDepth = 64;

XmlElement readElement(QXmlStreamReader &reader, int depth)
{
    XmlElement element{reader.name().toString()};
    for (const QXmlStreamAttribute &attribute : reader.attributes())
        element.attributes.insert(attribute.name().toString(), attribute.value().toString());
    // The root has depth 1, so 64 levels pass and the 65th fails. The raised error makes atEnd()
    // true, which keeps the loop below from descending further.
    if (depth > MaxDepth)
        reader.raiseError(u"Elements are nested too deeply."_s);
    while (!reader.atEnd() && reader.readNext() != QXmlStreamReader::EndElement) {
        if (reader.isStartElement())
            element.children.push_back(readElement(reader, depth + 1));
        else if (reader.isCharacters())
            element.text += reader.text();
    }
    element.text = element.text.trimmed();
    return element;
}

} // namespace

XmlElement XmlElement::parse(const QByteArray &document)
{
    QXmlStreamReader reader(document);
    XmlElement root;
    if (reader.readNextStartElement())
        root = readElement(reader, 1);
    // Faults behind the root, such as a second root element, show only when the rest is read too.
    while (!reader.atEnd())
        reader.readNext();
    if (reader.hasError())
        throw Error(u"XML 格式错误 (第 %1 行): %2"_s.arg(reader.lineNumber()).arg(reader.errorString()));
    return root;
}

const XmlElement *XmlElement::child(QStringView childName) const
{
    const auto found = std::find_if(children.begin(), children.end(),
                                    [&](const XmlElement &element) { return element.name == childName; });
    // Points into `children`, so it is good only while that vector stays unchanged.
    return found == children.end() ? nullptr : &*found;
}

QString XmlElement::childText(QStringView childName) const
{
    const XmlElement *element = child(childName);
    return element ? element->text : QString();
}

} // namespace zebo
