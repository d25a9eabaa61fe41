/*
 * Decides whether each cell text of a question-and-answer sheet is acceptable, by character class
 * and length, with no state kept between calls. Short fields go through allOf, which tests each
 * character alone; answers go through groups, which also checks how words and separators
 * alternate. Lengths count QChar units, and a text is accepted whole or refused, never trimmed or
 * repaired.
 */
#include "localqarules.h"

#include <climits>

namespace {

bool isAsciiLetter(QChar c) { return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')); }
bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
bool isAsciiAlnum(QChar c) { return isAsciiLetter(c) || isAsciiDigit(c); }
bool isIdeograph(QChar c) { return c.unicode() >= 0x4e00 && c.unicode() <= 0x9fa5; }
bool isAsciiSpace(QChar c) { return c == QLatin1Char(' ') || (c.unicode() >= 0x09 && c.unicode() <= 0x0d); }

template<typename Allowed>
bool allOf(const QString &text, int minLength, int maxLength, Allowed allowed)
{
    if (text.size() < minLength || text.size() > maxLength)
        return false;
    for (const QChar c : text) {
        if (!allowed(c))
            return false;
    }
    return true;
}

// One or more groups: a run of word characters, then at most one separator.
template<typename Word, typename Separator>
bool groups(const QString &text, Word word, Separator separator)
{
    int i = 0;
    const int n = text.size();
    if (n == 0)
        return false;
    while (i < n) {
        const int start = i;
        while (i < n && word(text.at(i)))
            ++i;
        if (i == start)
            return false;
        // The separator function returns how many characters it takes, or 0 when none fits; in
        // that case the next test refuses the character. So "Hi!" passes, while "Hi..you" fails at
        // its second dot.
        if (i < n)
            i += separator(text, i);
        if (i < n && !word(text.at(i)))
            return false;
    }
    return true;
}

int englishSeparator(const QString &text, int i)
{
    // Longer separators are tried first: taken as a single dot, "..." would leave a second dot
    // where a word must start.
    if (text.midRef(i, 3) == QLatin1String("..."))
        return 3;
    if (text.midRef(i, 2) == QLatin1String("--"))
        return 2;
    return (isAsciiSpace(text.at(i)) || QStringLiteral(".()\";,!?:-'`").contains(text.at(i))) ? 1 : 0;
}

int chineseSeparator(const QString &text, int i)
{
    return QStringLiteral("（）《》【】—；，。“”<>！？…").contains(text.at(i)) ? 1 : 0;
}

} // namespace

bool LocalQaRules::acceptName(const QString &text, bool english)
{
    // A name also names a folder: never blank.
    if (text.trimmed().isEmpty())
        return false;
    if (english)
        return allOf(text, 1, 30, [](QChar c) { return isAsciiAlnum(c) || isAsciiSpace(c); });
    return allOf(text, 1, 10, [](QChar c) { return isAsciiAlnum(c) || isIdeograph(c); });
}

bool LocalQaRules::acceptFace(const QString &text)
{
    // Splits at the first underscore only, so a further one lands in the second part and is
    // refused: "a_b" passes, "a" and "a_b_c" do not.
    const int underscore = text.indexOf(QLatin1Char('_'));
    const QString first = underscore < 0 ? text : text.left(underscore);
    const QString second = underscore < 0 ? QString() : text.mid(underscore + 1);
    const auto letters = [](QChar c) { return isAsciiLetter(c); };
    if (underscore < 0)
        return allOf(text, 2, INT_MAX, letters);
    return allOf(first, 1, INT_MAX, letters) && allOf(second, 1, INT_MAX, letters);
}

bool LocalQaRules::acceptMovement(const QString &text)
{
    return allOf(text, 1, INT_MAX, isAsciiAlnum);
}

bool LocalQaRules::acceptCommand(const QString &text, bool english)
{
    if (english)
        return allOf(text, 2, 100, [](QChar c) { return isAsciiAlnum(c) || c == QLatin1Char('.') || isAsciiSpace(c); });
    // Lower-case letters are refused here, unlike in the English rule: "AB" passes and "ab" does
    // not.
    return allOf(text, 2, 30, [](QChar c) {
        return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || isAsciiDigit(c) || isIdeograph(c);
    });
}

bool LocalQaRules::acceptAnswer(const QString &text, bool english)
{
    if (english)
        return text.size() >= 2 && text.size() <= 600 && groups(text, isAsciiAlnum, englishSeparator);
    return text.size() >= 2 && text.size() <= 300
           && groups(text, [](QChar c) { return isAsciiAlnum(c) || isIdeograph(c); }, chineseSeparator);
}

QString LocalQaRules::getInnerString(const QString &text)
{
    // Later "#" characters stay in the result: "a#b#c" gives "b#c".
    const int hash = text.indexOf(QLatin1Char('#'));
    return hash <= 0 ? QString() : text.mid(hash + 1);
}
