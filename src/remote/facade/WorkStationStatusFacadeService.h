#pragma once

#include "remote/service/Operation.h"

namespace zebo {

/// The work stations and their status.
class WorkStationStatusFacadeService {
    FACADE(WorkStationStatusFacadeService, "workStationStatusFacadeService");

    /// Stores a work station's description, the person in charge of it and their telephone.
    OPERATION(updateWorkStationDescript,
              amf::Value(Text workstationId, Text descript, Text descriptEn, Text principal, Text phone));

    // Offered by the server; no screen calls them.
    OPERATION(hungWorkStation, amf::Value());
    OPERATION(runWorkStation, amf::Value());
    OPERATION(runWorkStationNoLogintime, amf::Value());
    OPERATION(listWorkStationStatusDto, amf::Value());
    OPERATION(listAuditWorkStationStatusDto, amf::Value());
    OPERATION(listInterfaceWorkStationStatusDto, amf::Value());
    OPERATION(listStationCountDto, amf::Value(QDateTime beginDate, QDateTime endDate));
    OPERATION(listStationCountDtoByCode,
              amf::Value(QDateTime beginDate, QDateTime endDate, Text stationCode, Text appCode));
    OPERATION(listStationDetail, amf::Value(QDateTime beginDate, QDateTime endDate, Text user, Text city, Text station,
                                            Text app, Text localIP, Text wlanIP, Text firstResult, Text pageSize));
    OPERATION(countStationDetail, amf::Value(QDateTime beginDate, QDateTime endDate, Text user, Text city, Text station,
                                             Text app, Text localIP, Text wlanIP));
    OPERATION(listStationDetailCount, amf::Value(QDateTime beginDate, QDateTime endDate, Text user, Text city,
                                                 Text station, Text app, Text localIP, Text wlanIP, Text jd, Text ms));

    /// Goes straight to the channel: no headers, session rules or busy mask, and a fault reaches only its callback.
    static void exitWorkStation(const Callback<amf::Value> &success = {}, const FaultCallback &fault = {});
};

} // namespace zebo
