#pragma once

#include "base/Callback.h"

namespace zebo {

/// The login's context probe: asks which of the server's two web applications answers at the stored address, "pos" by
/// a form and then "varnel", and makes it `LoadConfig::korbContext`. "pos" answers with status 200 alone.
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

private:
    void choose(const QString &context);

    Lifetime m_lifetime;
};

} // namespace zebo
