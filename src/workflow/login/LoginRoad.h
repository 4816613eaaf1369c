#pragma once

#include "base/Callback.h"
#include "base/Text.h"
#include "record/Wire.h"

#include <QObject>

namespace zebo {

class UserDto;
struct HttpReply;

/// What the server says of the version that it supports.
struct SupportedVersion {
    Text version;
    Text navigateurl; ///< The download link.

    /// None when the reply says nothing: no JSON, or null, false, 0 or the empty text. The login then goes on.
    static std::optional<SupportedVersion> read(const QByteArray &reply);
};

/// The three fields of the login screen, as typed.
struct Credentials {
    QString hotelCode;
    QString userCode;
    QString password;
};

/// The road from a tap on "登录" to a recorded session with current code tables: configuration, context probe, input
/// checks, endpoints, version check, login and synchronisation. It tells the screen what to show.
///
/// One attempt runs at a time. It ends with `stopped`, `newVersionFound`, `workStationNeeded` or `shiftNeeded`; or with
/// an error that no code catches, which takes the usual way after `progressEnded`.
class LoginRoad : public QObject {
    Q_OBJECT

public:
    explicit LoginRoad(QObject *parent = nullptr);
    ~LoginRoad() override;

    /// Starts an attempt, unless one is running.
    void start(const Credentials &credentials);
    /// Gives the running attempt up, in silence.
    void cancel();
    bool isRunning() const { return m_isRunning; }

signals:
    void runningChanged(bool isRunning);
    /// The text of the toast, which blocks the screen from the login's result on.
    void progress(const QString &text);
    void progressEnded();
    /// The server has accepted these.
    void accepted(const zebo::Credentials &credentials);

    /// The attempt failed, and this warning says why.
    void stopped(const QString &text, const QString &title);
    /// A warning while the attempt goes on.
    void notice(const QString &text, const QString &title);
    /// The server wants another version of the program. The link is empty when it names none.
    void newVersionFound(const QString &link);
    /// Logged in on a work station that has no description yet.
    void workStationNeeded();
    /// Logged in; the toast stays for whoever fetches the shifts.
    void shiftNeeded();

    /// The server reports a new business date: at any time from the first attempt with complete inputs on.
    void bizDateChanged();

private:
    struct Attempt;

    template <class Step>
    auto guarded(Step step);
    void setRunning(bool isRunning);
    void stop(const QString &text, const QString &title = {});

    void probeContext();
    void tellUnreachable();
    void checkInputs();
    void watchBizDate();
    void checkVersion();
    void readVersion(const HttpReply &reply);
    void logIn();
    void takeSession(const Ref<UserDto> &userDto);
    void synchronise();
    void handOver();

    std::unique_ptr<Attempt> m_attempt; // The latest. It outlives its end, which comes from inside its own parts.
    bool m_isRunning = false;
    bool m_watchesBizDate = false;
};

} // namespace zebo
