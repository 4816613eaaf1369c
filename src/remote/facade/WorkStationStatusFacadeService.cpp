#include "remote/facade/WorkStationStatusFacadeService.h"

#include "platform/RemotingChannel.h"
#include "remote/service/Service.h"

namespace zebo {

void WorkStationStatusFacadeService::exitWorkStation(const Callback<amf::Value> &success, const FaultCallback &fault)
{
    Service::singletonChannelSet().send(
        {QString::fromLatin1(destination), u"exitWorkStation"_s, {}, {}, {}}, 0ms,
        [success](const ResultEvent &event) { success(event.result); },
        [fault](const FaultEvent &event) { fault(event); });
}

} // namespace zebo
