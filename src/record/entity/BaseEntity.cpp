#include "record/entity/BaseEntity.h"

#include "base/DateFormat.h"

#include <cmath>
#include <numeric>

namespace zebo {

using amf::Value;

namespace {

QString quoted(const QString &text)
{
    QString json = u"\""_s;
    for (const QChar character : text) {
        if (character == u'\\' || character == u'"')
            json += u'\\' + QString(character);
        else if (character == u'\n')
            json += u"\\n";
        else if (character == u'\r')
            json += u"\\r";
        else if (character < u' ')
            json += u"\\u%1"_s.arg(int(character.unicode()), 4, 16, QChar(u'0'));
        else
            json += character;
    }
    return json + u'"';
}

QString objectJson(const Value &object);

/// Absent for a value that is left out.
Text valueJson(const Value &value)
{
    switch (value.kind()) {
    case Value::Kind::String:
    case Value::Kind::Bool:
        return quoted(value.toText().orEmpty());
    case Value::Kind::Integer:
    case Value::Kind::Double:
        return std::isfinite(value.toNumber()) ? value.toText() : Text();
    case Value::Kind::Date:
        return quoted(DateFormat::serverDateTime(value.toDate()));
    case Value::Kind::Object:
        return objectJson(value);
    default:
        return {};
    }
}

QString objectJson(const Value &object)
{
    const QStringList &names = object.traits()->names;
    std::vector<int> order(names.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order,
                      [&](int left, int right) { return names[left].compare(names[right], Qt::CaseInsensitive) < 0; });

    QStringList members;
    for (const int position : order) {
        if (const Text json = valueJson(object.items()[position]); json.isPresent())
            members.append(quoted(names[position]) + u':' + json.orEmpty());
    }
    return u'{' + members.join(u',') + u'}';
}

} // namespace

QString BaseEntity::toJson() const
{
    return objectJson(detail::writeRecord(this));
}

} // namespace zebo
