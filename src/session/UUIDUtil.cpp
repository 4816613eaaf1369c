#include "session/UUIDUtil.h"

#include "base/Text.h"
#include "platform/Device.h"
#include "platform/KeyValueObject.h"

namespace zebo::UUIDUtil {

QString getUUID()
{
    const QString key = u"commorvaneuuid"_s;
    KeyValueObject object(u"com.morvane.uuid"_s);
    if (object.value(key).toString().isEmpty()) {
        object.setValue(key, u"IOS-"_s + createUid());
        object.flush();
    }
    return object.value(key).toString();
}

} // namespace zebo::UUIDUtil
