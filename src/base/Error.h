#pragma once

#include <QString>

#include <functional>
#include <stdexcept>

namespace zebo {

/// An error whose message may reach the user.
class Error : public std::runtime_error {
public:
    explicit Error(const QString &message)
        : std::runtime_error(message.toStdString())
    {
    }

    QString message() const { return QString::fromUtf8(what()); }
};

/// Sets where errors end that no code catches. Until it is set, they go to the console.
void setUncaughtErrorHandler(std::function<void(const QString &message)> handler);

/// Runs the work and hands whatever it throws to the handler of uncaught errors.
///
/// Qt is not exception-safe, so every place where Qt calls into this program goes through here: `listen` does it for
/// signals and the clock for timers.
void catchUncaught(const std::function<void()> &work) noexcept;

} // namespace zebo
