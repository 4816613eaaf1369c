#pragma once

#include "base/Clock.h"
#include "platform/RemotingEvents.h"
#include "remote/service/Operation.h"

#include <QMap>

namespace zebo {

/// The statistics of one operation at one endpoint.
struct OperationVO {
    QString endpoint;
    QString operation;
    QString destination;
    qint64 count = 0;    ///< Invokes, replies and faults together.
    qint64 request = 0;  ///< Bytes.
    qint64 response = 0; ///< Bytes.
    double average = 0;  ///< A running average of the milliseconds from invoke to reply.
};

/// In diagnostic mode, keeps statistics of the remote calls and writes a console line for each call, reply and fault.
/// Otherwise it does nothing.
class ServiceAnalysis {
public:
    static ServiceAnalysis &getInstance();
    Q_DISABLE_COPY_MOVE(ServiceAnalysis)

    /// Diagnostic mode: the application's description begins with "@". Decided once.
    bool isDebuger() const { return m_isDebuger; }

    /// `called` is the operation's declaration: it tells which of the arguments are secret.
    void invokeHandler(const RemotingMessage &token, const QString &endpoint, const OperationDeclaration &called);
    void resultHandler(const ResultEvent &event);
    void faultHandler(const FaultEvent &event);

    /// Writes the statistics and the calls still in flight to the console.
    void printTraffic() const;

    qint64 request() const { return m_request; }
    qint64 response() const { return m_response; }
    const QDateTime &beginDate() const { return m_beginDate; }

private:
    struct CallInFlight {
        QString operationKey;
        milliseconds start;
    };

    ServiceAnalysis();

    /// Counts an answer, and describes it when it belongs to a call in flight.
    Text countAnswer(const std::optional<RemotingMessage> &token, const QString &messageId, qsizetype size);

    bool m_isDebuger;
    qint64 m_request = 0;
    qint64 m_response = 0;
    QDateTime m_beginDate = Clock::now();
    QMap<QString, OperationVO> m_operations;
    QMap<QString, CallInFlight> m_calls; // By the request's message id.
};

/// The value without the members, at any depth, that hold a password, a token or a payment code.
amf::Value withoutSecrets(const amf::Value &value);

/// A fault's code, string and detail on one line.
QString faultText(const ErrorMessage &message);

} // namespace zebo
