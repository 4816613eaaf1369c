#pragma once

#include "record/dto/PosMasterDto.h"
#include "record/entity/PosMaster.h"
#include "remote/service/Operation.h"
#include "sandbox/SandboxHotel.h"
#include "support/Test.h"

namespace zebo {
class PosCheckOutInfoDto;
}

namespace zebo::test {

/// What became of a call.
template <class Result>
struct Outcome {
    Result result{};
    std::optional<ErrorMessage> fault;
    bool ended = false;
};

/// Makes a call through a facade; the outcome fills in when it ends.
template <class Result, class... Args>
std::shared_ptr<Outcome<Result>> start(const Operation<Result(Args...)> &operation,
                                       const std::type_identity_t<Args> &...args)
{
    auto outcome = std::make_shared<Outcome<Result>>();
    operation(
        args...,
        [outcome](const Result &result) {
            *outcome = {result, std::nullopt, true};
        },
        [outcome](const std::optional<FaultEvent> &event) {
            *outcome = {{}, event.value().message, true};
        });
    return outcome;
}

/// Makes a call and waits for its end.
template <class Result, class... Args>
Outcome<Result> attempt(const Operation<Result(Args...)> &operation, const std::type_identity_t<Args> &...args)
{
    const auto outcome = start(operation, args...);
    EXPECT_TRUE(waitUntil([&] { return outcome->ended; })) << operation.declaration().name;
    return *outcome;
}

/// The result of a call that must succeed.
template <class Result, class... Args>
Result ask(const Operation<Result(Args...)> &operation, const std::type_identity_t<Args> &...args)
{
    const Outcome<Result> outcome = attempt(operation, args...);
    if (outcome.fault)
        throw Error(QString::fromUtf8(operation.declaration().name) + u": "_s + outcome.fault->faultString.orEmpty());
    return outcome.result;
}

/// The text of a call's fault; empty when it succeeds.
template <class Result, class... Args>
QString refusal(const Operation<Result(Args...)> &operation, const std::type_identity_t<Args> &...args)
{
    return attempt(operation, args...).fault.value_or(ErrorMessage()).faultString.orEmpty();
}

/// The handheld's remote layer, pointed at a sandbox hotel.
class AtTheHotel : public testing::Test {
protected:
    explicit AtTheHotel(const sandbox::Options &options = {});

    /// Answers the fault code of a refusal; absent once logged in.
    Text logIn(const QString &user = u"W01"_s, const QString &password = u"1234"_s, const QString &code = u"DEMO"_s);
    /// Logs W01 in for the second shift.
    void beginShift();

    /// The latest bill of a table, as the handheld reads it.
    Ref<PosMasterDto> billAt(const QString &tableNo);
    Row tableRow(const QString &tableNo);
    /// A line as this work station picks it.
    Ref<PosOrder> pick(const QString &code, const QString &number);
    static Ref<PosCheckOutInfoDto> payment(const Text &payCode, const Text &credit, const Text &cardNo = "");

    ManualClock clock;
    sandbox::SandboxHotel hotel;
};

} // namespace zebo::test
