#include "ciphers/decimaltobinary.h"

#include "ciphers/numberreader.h"

#include <algorithm>
#include <cstdint>

namespace ciphers {

std::optional<QString> decimalToBinary(const QString &text, const QLocale &locale,
                                       const PromptCallback &prompt)
{
    if (text.isEmpty()) {
        report(prompt, DecimalNoTextPrompt);
        return std::nullopt;
    }
    const std::optional<double> number = readNumber(text, locale);
    if (!number) {
        report(prompt, DecimalNotNumberPrompt);
        return std::nullopt;
    }
    // The halving loop stops before its first pass when the number is not
    // above 0, so a negative number of any size is no error.
    if (*number <= 0)
        return QString();
    // The digits are those of a signed 32-bit number.
    constexpr double Max = 2147483647.0;
    const double whole = roundHalfToEven(*number);
    if (whole > Max) {
        report(prompt, DecimalTooLargePrompt);
        return std::nullopt;
    }
    // A number above 0 that rounds to 0 still makes one pass of the loop.
    auto n = static_cast<std::uint32_t>(whole);
    if (n == 0)
        return QStringLiteral("0");
    QString digits;
    digits.reserve(31);
    for (; n > 0; n /= 2)
        digits.append(n % 2 ? QLatin1Char('1') : QLatin1Char('0'));
    std::reverse(digits.begin(), digits.end());
    return digits;
}

} // namespace ciphers
