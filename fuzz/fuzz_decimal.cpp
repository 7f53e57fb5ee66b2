// Reading a number and writing it in binary digits, from any text.
//
// Input: [flags] [text]
// flags bit 0: German number format; bit 1: the text as UTF-16, else one
// unit a byte.

#include "ciphers/decimaltobinary.h"
#include "ciphers/numberreader.h"
#include "fuzz/fuzzsupport.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ByteReader in(data, size);
    const uint8_t flags = in.byte();
    const QLocale locale = fuzzLocale(flags & 1);
    const QString text = in.rest(flags & 2);
    const QString context = QStringLiteral("text %1, %2").arg(units(text), locale.name());

    const auto value = ciphers::readNumber(text, locale);
    if (value) {
        FUZZ_CHECK(std::isfinite(*value), context);
        // Blanks around a number are allowed and change nothing.
        const auto padded = ciphers::readNumber(QStringLiteral("  ") + text + QStringLiteral(" "), locale);
        FUZZ_CHECK(padded && *padded == *value, context);
    }

    QStringList prompts;
    const auto digits = ciphers::decimalToBinary(text, locale, [&](const QString &message) { prompts << message; });
    if (text.isEmpty()) {
        FUZZ_CHECK(!digits && prompts == QStringList{QStringLiteral("请输入！")}, context);
        return 0;
    }
    if (!value) {
        FUZZ_CHECK(!digits && prompts.size() == 1, context);
        return 0;
    }
    if (*value <= 0) {
        FUZZ_CHECK(digits && digits->isEmpty() && prompts.isEmpty(), context);
        return 0;
    }
    const double rounded = std::nearbyint(*value);
    if (rounded > 2147483647.0) {
        FUZZ_CHECK(!digits && prompts.size() == 1, context);
        return 0;
    }
    FUZZ_CHECK(digits && prompts.isEmpty(), context);
    if (*value <= 0.5) {
        FUZZ_CHECK(*digits == QStringLiteral("0"), context + QStringLiteral(" gave ") + units(*digits));
        return 0;
    }
    // The digits read back must give the value rounded half to even, with
    // no leading zero.
    FUZZ_CHECK(!digits->isEmpty() && digits->size() <= 31 && digits->front() == QLatin1Char('1'),
               context + QStringLiteral(" gave ") + units(*digits));
    qint64 readBack = 0;
    for (QChar digit : *digits) {
        FUZZ_CHECK(digit == QLatin1Char('0') || digit == QLatin1Char('1'), context + QStringLiteral(" gave ") + units(*digits));
        readBack = readBack * 2 + (digit == QLatin1Char('1') ? 1 : 0);
    }
    FUZZ_CHECK(double(readBack) == rounded,
               context + QStringLiteral(" gave %1, read back %2, expected %3").arg(*digits).arg(readBack).arg(rounded, 0, 'f', 0));
    return 0;
}
