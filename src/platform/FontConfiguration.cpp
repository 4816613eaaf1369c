#include "platform/FontConfiguration.h"

#include <future>

#ifdef ZEBO_HAS_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace zebo {

namespace {

std::shared_future<void> &reading()
{
    static std::shared_future<void> reading;
    return reading;
}

} // namespace

void FontConfiguration::startReading()
{
#ifdef ZEBO_HAS_FONTCONFIG
    // The library keeps what it read, and the toolkit's own call then finds it.
    if (!reading().valid())
        reading() = std::async(std::launch::async, [] { FcInit(); }).share();
#endif
    // Elsewhere the platform's own font service answers.
}

void FontConfiguration::awaitReading()
{
    if (reading().valid())
        reading().wait();
}

} // namespace zebo
