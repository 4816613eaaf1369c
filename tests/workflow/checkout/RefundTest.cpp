/*
 * Sends refunds to a loopback server and records what the screen would have been told. Each test
 * sets the server's `handler` to succeed, drop the connection or refuse, then calls `send` and
 * waits for a callback or an error. The amounts are read from the server's requests, so a refund
 * that was swallowed shows as a missing entry. Success and a lost reply end the refund for good; a
 * refusal does not.
 */
#include "workflow/checkout/Refund.h"

#include "record/entity/PosAccount.h"
#include "remote/ServerFixture.h"

namespace zebo::test {
namespace {

// Has the form that the checkout rules take as proof that no money moved, so it must not end in
// the warning about an unknown outcome.
const ErrorMessage TooMuch{.faultCode = "1",
                           .faultString = "退款金额超过可退金额 80.00",
                           .extendedData = amf::Value::object({{u"from"_s, "QX"}})};

/// One refund of a WeChat payment of 80.00 against a loopback server, with what its screen would have been told.
class RefundTest : public ServerFixture {
protected:
    RefundTest() { logIn(); }

    static Ref<PosAccount> weChatPayment()
    {
        auto payment = make<PosAccount>();
        payment->set_id("A7");
        payment->set_paycode("PUN_WEIXIN");
        payment->set_credit("80.00");
        return payment;
    }

    /// The amounts that reached the server, each with the payment that was sent back.
    QStringList amountsSent() const
    {
        QStringList amounts;
        for (const HttpExchange &exchange : server.requests) {
            // The call carries the amount first and the payment second. The id shows that the very
            // payment given to `refund` came back.
            const amf::Values body = exchange.call().message.body;
            EXPECT_EQ(body.at(1)[u"id"].toText(), "A7");
            amounts << body.at(0).toText().orEmpty();
        }
        return amounts;
    }

    UncaughtErrors shown;
    QStringList warnings;
    // Kept instead of called, so that a test decides when the warning has been read.
    Callback<> afterWarning;
    int finished = 0;
    int changed = 0;
    // Declared last because its callbacks write to the members above, which must exist before it
    // and outlive it.
    Refund refund{weChatPayment(),
                  {.warn =
                       [this](const Text &warning, const Callback<> &afterwards) {
                           warnings << warning.orEmpty();
                           afterWarning = afterwards;
                       },
                   .finished = [this] { ++finished; },
                   .changed = [this] { ++changed; }}};
};

TEST_F(RefundTest, GoesOnceAndThenSendsNothingMore)
{
    server.handler = [](const HttpExchange &exchange) { exchange.replyResult(amf::Value()); };
    refund.send(" 12.5 ");
    ASSERT_TRUE(waitUntil([&] { return changed == 1; }));
    EXPECT_EQ(finished, 1);

    // Neither the same amount nor the remaining 80 - 12.5 = 67.5 goes out, and no warning says so.
    // Only a quiet network proves that nothing was sent.
    refund.send("12.5");
    refund.send("67.5");
    ASSERT_TRUE(waitForQuietNetwork());
    EXPECT_THAT(amountsSent(), testing::ElementsAre("12.50"));
    EXPECT_THAT(warnings, testing::IsEmpty());
    EXPECT_THAT(shown.messages, testing::IsEmpty());
}

TEST_F(RefundTest, ALostReplyTellsTheWaiterToCheckAndIsNeverRepeated)
{
    server.handler = [](const HttpExchange &exchange) { exchange.drop(); };
    refund.send("30");
    ASSERT_TRUE(waitUntil([&] { return !warnings.isEmpty(); }));
    EXPECT_THAT(warnings, testing::ElementsAre("退款结果未知，可能已经退款。请核对付款金额，不要重复退款"));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(changed, 0) << "not before the warning is read";
    afterWarning();
    EXPECT_EQ(changed, 1);

    // The server may have paid the first time, so a second request could refund twice.
    refund.send("30");
    ASSERT_TRUE(waitForQuietNetwork());
    EXPECT_THAT(amountsSent(), testing::ElementsAre("30.00"));
    EXPECT_THAT(shown.messages, testing::IsEmpty()) << "the network's own words are left out";
}

TEST_F(RefundTest, ARefusalIsShownAndLeavesRoomForAnotherAmount)
{
    server.handler = [](const HttpExchange &exchange) { exchange.replyFault(TooMuch); };
    // Rounds to 0.00 and is turned down before any request, which is why the amounts below start
    // with 80.01.
    refund.send("0.004");
    EXPECT_THAT(warnings, testing::ElementsAre("请输入有效的退款金额"));
    refund.send("80.01");
    ASSERT_TRUE(waitUntil([&] { return !shown.messages.isEmpty(); }));
    EXPECT_THAT(shown.messages, testing::ElementsAre(HasText("退款金额超过可退金额")));
    EXPECT_EQ(finished, 0);

    server.handler = [](const HttpExchange &exchange) { exchange.replyResult(amf::Value()); };
    refund.send("80");
    ASSERT_TRUE(waitUntil([&] { return changed == 1; }));
    EXPECT_THAT(amountsSent(), testing::ElementsAre("80.01", "80.00"));
    // The one warning stems from 0.004. The server's refusal went to `shown` instead.
    EXPECT_EQ(warnings.size(), 1);
}

} // namespace
} // namespace zebo::test
