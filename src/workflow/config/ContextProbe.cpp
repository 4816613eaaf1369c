/*
 * Chains two requests: ask sends the first to "pos" and passes askVarnel as its failure callback,
 * so a rejected reply and a failed request take the same way on to "varnel". askContext joins the
 * address, the test page and the filter, while fetch does the timed sending and can be used alone.
 */
#include "workflow/config/ContextProbe.h"

namespace zebo {

namespace {

constexpr auto PageTimeout = 4s;

/// `failed` runs when the context fails, and when its reply does not count.
void askContext(const QString &context, const ContextProbe::Asking &asking, const ContextProbe::Address &address,
                const Callback<ContextProbe::Answer> &answered, const Callback<> &failed)
{
    const auto replied = [context, counts = asking.counts, answered, failed](const ContextProbe::Answer &reply) {
        ContextProbe::Answer answer = reply;
        // Filled in before counts is asked, so that the filter sees the complete answer.
        answer.context = context;
        if (!counts || counts(answer))
            answered(answer);
        else
            failed();
    };
    ContextProbe::fetch(asking.method, ContextProbe::testPage(address() + context), replied, failed);
}

} // namespace

int ContextProbe::Answer::speed() const
{
    // Rounds up by adding the divisor less one: 1500 characters in 300 ms give a divisor of
    // 307200, and (1500000 + 307199) / 307200 is 5, where the exact value is about 4.88. A time of
    // 0 would divide by zero.
    const qint64 divisor = 1024 * time.count();
    return int((reply.text().size() * 1000 + divisor - 1) / divisor);
}

void ContextProbe::ask(const Address &address, const Asking &pos, const Callback<Answer> &answered,
                       const Callback<> &unreachable)
{
    const auto askVarnel = [address, answered, unreachable] {
        if (answered.isAlive() || unreachable.isAlive())
            askContext(u"varnel"_s, {}, address, answered, unreachable);
    };
    askContext(u"pos"_s, pos, address, answered, askVarnel);
}

HttpRequest ContextProbe::testPage(const QString &contextUrl)
{
    return {.url = contextUrl + u"/TestServlet"_s, .headers = {{"Cache-Control", "no-cache"}}, .timeout = PageTimeout};
}

void ContextProbe::fetch(Method method, const HttpRequest &request, const Callback<Answer> &answered,
                         const Callback<HttpFailure> &failed)
{
    // The start time is captured when the lambda is made, just before the request is handed over.
    // The floor of 1 ms keeps the divisor in speed above zero.
    const auto replied = [answered, start = Clock::elapsed()](const HttpReply &reply) {
        answered({.reply = reply, .time = std::max(Clock::elapsed() - start, 1ms)});
    };
    if (method == Method::PostForm)
        HttpClient::postForm(request, {}, replied, failed);
    else
        HttpClient::get(request, replied, failed);
}

} // namespace zebo
