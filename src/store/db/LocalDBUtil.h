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

    /// Moves a closed database file, with its journal, beside itself under the name with ".damaged" added, in place of
    /// the one moved there before; a file that cannot be moved is removed. Throws a `DatabaseError` when it stays.
    static void setAside(const QString &path);

    static void executeSql(SQLConnection &conn, const QString &sql);
    /// Runs the text on a connection of its own to the code tables.
    static void execute(const QString &sql, const Callback<PlainRows> &responder);
};

} // namespace zebo
