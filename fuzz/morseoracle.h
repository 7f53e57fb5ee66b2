/*
 * Each oracle function refuses first on an empty symbol, then on an empty text, giving one prompt
 * and no text. Otherwise it returns an Outcome whose prompts grow by one message for each unknown
 * character or letter code, in the order of the text. The prompt texts are spelled out here rather
 * than taken from the codec, so a changed codec message shows up as a mismatch in
 * convertAndCompare. Both walks read morse::MorseTable in its order.
 */
#pragma once

// The two Morse conversions written out step by step, as plainly as they can
// be, to hold the fast ones against: a walk with an index for the encoder, a
// pass per letter code with a search through the table in order for the
// decoder. Slow, but inputs from the fuzzer are short.

#include "morse/morsetable.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace oracle {

struct Outcome
{
    // nullopt where a check refused the input; prompts then holds that single refusal.
    std::optional<QString> text;
    QStringList prompts;
};

inline const QString MissingSymbols = QStringLiteral("请先输入点和划！");
inline const QString EmptyInput = QStringLiteral("请输入！");
inline const QString UnknownCharacter = QStringLiteral("请检查是否输入错误或暂不支持标点符号！");
inline const QString UnknownLetterCode = QStringLiteral(
        "请检查是否输入错误或暂不支持标点符号或请检查点和划是否与您输入的对应或检查末尾是否多了2个空格！");
inline const QString Marker = QStringLiteral("'错误'");

// Any unit other than '.' writes dash; e.g. pattern ".-" with dot "o" and dash "xx" gives "oxx".
inline QString render(const QString &pattern, const QString &dot, const QString &dash)
{
    QString out;
    for (QChar element : pattern)
        out += element == QLatin1Char('.') ? dot : dash;
    return out;
}

// Index k of the list matches index k of MorseTable, which decode relies on to map a found code
// back to its key; where two entries render alike, indexOf finds the earlier one.
inline QStringList renderedTable(const QString &dot, const QString &dash)
{
    QStringList rendered;
    for (const morse::MorseEntry &entry : morse::MorseTable())
        rendered << render(entry.pattern, dot, dash);
    return rendered;
}

inline Outcome encode(const QString &plain, const QString &dot, const QString &dash)
{
    if (dot.isEmpty() || dash.isEmpty())
        return {std::nullopt, {MissingSymbols}};
    if (plain.isEmpty())
        return {std::nullopt, {EmptyInput}};
    const QList<morse::MorseEntry> &table = morse::MorseTable();
    Outcome outcome;
    QString out;
    for (qsizetype i = 0; i < plain.size(); ++i) {
        const QChar c = plain[i];
        if (c == QLatin1Char(' ')) {
            out += QLatin1Char('/');
            continue;
        }
        qsizetype found = -1;
        // A linear search that keeps the first equal key; found stays -1 when no entry matches c.
        for (qsizetype k = 0; k < table.size() && found < 0; ++k) {
            if (table[k].key == c)
                found = k;
        }
        if (found >= 0) {
            out += render(table[found].pattern, dot, dash);
        } else {
            out += Marker;
            outcome.prompts << UnknownCharacter;
        }
        // No space is added when a space follows, since that space writes "/"; e.g. "A B" with "."
        // and "-" builds ".-/-... ", and the last step turns it into ".-/-.../".
        if (!(i + 1 < plain.size() && plain[i + 1] == QLatin1Char(' ')))
            out += QLatin1Char(' ');
    }
    // Only the space written after the last letter code is turned; a text ending in a space
    // already ends in "/".
    if (out.endsWith(QLatin1Char(' ')))
        out.back() = QLatin1Char('/');
    outcome.text = out;
    return outcome;
}

inline Outcome decode(const QString &morseText, const QString &dot, const QString &dash)
{
    if (dot.isEmpty() || dash.isEmpty())
        return {std::nullopt, {MissingSymbols}};
    if (morseText.isEmpty())
        return {std::nullopt, {EmptyInput}};
    // Makes the text end in "/" so that the last letter code is always closed by a word end: a
    // trailing space becomes it, and any other last unit gets one appended.
    QString text = morseText;
    if (text.back() == QLatin1Char(' '))
        text.back() = QLatin1Char('/');
    else if (text.back() != QLatin1Char('/'))
        text += QLatin1Char('/');

    const QList<morse::MorseEntry> &table = morse::MorseTable();
    const QStringList rendered = renderedTable(dot, dash);
    Outcome outcome;
    QString out;
    qsizetype start = 0;
    while (start < text.size()) {
        bool wordEnd = false;
        const qsizetype space = text.indexOf(QLatin1Char(' '), start);
        const qsizetype slash = text.indexOf(QLatin1Char('/'), start);
        qsizetype cut;
        // slash is always found, since the text ends in "/". A nearer space cuts a code inside a
        // word, and otherwise the slash cuts and ends the word; e.g. ".- -.../" yields "A", then
        // "B" and a space, giving "AB ".
        if (space >= 0 && space < slash) {
            cut = space;
        } else {
            cut = slash;
            wordEnd = true;
        }
        const QString code = text.mid(start, cut - start);
        const qsizetype found = rendered.indexOf(code);
        if (found >= 0) {
            out += table[found].key;
        } else if (code.isEmpty()) {
            wordEnd = true;
        } else {
            out += Marker;
            outcome.prompts << UnknownLetterCode;
        }
        start = cut + 1;
        if (wordEnd)
            out += QLatin1Char(' ');
    }
    outcome.text = out;
    return outcome;
}

} // namespace oracle
