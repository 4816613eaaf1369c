#pragma once

#include "platform/HttpClient.h"
#include "record/RpcClassAliasUtil.h"
#include "record/dto/UserDto.h"
#include "remote/service/ExceptUtil.h"
#include "remote/service/RemoteConn.h"
#include "remote/service/Service.h"
#include "session/UserManager.h"
#include "support/HttpServer.h"
#include "support/Test.h"

namespace zebo::test {

/// The remote layer as the application starts it, pointed at a scripted server.
class ServerFixture : public testing::Test {
protected:
    ServerFixture()
    {
        RpcClassAliasUtil::init();
        ExceptUtil::start();
        RemoteConn::endpoint = server.url(u"/pos/messagebroker/amf"_s);
    }

    /// Leaves what a login leaves: user W01 at work station 12, WS12, of hotel 9 in group 2.
    static void logIn()
    {
        const auto session = make<UserDto>();
        session->set_user(withIdAndCode<User>("651", "W01"));
        session->set_authCode("pos!all");
        UserManager::setToken("token");
        UserManager::setUser(session->user());
        UserManager::setHotelGroup(withIdAndCode<HotelGroup>("2", "G02"));
        UserManager::setHotel(withIdAndCode<Hotel>("9", "H09"));
        UserManager::setWorkStation(withIdAndCode<WorkStation>("12", "WS12"));
        Service::userDto = session;
        Service::session_invalid = false;
    }

    // Each answers the one call in flight, waits until the client has taken the answer, and gives what was asked.
    RemotingMessage answer(const amf::Value &result = {}) { return answerWith(&HttpExchange::replyResult, result); }
    RemotingMessage answerFault(const ErrorMessage &fault) { return answerWith(&HttpExchange::replyFault, fault); }
    RemotingMessage answerCapture(const QString &file) { return answerWith(&HttpExchange::replyCapture, file); }

    ManualClock clock;
    HttpServer server;

private:
    template <class T>
    static Ref<T> withIdAndCode(const Text &id, const Text &code)
    {
        const auto record = make<T>();
        record->set_id(id);
        record->set_code(code);
        return record;
    }

    RemotingMessage answerWith(auto reply, const auto &content)
    {
        const HttpExchange &exchange = server.next();
        const size_t requestCount = server.requests.size();
        (exchange.*reply)(content);
        // The caller may go straight on to another call.
        EXPECT_TRUE(
            waitUntil([&] { return HttpClient::requestsInFlight() == 0 || server.requests.size() > requestCount; }));
        return exchange.call().message;
    }
};

} // namespace zebo::test
