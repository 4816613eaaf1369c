#pragma once

#include "base/AlertTitles.h"
#include "base/Callback.h"
#include "base/Text.h"

/// Tells the waiter that something was not printed, so that a failed print never looks like a printed bill.
namespace zebo::PrintWarning {

/// The application attaches, at start-up, a function that shows a message and its title in a warning alert.
void setHandler(Callback<QString, QString> showMessageWithTitle);

/// Without a handler, the message ends where uncaught errors do. Never throws.
void show(const QString &message, const QString &title = AlertTitle::Hint);

} // namespace zebo::PrintWarning
