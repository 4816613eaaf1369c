// Any reply of the login centre is either the whole reply as the token, or a refusal marked as a business fault
// whose fields are pieces of the reply.

#include "Require.h"
#include "remote/facade/LoginFacadeService.h"

using namespace zebo;
using fuzz::require;

namespace {

void requirePiece(const Text &field)
{
    require(!field.isPresent() || (!field.orEmpty().contains(u';') && !field.orEmpty().contains(u'=')));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString reply = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const LoginCenterReply read = LoginCenterReply::read(reply);
    if (read.token) {
        require(*read.token == reply && !reply.contains(u';'));
        return 0;
    }
    require(reply.contains(u';'));
    const ErrorMessage &message = read.refusal.message;
    require(message.extendedData[u"from"] == "QX");
    requirePiece(message.faultCode);
    requirePiece(message.faultString);
    requirePiece(message.faultDetail);
    return 0;
}
