// Any answer of the update service either is refused with an error, or names both versions and the link.

#include "base/Error.h"
#include "workflow/update/MySin.h"

using namespace zebo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    try {
        const PublishedUpdate update =
            PublishedUpdate::read(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
        if (update.appVersion.isEmpty() || update.profileVersion.isEmpty() || update.navigateURL.isEmpty())
            std::abort();
    } catch (const Error &) {
    }
    return 0;
}
