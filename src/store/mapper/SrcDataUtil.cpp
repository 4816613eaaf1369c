/*
 * Puts the session's hotel scope on a record before it is saved to a named file, and forms the
 * file names that change with the day.
 */
#include "store/mapper/SrcDataUtil.h"

#include "base/Clock.h"
#include "base/Console.h"
#include "base/DateFormat.h"
#include "session/UserManager.h"

namespace zebo {

namespace {

void fillScope(Record &record, const QString &fieldName, const Text &id)
{
    const Field *field = record.recordType().field(fieldName);
    // A class without the field is left alone, and so is a value other than "0", even an empty
    // one.
    if (field && field->read(record).toText() == "0")
        field->write(record, id);
}

} // namespace

qint64 SrcDataUtil::save(Record &value, const QString &dbName)
{
    fillScope(value, u"hotelGroupId"_s, UserManager::getHotelGroupId());
    fillScope(value, u"hotelId"_s, UserManager::getHotelId());
    // The class only: a setting may hold a password.
    consoleLine(u"[object %1]"_s.arg(value.recordType().name()));
    return manager(dbName).save(value);
}

QString SrcDataUtil::ofToday(const QString &prefix)
{
    return prefix + DateFormat::compactDay(Clock::now());
}

} // namespace zebo
