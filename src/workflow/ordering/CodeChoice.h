#pragma once

#include "record/vo/CodeRow.h"

/// Choosing among codes, such as waiters, by marking their rows. A marked row has the `codeType` "S".
namespace zebo::CodeChoice {

/// From a reply whose rows hold a code and its name.
List<CodeRow> fromRows(const Rows &rows);
/// Marks the rows whose code is among the comma-separated ones, and no others.
void mark(const List<CodeRow> &rows, const Text &codes);
void toggle(CodeRow &row);
/// The codes of the marked rows, in the order of the list.
QStringList markedCodes(const List<CodeRow> &rows);

} // namespace zebo::CodeChoice
