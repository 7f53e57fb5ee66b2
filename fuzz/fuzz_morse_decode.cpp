// Morse code to plain text with any text and any symbols.

#include "fuzz/morsecheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const MorseCase input = readMorseCase(data, size);
    const oracle::Outcome outcome = convertAndCompare(input, &morse::decode, &oracle::decode);
    if (!outcome.text)
        return 0;
    const QString &morseText = input.text;
    const QString &dot = input.dot;
    const QString &dash = input.dash;
    const QString &result = *outcome.text;
    const QStringList &prompts = outcome.prompts;
    const QString context = input.context();

    // Counted apart from both decoders: a letter code is what lies between
    // separators; a non-empty one that no rendered pattern equals is
    // unknown and gets exactly one prompt.
    const QStringList rendered = oracle::renderedTable(dot, dash);
    QString fixed = morseText;
    if (fixed.back() == QLatin1Char(' '))
        fixed.back() = QLatin1Char('/');
    else if (fixed.back() != QLatin1Char('/'))
        fixed += QLatin1Char('/');
    qsizetype unknown = 0;
    qsizetype codeStart = 0;
    for (qsizetype i = 0; i < fixed.size(); ++i) {
        if (fixed[i] != QLatin1Char(' ') && fixed[i] != QLatin1Char('/'))
            continue;
        const QString code = fixed.mid(codeStart, i - codeStart);
        if (!code.isEmpty() && !rendered.contains(code))
            ++unknown;
        codeStart = i + 1;
    }
    FUZZ_CHECK(prompts.size() == unknown, context + QStringLiteral("one prompt per unknown letter code"));
    FUZZ_CHECK(result.endsWith(QLatin1Char(' ')), context + QStringLiteral("plain text must end with a space"));
    return 0;
}
