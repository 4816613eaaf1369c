/*
 * Sends a supervisor's account along with the right to be lent, and reads the verdict from the
 * wording of the reply. request does not consult isPossible, so that question is the caller's to
 * ask.
 */
#include "workflow/ordering/Approval.h"

#include "base/StringUtils.h"
#include "record/entity/User.h"
#include "record/entity/UserPosAuth.h"
#include "remote/facade/PosSystemFacade.h"
#include "session/UserManager.h"

namespace zebo {

namespace {

constexpr int SupervisorMayApprove = 1;

} // namespace

bool Approval::isPossible(const Ref<UserPosAuth> &right)
{
    return right && hasFlag(right->authFlag(), SupervisorMayApprove);
}

void Approval::request(const Callback<> &approved, const Callback<Text> &refused) const
{
    const auto supervisor = make<User>();
    supervisor->set_hotelGroupId(UserManager::getHotelGroupId());
    supervisor->set_hotelId(UserManager::getHotelId());
    supervisor->set_code(StringUtils::codeInCapitals(account));
    supervisor->set_password(password);
    // Both callbacks are captured as copies, so the Approval need not outlive the call.
    PosSystemFacade::saveLogAndAuthorization(supervisor, right, [approved, refused](const Text &answer) {
        // Only this exact text approves; any other answer goes to `refused` unchanged.
        if (answer == "授权成功")
            approved();
        else
            refused(answer);
    });
}

} // namespace zebo
