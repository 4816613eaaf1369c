#pragma once

#include "base/Error.h"

#include <QObject>
#include <QPointer>

#include <concepts>
#include <functional>
#include <memory>
#include <variant>

namespace zebo {

/// An owner of callbacks that can let go of them all at once.
///
/// A screen keeps one per kind of request and renews it before it asks again, so the reply to a superseded request,
/// and any pause that was still running for it, comes to nothing.
class Lifetime {
public:
    Lifetime() = default;
    Q_DISABLE_COPY_MOVE(Lifetime)

    /// Drops every callback owned so far.
    void renew() { m_token = std::make_shared<Token>(); }

private:
    friend class Owner;
    struct Token {};
    std::shared_ptr<Token> m_token = std::make_shared<Token>();
};

/// What a callback depends on: a `QObject`, a `Lifetime` as it is now, or nothing.
class Owner {
public:
    Owner() = default;
    Owner(const QObject *object)
        : m_link(QPointer<const QObject>(object))
    {
    }
    Owner(const Lifetime &lifetime)
        : m_link(std::weak_ptr<void>(lifetime.m_token))
    {
    }

    bool isAlive() const
    {
        if (const auto *object = std::get_if<QPointer<const QObject>>(&m_link))
            return !object->isNull();
        const auto *token = std::get_if<std::weak_ptr<void>>(&m_link);
        return !token || !token->expired();
    }

private:
    std::variant<std::monostate, QPointer<const QObject>, std::weak_ptr<void>> m_link;
};

/// A function that takes all of the arguments, or is not interested in any.
template <class Function, class... Args>
concept HandlerOf = std::invocable<Function &, const Args &...> || std::invocable<Function &>;

namespace detail {

template <class Function, class... Args>
void callHandler(Function &function, const Args &...args)
{
    if constexpr (std::invocable<Function &, const Args &...>)
        function(args...);
    else
        function();
}

} // namespace detail

/// A function to be called later, which dies with its owner: `{this, [this](const Rows &rows) { show(rows); }}`.
///
/// Only a function that captures nothing shorter-lived than the process goes without an owner. Calling an empty
/// callback, or one whose owner is gone, does nothing.
template <class... Args>
class Callback {
public:
    Callback() = default;

    template <class Function>
    requires(!std::same_as<Function, Callback> && HandlerOf<Function, Args...>) Callback(Function function)
        : Callback(Owner(), std::move(function))
    {
    }

    template <HandlerOf<Args...> Function>
    Callback(Owner owner, Function function)
        : m_owner(std::move(owner))
        , m_function(
              [function = std::move(function)](const Args &...args) mutable { detail::callHandler(function, args...); })
    {
    }

    /// Whether a function was given, whatever has become of its owner.
    explicit operator bool() const { return bool(m_function); }
    /// Whether a call would run the function.
    bool isAlive() const { return m_function && m_owner.isAlive(); }

    void operator()(const Args &...args) const
    {
        if (isAlive())
            m_function(args...);
    }

private:
    Owner m_owner;
    std::function<void(const Args &...)> m_function;
};

/// Connects a signal for as long as sender and owner live. Use it in place of `QObject::connect`: an error that the
/// slot throws ends in the error alert instead of unwinding through Qt. The slot is a member function of the owner or
/// any other function; it takes all of the signal's arguments or none.
template <class Sender, class Base, class... Args, class Receiver, class Slot>
QMetaObject::Connection listen(const Sender *sender, void (Base::*signal)(Args...), Receiver *owner, Slot slot,
                               Qt::ConnectionType type = Qt::AutoConnection)
{
    if constexpr (std::is_member_function_pointer_v<Slot>) {
        return listen(sender, signal, owner, std::bind_front(slot, owner), type);
    } else if constexpr (std::invocable<Slot &>) {
        return QObject::connect(
            sender, signal, owner, [slot]() mutable { catchUncaught([&] { slot(); }); }, type);
    } else {
        return QObject::connect(
            sender, signal, owner, [slot](Args... args) mutable { catchUncaught([&] { slot(args...); }); }, type);
    }
}

} // namespace zebo
