#pragma once

#include "base/AlertTitles.h"
#include "store/UserPosAuthUtil.h"

namespace zebo {

/// Whether the user holds a right of `RightCode`. If not, the refusal has been shown, and the action must not start.
[[nodiscard]] bool requireRight(const QString &code, const QString &title = AlertTitle::Notice);

} // namespace zebo
