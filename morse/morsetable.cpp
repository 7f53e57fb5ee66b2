/*
 * Holds the fixed table of International Morse signs and writes a pattern of '.' and '-' with the
 * user's own dot and dash texts. renderPattern sizes its buffer with renderedLength, so the two
 * must map each element the same way.
 */
#include "morse/morsetable.h"

namespace morse {

const QList<MorseEntry> &MorseTable()
{
    // A function-local static, built on the first call and returned by reference to every later
    // caller.
    static const QList<MorseEntry> table = {
        { u'a', QStringLiteral(".-") },    { u'b', QStringLiteral("-...") },
        { u'c', QStringLiteral("-.-.") },  { u'd', QStringLiteral("-..") },
        { u'e', QStringLiteral(".") },     { u'f', QStringLiteral("..-.") },
        { u'g', QStringLiteral("--.") },   { u'h', QStringLiteral("....") },
        { u'i', QStringLiteral("..") },    { u'j', QStringLiteral(".---") },
        { u'k', QStringLiteral("-.-") },   { u'l', QStringLiteral(".-..") },
        { u'm', QStringLiteral("--") },    { u'n', QStringLiteral("-.") },
        { u'o', QStringLiteral("---") },   { u'p', QStringLiteral(".--.") },
        { u'q', QStringLiteral("--.-") },  { u'r', QStringLiteral(".-.") },
        { u's', QStringLiteral("...") },   { u't', QStringLiteral("-") },
        { u'u', QStringLiteral("..-") },   { u'v', QStringLiteral("...-") },
        { u'w', QStringLiteral(".--") },   { u'x', QStringLiteral("-..-") },
        { u'y', QStringLiteral("-.--") },  { u'z', QStringLiteral("--..") },
        { u'0', QStringLiteral("-----") }, { u'1', QStringLiteral(".----") },
        { u'2', QStringLiteral("..---") }, { u'3', QStringLiteral("...--") },
        { u'4', QStringLiteral("....-") }, { u'5', QStringLiteral(".....") },
        { u'6', QStringLiteral("-....") }, { u'7', QStringLiteral("--...") },
        { u'8', QStringLiteral("---..") }, { u'9', QStringLiteral("----.") },
    };
    return table;
}

qsizetype renderedLength(QStringView pattern, const MorseSymbols &symbols)
{
    qsizetype length = 0;
    // Any element other than '.' counts as a dash. For example, "-.." with dot "o" and dash "---"
    // gives 3 + 1 + 1 = 5.
    for (QChar element : pattern)
        length += element == u'.' ? symbols.dot.size() : symbols.dash.size();
    return length;
}

QString renderPattern(QStringView pattern, const MorseSymbols &symbols)
{
    QString rendered;
    // Reserving the exact length first lets the appends below fill the string without growing it
    // again.
    rendered.reserve(renderedLength(pattern, symbols));
    // Makes the same choice as renderedLength, so "-.." with the symbols above becomes "---oo",
    // five characters as reserved.
    for (QChar element : pattern)
        rendered += element == u'.' ? symbols.dot : symbols.dash;
    return rendered;
}

} // namespace morse
