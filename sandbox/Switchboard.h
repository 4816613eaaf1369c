#pragma once

#include "sandbox/Fault.h"
#include "sandbox/SandboxHotel.h"
#include "sandbox/Sessions.h"

#include <QTcpSocket>

#include <variant>

namespace zebo::sandbox {

struct Reply {
    QByteArray body;
    int status = 200; ///< Of HTTP only.
};

/// One request, in whichever protocol, with the means to answer it.
struct Exchange {
    Call call;
    QPointer<QTcpSocket> socket;
    std::function<Reply()> work; ///< May throw.
    std::function<Reply(const Fault &)> refuse;
    std::function<Reply(const amf::Value &)> answer; ///< Of a remote operation only: a result that it did not work out.
    std::function<void(const Reply &)> send;
};

/// Every request passes through here: it is noted, then answered or met with the trouble that a test has armed.
class Switchboard {
public:
    /// The answer waits for `release`, or for the delay when there is one.
    struct Hold {
        std::optional<milliseconds> delay;
    };
    /// This result is sent in place of the work, which is not done.
    struct Answer {
        amf::Value result;
    };
    using Trouble = std::variant<Failure, Fault, Hold, Answer>;

    explicit Switchboard(Sessions &sessions);

    void serve(const Exchange &exchange);

    QList<Call> calls(const QString &operation) const;
    void clearCalls() { m_calls.clear(); }

    void arm(const QString &operation, int nth, Trouble trouble);
    void disarm() { m_switches.clear(); }
    void release();
    int heldCount() const;

private:
    struct Switch {
        QString operation;
        int callsToGo;
        Trouble trouble;
    };
    struct Held {
        Exchange exchange;
        std::optional<Reply> reply; ///< None is never answered.
        Lifetime lifetime;
    };

    std::optional<Trouble> troubleFor(const Call &call);
    void fail(const Exchange &exchange, Failure failure);
    void hold(const Exchange &exchange, std::optional<Reply> reply, std::optional<milliseconds> delay);
    void release(const Held *held);

    Sessions &m_sessions;
    QList<Call> m_calls;
    std::vector<Switch> m_switches;
    std::vector<std::shared_ptr<Held>> m_held;
};

} // namespace zebo::sandbox
