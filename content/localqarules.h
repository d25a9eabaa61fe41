#pragma once

#include <QString>

// Acceptance rules for the cells of a question-and-answer workbook; the same
// rules as the edit dialog's validators. Each runs in one pass over the text:
// the answer rules, written as regular expressions, nest quantifiers and
// backtrack exponentially on long refused texts.
class LocalQaRules
{
public:
    // `english` is true for the UI language "en" and false for every other.
    static bool acceptName(const QString &text, bool english);
    static bool acceptFace(const QString &text);
    static bool acceptMovement(const QString &text);
    static bool acceptCommand(const QString &text, bool english);
    static bool acceptAnswer(const QString &text, bool english);

    // The text after the first "#"; empty without "#" or when "#" comes first.
    static QString getInnerString(const QString &text);
};
