/*
 * Records each request and decides how it is answered. A protocol server hands in an exchange,
 * whose functions do the work, word a refusal and send; nothing is done until one of them is
 * called here. Without an armed switch the work is performed and its reply sent. Otherwise the
 * switch is used up and its trouble sent, failed or kept in the list of held exchanges, which a
 * timer or a release empties.
 */
#include "sandbox/Switchboard.h"

#include <poll.h>

namespace zebo::sandbox {

namespace {

bool matches(const QString &operation, const Call &call)
{
    return operation == AnyCall || operation == call.operation;
}

/// Asks the system, which knows of a hang-up before the event loop has told the socket.
bool senderWaits(const Exchange &exchange)
{
    if (!exchange.socket || exchange.socket->state() != QAbstractSocket::ConnectedState)
        return false;
    // With a timeout of zero this never blocks. Errors and full hang-ups are reported without
    // being asked for, so a result of 0 means that the other end still listens.
    pollfd hangUp{.fd = int(exchange.socket->socketDescriptor()), .events = POLLRDHUP};
    return poll(&hangUp, 1, 0) == 0;
}

Reply perform(const Exchange &exchange)
{
    // A fault keeps its own code and text; another standard exception reaches the sender as a
    // server fault.
    try {
        return exchange.work();
    } catch (const Fault &fault) {
        return exchange.refuse(fault);
    } catch (const std::exception &error) {
        return exchange.refuse(Fault::server(QString::fromUtf8(error.what())));
    }
}

} // namespace

Switchboard::Switchboard(Sessions &sessions)
    : m_sessions(sessions)
{
}

void Switchboard::serve(const Exchange &exchange)
{
    // Noted before any trouble, so failed requests are on record too.
    m_calls.append(exchange.call);
    const std::optional<Trouble> trouble = troubleFor(exchange.call);
    if (!trouble)
        exchange.send(perform(exchange));
    else if (const auto *fault = std::get_if<Fault>(&*trouble))
        exchange.send(exchange.refuse(*fault));
    else if (const auto *wait = std::get_if<Hold>(&*trouble))
        hold(exchange, perform(exchange), wait->delay);
    else if (const auto *answer = std::get_if<Answer>(&*trouble))
        exchange.send(exchange.answer ? exchange.answer(answer->result)
                                      : exchange.refuse(Fault::server(u"Only a remote operation answers a value"_s)));
    else
        fail(exchange, std::get<Failure>(*trouble));
}

QList<Call> Switchboard::calls(const QString &operation) const
{
    QList<Call> found = m_calls;
    found.removeIf([&](const Call &call) { return !matches(operation, call); });
    return found;
}

void Switchboard::arm(const QString &operation, int nth, Trouble trouble)
{
    m_switches.push_back({operation, nth, std::move(trouble)});
}

void Switchboard::release()
{
    // Goes through a copy, because releasing erases from the list. Exchanges without a reply,
    // those met with silence, stay.
    for (const auto &held : std::vector(m_held)) {
        if (held->reply)
            release(held.get());
    }
}

int Switchboard::heldCount() const
{
    // An empty context marks the print server's exchanges, which are not counted.
    const auto waitsForPage = [](const auto &held) {
        return senderWaits(held->exchange) && !held->exchange.call.context.isEmpty();
    };
    return int(std::ranges::count_if(m_held, waitsForPage));
}

std::optional<Switchboard::Trouble> Switchboard::troubleFor(const Call &call)
{
    // A request counts for every switch, but springs only the oldest that is due; the others wait for the next.
    const auto isDue = [&](const Switch &armed) { return matches(armed.operation, call) && armed.callsToGo <= 0; };
    // Two switches armed for the first "ping" both reach 0 with it, and the older springs. The
    // next ping takes the other to -1, which is why anything not above 0 is due.
    for (Switch &armed : m_switches)
        armed.callsToGo -= int(matches(armed.operation, call));
    const auto due = std::ranges::find_if(m_switches, isDue);
    if (due == m_switches.end())
        return std::nullopt;
    // Copied first, since erasing destroys the switch.
    Trouble trouble = due->trouble;
    m_switches.erase(due);
    return trouble;
}

void Switchboard::fail(const Exchange &exchange, Failure failure)
{
    switch (failure) {
    case Failure::ServerFault:
        return exchange.send(exchange.refuse(Fault::server(u"java.lang.IllegalStateException : 服务器内部错误"_s)));
    case Failure::BusinessFault:
        return exchange.send(exchange.refuse(Fault::business(BusinessFaultText)));
    case Failure::SessionLost:
        m_sessions.expire();
        return exchange.send(exchange.refuse(Fault::sessionInvalid()));
    case Failure::Garbage:
        return exchange.send({"<html><body>Welcome to the guest Wi-Fi</body></html>"});
    case Failure::NoAnswer:
        return hold(exchange, std::nullopt, std::nullopt);
    case Failure::DropAfterWork:
        // The reply is dropped on purpose: the work has its effect, and the sender sees just the
        // closed connection.
        perform(exchange);
        [[fallthrough]];
    case Failure::DropBeforeWork:
        return exchange.socket->disconnectFromHost();
    }
}

void Switchboard::hold(const Exchange &exchange, std::optional<Reply> reply, std::optional<milliseconds> delay)
{
    // The pointer stays good when the list grows, because only the shared pointers move. The timer
    // is bound to the entry's own lifetime, so an early release leaves it nothing to call.
    Held *held = m_held.emplace_back(new Held{exchange, std::move(reply)}).get();
    if (delay)
        Clock::after(*delay, {held->lifetime, [this, held] { release(held); }});
}

void Switchboard::release(const Held *held)
{
    // Needs a reply: the public release checks for one, and a delay is passed only along with one.
    // The entry is erased last, as the exchange that sends lives in it.
    if (senderWaits(held->exchange))
        held->exchange.send(*held->reply);
    std::erase_if(m_held, [held](const auto &other) { return other.get() == held; });
}

} // namespace zebo::sandbox
