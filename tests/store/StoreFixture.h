#pragma once

#include "record/entity/Hotel.h"
#include "record/entity/HotelGroup.h"
#include "record/entity/User.h"
#include "session/UserManager.h"
#include "store/dao/BaseDaoImpl.h"
#include "store/mapper/EntityManager.h"
#include "support/Test.h"

#include <QFile>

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

/// The first page of a table in the file of the code tables.
inline int firstPageOf(const QString &table)
{
    return columnOf(u"SELECT rootpage FROM sqlite_master WHERE name='%1'"_s.arg(table)).toInt();
}

/// Overwrites a page of the file of the code tables where it lies, as failing storage does; page 1 holds the header.
/// The connection closes first, so that nothing of the file is remembered.
inline void damagePage(int page)
{
    const qint64 size = columnOf(u"PRAGMA page_size"_s).toLongLong();
    EntityManager::getInstance().setSqlConnection({});
    QFile file(EntityManager::DB_PATH());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.seek((page - 1) * size));
    ASSERT_EQ(file.write(QByteArray(size, 'x')), size);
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
