#include "platform/Json.h"

#include "base/Error.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace zebo::Json {

QJsonValue parse(const QByteArray &document)
{
    // Qt takes only an array or an object as a document, and a byte order mark only at its very start.
    const QByteArray byteOrderMark = "\xEF\xBB\xBF";
    const QByteArray content = document.startsWith(byteOrderMark) ? document.sliced(byteOrderMark.size()) : document;
    QJsonParseError error;
    const QJsonArray values = QJsonDocument::fromJson('[' + content + ']', &error).array();
    if (error.error != QJsonParseError::NoError)
        throw Error(error.errorString());
    if (values.size() != 1)
        throw Error(u"not one JSON value"_s);
    return values.first();
}

Text text(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double:
        return numberText(value.toDouble());
    case QJsonValue::Bool:
        return value.toBool() ? u"true"_s : u"false"_s;
    default:
        return {};
    }
}

} // namespace zebo::Json
