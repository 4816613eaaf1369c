#pragma once

#include <QStringList>

#include <optional>

namespace zebo {

/// A link that opens the order of a table, in any scheme: `zebo://accnt=A1&tableNo=8&pcCode=01`.
struct InvocationLink {
    QString accnt;
    QString tableNo;
    QString pcCode;

    /// Reads the arguments of a start, joined with nothing between. None unless all three values are there and not
    /// empty. The last of a repeated key counts, a value ends at a second "=", and nothing is decoded.
    static std::optional<InvocationLink> parse(const QStringList &arguments);

    friend bool operator==(const InvocationLink &, const InvocationLink &) = default;
};

} // namespace zebo
