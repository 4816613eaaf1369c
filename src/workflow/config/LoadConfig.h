#pragma once

#include "base/Callback.h"
#include "base/Text.h"

#include <QMap>

namespace zebo {

class SQLConnection;

/// The installation's configuration: the values below, overwritten from "config.xml" at every `load`.
///
/// The file is one root element with a child per key. It has the standard form when there is a `korbPlatformURL`
/// child, otherwise the older interface form when there is an `interfaces` child. A key of its form that the file lacks
/// reads as the empty text; only `requestTimeout` and `minSpeed` then keep their values.
class LoadConfig {
public:
    LoadConfig() = delete;

    /// Reads the file, then calls back. Throws an `Error`, and changes no value, when it is missing or is not XML.
    static void load(const Callback<> &callback = {});
    /// Sets the values from the content of a file, as `load` does but for the connection. Throws an `Error`, and
    /// changes no value, when it is not XML. Answers whether it has the standard form.
    static bool read(const QByteArray &content);

    /// The connection to the server-address list; none when that file cannot be written. A load closes and replaces
    /// it, so ask for it at every use.
    static SQLConnection *serverUrlConn();

    // The standard form.

    /// The server's web application. Each login replaces it by the one that answers, "pos" or "varnel".
    static inline QString korbContext = u"pos"_s;
    static bool isVarnel() { return korbContext == u"varnel"_s; }
    static inline QString korbLoginContext;
    static inline QString korbPlatformContext;
    static inline QString korbFileService;
    static inline QString korbPlatformURL;
    static inline QString korbServerURL;
    /// Whether the terminal works against the hotel's training server.
    static inline bool isTrain = false;
    /// In KB/s, at least 1.
    static inline double defaultMinSpeed = 5;
    /// The key `update`; "debug" marks a developer's installation.
    static inline QString updateXMLPath;
    static inline QString demo;
    static inline QString jvisualvmUrl;
    static inline QString isUseKeyBoard = u"F"_s;
    static inline QString kcPccode = u"100"_s;
    static inline QString isHotel = u"T"_s;
    static inline QString isKc = u"F"_s;
    static inline QString isSC = u"F"_s;
    static inline QString isCloud = u"F"_s;
    static inline QString tableMapRefresh = u"F"_s;

    // The interface form.

    static inline QString phoneServerHost, phoneServerPort, phoneRoleCode, folderPath, interfaceType;
    /// Keyed "tacodeA" to "tacodeY".
    static inline QMap<QString, QString> tacodes;
    static inline QString tacodeOTHER, pwd, USER_CODE, HOTEL_OR_GROUP_CODE, DIVISION, LEVEL, FOLIO, actionZTE, numZTE;
    static inline QString commPort, commBaud, commByteSize, commParity, commStopBit;
    static inline QString FVersion, foliocomm, levelcomm, needSaveAccnt, intCode, WSDL, WSDL_TCL;

    // Never taken from the file. First the hosts of the interface servers whose setting reads "config".

    static inline QString printserver = u"127.0.0.1"_s;
    static inline QString cardserver = u"127.0.0.1"_s;
    static inline QString doorcardserver = u"127.0.0.1"_s;
    static inline QString memcardserver = u"127.0.0.1"_s;
    static inline QString pos303 = u"127.0.0.1"_s;
    static inline QString fuzhuserver = u"127.0.0.1"_s;
    static inline QString hujiaozhongxinserver = u"127.0.0.1"_s;
    static inline QString ipadSignature = u"127.0.0.1"_s;

    static inline QString opearaContext = u"varnel"_s;
    static inline QString isAutoKc = u"F"_s;
    static inline QString isWM = u"F"_s;
    static inline QString isNotArrowOrder = u"F"_s;
    static inline QString isAutoControlKc = u"F"_s;
    static inline QString isAutoControlHotel = u"F"_s;
    static inline QString isAutoControlPmsInfo = u"F"_s;
    static inline QString isAutoIntervalKc = u"2"_s;
    static inline QString isAutoIntervalHotel = u"2"_s;
    static inline QString isAutoIntervalPmsInfo = u"2"_s;
    static inline Text user, passwd, hotelCode, serverLocation;
};

} // namespace zebo
