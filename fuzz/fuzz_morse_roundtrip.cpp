// Plain text of table characters and spaces, to Morse code and back, with
// symbols that hold neither a space nor "/".
//
// Input: [dot length] [dash length] [dot] [dash] [text]
// The low two bits of a length byte give the symbol's length less one; each symbol
// byte picks from a small alphabet, so that symbols often coincide; each
// text byte picks a table character or a space.

#include "fuzz/fuzzsupport.h"
#include "fuzz/morseoracle.h"
#include "morse/morsecodec.h"

namespace {

const QString SymbolAlphabet = QStringLiteral("\u00b7\u2014.-xy_\u3000");
const QString TextAlphabet = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789 ");

QString symbol(ByteReader &in, size_t length)
{
    QString text;
    for (size_t i = 0; i < length; ++i)
        text += SymbolAlphabet[in.byte() % SymbolAlphabet.size()];
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ByteReader in(data, size);
    const size_t dotLength = 1 + in.byte() % 4;
    const size_t dashLength = 1 + in.byte() % 4;
    const QString dot = symbol(in, dotLength);
    const QString dash = symbol(in, dashLength);
    QString plain;
    while (in.remaining() > 0)
        plain += TextAlphabet[in.byte() % TextAlphabet.size()];
    if (plain.isEmpty())
        return 0;

    const morse::MorseSymbols symbols{dot, dash};
    QStringList prompts;
    const auto record = [&](const QString &message) { prompts << message; };
    const auto encoded = morse::encode(plain, symbols, NoLimit, record);
    const QString context = QStringLiteral("plain %1\ndot %2\ndash %3\n").arg(units(plain), units(dot), units(dash));
    FUZZ_CHECK(encoded.has_value(), context);
    const auto decoded = morse::decode(*encoded, symbols, NoLimit, record);
    FUZZ_CHECK(decoded.has_value(), context);
    FUZZ_CHECK(prompts.isEmpty(), context + QStringLiteral("a prompt for a text of table characters"));

    // Where the symbols render two patterns alike, decoding cannot tell them
    // apart and gives the earlier entry of the table; otherwise every
    // character comes back as itself. A text that does not end with a space
    // comes back with one.
    const QStringList rendered = oracle::renderedTable(dot, dash);
    const QList<morse::MorseEntry> &table = morse::MorseTable();
    QString expected;
    for (QChar c : plain) {
        if (c == QLatin1Char(' ')) {
            expected += c;
            continue;
        }
        qsizetype index = 0;
        while (table[index].key != c)
            ++index;
        expected += table[rendered.indexOf(rendered[index])].key;
    }
    if (!plain.endsWith(QLatin1Char(' ')))
        expected += QLatin1Char(' ');
    FUZZ_CHECK(*decoded == expected,
               context + QStringLiteral("Morse %1\nback %2\nexpected %3")
                                 .arg(units(*encoded), units(*decoded), units(expected)));
    return 0;
}
