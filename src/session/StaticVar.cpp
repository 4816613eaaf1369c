#include "session/StaticVar.h"

#include "platform/KeyValueObject.h"

namespace zebo::StaticVar {

namespace {

const QString ObjectName = u"zebo_pc"_s;
const QString PlatformUrlKey = u"korbPlatformURL"_s;

} // namespace

Text korbPlatformURL()
{
    const QString url = KeyValueObject(ObjectName).value(PlatformUrlKey).toString();
    return url.isEmpty() ? Text() : url;
}

void setKorbPlatformURL(const Text &url)
{
    KeyValueObject object(ObjectName);
    object.setValue(PlatformUrlKey, url.orEmpty());
    object.flush();
}

} // namespace zebo::StaticVar
