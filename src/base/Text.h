#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace zebo {

using namespace Qt::StringLiterals;

/// A string that may be absent.
///
/// Absent and empty differ on the wire, in the JSON form and in the local tables. `QString` has a null of its own,
/// but nearly every operation loses it; so a `Text` made from any `QString`, a null one included, is present.
class Text {
public:
    Text() = default;
    Text(std::nullopt_t) {}
    Text(QString text)
        : m_text(std::move(text))
        , m_present(true)
    {
    }
    /// From a UTF-8 literal.
    Text(const char *text)
        : Text(QString::fromUtf8(text))
    {
    }
    Text(std::nullptr_t) = delete;

    bool isPresent() const { return m_present; }
    bool isAbsent() const { return !m_present; }

    const QString &orEmpty() const & { return m_text; }
    QString orEmpty() && { return std::move(m_text); }
    QString valueOr(const QString &fallback) const { return m_present ? m_text : fallback; }

    friend bool operator==(const Text &, const Text &) = default;

private:
    QString m_text;
    bool m_present = false;
};

/// A byte string that may be absent.
using Bytes = std::optional<QByteArray>;

/// The plain decimal text of a number: the shortest that reads back as the same value, never with an exponent.
QString numberText(double number);

/// The character of a flag string at a position counted from 1; the null character beyond its end.
inline QChar flagAt(const Text &flags, qsizetype position)
{
    const QString &text = flags.orEmpty();
    return position >= 1 && position <= text.size() ? text[position - 1] : QChar();
}

/// Whether a flag string holds "1" at a position counted from 1.
inline bool hasFlag(const Text &flags, qsizetype position)
{
    return flagAt(flags, position) == u'1';
}

} // namespace zebo
