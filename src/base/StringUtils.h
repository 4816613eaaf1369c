#pragma once

#include "base/Text.h"

#include <QStringList>

/// Tests and operations on texts. An absent text counts as the empty one unless a function says otherwise. White
/// space is the blank, the tab, the line feed and the carriage return, and no other character.
namespace zebo::StringUtils {

/// Absent or of no length; a blank is not empty.
bool isEmpty(const Text &text);
/// Carries something: more than white space, and not the text "null". This is not the opposite of `isEmpty`.
bool isNotEmpty(const Text &text);
/// Holds more than white space.
bool hasText(const Text &text);

// An absent text holds nothing, not even the empty text.
bool contains(const Text &text, const QString &part);
bool beginsWith(const Text &text, const QString &part);
bool endsWith(const Text &text, const QString &part);
/// Occurrences that do not overlap.
int countOf(const Text &text, const QString &part, bool caseSensitive = true);
int wordCount(const Text &text);

QString trim(const Text &text);
QString trimLeft(const Text &text);
QString trimRight(const Text &text);
/// Trimmed, with one blank for each run of white space.
QString removeExtraWhitespace(const Text &text);

// Each is empty when a mark is missing.
QString beforeFirst(const Text &text, const QString &mark);
QString beforeLast(const Text &text, const QString &mark);
QString afterFirst(const Text &text, const QString &mark);
QString afterLast(const Text &text, const QString &mark);
QString between(const Text &text, const QString &start, const QString &end);

/// Pieces of at most that length, each ending at its last delimiter if it has one; none without any delimiter.
QStringList block(const Text &text, int length, const QString &delimiter = u"."_s);
/// A text that leaves no room for the suffix within the length is cut back to a whole word, and gets the suffix.
QString truncate(const Text &text, int length, const QString &suffix = u"..."_s);
/// The longest beginning within the limit, where a character above code 255 counts as two.
QString getLimitString(const Text &text, int limit);
/// Adds whole pads until the text has at least that length.
QString padLeft(const Text &text, const QString &pad, int length);
QString padRight(const Text &text, const QString &pad, int length);

QString remove(const Text &text, const QString &part, bool caseSensitive = true);
QString stripTags(const Text &text);
/// In double quotes, with backslash, double quote and line breaks escaped.
QString quote(const Text &text);
QString reverse(const Text &text);
/// The words from last to first, with nothing between them.
QString reverseWords(const Text &text);

// A text that is not `isNotEmpty` comes back as it is.
Text replaceTemplateAllByLinkBreak(const Text &text, const QString &find = u"#n"_s,
                                   const QString &replacement = u"\n"_s);
Text replaceTemplateAllByTabSign(const Text &text, const QString &find = u"#t"_s, const QString &replacement = u"\t"_s);

/// Without leading white space, and with a capital at its start or at the start of every word.
QString capitalize(const Text &text, bool allWords = false);
/// In lower case, but for the first letter and the first lone "i".
QString properCase(const Text &text);
/// With the case of the first letter swapped.
QString swapCase(const Text &text);
/// A code that a user typed (hotel, user, supervisor), in capitals by the rules of no language, so that "admin" stays
/// "ADMIN" on a Turkish device too.
QString codeInCapitals(const QString &typed);

/// The Levenshtein distance.
int editDistance(const Text &source, const Text &target);
/// From 0 for nothing in common to 100 for equal texts.
double similarity(const Text &source, const Text &target);

/// A signed decimal number, with or without an exponent.
bool isNumeric(const Text &text);
bool isEmailAddress(const Text &text);
bool isURL(const Text &text);
/// Eleven digits that begin with 13, 14, 15 or 18.
bool isMobileNO(const Text &text);
/// A resident identity number with a possible birthday and the right check character, or a masked one ending in "*".
bool isIDCardNO(const Text &text);
/// Holds a word or a sign of SQL. This only flags suspicious input: it makes no text safe to put into a statement.
bool isSQLIllegalWrod(const Text &text);

} // namespace zebo::StringUtils
