/*
 * Pairs remote calls with their answers by message id and keeps byte totals, counts and running
 * averages for each endpoint, destination and operation. An invoke puts an entry in `m_calls`; the
 * reply or fault takes it out and books its bytes and duration on the `m_operations` entry that it
 * names. The arguments are stripped of secrets before they reach the console. The two text helpers
 * do not depend on the diagnostic mode and serve other callers too.
 */
#include "remote/service/ServiceAnalysis.h"

#include "base/Console.h"
#include "platform/AppDescriptor.h"
#include "platform/RemotingProtocol.h"
#include "remote/service/JsonText.h"

namespace zebo {

namespace {

bool descriptorAsksForDiagnostics()
{
    try {
        return AppDescriptor::read().description.startsWith(u'@');
    } catch (const Error &) {
        // A descriptor that cannot be read turns diagnostics off, so that the remote call which
        // first asks for the instance does not fail over it.
        return false;
    }
}

/// A member of a travelling object that holds a password, a token or a payment code, by its wire name.
bool isSecretName(const QString &name)
{
    static const QStringList names{u"password"_s, u"authPassword"_s, u"pwd"_s,        u"oldPwd"_s,
                                   u"token"_s,    u"cardNo"_s,       u"cardPayCode"_s};
    return names.contains(name, Qt::CaseInsensitive);
}

/// A secret argument keeps its place, so that the others stay at theirs.
QString argumentsText(const amf::Values &arguments, const OperationDeclaration &operation)
{
    amf::Values shown;
    // One entry is pushed per argument, so `shown.size()` is the index of the argument at hand.
    // With index 1 declared secret, the second of three arguments prints as "***".
    for (const amf::Value &argument : arguments)
        shown.push_back(operation.isSecret(shown.size()) ? "***" : withoutSecrets(argument));
    return jsonText(amf::Value::array(std::move(shown)));
}

} // namespace

// Lists and objects are rebuilt recursively, so a password in an object in a list goes too. A
// secret member disappears together with its name.
amf::Value withoutSecrets(const amf::Value &value)
{
    if (value.isList()) {
        amf::Values items;
        std::ranges::transform(value.items(), std::back_inserter(items), withoutSecrets);
        return amf::Value::array(std::move(items));
    }
    if (!value.isObject())
        return value;
    amf::Members members;
    for (const QString &name : value.traits()->names) {
        if (!isSecretName(name))
            members.emplace_back(name, withoutSecrets(value[name]));
    }
    return amf::Value::object(members);
}

QString faultText(const ErrorMessage &message)
{
    // One `arg` call fills all three places in a single pass, so a "%1" within the detail is
    // printed as it stands.
    return u"fault:[%1] %2 , %3"_s.arg(message.faultCode.orEmpty(), message.faultString.orEmpty(),
                                       message.faultDetail.orEmpty());
}

ServiceAnalysis::ServiceAnalysis()
    : m_isDebuger(descriptorAsksForDiagnostics())
{
}

ServiceAnalysis &ServiceAnalysis::getInstance()
{
    static ServiceAnalysis instance;
    return instance;
}

void ServiceAnalysis::invokeHandler(const RemotingMessage &token, const QString &endpoint,
                                    const OperationDeclaration &called)
{
    if (!m_isDebuger)
        return;
    const qsizetype size = remoting::messageSize(token);
    m_request += size;

    const QString key = endpoint + u'?' + token.destination + u'#' + token.operation;
    // Inserted only when absent, because a second insert would replace the entry and lose its
    // counts.
    if (!m_operations.contains(key))
        m_operations.insert(key, {endpoint, token.operation, token.destination});
    OperationVO &operation = m_operations[key];
    ++operation.count;
    operation.request += size;
    m_calls.insert(token.messageId, {key, Clock::elapsed()});

    consoleLine(u"发送  请求:%1 messageId:%2目录:%3方法:%4参数:%5"_s.arg(
        QString::number(operation.request), token.messageId, token.destination, token.operation,
        argumentsText(token.body, called)));
}

void ServiceAnalysis::resultHandler(const ResultEvent &event)
{
    if (!m_isDebuger)
        return;
    if (const Text answer = countAnswer(event.token, event.messageId, event.size); answer.isPresent())
        consoleLine(u"接受数据  "_s + answer.orEmpty());
}

void ServiceAnalysis::faultHandler(const FaultEvent &event)
{
    if (!m_isDebuger)
        return;
    // A fault that brings no positive size is measured by its message, so it still adds to the
    // bytes received.
    const qsizetype size = event.size > 0 ? event.size : remoting::messageSize(event.message);
    if (const Text answer = countAnswer(event.token, event.messageId, size); answer.isPresent())
        consoleLine(u"失败  "_s + answer.orEmpty() + u' ' + faultText(event.message));
}

Text ServiceAnalysis::countAnswer(const std::optional<RemotingMessage> &token, const QString &messageId, qsizetype size)
{
    // Added before the lookup: an answer that matches no call counts in the total, but in no
    // operation's figures.
    m_response += size;
    if (!token || !m_calls.contains(token->messageId))
        return {};

    // Taking the call out means that a second answer with the same id finds nothing.
    const CallInFlight call = m_calls.take(token->messageId);
    const auto elapsed = double((Clock::elapsed() - call.start).count());
    OperationVO &operation = m_operations[call.operationKey];
    ++operation.count;
    operation.response += size;
    // Zero means that no duration is recorded yet. Later answers weigh half each time: 100, 200
    // and 400 ms give 100, 150 and then 275.
    operation.average = operation.average == 0 ? elapsed : (operation.average + elapsed) / 2;

    return u"请求:%1 响应:%2 messageId:%3 本次耗时:%4 平均耗时:%5统计:%6"_s.arg(
        QString::number(operation.request), QString::number(operation.response), messageId, numberText(elapsed),
        numberText(operation.average), QString::number(operation.count));
}

void ServiceAnalysis::printTraffic() const
{
    consoleLine(u"操作统计"_s);
    for (const auto &[key, operation] : m_operations.asKeyValueRange()) {
        consoleLine(key
                    + u" count:%1 request:%2 response:%3"_s.arg(operation.count)
                          .arg(operation.request)
                          .arg(operation.response));
    }
    consoleLine(u"处理中Token统计"_s);
    for (const auto &[messageId, call] : m_calls.asKeyValueRange())
        consoleLine(messageId + u' ' + call.operationKey);
}

} // namespace zebo
