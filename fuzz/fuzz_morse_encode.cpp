// Plain text to Morse code with any text and any symbols.

#include "fuzz/morsecheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const MorseCase input = readMorseCase(data, size);
    const oracle::Outcome outcome = convertAndCompare(input, &morse::encode, &oracle::encode);
    if (!outcome.text)
        return 0;
    const QString &plain = input.text;
    const QString &dot = input.dot;
    const QString &dash = input.dash;
    const QString &result = *outcome.text;
    const QStringList &prompts = outcome.prompts;
    const QString context = input.context();

    // The same facts stated without the step-by-step version, so that a
    // mistake shared by both would still show.
    qsizetype unknown = 0;
    qsizetype spaces = 0;
    for (QChar c : plain) {
        if (c == QLatin1Char(' '))
            ++spaces;
        else if (!((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))))
            ++unknown;
    }
    FUZZ_CHECK(prompts.size() == unknown, context + QStringLiteral("one prompt per unknown character"));
    FUZZ_CHECK(result.endsWith(QLatin1Char('/')), context + QStringLiteral("Morse text must end with /"));
    // A symbol ending in a space puts one before the "/" that closes a word,
    // and a symbol starting with "/" puts one after a letter's space; with
    // neither, a word's last letter code meets its "/" directly.
    const auto plainSymbol = [](const QString &s) {
        return !s.contains(QLatin1Char(' ')) && !s.contains(QLatin1Char('/'));
    };
    if (plainSymbol(dot) && plainSymbol(dash)) {
        FUZZ_CHECK(!result.contains(QStringLiteral(" /")),
                   context + QStringLiteral("space before / in %1").arg(units(result)));
    }
    if (!dot.contains(QLatin1Char('/')) && !dash.contains(QLatin1Char('/'))) {
        const qsizetype wordEnds = spaces + (plain.endsWith(QLatin1Char(' ')) ? 0 : 1);
        FUZZ_CHECK(result.count(QLatin1Char('/')) == wordEnds,
                   context + QStringLiteral("one / per space and one after the last word"));
    }
    return 0;
}
