#include "sandbox/Dialect.h"

#include "base/Error.h"
#include "base/Text.h"

#include <QRegularExpression>

namespace zebo::sandbox {

namespace {

/// Quoted literals, words, comparison operators and single signs; blanks and backquotes fall away.
QStringList tokensOf(const QString &statement)
{
    static const QRegularExpression token(uR"('(?:[^']|'')*'|[\w.]+|[<>!=]+|[^\s`])"_s);
    QStringList tokens;
    for (const QRegularExpressionMatch &match : token.globalMatch(statement))
        tokens.append(match.captured());
    return tokens;
}

bool isWord(const QString &token, QStringView word)
{
    return token.compare(word, Qt::CaseInsensitive) == 0;
}

/// The place of the first of the words from a place on, outside any parentheses opened since; the end without one.
qsizetype findAtLevel(const QStringList &tokens, qsizetype from, const QStringList &words)
{
    int depth = 0;
    for (qsizetype at = from; at < tokens.size(); ++at) {
        if (depth == 0 && words.contains(tokens[at], Qt::CaseInsensitive))
            return at;
        depth += int(tokens[at] == u'(') - int(tokens[at] == u')');
    }
    return tokens.size();
}

/// A cast gives the result text affinity, with which SQLite converts a number on the other side of a comparison.
void loosenSubstrings(QStringList &tokens)
{
    for (qsizetype at = tokens.size() - 1; at >= 0; --at) {
        if (!isWord(tokens[at], u"SUBSTRING"))
            continue;
        qsizetype end = at + 1;
        while ((end = findAtLevel(tokens, end + 1, {u"FROM"_s, u"FOR"_s, u")"_s})) < tokens.size()
               && tokens[end] != u')')
            tokens[end] = u","_s;
        tokens.insert(end, u") AS TEXT"_s);
        tokens[at] = u"CAST(SUBSTR"_s;
    }
}

} // namespace

std::string toSqlite(const QString &statement, QStringView verb)
{
    QStringList tokens = tokensOf(statement);
    if (!isWord(tokens.value(0), verb) || tokens.contains(u";"_s))
        throw Error(u"Not a single %1 statement: %2"_s.arg(verb, statement));
    loosenSubstrings(tokens);
    return tokens.join(u' ').toStdString();
}

} // namespace zebo::sandbox
