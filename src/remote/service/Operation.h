#pragma once

#include "base/Callback.h"
#include "platform/RemotingEvents.h"
#include "record/Wire.h"

#include <algorithm>
#include <cstdint>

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

/// The call only reads: the server changes nothing for it, so a reply lost on the way leaves nothing to check, and the
/// waiter is told to try again. An operation whose work on the server is not known for certain stays unmarked, and
/// the waiter is sent to look at the bill.
inline constexpr struct OnlyReadsOption {
} OnlyReads;

/// The server knows the operation under another name than the facade does.
struct WireName {
    const char *name;
};

/// The places of an operation's arguments, counted from 0, that hold a password, a token or a payment code. The
/// diagnostic lines write "***" in their place; a member of the same kind inside an argument is left out by its name.
template <std::size_t... Places>
struct SecretOption {
    static_assert(sizeof...(Places) > 0, "Secret<...> names at least one argument");
    static_assert(((Places < 64) && ...), "an operation has at most 64 arguments that can be secret");

    /// One past the last place named, which the signature must have.
    static constexpr std::size_t reach = std::max({Places...}) + 1;
    static constexpr std::uint64_t mask = ((std::uint64_t{1} << Places) | ...);
};

/// `Secret<1>`: the second argument is secret.
template <std::size_t... Places>
inline constexpr SecretOption<Places...> Secret{};

/// Everything about an operation but its types.
struct OperationDeclaration {
    const char *destination;
    const char *name;
    bool showBusyCursor = true;
    bool isForceSend = false;
    bool onlyReads = false;
    std::uint64_t secretArguments = 0; ///< Bit n stands for the argument at place n.

    constexpr void apply(NoBusyMaskOption) { showBusyCursor = false; }
    constexpr void apply(ForcedOption) { isForceSend = true; }
    constexpr void apply(OnlyReadsOption) { onlyReads = true; }
    constexpr void apply(WireName option) { name = option.name; }
    template <std::size_t... Places>
    constexpr void apply(SecretOption<Places...>)
    {
        secretArguments |= SecretOption<Places...>::mask;
    }

    constexpr bool isSecret(std::size_t place) const { return place < 64 && ((secretArguments >> place) & 1U) != 0; }
};

/// How many arguments an option needs the signature to have.
template <class Option>
inline constexpr std::size_t argumentsNeeded = 0;
template <std::size_t... Places>
inline constexpr std::size_t argumentsNeeded<SecretOption<Places...>> = SecretOption<Places...>::reach;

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
    constexpr Operation(const char *destination, const char *name, auto... options)
        : m_declaration{destination, name}
    {
        static_assert(((argumentsNeeded<decltype(options)> <= sizeof...(Args)) && ...),
                      "Secret<...> names a place beyond the operation's arguments");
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

/// Declares an operation of a facade: its name, its signature, then any of `NoBusyMask`, `Forced`, `OnlyReads`,
/// `WireName` and `Secret`. The names of the parameters are for the reader alone.
///
///     OPERATION(setCashier, QDateTime(Text sort));
///     OPERATION(getTableType, List<CodeRow>(), OnlyReads);
///     OPERATION(login, amf::Value(Text username, Text password), Secret<1>);
#define OPERATION(name, Signature, ...)                                                                                \
    static constexpr ::zebo::Operation<Signature> name{destination, #name, __VA_ARGS__}

// clang-format on
