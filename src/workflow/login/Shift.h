#pragma once

#include "base/Callback.h"
#include "record/vo/CodeRow.h"

/// The shift ("cashier") that a user works in. Faults of both calls are shown by the fault router.
namespace zebo::Shift {

/// Fetches the shifts that the server offers. `failed` runs instead when they do not come, and learns whether the
/// session was lost on the way: the router then shows nothing but the offer to reconnect, where one is made.
void fetchAll(Callback<List<CodeRow>> arrived, Callback<bool> failed);

/// What the waiter is told when the server answers a choice of shift without a business date.
inline const QString UndatedText = u"后台未返回营业日期,请重新登录"_s;

/// The business date in the server's answer to a choice of shift; none when the answer is not a date.
std::optional<QDateTime> businessDateOf(const amf::Value &reply);

/// Tells the server the shift and takes the business date from its answer. That completes a login: it is announced
/// through `AppUtil`, and then `chosen` runs. An answer without a date completes nothing: the session keeps its shift
/// and date, and `undated` runs instead. When no answer comes, `failed` runs, and the session's shift stays as well.
void choose(const CodeRow &shift, Callback<> chosen, Callback<> undated, Callback<> failed);

} // namespace zebo::Shift
