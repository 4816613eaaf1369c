/*
 * Reads config.xml from the installation folder into the static settings of LoadConfig, RemoteConn
 * and ServiceForPlatform. load drives the work and leaves the parsing to read, which tells two
 * forms of the file apart by the children of the root and reports whether it met the standard one.
 * After a standard form the held database connection is replaced. The callback comes last, and is
 * not reached when an Error leaves load.
 */
#include "workflow/config/LoadConfig.h"

#include "base/Console.h"
#include "base/Decimal.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/HttpClient.h"
#include "platform/WebAddress.h"
#include "platform/Xml.h"
#include "remote/service/RemoteConn.h"
#include "remote/service/ServiceForPlatform.h"
#include "store/db/FilePathUtil.h"
#include "store/db/LocalDBUtil.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace zebo {

namespace {

using Config = LoadConfig;

/// Where a value stands in the file, and where it goes.
struct Key {
    const char *path;
    // Refers to the setting itself, so readKeys writes straight into the static variable.
    QString &value;
};

/// The text at a path of child names joined by "/", whose last step may be "@" and an attribute; empty without one.
QString textAt(const XmlElement &root, const QString &path)
{
    // For "interfaces/phoneServer/@port" the walk goes down two elements and then returns the
    // attribute port. An attribute step returns at once, so anything after it in the path would be
    // ignored.
    const XmlElement *element = &root;
    for (const QString &step : path.split(u'/')) {
        if (step.startsWith(u'@'))
            return element->attributes.value(step.sliced(1));
        element = element->child(step);
        if (!element)
            return {};
    }
    return element->text;
}

void readKeys(const XmlElement &root, std::initializer_list<Key> keys)
{
    // Assigned without a test: a key missing from the file sets its variable to an empty text, and
    // a value from before the load does not survive.
    for (const Key &key : keys)
        key.value = textAt(root, QLatin1String(key.path));
}

QString baseAddress(const XmlElement &root, QStringView key)
{
    // An empty text is returned as it is, so that a missing address can still be told from a given
    // one.
    const QString address = root.childText(key);
    return address.isEmpty() ? address : WebAddress::withClosingSlash(address);
}

std::unique_ptr<SQLConnection> &heldServerUrlConn()
{
    // Opened by the first call and held from then on. The reference lets load put another
    // connection in its place.
    static auto connection = LocalDBUtil::getServerUrlDBConnection();
    return connection;
}

/// Whole seconds, a fraction cut. No time-out at all would leave the busy mask up for good after one typing error, and
/// the timers count milliseconds in 32 bits, so a longer one would fire early or never. Anything from 1 second to the
/// timers' reach goes; anything else gives the shipped value, and says so.
int requestTimeoutOf(const QString &text)
{
    constexpr int Shipped = 600;
    // 2147483647 / 1000 gives 2147483 seconds as the upper limit.
    constexpr int Longest = std::numeric_limits<std::int32_t>::max() / 1000; // Whole seconds that the timers reach.
    bool isNumber = false;
    const double seconds = std::trunc(text.trimmed().toDouble(&isNumber));
    if (isNumber && seconds >= 1 && seconds <= Longest)
        return int(seconds);
    consoleLine(u"requestTimeout \"%1\" is not a number of seconds from 1 to %2; %3 is used"_s.arg(
        text, QString::number(Longest), QString::number(Shipped)));
    return Shipped;
}

void readStandardForm(const XmlElement &root)
{
    readKeys(root, {
                       {"korbContext", Config::korbContext},
                       {"korbLoginContext", Config::korbLoginContext},
                       {"korbPlatformContext", Config::korbPlatformContext},
                       {"korbFileService", Config::korbFileService},
                       {"update", Config::updateXMLPath},
                       {"demo", Config::demo},
                       {"jvisualvmUrl", Config::jvisualvmUrl},
                       {"isUseKeyBoard", Config::isUseKeyBoard},
                       {"kcPccode", Config::kcPccode},
                       {"isHotel", Config::isHotel},
                       {"isKc", Config::isKc},
                       {"isSC", Config::isSC},
                       {"isCloud", Config::isCloud},
                       {"tableMapRefresh", Config::tableMapRefresh},
                   });
    // Has to follow readKeys, which has just filled updateXMLPath. Only the exact text "debug"
    // turns the flag on.
    FilePathUtil::setDebugBuild(Config::updateXMLPath == u"debug");

    // Upper-cased first, so "y" and "Yes" count as well; any other text gives false.
    const QString isTrain = root.childText(u"isTrain").toUpper();
    Config::isTrain = isTrain == u"Y" || isTrain == u"YES";
    // Tests for the element and not for its text: without the element the present time-out stays,
    // whereas an empty element goes through requestTimeoutOf and gives 600.
    if (const XmlElement *timeout = root.child(u"requestTimeout"))
        RemoteConn::requestTimeout = requestTimeoutOf(timeout->text);
    Config::korbPlatformURL = baseAddress(root, u"korbPlatformURL");
    Config::korbServerURL = baseAddress(root, u"korbServerURL");

    const QString minSpeed = root.childText(u"minSpeed");
    // An empty or non-numeric text leaves defaultMinSpeed as it was. A number below 1 is raised,
    // so "0.5" gives 1.0.
    if (const Decimal speed = Decimal::fromText(minSpeed); !minSpeed.isEmpty() && speed.isNumber())
        Config::defaultMinSpeed = std::max(speed.toDouble(), 1.0);
}

void readInterfaceForm(const XmlElement &root)
{
    readKeys(root, {
                       {"path/endpoint", RemoteConn::endpoint},
                       {"interfaces/phoneServer/@host", Config::phoneServerHost},
                       {"interfaces/phoneServer/@port", Config::phoneServerPort},
                       {"interfaces/phoneCode", Config::phoneRoleCode},
                       {"interfaces/folder/@path", Config::folderPath},
                       {"interfaces/type/@value", Config::interfaceType},
                       {"interfaces/tacode/@OTHER", Config::tacodeOTHER},
                       {"key", Config::pwd},
                       {"user", Config::USER_CODE},
                       {"hotel", Config::HOTEL_OR_GROUP_CODE},
                       {"division", Config::DIVISION},
                       {"level", Config::LEVEL},
                       {"folio", Config::FOLIO},
                       {"zte_action", Config::actionZTE},
                       {"zte_num", Config::numZTE},
                       {"comm/port", Config::commPort},
                       {"comm/baud", Config::commBaud},
                       {"comm/bytesize", Config::commByteSize},
                       {"comm/parity", Config::commParity},
                       {"comm/stopbit", Config::commStopBit},
                       {"fversion", Config::FVersion},
                       {"interfaces/folioComm", Config::foliocomm},
                       {"interfaces/levelComm", Config::levelcomm},
                       {"needSaveAccnt", Config::needSaveAccnt},
                       {"intCode", Config::intCode},
                       {"interfaces/fangKong/webService/@WSDL", Config::WSDL},
                       {"interfaces/TCL/webService/@WSDL", Config::WSDL_TCL},
                   });
    RemoteConn::endpointCenter = textAt(root, u"path/endpointCenter"_s);
    // Fills the 25 entries tacodeA to tacodeY. A letter without an element still gets an entry,
    // with an empty text.
    for (char16_t letter = u'A'; letter <= u'Y'; ++letter)
        Config::tacodes[u"tacode"_s + QChar(letter)] = textAt(root, u"interfaces/tacode/"_s + QChar(letter));
}

} // namespace

void LoadConfig::load(const Callback<> &callback)
{
    serverUrlConn(); // The file is made whatever becomes of the load.
    HttpClient::setIdleTimeout(std::chrono::seconds(RemoteConn::requestTimeout));

    const QString path = Folders::installation() + u"/config.xml"_s;
    const QByteArray content = Files::read(path);
    bool isStandard = false;
    try {
        isStandard = read(content);
    } catch (const Error &error) {
        // The parser is given only the bytes, so the path is put in front here to let the message
        // name the file.
        throw Error(path + u": "_s + error.message());
    }
    // Done after read, because the standard form calls setDebugBuild on FilePathUtil, and the
    // interface form does not. The assignment destroys the connection held until now, so a pointer
    // obtained from serverUrlConn before this must not be used afterwards.
    if (isStandard)
        heldServerUrlConn() = LocalDBUtil::getServerUrlDBConnection();

    consoleLine(u"minSpeed: "_s + numberText(defaultMinSpeed));
    callback();
}

bool LoadConfig::read(const QByteArray &content)
{
    const XmlElement root = XmlElement::parse(content);
    // Set before the form is known, so it applies to both forms, and to a file that is neither;
    // without that path it becomes empty.
    ServiceForPlatform::endpoint = textAt(root, u"path/korbPlatformURL"_s);
    // The mere presence of the element decides, even if it is empty. A file that also has
    // "interfaces" is read as the standard form alone.
    if (root.child(u"korbPlatformURL")) {
        readStandardForm(root);
        return true;
    }
    // A root with neither element changes no further setting and returns false, just as the
    // interface form does.
    if (root.child(u"interfaces"))
        readInterfaceForm(root);
    return false;
}

SQLConnection *LoadConfig::serverUrlConn()
{
    // The held unique_ptr remains the owner: callers must not delete the pointer, nor keep it
    // across a load.
    return heldServerUrlConn().get();
}

} // namespace zebo
