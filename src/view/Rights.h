#pragma once

#include "store/UserPosAuthUtil.h"

namespace zebo {

/// Whether the user holds a right of `RightCode`. If not, the refusal has been shown, and the action must not start.
[[nodiscard]] bool requireRight(const QString &code, const QString &title = u"提示信息:"_s);

} // namespace zebo
