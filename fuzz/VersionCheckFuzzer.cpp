// Any reply to the version check reads, and one that says nothing lets the login go on.

#include "workflow/login/LoginRoad.h"

using namespace zebo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray reply(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<SupportedVersion> supported = SupportedVersion::read(reply);
    // Blanks around a value change nothing that it says; a byte order mark is taken only at the very start.
    if (reply.startsWith("\xEF\xBB\xBF"))
        return 0;
    const std::optional<SupportedVersion> padded = SupportedVersion::read(" \n" + reply + "\t ");
    if (padded.has_value() != supported.has_value()
        || (supported && (padded->version != supported->version || padded->navigateurl != supported->navigateurl)))
        std::abort();
    return 0;
}
