#pragma once

#include "sandbox/Database.h"
#include "sandbox/Fault.h"
#include "sandbox/Sessions.h"

namespace zebo::sandbox {

/// One call of an operation. It runs in a transaction: an operation that throws has changed nothing.
struct Invocation {
    Database &db;
    Session &session;
    amf::Value arguments;

    const amf::Value &operator[](int position) const { return arguments[position]; }
};

/// What an operation asks of the session.
enum class Needs { Nothing, Login, CurrentDate };

struct ServerOperation {
    amf::Value (*run)(const Invocation &call);
    int argumentCount;
    Needs needs = Needs::CurrentDate;
};

/// The operations of a destination by their wire names.
using Destination = QHash<QString, ServerOperation>;

Destination billFacadeService();
Destination codeCacheFacadeService();
Destination posCodeFacade();
Destination posMasterFacade();
Destination posPluFacade();
Destination posResFacade();
Destination posSystemFacade();
Destination posTableFacade();
Destination ssoAppFacadeService();
Destination workStationStatusFacadeService();

/// The login centre: answers a token for `loginAppById`, or throws a business fault with the login's code for it.
QString issueToken(Database &db, const amf::Value &form);

} // namespace zebo::sandbox
