/*
 * Finds the operation that a message names, checks that the session may run it, and runs it inside
 * a database transaction. The checks come before the transaction, so a refused message touches no
 * table. A Fault thrown on the way can be turned into its wire form by errorMessageOf.
 */
#include "sandbox/Broker.h"

namespace zebo::sandbox {

using amf::Value;

namespace {

ServerOperation operationOf(const RemotingMessage &message)
{
    static const QHash<QString, Destination> destinations{
        {u"billFacadeService"_s, billFacadeService()},
        {u"codeCacheFacadeService"_s, codeCacheFacadeService()},
        {u"posCodeFacade"_s, posCodeFacade()},
        {u"posMasterFacade"_s, posMasterFacade()},
        {u"posPluFacade"_s, posPluFacade()},
        {u"posResFacade"_s, posResFacade()},
        {u"posSystemFacade"_s, posSystemFacade()},
        {u"posTableFacade"_s, posTableFacade()},
        {u"ssoAppFacadeService"_s, ssoAppFacadeService()},
        {u"workStationStatusFacadeService"_s, workStationStatusFacadeService()},
    };
    // An unknown destination or operation yields a default entry whose run is empty, so one test
    // below catches both. The argument count must match exactly, since operations get their
    // arguments as an array.
    const ServerOperation operation = destinations.value(message.destination).value(message.operation);
    if (!operation.run || operation.argumentCount != std::ssize(message.body))
        throw Error(
            u"The sandbox has no operation %1.%2 with %3 arguments"_s.arg(message.destination, message.operation)
                .arg(message.body.size()));
    return operation;
}

} // namespace

Value invoke(Database &db, Session &session, const RemotingMessage &message)
{
    const ServerOperation operation = operationOf(message);
    if (operation.needs != Needs::Nothing && session.userCode.isEmpty())
        throw Fault::sessionInvalid();
    // Reached only with a signed-in session where one is needed, so an expired session is reported
    // before a changed date.
    if (operation.needs == Needs::CurrentDate && session.businessDate != db.businessDate())
        throw Fault::server(u"营业日期已变更"_s, u"POS_BIZ_DATE_CHANGE"_s);

    Value result;
    // The result is handed back only after the commit. If the operation throws, its changes to the
    // tables are rolled back and the exception goes on to the caller.
    db.transaction([&] { result = operation.run({db, session, Value::array(message.body)}); });
    return result;
}

ErrorMessage errorMessageOf(const Fault &fault)
{
    // An empty detail travels as an absent one, and only a business fault carries extended data.
    return {.faultCode = fault.code,
            .faultString = fault.message(),
            .faultDetail = fault.detail.isEmpty() ? Text() : fault.detail,
            .extendedData = fault.isBusiness ? Value::object({{u"from"_s, "QX"}, {u"bizType"_s, "0"}}) : Value()};
}

} // namespace zebo::sandbox
