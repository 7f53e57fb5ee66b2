#include "bench/benchtexts.h"

#include "morse/morsecodec.h"

#include <QRandomGenerator>

#include <cstdlib>
#include <cstdio>
#include <limits>

namespace benchtexts {

QString plainWords(qsizetype units, quint32 seed)
{
    static const QLatin1StringView letters("abcdefghijklmnopqrstuvwxyz");
    static const QLatin1StringView digits("0123456789");
    QRandomGenerator random(seed);
    QString text;
    text.reserve(units);
    while (text.size() < units) {
        if (!text.isEmpty())
            text.append(QLatin1Char(' '));
        // About one word in eight is a group of digits, as in dates and counts.
        const QLatin1StringView alphabet = random.bounded(8) == 0 ? digits : letters;
        const int length = 1 + random.bounded(9);
        for (int i = 0; i < length; ++i)
            text.append(QLatin1Char(alphabet[random.bounded(int(alphabet.size()))]));
    }
    text.truncate(units);
    if (text.endsWith(QLatin1Char(' ')))
        text.back() = QLatin1Char('e');
    return text;
}

QString morseWords(qsizetype units, const QString &dot, const QString &dash, quint32 seed)
{
    // Each plain unit takes a few Morse units; make enough and cut.
    qsizetype plainUnits = units / 2 + 16;
    QString morse;
    for (;;) {
        const auto encoded = morse::encode(plainWords(plainUnits, seed), {dot, dash}, std::numeric_limits<qsizetype>::max(),
                                           [](const QString &message) {
                                               std::fprintf(stderr, "unexpected prompt: %s\n",
                                                            qPrintable(message));
                                               std::abort();
                                           });
        if (!encoded) {
            std::fprintf(stderr, "encoding refused a text of words\n");
            std::abort();
        }
        if (encoded->size() >= units) {
            morse = *encoded;
            break;
        }
        plainUnits *= 2;
    }
    const qsizetype wordEnd = morse.lastIndexOf(QLatin1Char('/'), units - 1);
    morse.truncate(wordEnd + 1);
    return morse;
}

QString longNumber(qsizetype units)
{
    const QString number = QStringLiteral("2147483647.");
    const qsizetype blanks = 4;
    QString text(blanks, QLatin1Char(' '));
    text += number;
    const qsizetype zeros = units - 2 * blanks - number.size();
    text += QString(qMax<qsizetype>(zeros, 1), QLatin1Char('0'));
    text += QString(blanks, QLatin1Char(' '));
    return text;
}

} // namespace benchtexts
