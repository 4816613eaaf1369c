#pragma once

#include <QString>

#include <string>

namespace zebo::sandbox {

/// Rewrites a statement that the handheld built for the real server so that SQLite gives the same result:
///
/// - `SUBSTRING(…)` equals a number as well as a text, and may be written with `FROM` and `FOR`;
/// - the assignments of an `UPDATE` run from left to right, each seeing the new values of those before it.
///
/// Throws `Error` unless the text is a single statement that begins with the verb.
std::string toSqlite(const QString &statement, QStringView verb);

} // namespace zebo::sandbox
