#pragma once

#include "amf/Value.h"
#include "base/EventDispatcher.h"
#include "store/SettingsLookup.h"
#include "workflow/printing/IntServerEvent.h"

#include <QHash>

namespace zebo {

class IntSocket;

/// The client of the interface servers: the programs on the local network that drive printers, card readers and the
/// like. A three-digit interface code, called `handler` here, names the kind of server.
///
/// Commands leave in the order in which they were queued, at least 100 ms apart, over one connection per address that
/// is opened on demand. None is ever sent a second time. A server that cannot be reached raises an `IntServerEvent`;
/// so does a print server that took a request and then hung up or gave no answer within 30 seconds, with a text that
/// says the bill may have been printed. A command that is refused on the device, and every failure of a print, goes to
/// `PrintWarning`.
class IntSocketUtil {
public:
    IntSocketUtil() = delete;

    // Interface codes.
    static inline const QString SCAN = u"101"_s; ///< Identity-card scanner.
    static inline const QString HJZX = u"105"_s; ///< Call centre.
    static inline const QString DZFP = u"106"_s; ///< Electronic invoices.
    static inline const QString PRINT = u"107"_s;
    static inline const QString PORT_PS = u"110"_s;
    static inline const QString DOORCARD = u"206"_s;
    static inline const QString MEMCARD = u"208"_s;
    static inline const QString POLICE = u"210"_s;
    static inline const QString FUZHU = u"212"_s; ///< Auxiliary devices.
    static inline const QString POS303 = u"303"_s;

    // Settings that hold a host, a host and a port, or "config" for the configuration's host.
    static inline const QString SYS_CARD_SERVER = u"fserver_scan"_s;
    static inline const QString SYS_CRS_HJZX = u"fserver_hjzx"_s;
    static inline const QString SYS_DZFP = u"fserver_dzfp"_s;
    static inline const QString &SYS_PRINT_SERVER = SettingsLookup::SYS_PRINT_SERVER;
    static inline const QString SYS_DOOR_SERVER = u"fserver_doorcard"_s;
    static inline const QString SYS_MEMBERCARD_SERVER = u"fserver_membercard"_s;
    static inline const QString SYS_PS_SERVER = u"fserver_ps"_s;
    static inline const QString SYS_FUZHU = u"fserver_fuzhu"_s;
    static inline const QString SYS_POS303 = u"pos_ip_303"_s;

    static inline const QString &SYS_CATALOG = SettingsLookup::SYS_CATALOG;
    static inline const QString &POS_URL = SettingsLookup::POS_URL;
    static inline const QString POS_ASSETS_URL = u"pos_assets_url"_s;
    static constexpr QChar SPLIT_CHAR = u'|';

    /// The connections by interface address: the code's host text, ":" and the code.
    static QHash<QString, QPointer<IntSocket>> intMap;
    static inline EventDispatcher<IntServerEvent> dispatcher;

    static QString getUrlFromLocalDB(const QString &key) { return SettingsLookup::getUrlFromLocalDB(key); }

    /// Queues a message as it is; an idle queue starts at once.
    static void sendCmd(const QString &handler, const QString &msg);
    /// Names who gets the whole replies of a code. While the code is connected, an earlier registration stays.
    static void registerHandler(const QString &handler, Callback<QString> func);
    /// Tells a connected server to close, and forgets the code's connection and registration.
    static void remove(const QString &handler);
    /// The code's socket while it is connected, otherwise none.
    static IntSocket *getIntSocket(const QString &handler);

    // The senders. Each queues one command, unless one of its fields holds the separator.

    static void printBill(double hotelGroupId, double hotelId, double workStationId, const Text &workStationCode,
                          const Text &userCode, const amf::Value &billDataId, const Text &billCode,
                          const amf::Value &listMetaCode, const amf::Value &filterSql, const amf::Value &params,
                          const Text &laguage, int printCount);

    // No screen calls the others.
    static void printReport(double hotelGroupId, double hotelId, double workStationId, const Text &userCode,
                            const Text &reportCode, const Text &listMetaCode, const Text &filterSql,
                            const amf::Value &paramMap);
    static void printFile(const QByteArray &data);
    static void printFile2(const Text &primaryPrinterName, const Text &backupPrinterName, int printCount,
                           const QByteArray &data);
    static void scanIdCard(const Text &type, int count, const Text &workstation, const Text &usercode,
                           const Text &groupid, const Text &rmno, const Text &masterid);
    static void scanIdCardPic(const Text &type, const Text &idno);
    static void policeInfo(const Text &flag, const Text &id, const Text &name, const Text &sex, const Text &race,
                           const Text &birth, const Text &idtype, const Text &idno, const Text &devision,
                           const Text &address, const Text &arr, const Text &dep, const Text &rmno);
    static void memCard(const Text &handerType, const Text &port, const Text &rate, const Text &sector, const Text &pwd,
                        const Text &data, const Text &ksdata = {});
    static void getDZFP(const Text &company, const Text &accnt, const Text &money, const Text &kind);
    static void doorCard(const Text &handerType, const Text &rmno, const Text &lockNo, const Text &card_type,
                         const QDateTime &arrDate, const QDateTime &depDate, const Text &guestName);
    static void helper(const Text &handerType);
    static void huJiaoZhongXin();
    /// Takes a message that is already joined, so its fields are not checked.
    static void posSend(const QString &posType, const QString &msg) { sendCmd(posType, msg); }
};

} // namespace zebo
