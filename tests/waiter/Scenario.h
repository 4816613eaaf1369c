#pragma once

// What every end-to-end test file includes.

#include "waiter/Waiter.h"

namespace zebo::test {

using sandbox::Failure;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::UnorderedElementsAre;

/// The fixture of scenarios that share their first steps. The test is the waiter: `tap("下单")`.
class Scenario : public testing::Test, public Waiter {
protected:
    explicit Scenario(const Workplace &workplace = {})
        : Waiter(workplace)
    {
    }
};

} // namespace zebo::test
