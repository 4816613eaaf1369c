// Any arguments of a start either open no order, or name three values that hold no separator and read the same
// from a link written anew.

#include "Require.h"
#include "base/Text.h"
#include "workflow/login/InvocationLink.h"

using namespace zebo;
using fuzz::require;

namespace {

bool isPlain(const QString &value)
{
    return !value.isEmpty() && !value.contains(u'&') && !value.contains(u'=') && !value.contains(u"://");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // A zero byte splits the input into arguments, as a start hands them over.
    QStringList arguments;
    for (const QByteArray &argument : QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)).split('\0'))
        arguments << QString::fromUtf8(argument);

    const std::optional<InvocationLink> link = InvocationLink::parse(arguments);
    if (link) {
        require(isPlain(link->accnt) && isPlain(link->tableNo) && isPlain(link->pcCode));
        const QString written = u"zebo://pcCode=%1&accnt=%2&tableNo=%3"_s.arg(link->pcCode, link->accnt, link->tableNo);
        require(InvocationLink::parse({written}) == link);
    }
    return 0;
}
