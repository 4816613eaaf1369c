#pragma once

#include "record/entity/Hotel.h"
#include "record/entity/HotelGroup.h"
#include "record/entity/User.h"
#include "session/UserManager.h"
#include "store/dao/BaseDaoImpl.h"
#include "store/mapper/EntityManager.h"
#include "support/Test.h"

namespace zebo::test {

/// Makes the session that of user "W01" in a hotel of group 2.
inline void enterHotel(const Text &hotelId = "9")
{
    UserManager::setToken("token");
    const auto user = make<User>();
    user->set_code("W01");
    UserManager::setUser(user);
    const auto group = make<HotelGroup>();
    group->set_id("2");
    UserManager::setHotelGroup(group);
    const auto hotel = make<Hotel>();
    hotel->set_id(hotelId);
    UserManager::setHotel(hotel);
}

/// An active row of hotel 9 with an id of its own, but for the given fields.
template <class T>
Ref<T> row(const amf::Members &fields)
{
    static int lastId = 0;
    amf::Members all{{"id", ++lastId}, {"hotelGroupId", "2"}, {"hotelId", "9"}};
    if (T::staticType().field(u"isHalt"_s))
        all.emplace_back("isHalt", "F");
    all.insert(all.end(), fields.begin(), fields.end());

    auto record = make<T>();
    for (const auto &[name, value] : all)
        T::staticType().field(name)->write(*record, value);
    return record;
}

template <class T>
void storeRows(std::initializer_list<amf::Members> rows)
{
    for (const amf::Members &fields : rows)
        BaseDaoImpl().save(*row<T>(fields));
}

/// The records' codes joined by blanks; "none" for no list.
template <class T>
QString codesOf(const OptionalList<T> &records)
{
    QStringList codes;
    for (const Ref<T> &record : orEmpty(records))
        codes.append(record->code().orEmpty());
    return records ? codes.join(u' ') : u"none"_s;
}

/// The first column of a query's rows, joined by blanks.
inline QString columnOf(const QString &sql, SQLConnection &connection = EntityManager::getInstance().sqlConnection())
{
    QStringList values;
    for (SQLStatement statement(connection, sql); statement.next();)
        values.append(statement.text(0).orEmpty());
    return values.join(u' ');
}

/// The message of the error that the work throws.
inline QString errorOf(const std::function<void()> &work)
{
    try {
        work();
    } catch (const Error &error) {
        return error.message();
    }
    return u"no error"_s;
}

} // namespace zebo::test
