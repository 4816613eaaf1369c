/*
 * Opens connections to the two local database files and moves a damaged file out of the way. The
 * address list is optional, so trouble in opening or writing its file yields no connection, while
 * errors on the code tables are thrown to the caller. `setAside` works on the files themselves and
 * needs their connections closed first.
 */
#include "store/db/LocalDBUtil.h"

#include "base/Console.h"
#include "store/db/FilePathUtil.h"

#include <QFile>
#include <QFileInfo>

namespace zebo {

namespace {

bool passesWriteTest(SQLConnection &connection)
{
    try {
        // Opening alone proves little, since SQLite falls back to reading when a file is
        // write-protected; creating a table has to write. IF NOT EXISTS accepts a table left by an
        // interrupted test.
        LocalDBUtil::executeSql(connection, u"CREATE TABLE IF NOT EXISTS test(id integer primary key autoincrement)"_s);
        LocalDBUtil::executeSql(connection, u"DROP TABLE test"_s);
        return true;
    } catch (const DatabaseError &error) {
        consoleLine(error.message());
        return false;
    }
}

bool usualMoveOrRemove(const QString &file, const QString &aside)
{
    return QFile::rename(file, aside) || QFile::remove(file);
}

LocalDBUtil::MoveOrRemove &moveOrRemove()
{
    static LocalDBUtil::MoveOrRemove held = usualMoveOrRemove;
    return held;
}

} // namespace

std::unique_ptr<SQLConnection> LocalDBUtil::getServerUrlDBConnection()
{
    const QString path = FilePathUtil::getDBUrl(u"ServerUrl.db"_s);
    FilePathUtil::copyDBFromOldVersion(path);
    // Asked after the copy, so that a file brought over counts as existing, and before the
    // opening, which creates a missing file.
    const bool existed = QFileInfo::exists(path);

    std::unique_ptr<SQLConnection> connection;
    try {
        connection = std::make_unique<SQLConnection>(path);
    } catch (const DatabaseError &error) {
        consoleLine(error.message()); // Nothing but the address list depends on this file.
    }
    const bool writable = connection && passesWriteTest(*connection);
    consoleLine(u"database ServerUrl has write permission:"_s + (writable ? u"true"_s : u"false"_s));
    if (!writable)
        return {};

    if (!existed) {
        executeSql(*connection,
                   u"CREATE TABLE IF NOT EXISTS server_url (id INTEGER PRIMARY KEY AUTOINCREMENT,code TEXT,url TEXT,"
                   "urlName TEXT,isSys TEXT,isSelected TEXT,speed numeric)"_s);
        executeSql(*connection, u"CREATE INDEX SERVER_URL_CODE ON server_url(code)"_s);
    }
    return connection;
}

std::unique_ptr<SQLConnection> LocalDBUtil::getDBConnection()
{
    return std::make_unique<SQLConnection>(getDBPath());
}

QString LocalDBUtil::getDBPath()
{
    return FilePathUtil::getDBUrl(u"Morvane.db"_s);
}

void LocalDBUtil::setAside(const QString &path)
{
    const QString aside = path + u".damaged"_s;
    // The main file last, so that it goes only when nothing of it stays behind to meet its successor.
    for (const QString &suffix : {u"-journal"_s, u"-wal"_s, u"-shm"_s, QString()}) {
        // `QFile::rename` does not replace an existing file, so the earlier one goes first. It
        // goes even when there is nothing to move, or an old "Morvane.db.damaged-wal" would end up
        // beside a newer "Morvane.db.damaged".
        QFile::remove(aside + suffix);
        const QString file = path + suffix;
        if (QFile::exists(file) && !moveOrRemove()(file, aside + suffix)) {
            consoleLine(u"无法移开已损坏的数据库文件 %1"_s.arg(file));
            throw DatabaseError(CannotSetAsideMessage);
        }
    }
}

void LocalDBUtil::setMoveOrRemove(MoveOrRemove given)
{
    moveOrRemove() = given ? std::move(given) : usualMoveOrRemove;
}

void LocalDBUtil::executeSql(SQLConnection &conn, const QString &sql)
{
    conn.executeSchemaChange(sql);
}

void LocalDBUtil::execute(const QString &sql, const Callback<PlainRows> &responder)
{
    // The responder runs before this returns, and not at all when the query throws. As a separate
    // connection, this one does not see changes that another has yet to commit.
    responder(getDBConnection()->query(sql));
}

} // namespace zebo
