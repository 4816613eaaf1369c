/*
 * Holds one process-wide factory, which `create` calls for each job; a later `setFactory` replaces
 * it.
 */
#include "platform/PrintJob.h"

#include "base/Error.h"
#include "base/Text.h"

namespace zebo {

namespace {

PrintJob::Factory jobFactory;

} // namespace

void PrintJob::setFactory(Factory factory)
{
    jobFactory = std::move(factory);
}

std::unique_ptr<PrintJob> PrintJob::create()
{
    if (!jobFactory)
        throw Error(u"此设备不支持打印"_s);
    return jobFactory();
}

} // namespace zebo
