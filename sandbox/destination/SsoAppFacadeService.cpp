/*
 * Turns a user name and password into a session in two steps. issueToken checks hotel, user and
 * password and stores a token; loginAppById trades that token for a session, registers the device
 * and answers with the data of user, station and hotel. resetSession fills a session from the
 * values in its call instead. Both replace the whole session, so nothing of an earlier one
 * remains.
 */
#include "base/Clock.h"
#include "sandbox/destination/Destination.h"

namespace zebo::sandbox {

using amf::Value;

namespace {

const QString NoHotel = u"498"_s;
const QString WrongPassword = u"500"_s;
const QString NoUser = u"501"_s;
const QString InvalidToken = u"502"_s;

/// A device that logs in for the first time becomes a work station.
Value stationOf(Database &db, const Value &request)
{
    const QString mac = text(request[u"mac"]);
    // OR IGNORE drops a row that breaks a uniqueness rule instead of failing, so the SELECT below
    // serves known and new devices alike.
    db.execute("INSERT OR IGNORE INTO work_station (mac, computer_info, descript)"
               " SELECT ?, ?, new_station_descript FROM hotel",
               {mac, u"%1[%2]"_s.arg(text(request[u"computerName"]), text(request[u"ip"]))});
    return db.entity(u"WorkStation"_s, "SELECT * FROM work_station WHERE mac = ?", {mac});
}

Value loginAppById(const Invocation &call)
{
    Database &db = call.db;
    const Value &request = call[0];
    const Value user = db.entity(u"User"_s,
                                 "SELECT id, hotel_group_id, hotel_id, code, name, extra_flag"
                                 " FROM user JOIN login_token ON user_id = id WHERE token = ?",
                                 {request[u"token"]});
    require(!user.isNull(), u"令牌无效"_s, InvalidToken);
    // The token goes only after the join above has used it. A second login with the same token
    // finds no user and ends in InvalidToken.
    db.execute("DELETE FROM login_token WHERE token = ?", {request[u"token"]});

    const Value station = stationOf(db, request);
    // No shift is given here; a later setCashier fills it in.
    call.session = {
        .userCode = text(user[u"code"]), .stationId = text(station[u"id"]), .businessDate = db.businessDate()};
    // group_concat joins the codes with commas: rows 11 and 12 give 11,12, and no rows give null.
    return Value::object(
        {{u"user"_s, user},
         {u"workStation"_s, station},
         {u"hotel"_s, db.entity(u"Hotel"_s, "SELECT * FROM hotel")},
         {u"hotelGroup"_s, db.entity(u"HotelGroup"_s, "SELECT * FROM hotel_group")},
         {u"app"_s, db.entity(u"App"_s, "SELECT * FROM app WHERE code = ?", {call[1]})},
         {u"authCode"_s,
          db.value("SELECT group_concat(auth_code) FROM user_pos_auth_user_auth WHERE user_code = ?", {user[u"code"]})},
         {u"currentDate"_s, Clock::now()},
         {u"loginType"_s, request[u"loginType"]},
         {u"loginTimeClient"_s, request[u"loginTimeClient"]},
         {u"loginTimeAppServer"_s, Clock::now()},
         {u"bizDate"_s, dayValue(db.businessDate())}},
        u"com.morvane.dto.UserDto"_s);
}

Value resetSession(const Invocation &call)
{
    const Value &lost = call[0];
    // The call names the user by id, but the session keeps the code.
    const Value userCode = call.db.value("SELECT code FROM user WHERE id = ?", {lost[u"userId"]});
    require(!userCode.isNull(), u"用户不存在"_s, NoUser);
    call.session = {.userCode = text(userCode),
                    .stationId = text(lost[u"workStationId"]),
                    .shift = text(lost[u"cashier"]),
                    .businessDate = dayOf(lost[u"bizDate"].toDate())};
    return {};
}

} // namespace

QString issueToken(Database &db, const Value &form)
{
    require(db.exists("SELECT 1 FROM hotel WHERE code = ?", {form[u"typeCode"]}), u"酒店代码不存在"_s, NoHotel);
    const Value user = db.keyedRow("SELECT id, password FROM user WHERE code = ?", {form[u"userName"]});
    require(!user.isNull(), u"用户不存在"_s, NoUser);
    require(user[u"password"] == form[u"password"], u"用户名或密码错误"_s, WrongPassword);

    // Id128 gives 32 hex digits without braces or dashes.
    const QString token = QUuid::createUuid().toString(QUuid::Id128);
    // The values go in by column order, the token first and then the user id that loginAppById
    // joins on.
    db.execute("INSERT INTO login_token VALUES (?, ?)", {token, user[u"id"]});
    return token;
}

Destination ssoAppFacadeService()
{
    return {
        {u"loginAppById"_s, {loginAppById, 2, Needs::Nothing}},
        {u"resetSession"_s, {resetSession, 1, Needs::Nothing}},
    };
}

} // namespace zebo::sandbox
