#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <vector>

namespace zebo {

/// An element of a small XML document. Names are local names, whatever their namespace.
struct XmlElement {
    QString name;
    QString text; ///< The element's own character data, without surrounding white space.
    std::vector<XmlElement> children;
    QHash<QString, QString> attributes;

    /// The root of a document. Throws an `Error` when the document is not well-formed or is nested absurdly deep.
    static XmlElement parse(const QByteArray &document);

    /// The first child of that name, or none.
    const XmlElement *child(QStringView childName) const;
    /// The text of the first child of that name; empty without one.
    QString childText(QStringView childName) const;
};

} // namespace zebo
