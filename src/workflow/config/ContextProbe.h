#pragma once

#include "base/Callback.h"
#include "platform/HttpClient.h"

#include <functional>

namespace zebo {

/// Asks which of the server's two web applications answers at an address: "pos" first, then "varnel", each by its test
/// page.
///
/// The login, the speed test and the network test all ask this way. They differ only in how "pos" is asked and in which
/// of its replies count, and give that as `Asking`; "varnel" is always fetched by GET, and any reply of it counts.
class ContextProbe {
public:
    ContextProbe() = delete;

    enum class Method { Get, PostForm };

    /// A reply of a test page, and how long it took.
    struct Answer {
        QString context; ///< That of the page.
        HttpReply reply;
        milliseconds time = 1ms; ///< From the request to the reply; at least 1 ms.

        /// The characters of the page per second, in KB and rounded up; 0 for an empty page.
        int speed() const;
    };

    /// How "pos" is asked.
    struct Asking {
        Method method = Method::Get;
        /// Whether a reply is the context's answer; without it, every reply is.
        std::function<bool(const Answer &)> counts;
    };

    /// The address that the name of a context follows, ending with "/". It is read as each context is asked.
    using Address = std::function<QString()>;

    /// Asks "pos", and "varnel" when "pos" fails or its reply does not count. Exactly one of the callbacks runs, later:
    /// `answered` with the first answer, or `unreachable` when neither context answers. Once neither callback is alive,
    /// no further request leaves.
    static void ask(const Address &address, const Asking &pos, const Callback<Answer> &answered,
                    const Callback<> &unreachable);

    /// The request for the test page of a context, given as the address followed by the context's name. It waits four
    /// seconds for the answer.
    static HttpRequest testPage(const QString &contextUrl);
    /// Sends a request, a form without fields for `PostForm`, and times its reply; the answer names no context.
    static void fetch(Method method, const HttpRequest &request, const Callback<Answer> &answered,
                      const Callback<HttpFailure> &failed);
};

} // namespace zebo
