/*
 * Turns a refusal into an alert; an absent text shows nothing and returns false.
 */
#include "view/canweitu/LineScreen.h"

#include "ui/component/Alert.h"

namespace zebo {

bool LineScreen::refuses(const Text &warning, const Text &title)
{
    if (warning.isPresent())
        AlertForWarn::show(warning, title);
    return warning.isPresent();
}

} // namespace zebo
