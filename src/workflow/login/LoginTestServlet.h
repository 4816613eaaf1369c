#pragma once

#include "base/Callback.h"

namespace zebo {

struct HttpRequest;

/// The context probe: asks which of the server's two web applications answers, "pos" first and then "varnel".
class LoginTestServlet {
public:
    /// Runs once the answering context is `LoadConfig::korbContext`.
    Callback<> callBackFunction;
    /// Runs when neither answers; the context stays as it was.
    Callback<> unreachable;

    /// Starts the probe and returns at once. Ending the object ends the probe.
    void posPos();

    /// The stored server address, ending with "/".
    static QString serverAddress();
    /// The request for the test page of a context, given as the server address followed by the context's name.
    static HttpRequest testPage(const QString &contextUrl);

private:
    void tryVarnel();
    void choose(const QString &context);

    QString m_tmpUrl;
    Lifetime m_lifetime;
};

} // namespace zebo
