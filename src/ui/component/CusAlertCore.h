#pragma once

#include "base/Text.h"

namespace zebo {

/// Takes messages that are not meant to reach the user, and shows nothing.
class CusAlertCore {
public:
    CusAlertCore() = delete;

    static void show([[maybe_unused]] const Text &msg, [[maybe_unused]] const Text &title = {}) {}
};

} // namespace zebo
