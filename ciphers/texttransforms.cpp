#include "ciphers/texttransforms.h"

#include "ciphers/numberreader.h"

#include <QtGlobal>

#include <algorithm>

namespace ciphers {

namespace {

// The units to write a result through: the compiler turns loops over plain
// char16_t into whole-register moves, but not loops over QChar.
char16_t *unitsOf(QString &text)
{
    return reinterpret_cast<char16_t *>(text.data());
}

} // namespace

QString reverseText(QStringView text)
{
    QString result(text.size(), Qt::Uninitialized);
    std::reverse_copy(text.utf16(), text.utf16() + text.size(), unitsOf(result));
    return result;
}

QString rotate(QStringView text, int count, Direction direction)
{
    Q_ASSERT(count >= 0 && count <= text.size());
    // Keep a caller's mistake from reading outside the text.
    const qsizetype n = qBound(qsizetype(0), qsizetype(count), text.size());
    // Forward by n is backward by length - n: both put one cut's tail first.
    const qsizetype cut = direction == Direction::Forward ? n : text.size() - n;
    QString result;
    result.reserve(text.size());
    result.append(text.mid(cut));
    result.append(text.left(cut));
    return result;
}

std::optional<QString> rotateText(const QString &text, const QString &countText,
                                  Direction direction, const QLocale &locale,
                                  const PromptCallback &prompt)
{
    if (text.isEmpty()) {
        report(prompt, RotateNoTextPrompt);
        return std::nullopt;
    }
    if (countText.isEmpty()) {
        report(prompt, RotateNoCountPrompt);
        return std::nullopt;
    }
    const std::optional<double> number = readNumber(countText, locale);
    if (!number) {
        report(prompt, RotateCountNotNumberPrompt);
        return std::nullopt;
    }
    // The count is a signed 16-bit number, so on a text longer than 32767
    // units that, not the length, is the upper limit the user has to meet.
    constexpr qsizetype CountMax = 32767;
    const qsizetype upper = qMin<qsizetype>(text.size(), CountMax);
    const double count = roundHalfToEven(*number);
    if (count > double(upper) && upper < text.size()) {
        report(prompt, RotateCountTooLargePrompt);
        return std::nullopt;
    }
    if (count < 0 || count > double(upper)) {
        report(prompt, RotateCountBeyondTextPrompt);
        return std::nullopt;
    }
    return rotate(text, int(count), direction);
}

// Both directions go by pairs of positions: the odd position before the
// even one. A text of odd length has one unit left over, the last of the
// odd positions.

QString railFenceSplit(QStringView text)
{
    const qsizetype length = text.size();
    const qsizetype half = (length + 1) / 2;
    const qsizetype pairs = length - half;
    QString result(length, Qt::Uninitialized);
    const char16_t *const in = text.utf16();
    char16_t *const odd = unitsOf(result);
    char16_t *const even = odd + half;
    for (qsizetype k = 0; k < pairs; ++k) {
        odd[k] = in[2 * k];
        even[k] = in[2 * k + 1];
    }
    if (half > pairs)
        odd[half - 1] = in[length - 1];
    return result;
}

QString railFenceMerge(QStringView text)
{
    const qsizetype length = text.size();
    const qsizetype half = (length + 1) / 2;
    const qsizetype pairs = length - half;
    QString result(length, Qt::Uninitialized);
    const char16_t *const odd = text.utf16();
    const char16_t *const even = odd + half;
    char16_t *const out = unitsOf(result);
    for (qsizetype k = 0; k < pairs; ++k) {
        out[2 * k] = odd[k];
        out[2 * k + 1] = even[k];
    }
    if (half > pairs)
        out[length - 1] = odd[half - 1];
    return result;
}

} // namespace ciphers
