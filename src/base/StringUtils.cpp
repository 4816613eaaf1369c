/*
 * Works on texts that may be absent, which most functions read as empty through orEmpty; the
 * containment tests tell the two apart. Small helpers define the shared rules: what a blank is,
 * how words split and how a pattern must cover the whole text. The public functions build on these
 * and on each other, trim on its two halves and properCase on swapCase, so a change to a helper
 * reaches many of them. No state is kept between calls apart from compiled patterns.
 */
#include "base/StringUtils.h"

#include "base/Clock.h"

#include <QRegularExpression>

#include <numeric>

namespace zebo::StringUtils {

namespace {

// Just these four count as blanks; the full-width space of Chinese text does not and survives
// trimming.
bool isWhiteSpace(QChar character)
{
    return character == u' ' || character == u'\t' || character == u'\n' || character == u'\r';
}

QStringList wordsOf(const Text &text)
{
    static const QRegularExpression whiteSpace(u"[ \t\n\r]+"_s);
    return text.orEmpty().split(whiteSpace, Qt::SkipEmptyParts);
}

Qt::CaseSensitivity sensitivity(bool caseSensitive)
{
    return caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
}

// Anchored at both ends, so a trailing line break makes the match fail.
QRegularExpressionMatch matchWhole(const Text &text, QStringView pattern)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(text.orEmpty());
}

QString padding(const Text &text, const QString &pad, int length)
{
    const qsizetype missing = length - text.orEmpty().size();
    // Rounds up to whole copies of the pad: 3 missing characters with "ab" give "abab", one more
    // than asked.
    return missing > 0 && !pad.isEmpty() ? pad.repeated((missing + pad.size() - 1) / pad.size()) : QString();
}

/// The check character of ISO 7064 MOD 11-2.
QChar checkCharacter(QStringView digits)
{
    int sum = 0;
    // For "12" the sum goes 2, then (2 + 2) * 2 = 8, which picks '4'. It needs plain digits, as
    // digitValue is -1 for others and the index could turn negative.
    for (const QChar digit : digits)
        sum = (sum + digit.digitValue()) * 2 % 11;
    return u"10X98765432"[sum];
}

} // namespace

bool isEmpty(const Text &text)
{
    return text.orEmpty().isEmpty();
}

bool isNotEmpty(const Text &text)
{
    // The literal word "null" counts as empty, in exactly this spelling.
    return text.orEmpty() != u"null" && hasText(text);
}

bool hasText(const Text &text)
{
    return !std::ranges::all_of(text.orEmpty(), isWhiteSpace);
}

bool contains(const Text &text, const QString &part)
{
    // An absent text contains nothing, not even the empty part, which any present text contains.
    return text.isPresent() && (part.isEmpty() || text.orEmpty().contains(part));
}

bool beginsWith(const Text &text, const QString &part)
{
    return text.isPresent() && (part.isEmpty() || text.orEmpty().startsWith(part));
}

bool endsWith(const Text &text, const QString &part)
{
    return text.isPresent() && (part.isEmpty() || text.orEmpty().endsWith(part));
}

int countOf(const Text &text, const QString &part, bool caseSensitive)
{
    // Splitting gives one piece more than there are matches. Matches do not overlap: "aa" occurs
    // twice in "aaaa".
    return part.isEmpty() ? 0
                          : int(text.orEmpty().split(part, Qt::KeepEmptyParts, sensitivity(caseSensitive)).size()) - 1;
}

int wordCount(const Text &text)
{
    return int(wordsOf(text).size());
}

QString trim(const Text &text)
{
    return trimLeft(trimRight(text));
}

QString trimLeft(const Text &text)
{
    const QString &whole = text.orEmpty();
    return whole.mid(std::find_if_not(whole.begin(), whole.end(), isWhiteSpace) - whole.begin());
}

QString trimRight(const Text &text)
{
    const QString &whole = text.orEmpty();
    // The distance to rend is the number of characters left to keep; for a text of blanks it is 0.
    return whole.left(whole.rend() - std::find_if_not(whole.rbegin(), whole.rend(), isWhiteSpace));
}

QString removeExtraWhitespace(const Text &text)
{
    return wordsOf(text).join(u' ');
}

QString beforeFirst(const Text &text, const QString &mark)
{
    const qsizetype position = text.orEmpty().indexOf(mark);
    // A missing mark gives an empty result, not the whole text; the three functions below do the
    // same.
    return position < 0 ? QString() : text.orEmpty().left(position);
}

QString beforeLast(const Text &text, const QString &mark)
{
    const qsizetype position = text.orEmpty().lastIndexOf(mark);
    return position < 0 ? QString() : text.orEmpty().left(position);
}

QString afterFirst(const Text &text, const QString &mark)
{
    const qsizetype position = text.orEmpty().indexOf(mark);
    return position < 0 ? QString() : text.orEmpty().mid(position + mark.size());
}

QString afterLast(const Text &text, const QString &mark)
{
    const qsizetype position = text.orEmpty().lastIndexOf(mark);
    return position < 0 ? QString() : text.orEmpty().mid(position + mark.size());
}

QString between(const Text &text, const QString &start, const QString &end)
{
    // The end is looked for only after the start: "a)b(c)" between "(" and ")" gives "c".
    return beforeFirst(afterFirst(text, start), end);
}

QStringList block(const Text &text, int length, const QString &delimiter)
{
    // A text without the delimiter yields no pieces, not itself as one.
    if (length <= 0 || delimiter.isEmpty() || !contains(text, delimiter))
        return {};
    QStringList pieces;
    // With length 4, "aa,bbb,c" gives "aa,", "bbb," and "c": a piece ends after its last
    // delimiter, or at full length without one. No piece is empty, so the loop ends.
    for (QStringView rest = text.orEmpty(); !rest.isEmpty(); rest = rest.mid(pieces.last().size())) {
        const QStringView piece = rest.left(length);
        const qsizetype position = piece.lastIndexOf(delimiter);
        pieces.append((position < 0 ? piece : piece.left(position + delimiter.size())).toString());
    }
    return pieces;
}

QString truncate(const Text &text, int length, const QString &suffix)
{
    const QString &whole = text.orEmpty();
    // The suffix counts towards the length. With length 10 and "...", a text of 8 is already cut,
    // as only 7 fit.
    const qsizetype room = std::max<qsizetype>(length - suffix.size(), 0);
    if (whole.size() <= room)
        return whole;
    qsizetype end = room;
    // Starts on the first character that falls away: if that is a blank, the word before it is
    // whole and stays.
    while (end > 0 && !isWhiteSpace(whole[end]))
        --end;
    // Chinese has no blanks: without a whole word, the cut stays where the room ends.
    return trimRight(whole.left(end > 0 ? end : room)) + suffix;
}

QString getLimitString(const Text &text, int limit)
{
    QString beginning;
    // Walks whole code points, so a surrogate pair is not split. Characters above 255 cost 2:
    // "a中b" with limit 3 gives "a中".
    for (const char32_t character : text.orEmpty().toUcs4()) {
        limit -= character > 255 ? 2 : 1;
        if (limit < 0)
            break;
        beginning += QChar::fromUcs4(character);
    }
    return beginning;
}

QString padLeft(const Text &text, const QString &pad, int length)
{
    return padding(text, pad, length) + text.orEmpty();
}

QString padRight(const Text &text, const QString &pad, int length)
{
    return text.orEmpty() + padding(text, pad, length);
}

QString remove(const Text &text, const QString &part, bool caseSensitive)
{
    return QString(text.orEmpty()).replace(part, QString(), sensitivity(caseSensitive));
}

QString stripTags(const Text &text)
{
    static const QRegularExpression tag(u"<[^>]*>"_s);
    return QString(text.orEmpty()).remove(tag);
}

QString quote(const Text &text)
{
    QString escaped = text.orEmpty();
    // Backslashes go first; later, the ones added for quotes and line breaks would be doubled too.
    escaped.replace(u'\\', u"\\\\"_s).replace(u'"', u"\\\""_s).replace(u'\r', u"\\r"_s).replace(u'\n', u"\\n"_s);
    return u'"' + escaped + u'"';
}

QString codeInCapitals(const QString &typed)
{
    return typed.toUpper(); // Unlike QLocale::toUpper, this follows no language.
}

QString reverse(const Text &text)
{
    // Reversing UTF-16 units directly would break surrogate pairs.
    std::u32string characters = text.orEmpty().toStdU32String();
    std::ranges::reverse(characters);
    return QString::fromStdU32String(characters);
}

QString reverseWords(const Text &text)
{
    const QStringList words = wordsOf(text);
    return QStringList(words.rbegin(), words.rend()).join(QString());
}

Text replaceTemplateAllByLinkBreak(const Text &text, const QString &find, const QString &replacement)
{
    // Absent, blank and "null" texts come back untouched, so absence is preserved.
    return isNotEmpty(text) ? Text(QString(text.orEmpty()).replace(find, replacement)) : text;
}

Text replaceTemplateAllByTabSign(const Text &text, const QString &find, const QString &replacement)
{
    return replaceTemplateAllByLinkBreak(text, find, replacement);
}

QString capitalize(const Text &text, bool allWords)
{
    // Without leading blanks, index 0 is the start of the first word.
    QString result = trimLeft(text);
    for (qsizetype i = 0; i < result.size(); ++i) {
        if (i == 0 || (allWords && isWhiteSpace(result[i - 1])))
            result[i] = result[i].toUpper();
    }
    return result;
}

QString properCase(const Text &text)
{
    static const QRegularExpression loneI(u"\\bi\\b"_s);
    QString result = text.orEmpty().toLower();
    // All is lower case by now, so the swap raises the first letter. In "i THINK i" that is the
    // first "i", which leaves the second for the case-sensitive search below.
    result = swapCase(result);
    if (const qsizetype position = result.indexOf(loneI); position >= 0)
        result[position] = u'I';
    return result;
}

QString swapCase(const Text &text)
{
    QString result = text.orEmpty();
    // Only the first letter changes: "1aB" becomes "1AB".
    const auto letter = std::ranges::find_if(result, [](QChar character) { return character.isLetter(); });
    if (letter != result.end())
        *letter = letter->isUpper() ? letter->toLower() : letter->toUpper();
    return result;
}

// Counts the fewest single-character insertions, deletions and replacements, keeping one row of
// the table. After each source character, row[i] is the distance from the source so far to the
// target's first i characters.
int editDistance(const Text &source, const Text &target)
{
    const QString &columns = target.orEmpty();
    QList<int> row(columns.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const QChar character : source.orEmpty()) {
        int diagonal = row[0]++;
        for (qsizetype i = 0; i < columns.size(); ++i) {
            // row[i] is already new, row[i + 1] still old, and diagonal is the old row[i]. For
            // "ab" against "b" the last cell goes 1, 1, 1.
            const int cheapest = std::min({row[i] + 1, row[i + 1] + 1, diagonal + (character == columns[i] ? 0 : 1)});
            diagonal = std::exchange(row[i + 1], cheapest);
        }
    }
    return row.last();
}

double similarity(const Text &source, const Text &target)
{
    const auto longer = double(std::max(source.orEmpty().size(), target.orEmpty().size()));
    // Two empty texts are fully alike; the test also avoids dividing by zero. "ab" and "b" give (1
    // - 1/2) * 100 = 50.
    return longer == 0 ? 100 : (1 - editDistance(source, target) / longer) * 100;
}

bool isNumeric(const Text &text)
{
    // "5." and ".5" pass, surrounding blanks do not.
    return matchWhole(text, uR"([-+]?(\d+(\.\d*)?|\.\d+)([eE][-+]?\d+)?)").hasMatch();
}

bool isEmailAddress(const Text &text)
{
    return matchWhole(text, uR"([\w.+-]+@[\w-]+(\.[\w-]+)+)").hasMatch();
}

bool isURL(const Text &text)
{
    // The host needs no dot, and the scheme may be in either case.
    return matchWhole(text, uR"((?i)https?://[\w-]+(\.[\w-]+)*(:\d+)?([/?#]\S*)?)").hasMatch();
}

bool isMobileNO(const Text &text)
{
    return matchWhole(text, uR"(1[3458]\d{9})").hasMatch();
}

bool isIDCardNO(const Text &text)
{
    const QString &number = text.orEmpty();
    // A text ending in an asterisk is accepted before any other test.
    if (number.endsWith(u'*'))
        return true;
    const auto match = matchWhole(text, uR"(\d{6}(\d{4})(0[1-9]|1[0-2])(0[1-9]|[12]\d|3[01])\d{3}[\dX])");
    // Without a match the capture is empty and the year 0.
    const int birthYear = match.captured(1).toInt();
    // The match comes first: it guarantees 17 digits for checkCharacter and a last character to
    // compare. A final X must be a capital.
    return match.hasMatch() && birthYear >= 1900 && birthYear <= Clock::now().date().year()
           && number.back() == checkCharacter(number.chopped(1));
}

bool isSQLIllegalWrod(const Text &text)
{
    static const QRegularExpression entry(
        u"['*%;；]|&quot|--|and|exec|insert|select|delete|update|count|chr|mid|master|truncate|char|declare|or"_s);
    // Finds an entry anywhere, even inside a longer word: "order" is hit by "or". Case matters.
    return text.orEmpty().contains(entry);
}

} // namespace zebo::StringUtils
