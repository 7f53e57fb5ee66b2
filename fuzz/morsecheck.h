#pragma once

// What the encoding and decoding targets share: the layout of their input and
// the comparison of a conversion with its step-by-step version.
//
// Input: [flags] [dot length] [dash length] [dot] [dash] [text]
// flags bit 0: the text as UTF-16, else one unit a byte;
// flags bit 1: the symbols as UTF-16, else one unit a byte.

#include "fuzz/fuzzsupport.h"
#include "fuzz/morseoracle.h"
#include "morse/morsecodec.h"

struct MorseCase
{
    QString text;
    QString dot;
    QString dash;

    QString context() const
    {
        return QStringLiteral("text %1\ndot %2\ndash %3\n").arg(units(text), units(dot), units(dash));
    }
};

inline MorseCase readMorseCase(const uint8_t *data, size_t size)
{
    ByteReader in(data, size);
    const uint8_t flags = in.byte();
    const size_t dotLength = in.byte() % 6;
    const size_t dashLength = in.byte() % 6;
    MorseCase c;
    c.dot = in.text(flags & 2, dotLength);
    c.dash = in.text(flags & 2, dashLength);
    c.text = in.rest(flags & 1);
    return c;
}

using MorseConversion = std::optional<QString> (*)(const QString &, const morse::MorseSymbols &,
                                                   qsizetype, const PromptCallback &);
using MorseOracle = oracle::Outcome (*)(const QString &, const QString &, const QString &);

// Runs the conversion, checks its result and its prompts against the oracle,
// and gives both back for the target's own checks.
inline oracle::Outcome convertAndCompare(const MorseCase &c, MorseConversion convert, MorseOracle expect)
{
    oracle::Outcome got;
    got.text = convert(c.text, { c.dot, c.dash }, NoLimit, [&](const QString &message) { got.prompts << message; });
    const oracle::Outcome expected = expect(c.text, c.dot, c.dash);

    const QString context = c.context();
    FUZZ_CHECK(got.text.has_value() == expected.text.has_value(), context);
    FUZZ_CHECK(got.prompts == expected.prompts,
               context + QStringLiteral("prompts %1, expected %2").arg(got.prompts.size()).arg(expected.prompts.size()));
    if (got.text) {
        FUZZ_CHECK(*got.text == *expected.text,
                   context + QStringLiteral("got %1\nexpected %2").arg(units(*got.text), units(*expected.text)));
    }
    return got;
}
