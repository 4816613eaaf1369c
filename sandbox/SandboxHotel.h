#pragma once

#include "amf/Value.h"
#include "base/Clock.h"

#include <QHostAddress>

#include <memory>

namespace zebo::sandbox {

inline const QString WeChatCode = u"134567890123456789"_s;   ///< A payment code that WeChat Pay accepts.
inline const QString AlipayCode = u"281234567890123456"_s;   ///< A payment code that Alipay accepts.
inline const QString DeclinedCode = u"130000000000000000"_s; ///< A WeChat Pay code with no money behind it.

/// Stands for every operation, where a switch or `calls` asks for one. Pings count too.
inline const QString AnyCall = u"*"_s;
/// The name under which the pings of the handheld's remote channel arrive, each asking for a client identity.
inline const QString PingCall = u"ping"_s;

struct Options {
    QString context = u"pos"_s; ///< "pos" or "varnel"; its training context ("pos1") serves the same hotel.
    QHostAddress listenAddress = QHostAddress::LocalHost;
    quint16 port = 0; ///< 0 takes a free one.
    quint16 printPort = 0;
    int dishes = 0;           ///< Generated dishes fill the menu up to this many.
    bool knowsDevice = false; ///< A new device's work station has a description, so no form asks for one.
    /// The login lives on the client identity that the call carries, not on the HTTP session: a call without the
    /// identity that logged in, "nil" among them, finds none.
    bool loginOnClient = false;
    Callback<QString> onReceipt; ///< Takes each receipt as it is printed.
};

/// One request as it arrived. Beside the remote operations, under their wire names, there are "TestServlet",
/// "version", "loginCenter" (one argument: the form as an object), "ping" (no arguments, and the message headers)
/// and "print" (the fields of the frame).
struct Call {
    QString operation;
    amf::Value arguments; ///< A list.
    amf::Value headers;   ///< The message headers of a remote operation.
    QString destination;  ///< Empty for what is no remote operation.
    QString context;      ///< The first part of the path, such as "pos1"; empty for the print server.
};

/// What can go wrong with a request. Only with `DropAfterWork` is the work done.
enum class Failure {
    ServerFault,    ///< An exception on the server; status 500 for a page.
    BusinessFault,  ///< A refusal with the text `BusinessFaultText`.
    SessionLost,    ///< Every session expires, and the answer says so.
    Garbage,        ///< Bytes that are no reply.
    NoAnswer,       ///< Silence on an open connection.
    DropBeforeWork, ///< The connection closes.
    DropAfterWork,  ///< The work is done, then the connection closes.
};

inline const QString BusinessFaultText = u"系统正在夜审,请稍后再试"_s;

/// A line of a bill. Quantities and money have two decimals.
struct Line {
    QString id, code, name, number, price, amount, discount, cook;
    QString station;     ///< The id of the work station that picked it.
    QString orderRemark; ///< The remark with which it was sent.
};

struct Payment {
    QString payCode, amount;
    QString credit; ///< What is left of the amount after refunds.
    QString cardNo; ///< The scanned code.
    QString guest;  ///< "name[room]" of a room posting.
};

/// A bill as the server holds it; every text is empty when there is none. The figures count sent lines only.
struct Bill {
    QString accnt, tableNo;
    QString state; ///< "I" open, "O" settled, "C" revoked.
    QString guests, waiters, statisticsCode;
    QString amount, serviceCharge, discount, paid, due;
    QList<Line> sent, pending;
    QList<Payment> payments; ///< The newest first.
};

/// The lines as "name quantity amount", for comparing with a list: {"宫保鸡丁 2 76.00", "基围虾 1.5 132.00"}.
QStringList summary(const QList<Line> &lines);

/// A hotel server and its print server, listening while this object lives. README.md describes the hotel.
///
/// It runs on the thread that made it and never blocks, so a test runs it beside the handheld. Its business date is
/// the day that `Clock` shows at the start: make the test's clock first.
class SandboxHotel {
public:
    /// Throws `Error` when it cannot listen.
    explicit SandboxHotel(const Options &options = {});
    ~SandboxHotel();

    QString address() const;      ///< The handheld's server address: "http://127.0.0.1:port/".
    QString endpoint() const;     ///< The remoting endpoint of the context served.
    QString printAddress() const; ///< The handheld's print setting: "127.0.0.1:port".

    // What arrived

    /// The requests for an operation in the order of their arrival, those that were made to fail included.
    QList<Call> calls(const QString &operation = AnyCall) const;
    void clearCalls();
    /// The text of every receipt that the print server printed.
    QStringList receipts() const;

    // Switches. Each acts once, on the nth request for the operation from now on.

    void failNext(const QString &operation, Failure failure, int nth = 1);
    /// A business fault with this text and code; the login knows codes of its own, such as "510".
    void refuseNext(const QString &operation, const QString &text, const QString &code = u"1"_s, int nth = 1);
    /// Answers a remote operation with this result and leaves its work undone: a reply with no work behind it.
    void answerNext(const QString &operation, const amf::Value &result, int nth = 1);
    /// Does the work at once and answers when `Clock` has moved on by the delay.
    void delayNext(const QString &operation, milliseconds delay, int nth = 1);
    /// Does the work at once and answers at `release`.
    void holdNext(const QString &operation, int nth = 1);
    /// Forgets the switches that have not acted yet.
    void disarm();
    /// Sends every held and delayed answer now.
    void release();
    /// How many HTTP requests are delayed, held or met with silence while their senders still wait.
    int heldCount() const;

    // Changes on the server's side

    void expireSessions();
    /// Takes the next request to the web server as if it came without its session cookie, as a server behind a
    /// balancer may do: it starts a new session, whose cookie its reply sets, while the old session lives on. A remote
    /// call then carries its client identity over another session than the identity's own.
    void startNewSessionNext();
    QDate businessDate() const;
    /// Sessions of the earlier date are told of the change until they choose a shift again.
    void setBusinessDate(QDate date);
    /// Serves this context in place of the other, which then answers 404.
    void setContext(const QString &context);
    void setOutOfPaper(bool outOfPaper);
    /// What the version check answers in place of the handheld's own version.
    void announceVersion(const QString &version, const QString &link);
    /// Gives a code table ("PosPluAll") a newer version, so that the next login downloads it again.
    void publish(const QString &recordClass);

    // The hotel's data. data/schema.sql has the tables; a statement that fails throws.

    Bill bill(const QString &accnt) const;
    /// The latest bill of a table.
    Bill billAt(const QString &tableNo) const;
    /// The rows of a SELECT, each value as the text that the handheld would read.
    QList<QStringList> query(const QString &sql) const;
    void execute(const QString &sql);

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

} // namespace zebo::sandbox
