// Any content of the configuration file is either refused with an error, or read into values that keep their rules,
// and reading it again changes none of them.

#include "Require.h"
#include "base/Error.h"
#include "remote/service/RemoteConn.h"
#include "workflow/config/LoadConfig.h"

using namespace zebo;
using fuzz::require;

namespace {

struct Values {
    QString context, platform, server, endpoint;
    bool isTrain;
    int timeout;
    double minSpeed;

    static Values now()
    {
        return {LoadConfig::korbContext, LoadConfig::korbPlatformURL, LoadConfig::korbServerURL,  RemoteConn::endpoint,
                LoadConfig::isTrain,     RemoteConn::requestTimeout,  LoadConfig::defaultMinSpeed};
    }

    bool operator==(const Values &) const = default;
};

bool isBaseAddress(const QString &address)
{
    return address.isEmpty() || address.endsWith(u'/');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray content(reinterpret_cast<const char *>(data), qsizetype(size));
    const Values before = Values::now();
    try {
        LoadConfig::read(content);
    } catch (const Error &) {
        require(Values::now() == before);
        return 0;
    }
    const Values read = Values::now();
    require(read.minSpeed >= 1);
    require(isBaseAddress(read.platform) && isBaseAddress(read.server));
    LoadConfig::read(content);
    require(Values::now() == read);
    return 0;
}
