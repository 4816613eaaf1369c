/*
 * Stops exceptions at the border to Qt: catchUncaught turns what was thrown into a message, and
 * report gives it to the one installed handler or the console.
 */
#include "base/Error.h"

#include "base/Console.h"
#include "base/Text.h"

namespace zebo {

namespace {

std::function<void(const QString &)> uncaughtErrorHandler;

void report(const QString &message) noexcept
{
    try {
        // Returns once the handler has taken the message; if it throws a standard exception, both
        // errors go to the console.
        if (uncaughtErrorHandler)
            return uncaughtErrorHandler(message);
    } catch (const std::exception &error) {
        consoleLine(u"Cannot show an error: "_s + QString::fromUtf8(error.what()));
    }
    consoleLine(u"Uncaught error: "_s + message);
}

} // namespace

void setUncaughtErrorHandler(std::function<void(const QString &)> handler)
{
    uncaughtErrorHandler = std::move(handler);
}

void catchUncaught(const std::function<void()> &work) noexcept
{
    try {
        work();
    } catch (const std::exception &error) {
        report(QString::fromUtf8(error.what()));
    } catch (...) {
        // A thrown value of another type carries no text to show.
        report(u"未知错误"_s);
    }
}

} // namespace zebo
