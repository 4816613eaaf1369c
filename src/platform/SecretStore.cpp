/*
 * Turns each request into a QtKeychain job that is started and left to itself, so no call here
 * waits for the keychain. makeJob gives every job the same settings and error report. The caller
 * adds the secret or a listener before start().
 */
#include "platform/SecretStore.h"

#include "base/Console.h"
#include "platform/Folders.h"

#include <qt6keychain/keychain.h>

namespace zebo::SecretStore {

namespace {

/// The job deletes itself when it has finished.
template <class Job>
Job *makeJob(const QString &name)
{
    auto *job = new Job(u"zeboformobile"_s);
    job->setInsecureFallback(false);
    job->setKey(name + u'@' + Folders::storage());
    listen(job, &QKeychain::Job::finished, job, [job] {
        // Reading or removing a name that was never stored ends in EntryNotFound, an ordinary
        // outcome that the console need not hear of.
        if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound)
            consoleLine(u"Keychain: "_s + job->errorString());
    });
    return job;
}

} // namespace

void getItem(const QString &name, Callback<Text> answer)
{
    auto *job = makeJob<QKeychain::ReadPasswordJob>(name);
    listen(job, &QKeychain::Job::finished, job, [job, answer = std::move(answer)] {
        answer(job->error() == QKeychain::NoError ? Text(job->textData()) : Text());
    });
    job->start();
}

void setItem(const QString &name, const QString &secret)
{
    auto *job = makeJob<QKeychain::WritePasswordJob>(name);
    job->setTextData(secret);
    job->start();
}

void removeItem(const QString &name)
{
    makeJob<QKeychain::DeletePasswordJob>(name)->start();
}

void clear()
{
    removeItem(LoginPassword);
}

} // namespace zebo::SecretStore
