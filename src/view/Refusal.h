#pragma once

#include "ui/component/Alert.h"

namespace zebo {

/// Shows the warning with which a rule refuses an action, if there is one, and says whether there was.
[[nodiscard]] inline bool refuses(const Text &warning, const Text &title = u"提示"_s)
{
    if (warning.isPresent())
        AlertForWarn::show(warning, title);
    return warning.isPresent();
}

} // namespace zebo
