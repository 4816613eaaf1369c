/*
 * Checks the approval call that is sent for a protected action, with a logged-in user and a
 * scripted reply.
 */
#include "workflow/ordering/Approval.h"

#include "remote/ServerFixture.h"

#include <QLocale>

namespace zebo::test {
namespace {

class ApprovalTest : public ServerFixture {
protected:
    ApprovalTest() { logIn(); }
};

TEST_F(ApprovalTest, SendsTheAccountInCapitalsWhateverTheLanguageOfTheDevice)
{
    // Turkish rules would turn "admin" into "ADMİN", which is another account. The password must
    // keep its letters and its space.
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    bool approved = false;
    const Approval approval{"pos!posOrder!return", u"admin"_s, u"pass word"_s};
    approval.request([&] { approved = true; }, [](const Text &) { ADD_FAILURE() << "refused"; });

    // The reply is given only now, after the request went out, and its text is what sets the
    // approval.
    const RemotingMessage call = answer("授权成功");
    EXPECT_EQ(call.operation, "saveLogAndAuthorization");
    EXPECT_EQ(call.body.at(0)[u"code"], "ADMIN");
    EXPECT_EQ(call.body.at(0)[u"password"], "pass word");
    EXPECT_EQ(call.body.at(1), "pos!posOrder!return");
    EXPECT_TRUE(approved);
}

} // namespace
} // namespace zebo::test
