/*
 * Keeps one process-wide message handler and passes warnings to it; once that is not alive, the
 * message is thrown inside `catchUncaught` instead.
 */
#include "workflow/printing/PrintWarning.h"

namespace zebo::PrintWarning {

namespace {

Callback<QString, QString> handler;

} // namespace

void setHandler(Callback<QString, QString> showMessageWithTitle)
{
    handler = std::move(showMessageWithTitle);
}

void show(const QString &message, const QString &title)
{
    catchUncaught([&] {
        if (!handler.isAlive())
            throw Error(message);
        handler(message, title);
    });
}

} // namespace zebo::PrintWarning
