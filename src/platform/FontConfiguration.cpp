#include "platform/FontConfiguration.h"

#ifdef ZEBO_HAS_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace zebo {

std::future<void> FontConfiguration::startReading()
{
#ifdef ZEBO_HAS_FONTCONFIG
    // The library keeps what it read, and the toolkit's own call then finds it.
    return std::async(std::launch::async, [] { FcInit(); });
#else
    // Elsewhere the platform's own font service answers.
    std::promise<void> done;
    done.set_value();
    return done.get_future();
#endif
}

} // namespace zebo
