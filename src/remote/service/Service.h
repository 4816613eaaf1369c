#pragma once

#include "base/EventDispatcher.h"
#include "remote/service/Operation.h"
#include "remote/service/ServiceErrorEvent.h"

namespace zebo {

class RemotingChannel;
class UserDto;

/// One remote call, from its facade function to its reply; the static members are what all calls share.
///
/// A call carries the session in its headers. It is refused, before the facade function returns, by two rules:
///
/// - More than 30 minutes after the last successful reply, any call fails as if the server had ended the session.
/// - While `session_invalid` is true, a call that is not forced is withheld; its fault callback gets none. A caller
///   without one would leave the waiter in silence, so while a user is logged in "CLIENT_CALL_WITHHELD" is raised on
///   `EventLocator` instead, for the reconnect to be offered.
///
/// The busy mask rises before the facade function returns, which is what stops a second tap, and falls before the
/// caller's callback runs. A fault goes to `dispatcher` and then to the caller. A fault callback whose owner is gone
/// counts as none, so the failure of a superseded request is still shown. The fault of an operation declared
/// `OnlyReads` says so (`FaultEvent::onlyReads`), and when the channel gave it, its `faultString` is the text for a
/// read: nothing changed, so nothing needs checking.
class Service : public std::enable_shared_from_this<Service> {
public:
    /// The logged-in session.
    static inline Ref<UserDto> userDto;
    /// The session gate: closed until a login opens it, and again when the session is lost.
    static inline bool session_invalid = true;
    static inline EventDispatcher<ServiceErrorEvent> dispatcher;

    /// When the last successful reply came; not valid before the first.
    static QDateTime lockTime();
    /// How many calls in flight hold the busy mask up.
    static int num();

    /// The channel of all calls, made at first use on the endpoint then in force.
    static RemotingChannel &singletonChannelSet();
    /// Forgets the channel with its client identity, the cookies, the session record and the time of the last reply.
    /// Calls in flight still end as usual.
    static void clearChannelSet();
    /// Raises "CLIENT_CALL_WITHHELD" while a user is logged in: for a withheld call whose caller tells the waiter
    /// nothing itself.
    static void offerReconnect();

private:
    friend void callOperation(const OperationDeclaration &, amf::Values, ReplyReader, FaultCallback);

    Service(const OperationDeclaration &operation, ReplyReader readReply, FaultCallback fault);

    void callProperty(amf::Values arguments);
    void send(amf::Values arguments);
    void invokeHandler(const RemotingMessage &token) const;
    void success(const ResultEvent &event) const;
    void fault(const FaultEvent &event) const;
    void endBusy() const;
    void announce(const FaultEvent &event) const;

    static void addMask();
    static void removeMask();

    OperationDeclaration m_operation;
    ReplyReader m_readReply;
    FaultCallback m_fault;
};

} // namespace zebo
