#pragma once

#include <QString>

#include <string>

namespace zebo::sandbox {

/// Rewrites a statement that the handheld built for the real server so that SQLite gives the same result:
/// `SUBSTRING(…)` equals a number as well as a text, and may be written with `FROM` and `FOR`.
///
/// The assignments of an `UPDATE` are left as SQLite runs them, each seeing the old row, as standard SQL has it.
/// Some servers let each see the new values of those before it; a statement that gives another row on those is
/// wrong, and the sandbox shows it.
///
/// Throws `Error` unless the text is a single statement that begins with the verb.
std::string toSqlite(const QString &statement, QStringView verb);

} // namespace zebo::sandbox
