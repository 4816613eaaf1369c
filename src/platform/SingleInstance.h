#pragma once

#include "base/Callback.h"

#include <QStringList>

#include <memory>

namespace zebo {

/// Keeps a storage folder to one running program, and carries the arguments of every later start over to it.
///
/// A lock file in the storage decides who is first. The first listens on a local socket that only its own user may
/// open; a later start sends its arguments as a JSON array on one line and waits for a line feed in return.
class SingleInstance {
public:
    enum Outcome { First, HandedOver };

    SingleInstance();
    ~SingleInstance();
    Q_DISABLE_COPY_MOVE(SingleInstance)

    /// Claims the storage, or hands the arguments to the program that holds it. Blocks, and needs no event loop.
    /// Throws an `Error` when the storage cannot be locked or its holder does not answer.
    Outcome claimOrHandOver(const QStringList &arguments);

    /// For the first: takes the arguments of later starts for as long as `owner` lives. Failing to listen costs only
    /// the links, and is told to the console.
    void listenForLaterStarts(QObject *owner, Callback<QStringList> invoked);

private:
    class Lock;
    std::unique_ptr<Lock> m_lock;
};

} // namespace zebo
