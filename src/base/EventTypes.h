/*
 * Gives each event name one shared constant, so that the code that registers a listener and the
 * code that dispatches use the same string. EventDispatcher compares the whole value, case
 * included, and knows nothing of the constant's own name. An event with no match is dropped
 * without an error, so a mistyped literal would go unnoticed; use the constants.
 */
#pragma once

#include "base/Text.h"

/// The names of the events of `EventLocator`.
namespace zebo::EventTypes {

/// The server no longer knows the session of the user who is logged in.
inline const QString CLIENT_SESSION_INVALID = u"CLIENT_SESSION_INVALID"_s;
/// A call was not sent because the session counts as lost, and its caller has no fault callback to say so.
inline const QString CLIENT_CALL_WITHHELD = u"CLIENT_CALL_WITHHELD"_s;
/// A fault is about to be shown. The related object holds "title", "faultString" and "faultDetail".
inline const QString CLIENT_ERROR_MSG = u"CLIENT_ERROR_MSG"_s;
/// A business fault that the server marked as silent, with the same related object.
inline const QString CLIENT_ERROR_BIZ_MSG = u"CLIENT_ERROR_BIZ_MSG"_s;

// The handheld neither raises nor hears the rest.
inline const QString SWITCH_WINDOW = u"SWITCH_WINDOW"_s;
// From here to CHECKBOX_RENDERER_CHANGED the value repeats the constant's name letter for letter.
// Rename both together to keep that true.
inline const QString SWITCH_TOOLBAR = u"SWITCH_TOOLBAR"_s;
inline const QString LOGOUT = u"LOGOUT"_s;
inline const QString SYNC_SUCCESS = u"SYNC_SUCCESS"_s;
inline const QString STEP_SELECTED_CHANGE = u"STEP_SELECTED_CHANGE"_s;
inline const QString SCALELIST_SELECTED_CHANGE = u"SCALELIST_SELECTED_CHANGE"_s;
inline const QString BREADTRAIL_SELECTED_CHANGE = u"BREADTRAIL_SELECTED_CHANGE"_s;
inline const QString WALKIN_CONTENT_SELECTED_CHANGE = u"WALKIN_CONTENT_SELECTED_CHANGE"_s;
inline const QString RESERVATION_CONTENT_SELECTED_CHANGE = u"RESERVATION_CONTENT_SELECTED_CHANGE"_s;
inline const QString PREVIEW_SELECTED_REPORT = u"PREVIEW_SELECTED_REPORT"_s;
inline const QString INCLUDE_AGENT = u"INCLUDE_AGENT"_s;
inline const QString AC_CUR_ROOM_SELECTED = u"AC_CUR_ROOM_SELECTED"_s;
// Begins with the whole value of the constant before it. Names are compared in full, so a listener
// of one does not receive the other.
inline const QString AC_CUR_ROOM_SELECTED_ACK = u"AC_CUR_ROOM_SELECTED_ACK"_s;
inline const QString RESRV_STATISTIC_PRODUCTION_RM = u"RESRV_STATISTIC_PRODUCTION_RM"_s;
inline const QString READ_SERIALNUMBER = u"READ_SERIALNUMBER"_s;
inline const QString GET_CARD_LIST = u"GET_CARD_LIST"_s;
inline const QString GET_IMAGE_SOUCRE = u"GET_IMAGE_SOUCRE"_s;
inline const QString SERIALNUMBER_READED = u"SERIALNUMBER_READED"_s;
inline const QString CARD_LIST_GETED = u"CARD_LIST_GETED"_s;
inline const QString IMAGE_LOAD_BEGIN = u"IMAGE_LOAD_BEGIN"_s;
inline const QString IMAGE_LOAD_END = u"IMAGE_LOAD_END"_s;
inline const QString IMAGE_LOAD_PROGRESS = u"IMAGE_LOAD_PROGRESS"_s;
inline const QString RN_RELATION_DETAIL = u"RN_RELATION_DETAIL"_s;
inline const QString CLIENT_INIT = u"CLIENT_INIT"_s;
// Another value that extends its neighbour's; the two remain separate names.
inline const QString CLIENT_INIT_COMPLETE = u"CLIENT_INIT_COMPLETE"_s;
inline const QString CHECKBOX_RENDERER_CHANGED = u"CHECKBOX_RENDERER_CHANGED"_s;
// From here on the value differs from the constant's name, at least in case, so a search for one
// may not find the other.
inline const QString HOTEL_CHANGE = u"hotelChange"_s;
// Differs in case alone, which is enough: an event typed "TASKBAR_TRIGGER_CHANGE" would not reach
// a listener of this one.
inline const QString TASKBAR_TRIGGER_CHANGE = u"taskbar_trigger_change"_s;
inline const QString NEXT_STEPENABLE = u"nextStepEnable"_s;
inline const QString RUSH_ACCOUNT_CHANGE = u"rushAccountEvent"_s;
inline const QString DATAGRID_CHANGE = u"dgDataChange"_s;
// Shares its start with DATAGRID_CHANGE but has a listener of its own.
inline const QString DATAGRID_CHANGE_AR = u"dgDataChangeAr"_s;
inline const QString RESRV_DTO_CHANGED = u"resrvDtoChanged"_s;
inline const QString RESRV_REFRESH_RESRV_LIST = u"refreshResrvList"_s;
// Parts from the value above in the last word only, View against List.
inline const QString RESRV_REFRESH_RESRV = u"refreshResrvView"_s;
inline const QString MASTER_QUICK_REFRESH_DETAIL_LIST = u"refreshMasterQuickDetailList"_s;
inline const QString MASTER_QUICK_CURRENT_DTO_CHANGED = u"masterQuickCurrentDtoChanged"_s;
inline const QString MASTER_QUICK_SELECTED_RESRVLISTDTO_CHANGED = u"masterQuickSelectedResrvListDtoChanged"_s;
inline const QString MASTER_QUICK_CLOSE_CLIENT = u"masterQuickCloseClient"_s;
inline const QString RMRELATION_CHANGE = u"rmrelationInfoChanged"_s;
inline const QString RMTYPE_CHANGE = u"rmtypeChangeEvent"_s;
inline const QString HOURRMTYPE_CHANGE = u"hourrmtypeChangeEvent"_s;
inline const QString LIVEHOUR_CHANGE = u"liveHourChangeEvent"_s;
inline const QString VIP_WALKIN = u"vipWalkinEvent"_s;
inline const QString VIP_WALKOUT = u"vipWalkOutEvent"_s;
inline const QString AUTH_CLICK = u"auth_click"_s;
inline const QString AR_AUTH_CLICK = u"ar_auth_click"_s;
inline const QString OPENRMRELATION = u"openRmRelationEvent"_s;
inline const QString RSVCLASS_CHANGE = u"rsvclass_chnage"_s;
// The value has no word in common with the constant, so a trace of "labelChanged" leads here only
// through this line.
inline const QString GUESTINFO_CHANGE = u"labelChanged"_s;
inline const QString RATECODE_CHANGE = u"ratecodeChange"_s;
inline const QString MASTER_REFRESH = u"master_refresh"_s;
// The value ends in Change although the constant says REFRESH; the next one keeps the word.
inline const QString MTDATA_REFRESH = u"mtDataChange"_s;
inline const QString DATAGRID_REFRESH = u"dgDataRefresh"_s;
inline const QString REGISTSUCCESS = u"registSuccess"_s;
inline const QString ARMASTERREFRESH = u"armasterfresh"_s;
inline const QString ARLINKDEL = u"arlinkdel"_s;
inline const QString ARSTEPINFO5REFRESH = u"arstep5fresh"_s;
// The value puts the words in another order than the constant.
inline const QString AROPENLINK = u"openarlink"_s;
inline const QString ARDTOCHANGE = u"ardtochange"_s;
inline const QString ARPROFILECHANGE = u"arprofilechange"_s;
inline const QString ARACCOUNTDTOCHANGE = u"araccountdtochange"_s;
// No two constants here share a value. Keep it so when adding one: the bus allows one listener per
// value, and the second registration would be turned down with 0.
inline const QString TIME_REFRESH = u"time_refresh"_s;

} // namespace zebo::EventTypes
