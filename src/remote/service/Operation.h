#pragma once

#include "base/Callback.h"
#include "platform/RemotingEvents.h"
#include "record/Wire.h"

namespace zebo {

/// Takes the fault of a call; none when the call was not sent because the session counts as lost.
/// Giving one means "I tell the waiter myself": the fault router then shows no error alert.
using FaultCallback = Callback<std::optional<FaultEvent>>;

/// The call runs without the busy mask.
inline constexpr struct NoBusyMaskOption {
} NoBusyMask;

/// The call is sent even while the session counts as lost.
inline constexpr struct ForcedOption {
} Forced;

/// The server knows the operation under another name than the facade does.
struct WireName {
    const char *name;
};

/// Everything about an operation but its types.
struct OperationDeclaration {
    const char *destination;
    const char *name;
    const char *signature; ///< As written; the diagnostic lines tell secret arguments by their names.
    bool showBusyCursor = true;
    bool isForceSend = false;

    constexpr void apply(NoBusyMaskOption) { showBusyCursor = false; }
    constexpr void apply(ForcedOption) { isForceSend = true; }
    constexpr void apply(WireName option) { name = option.name; }
};

/// Converts a reply to its operation's type and answers the step that hands it to the caller. Converting comes first
/// and apart, so that a reply of the wrong type (`WireTypeError`) becomes a fault of the call.
using ReplyReader = std::function<std::function<void()>(const amf::Value &)>;

/// The one road of every facade call.
void callOperation(const OperationDeclaration &operation, amf::Values arguments, ReplyReader readReply,
                   FaultCallback fault);

template <class Signature>
class Operation;

/// A server operation, called like a function: its arguments, then an optional success and fault callback.
/// A reply that no caller reads is declared as `amf::Value`, which takes anything.
template <class Result, class... Args>
class Operation<Result(Args...)> {
public:
    constexpr Operation(const char *destination, const char *name, const char *signature, auto... options)
        : m_declaration{destination, name, signature}
    {
        (m_declaration.apply(options), ...);
    }

    void operator()(const Args &...args, Callback<Result> success = {}, FaultCallback fault = {}) const
    {
        const auto readReply = [success](const amf::Value &reply) -> std::function<void()> {
            return [success, result = fromValue<Result>(reply)] { success(result); };
        };
        callOperation(m_declaration, amf::Values{toValue(args)...}, readReply, std::move(fault));
    }

    constexpr const OperationDeclaration &declaration() const { return m_declaration; }

private:
    OperationDeclaration m_declaration;
};

} // namespace zebo

// clang-format off

/// Opens a facade: the class of one server destination's operations.
#define FACADE(Name, wireDestination)                                                                                  \
public:                                                                                                                \
    Name() = delete;                                                                                                   \
    static constexpr const char *destination = wireDestination

/// Declares an operation of a facade: its name, its signature, then any of `NoBusyMask`, `Forced` and `WireName`.
///
///     OPERATION(setCashier, QDateTime(Text sort));
#define OPERATION(name, Signature, ...)                                                                                \
    static constexpr ::zebo::Operation<Signature> name{destination, #name, #Signature, __VA_ARGS__}

// clang-format on
