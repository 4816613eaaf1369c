#pragma once

#include "base/Callback.h"
#include "store/db/SQLConnection.h"

namespace zebo {

/// Opens the database files that no mapper owns.
class LocalDBUtil {
public:
    LocalDBUtil() = delete;

    /// A new connection to "ServerUrl.db", or none when the file cannot be opened or written. A new file gets the table
    /// `server_url`; an existing one is used as found.
    static std::unique_ptr<SQLConnection> getServerUrlDBConnection();
    /// A new connection to the code tables.
    static std::unique_ptr<SQLConnection> getDBConnection();
    /// The path of "Morvane.db", the file of the code tables.
    static QString getDBPath();

    /// What the waiter is told of a damaged file that stays in its place; the console names the file.
    static inline const QString CannotSetAsideMessage = u"本地数据库已损坏且无法移开,请联系工程师检查!"_s;

    /// Moves a closed database file, with its journal, beside itself under the name with ".damaged" added, in place of
    /// the one moved there before; a file that cannot be moved is removed. Throws a `DatabaseError` with
    /// `CannotSetAsideMessage` when it stays. The journal goes first and the file last, so that a new file of that
    /// name never meets an old journal; a file that cannot be moved stays without its journal, still damaged, and is
    /// set aside at the next try.
    static void setAside(const QString &path);
    /// Takes a file out of its place for `setAside`: moves it to the second path or, failing that, removes it; true
    /// when it is gone. Storage that refuses both cannot be had at will, so tests put in one that does; none puts the
    /// usual one back.
    using MoveOrRemove = std::function<bool(const QString &file, const QString &aside)>;
    static void setMoveOrRemove(MoveOrRemove moveOrRemove);

    static void executeSql(SQLConnection &conn, const QString &sql);
    /// Runs the text on a connection of its own to the code tables.
    static void execute(const QString &sql, const Callback<PlainRows> &responder);
};

} // namespace zebo
