#pragma once

#include "base/Error.h"
#include "base/Text.h"

namespace zebo::sandbox {

/// Why the server does not do what it was asked. An operation throws one; any other exception is a server fault.
class Fault : public Error {
public:
    /// A rule of the house says no.
    static Fault business(const QString &text, const QString &code = u"1"_s) { return {text, code, text, true}; }
    static Fault server(const QString &text, const QString &detail = {})
    {
        return {text, u"Server.Processing"_s, detail, false};
    }
    static Fault sessionInvalid() { return server(u"session expired"_s, u"SESSION_INVALID"_s); }
    /// A client identity came over another session than its own, without a detail.
    static Fault duplicateSession()
    {
        return {
            u"Duplicate HTTP-based session error: A request for a client arrived over a new session, but the client "
            "is already associated with another session, therefore it cannot be associated with the new session."_s,
            u"Server.Processing.DuplicateSessionDetected"_s,
            {},
            false};
    }

    QString code;
    QString detail;
    bool isBusiness;

private:
    Fault(const QString &text, QString faultCode, QString faultDetail, bool business)
        : Error(text)
        , code(std::move(faultCode))
        , detail(std::move(faultDetail))
        , isBusiness(business)
    {
    }
};

/// Throws a business fault unless the condition holds.
inline void require(bool condition, const QString &refusal, const QString &code = u"1"_s)
{
    if (!condition)
        throw Fault::business(refusal, code);
}

} // namespace zebo::sandbox
