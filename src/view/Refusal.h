#pragma once

#include "base/AlertTitles.h"
#include "ui/component/Alert.h"

namespace zebo {

/// Shows the warning with which a rule refuses an action, if there is one, and says whether there was.
[[nodiscard]] inline bool refuses(const Text &warning, const Text &title = AlertTitle::Hint)
{
    if (warning.isPresent())
        AlertForWarn::show(warning, title);
    return warning.isPresent();
}

} // namespace zebo
