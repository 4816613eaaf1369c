#include "remote/service/JsonText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

namespace zebo {

namespace {

using Kind = amf::Value::Kind;

QJsonValue toJson(const amf::Value &value)
{
    switch (value.kind()) {
    case Kind::Bool:
        return value.toBool();
    case Kind::Integer:
    case Kind::Double:
        return value.toNumber();
    case Kind::String:
        return value.toText().orEmpty();
    case Kind::Date:
        return dateText(value.toDate());
    case Kind::List: {
        QJsonArray array;
        for (const amf::Value &item : value.items())
            array.append(toJson(item));
        return array;
    }
    case Kind::Object: {
        QJsonObject object;
        for (int position = 0; const QString &name : value.traits()->names)
            object.insert(name, toJson(value.items()[position++]));
        return object;
    }
    default:
        return {};
    }
}

} // namespace

QString dateText(const QDateTime &date)
{
    const QDateTime local = date.toLocalTime();
    const int offset = local.offsetFromUtc();
    const QString zone = (offset < 0 ? u'-' : u'+') + QTime(0, 0).addSecs(std::abs(offset)).toString(u"HHmm");
    return QLocale::c().toString(local, u"ddd MMM d HH:mm:ss 'GMT%1' yyyy"_s.arg(zone));
}

QString jsonText(const amf::Value &value)
{
    // Qt writes only arrays and objects as documents, so the value goes inside an array whose brackets are cut off.
    QJsonArray wrapper;
    wrapper.append(toJson(value));
    return QString::fromUtf8(QJsonDocument(wrapper).toJson(QJsonDocument::Compact)).sliced(1).chopped(1);
}

} // namespace zebo
