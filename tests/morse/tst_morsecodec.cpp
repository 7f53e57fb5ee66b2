/*
 * Checks the Morse table and the encode and decode functions of the morse library. Both functions
 * take a text, a dot and a dash symbol, a maximum result length and a prompt callback, and return
 * the converted text, or no value when refused; runEncode and runDecode wrap them and collect
 * every message in a Result. Missing symbols are reported before an empty input, and a result over
 * the limit is refused before any conversion, each with a single prompt. While converting, every
 * unknown character or letter code becomes the marker, with one prompt each. Long random texts are
 * compared against a plain restatement of the rules, and mebibyte texts are converted whole.
 */
#include "morse/morsecodec.h"
#include "morse/morsetable.h"

#include <QRandomGenerator>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <limits>
#include <optional>

using namespace morse;

namespace {

// The default symbols; table patterns use "." and "-" and are rendered with whatever symbols are
// passed in.
const QString Dot = QStringLiteral("·");   // U+00B7
const QString Dash = QStringLiteral("—");  // U+2014
const QString Marker = QStringLiteral("'错误'");
const QString CrLf = QStringLiteral("\r\n");
// No result can reach this length, so this limit never causes a refusal.
constexpr qsizetype NoLimit = std::numeric_limits<qsizetype>::max();

// `count` different units from `first` on, as a symbol made of many
// characters would hold.
QString distinctUnits(char16_t first, int count)
{
    QString units;
    for (int i = 0; i < count; ++i)
        units += QChar(char16_t(first + i));
    return units;
}

QStringList repeated(const QString &message, int times)
{
    QStringList list;
    for (int i = 0; i < times; ++i)
        list << message;
    return list;
}

// output is empty when the call was refused; prompts keeps the messages in the order they arrived.
struct Result
{
    std::optional<QString> output;
    QStringList prompts;
};

// maxLength defaults to NoLimit, so only the limit tests pass one.
Result runEncode(const QString &text, const QString &dot, const QString &dash,
                 qsizetype maxLength = NoLimit)
{
    Result result;
    result.output = encode(text, { dot, dash }, maxLength,
                           [&](const QString &message) { result.prompts << message; });
    return result;
}

Result runDecode(const QString &text, const QString &dot, const QString &dash,
                 qsizetype maxLength = NoLimit)
{
    Result result;
    result.output = decode(text, { dot, dash }, maxLength,
                           [&](const QString &message) { result.prompts << message; });
    return result;
}

} // namespace

class TestMorseCodec : public QObject
{
    Q_OBJECT

private slots:
    void tableHoldsTheItuCodesInOrder_data();
    void tableHoldsTheItuCodesInOrder();
    void tableCoversEveryShortPatternButFour();
    void digitsFollowTheirRule();
    void renderPattern_data();
    void renderPattern();

    void messagesAreExact();

    void encode_data();
    void encode();
    void encodeRefused_data();
    void encodeRefused();

    void decode_data();
    void decode();
    void decodeRefused_data();
    void decodeRefused();

    void resultWithinTheLimit_data();
    void resultWithinTheLimit();
    void tooLongRefused_data();
    void tooLongRefused();

    void roundTrip_data();
    void roundTrip();

    void worksWithoutACallback();

    void decodesBeyondSixteenBitPositions();
    void longTextsFollowTheRules_data();
    void longTextsFollowTheRules();
    void largeTextsConvertWhole_data();
    void largeTextsConvertWhole();
};

void TestMorseCodec::tableHoldsTheItuCodesInOrder_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("code");

    // International Morse code, ITU-R M.1677-1, letters then figures.
    const char *const codes[][2] = {
        { "a", ".-" },    { "b", "-..." },  { "c", "-.-." },  { "d", "-.." },
        { "e", "." },     { "f", "..-." },  { "g", "--." },   { "h", "...." },
        { "i", ".." },    { "j", ".---" },  { "k", "-.-" },   { "l", ".-.." },
        { "m", "--" },    { "n", "-." },    { "o", "---" },   { "p", ".--." },
        { "q", "--.-" },  { "r", ".-." },   { "s", "..." },   { "t", "-" },
        { "u", "..-" },   { "v", "...-" },  { "w", ".--" },   { "x", "-..-" },
        { "y", "-.--" },  { "z", "--.." },
        { "0", "-----" }, { "1", ".----" }, { "2", "..---" }, { "3", "...--" },
        { "4", "....-" }, { "5", "....." }, { "6", "-...." }, { "7", "--..." },
        { "8", "---.." }, { "9", "----." },
    };
    // position counts the rows, so row k checks table entry k: letters at 0 to 25, figures at 26
    // to 35.
    int position = 0;
    for (const auto &code : codes) {
        QTest::newRow(code[0]) << position << QString::fromLatin1(code[0])
                               << QString::fromLatin1(code[1]);
        ++position;
    }
}

void TestMorseCodec::tableHoldsTheItuCodesInOrder()
{
    QFETCH(int, position);
    QFETCH(QString, key);
    QFETCH(QString, code);

    const QList<MorseEntry> &table = MorseTable();
    // 36 entries: 26 letters and 10 figures, nothing else.
    QCOMPARE(table.size(), 36);
    QCOMPARE(QString(table.at(position).key), key);
    QCOMPARE(table.at(position).pattern, code);
}

// Independent of the listing above: the 26 letters use every pattern of one
// to four elements except the four that International Morse leaves out.
void TestMorseCodec::tableCoversEveryShortPatternButFour()
{
    QSet<QString> shortPatterns;
    // Each round doubles the patterns by adding "." or "-", giving 2, 4, 8 and 16 patterns of one
    // to four elements, 30 in all.
    QList<QString> level = { QString() };
    for (int length = 1; length <= 4; ++length) {
        QList<QString> next;
        for (const QString &prefix : level) {
            next << prefix + u'.' << prefix + u'-';
        }
        for (const QString &pattern : next)
            shortPatterns.insert(pattern);
        level = next;
    }
    // Removing the four leaves 26, one per letter. Because sets are compared, two letters sharing
    // a pattern would also fail the check.
    for (const char *unused : { "..--", ".-.-", "---.", "----" })
        shortPatterns.remove(QString::fromLatin1(unused));

    QSet<QString> letterPatterns;
    for (const MorseEntry &entry : MorseTable()) {
        if (entry.key.isLetter())
            letterPatterns.insert(entry.pattern);
    }
    QCOMPARE(letterPatterns, shortPatterns);
}

// Figure n: its first n elements (counted mod 5 for 6 to 9 and 0) repeat one
// kind, the rest the other; 1 to 5 start with dots, 6 to 0 with dashes.
void TestMorseCodec::digitsFollowTheirRule()
{
    const QList<MorseEntry> &table = MorseTable();
    for (int digit = 0; digit <= 9; ++digit) {
        const MorseEntry &entry = table.at(26 + digit);
        QCOMPARE(entry.key, QChar(u'0' + digit));
        // Figure 7 has lead 2, dashes first: "--...". Figure 3 has lead 3, dots first: "...--".
        // Figure 0 has lead 5: "-----".
        const int lead = digit == 0 ? 5 : (digit <= 5 ? digit : digit - 5);
        const bool dotsFirst = digit >= 1 && digit <= 5;
        const QString expected = QString(lead, dotsFirst ? u'.' : u'-')
                + QString(5 - lead, dotsFirst ? u'-' : u'.');
        QCOMPARE(entry.pattern, expected);
    }
}

void TestMorseCodec::renderPattern_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("dot");
    QTest::addColumn<QString>("dash");
    QTest::addColumn<QString>("rendered");

    // Each "." becomes the dot and each "-" becomes the dash, joined with nothing in between.
    QTest::newRow("a, default symbols") << ".-" << Dot << Dash << "·—";
    QTest::newRow("b, default symbols") << "-..." << Dot << Dash << "—···";
    QTest::newRow("0, default symbols") << "-----" << Dot << Dash << "—————";
    QTest::newRow("several units per symbol") << ".-" << "di" << "dah" << "didah";
    // "-." with dash "y " and dot " x" gives "y " then " x", that is "y  x", with both spaces
    // kept.
    QTest::newRow("symbols kept with their spaces") << "-." << " x" << "y " << "y  x";
    QTest::newRow("equal symbols") << ".-" << "x" << "x" << "xx";
}

void TestMorseCodec::renderPattern()
{
    QFETCH(QString, pattern);
    QFETCH(QString, dot);
    QFETCH(QString, dash);
    QFETCH(QString, rendered);

    QCOMPARE(morse::renderPattern(pattern, { dot, dash }), rendered);
}

void TestMorseCodec::messagesAreExact()
{
    // Full-width exclamation marks, and the marker's four units.
    QCOMPARE(MissingSymbolsMessage, QString::fromUtf16(u"请先输入点和划\uFF01"));
    QCOMPARE(EmptyInputMessage, QString::fromUtf16(u"请输入\uFF01"));
    QCOMPARE(UnknownCharacterMessage, QString::fromUtf16(u"请检查是否输入错误或暂不支持标点符号\uFF01"));
    QCOMPARE(UnknownLetterCodeMessage,
             QString::fromUtf16(u"请检查是否输入错误或暂不支持标点符号或请检查点和划是否与您输入的对应或检查末尾是否多了2个空格\uFF01"));
    // ErrorMarker is an apostrophe, two CJK units and another apostrophe, four units in all, which
    // the length rows below rely on.
    QCOMPARE(ErrorMarker, QString::fromUtf16(u"\u0027\u9519\u8BEF\u0027"));
}

void TestMorseCodec::encode_data()
{
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("dot");
    QTest::addColumn<QString>("dash");
    QTest::addColumn<QString>("morse");
    QTest::addColumn<QStringList>("prompts");

    const QStringList none;
    auto unknown = [](int times) { return repeated(UnknownCharacterMessage, times); };

    // Letters within a word are separated by one space, and the last letter of a word is followed
    // by "/", so the result always ends in "/".
    QTest::newRow("one letter") << "e" << Dot << Dash << "·/" << none;
    QTest::newRow("two letters") << "ee" << Dot << Dash << "· ·/" << none;
    QTest::newRow("two words") << "e e" << Dot << Dash << "·/·/" << none;
    // A space after a letter takes the place of that letter's separating space, so "e " gives "·/"
    // and not "· /".
    QTest::newRow("one space at the end") << "e " << Dot << Dash << "·/" << none;
    // A space with no letter before it is written as "/" alone, so " e" gives "/" followed by
    // "·/".
    QTest::newRow("leading space") << " e" << Dot << Dash << "/·/" << none;
    QTest::newRow("two leading spaces") << "  e" << Dot << Dash << "//·/" << none;
    QTest::newRow("a space only") << " " << Dot << Dash << "/" << none;
    QTest::newRow("two spaces only") << "  " << Dot << Dash << "//" << none;
    QTest::newRow("two spaces between") << "e  e" << Dot << Dash << "·//·/" << none;
    QTest::newRow("sos") << "sos" << Dot << Dash << "··· ——— ···/" << none;
    QTest::newRow("digits") << "12" << Dot << Dash << "·———— ··———/" << none;
    QTest::newRow("hello world") << "hello world" << Dot << Dash
                                 << "···· · ·—·· ·—·· ———/·—— ——— ·—· ·—·· —··/" << none;
    QTest::newRow("every digit") << "0123456789" << Dot << Dash
                                 << "————— ·———— ··——— ···—— ····— ····· —···· ——··· ———·· ————·/"
                                 << none;

    // Keys are lower case only, so "E" is unknown: a marker, then "/", and one prompt.
    QTest::newRow("upper case is not a key") << "E" << Dot << Dash << Marker + "/" << unknown(1);
    QTest::newRow("punctuation at the end") << "e," << Dot << Dash << "· " + Marker + "/" << unknown(1);
    QTest::newRow("punctuation as a word") << ", e" << Dot << Dash << Marker + "/·/" << unknown(1);
    // A "/" typed in the text is an unknown character, not a word break.
    QTest::newRow("slash typed as plain text") << "a/b" << Dot << Dash
                                               << "·— " + Marker + " —···/" << unknown(1);
    // The dot symbol is not a key; only table keys are converted.
    QTest::newRow("the dot symbol as plain text") << Dot << Dot << Dash << Marker + "/" << unknown(1);
    // CR and LF are separate units, each unknown, each with its own marker and prompt; a surrogate
    // pair and a tab are treated the same way.
    QTest::newRow("a line break is two characters") << "a" + CrLf + "b" << Dot << Dash
                                                    << "·— " + Marker + " " + Marker + " —···/"
                                                    << unknown(2);
    QTest::newRow("one prompt for each unknown character") << "e,a." << Dot << Dash
                                                           << "· " + Marker + " ·— " + Marker + "/"
                                                           << unknown(2);
    QTest::newRow("a surrogate pair is two characters") << QString::fromUtf16(u"\U0001F600")
                                                        << Dot << Dash
                                                        << Marker + " " + Marker + "/" << unknown(2);
    QTest::newRow("a tab and a CJK character") << QString::fromUtf16(u"\t中") << Dot << Dash
                                               << Marker + " " + Marker + "/" << unknown(2);

    QTest::newRow("ASCII symbols") << "sos" << "." << "-" << "... --- .../" << none;
    QTest::newRow("words as symbols") << "a" << "di" << "dah" << "didah/" << none;
    QTest::newRow("equal symbols") << "an" << "x" << "x" << "xx xx/" << none;
    QTest::newRow("equal default symbols") << "an" << Dot << Dot << "·· ··/" << none;
    QTest::newRow("dash twice the dot") << "a" << Dot << "··" << "···/" << none;
    // The dot "· " gives "· " plus the separating " " for "e"; only the final space turns into
    // "/", giving "· /".
    QTest::newRow("dot ending in a space: only the last space is fixed")
            << "e" << Dot + " " << Dash << "· /" << none;
    QTest::newRow("a space as the dot") << "e" << " " << Dash << " /" << none;
    // With "/" as the dot, "ee" gives "/ " plus "/ ", and the final space turns into "/": "/ //".
    QTest::newRow("a slash as the dot") << "ee" << "/" << Dash << "/ //" << none;
    // "a, b" gives "didah", a space, the marker for ",", "/" for the space, then b as "dahdididi"
    // and a final "/".
    QTest::newRow("long symbols, an unknown character and a space")
            << "a, b" << "di" << "dah" << "didah " + Marker + "/dahdididi/" << unknown(1);
}

void TestMorseCodec::encode()
{
    QFETCH(QString, plain);
    QFETCH(QString, dot);
    QFETCH(QString, dash);
    QFETCH(QString, morse);
    QFETCH(QStringList, prompts);

    const Result result = runEncode(plain, dot, dash);
    QVERIFY(result.output.has_value());
    QCOMPARE(*result.output, morse);
    QCOMPARE(result.prompts, prompts);
}

void TestMorseCodec::encodeRefused_data()
{
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("dot");
    QTest::addColumn<QString>("dash");
    QTest::addColumn<QString>("prompt");

    QTest::newRow("empty text") << "" << Dot << Dash << EmptyInputMessage;
    QTest::newRow("empty dot") << "sos" << "" << Dash << MissingSymbolsMessage;
    QTest::newRow("empty dash") << "sos" << Dot << "" << MissingSymbolsMessage;
    QTest::newRow("both symbols empty") << "sos" << "" << "" << MissingSymbolsMessage;
    // The symbols are checked before the text, and the characters are never examined, so only one
    // prompt appears.
    QTest::newRow("empty dot and empty text: symbols first") << "" << "" << Dash << MissingSymbolsMessage;
    QTest::newRow("everything empty: symbols first") << "" << "" << "" << MissingSymbolsMessage;
    QTest::newRow("bad characters are not looked at") << "E," << "" << Dash << MissingSymbolsMessage;
}

void TestMorseCodec::encodeRefused()
{
    QFETCH(QString, plain);
    QFETCH(QString, dot);
    QFETCH(QString, dash);
    QFETCH(QString, prompt);

    const Result result = runEncode(plain, dot, dash);
    QVERIFY(!result.output.has_value());
    QCOMPARE(result.prompts, QStringList { prompt });
}

void TestMorseCodec::decode_data()
{
    QTest::addColumn<QString>("morse");
    QTest::addColumn<QString>("dot");
    QTest::addColumn<QString>("dash");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QStringList>("prompts");

    const QStringList none;
    auto unknown = [](int times) { return repeated(UnknownLetterCodeMessage, times); };

    // Decoding cuts the code at each space or "/". Each piece between two separators is looked up
    // among the table's rendered codes, and a "/" also adds a space after its letter.
    QTest::newRow("sos") << "··· ——— ···/" << Dot << Dash << "sos " << none;
    QTest::newRow("hello world") << "···· · ·—·· ·—·· ———/·—— ——— ·—· ·—·· —··/" << Dot << Dash
                                 << "hello world " << none;
    // The end behaves as if a final space were turned into "/" and a code ending in neither got a
    // "/" added, so "·—" reads as "·—/" and gives "a ".
    QTest::newRow("no separator at all") << "·—" << Dot << Dash << "a " << none;
    QTest::newRow("two letters, no end") << "·— —···" << Dot << Dash << "ab " << none;
    QTest::newRow("two words, no end") << "·—/—···" << Dot << Dash << "a b " << none;
    QTest::newRow("one space at the end") << "·— " << Dot << Dash << "a " << none;
    // "·—  " reads as "·— /": "a", then the empty piece before "/" gives one space, so the result
    // is "a ".
    QTest::newRow("two spaces at the end") << "·—  " << Dot << Dash << "a " << none;
    // "·—   " reads as "·—  /": "a" plus two empty pieces, each giving one space.
    QTest::newRow("three spaces at the end") << "·—   " << Dot << Dash << "a  " << none;
    QTest::newRow("two spaces between") << "·—  —···" << Dot << Dash << "a b " << none;
    // "a" ends at the space; the empty piece ended by "/" and the one ended by the next space each
    // give one space; then comes "b ", for "a  b ".
    QTest::newRow("spaces around a slash") << "·— / —···" << Dot << Dash << "a  b " << none;
    QTest::newRow("two slashes") << "·—//—···" << Dot << Dash << "a  b " << none;
    QTest::newRow("space before the last slash") << "·— —··· /" << Dot << Dash << "ab " << none;
    QTest::newRow("leading slash") << "/·—/" << Dot << Dash << " a " << none;
    QTest::newRow("leading space") << " ·—" << Dot << Dash << " a " << none;
    // An empty piece ended by "/" gives a single space, not two.
    QTest::newRow("a slash only") << "/" << Dot << Dash << " " << none;
    QTest::newRow("a space only") << " " << Dot << Dash << " " << none;
    QTest::newRow("two slashes only") << "//" << Dot << Dash << "  " << none;
    QTest::newRow("two spaces only") << "  " << Dot << Dash << "  " << none;
    QTest::newRow("e") << "·" << Dot << Dash << "e " << none;
    QTest::newRow("t") << "—" << Dot << Dash << "t " << none;
    QTest::newRow("1") << "·————" << Dot << Dash << "1 " << none;
    QTest::newRow("0") << "—————" << Dot << Dash << "0 " << none;
    QTest::newRow("5") << "·····" << Dot << Dash << "5 " << none;

    // Pieces are compared with the codes as rendered, so ASCII marks do not match the default
    // symbols.
    QTest::newRow("ASCII code with default symbols") << ".-" << Dot << Dash << Marker + " " << unknown(1);
    QTest::newRow("two unknown codes") << ".- -..." << Dot << Dash << Marker + Marker + " " << unknown(2);
    QTest::newRow("unknown code between known ones") << "·— .- —···" << Dot << Dash
                                                     << "a" + Marker + "b " << unknown(1);
    // No table pattern has six elements; the figures have five.
    QTest::newRow("six elements") << "·—·—·—" << Dot << Dash << Marker + " " << unknown(1);
    QTest::newRow("the marker itself") << Marker + "/" << Dot << Dash << Marker + " " << unknown(1);
    QTest::newRow("a line break is part of the code") << "·—" + CrLf << Dot << Dash
                                                      << Marker + " " << unknown(1);
    // Only the ASCII space and "/" part codes; the ideographic space and the full-width solidus
    // stay inside the piece.
    QTest::newRow("ideographic space does not separate")
            << QString::fromUtf16(u"·—\u3000—···") << Dot << Dash << Marker + " " << unknown(1);
    QTest::newRow("full-width solidus does not separate")
            << QString::fromUtf16(u"·—\uFF0F—···") << Dot << Dash << Marker + " " << unknown(1);
    QTest::newRow("32765 dots") << QString(32765, u'·') << Dot << Dash << Marker + " " << unknown(1);

    QTest::newRow("ASCII symbols") << ".- -..." << "." << "-" << "ab " << none;
    QTest::newRow("default code with ASCII symbols") << "·—" << "." << "-" << Marker + " " << unknown(1);
    QTest::newRow("letters as symbols") << "xy" << "x" << "y" << "a " << none;
    QTest::newRow("case is not folded") << "XY" << "x" << "y" << Marker + " " << unknown(1);
    QTest::newRow("words as symbols") << "didah dah" << "di" << "dah" << "at " << none;
    // With both symbols "·", "··" renders a, i, m and n alike; the table is searched from the top,
    // so a wins.
    QTest::newRow("equal symbols: a comes before i, m, n") << "··" << Dot << Dot << "a " << none;
    QTest::newRow("equal symbols: e comes before t") << "·" << Dot << Dot << "e " << none;
    QTest::newRow("equal letters: a comes first") << "xx xx" << "x" << "x" << "aa " << none;
    // With dash "··", a (· and ··), n (·· and ·) and s (·, · and ·) all render as "···", and a
    // comes first.
    QTest::newRow("dash twice the dot: a comes before n, s") << "···" << Dot << "··" << "a " << none;
    // The dot "· " holds a space and pieces never do, so no piece can equal a code containing a
    // dot; "·" is unknown and "—" is t.
    QTest::newRow("a symbol holding a space never matches whole")
            << "· —" << Dot + " " << Dash << Marker + "t " << unknown(1);
    QTest::newRow("a slash as the dot cuts codes") << "-" << "/" << "-" << "t " << none;
    // With a space as the dash, every code is cut at its dashes, so "·· ·" reads as i then e.
    QTest::newRow("a space as the dash cuts codes") << "·· ·" << Dot << " " << "ie " << none;
    // Five pieces "x" become five four-unit markers, with a space after each of the last two for
    // their "/": 22 units from a 9-unit input.
    QTest::newRow("markers side by side take more room than the code")
            << "x x x x/x" << Dot << Dash << Marker + Marker + Marker + Marker + " " + Marker + " "
            << unknown(5);
}

void TestMorseCodec::decode()
{
    QFETCH(QString, morse);
    QFETCH(QString, dot);
    QFETCH(QString, dash);
    QFETCH(QString, plain);
    QFETCH(QStringList, prompts);

    const Result result = runDecode(morse, dot, dash);
    QVERIFY(result.output.has_value());
    QCOMPARE(*result.output, plain);
    QCOMPARE(result.prompts, prompts);
}

void TestMorseCodec::decodeRefused_data()
{
    QTest::addColumn<QString>("morse");
    QTest::addColumn<QString>("dot");
    QTest::addColumn<QString>("dash");
    QTest::addColumn<QString>("prompt");

    QTest::newRow("empty text") << "" << Dot << Dash << EmptyInputMessage;
    QTest::newRow("empty dot") << "···" << "" << Dash << MissingSymbolsMessage;
    QTest::newRow("empty dash") << "···" << Dot << "" << MissingSymbolsMessage;
    QTest::newRow("both symbols empty") << "···" << "" << "" << MissingSymbolsMessage;
    QTest::newRow("empty dash and empty text: symbols first") << "" << Dot << "" << MissingSymbolsMessage;
    QTest::newRow("everything empty: symbols first") << "" << "" << "" << MissingSymbolsMessage;
    // The codes, which would be unknown, are never looked up.
    QTest::newRow("unknown codes are not looked at") << ".- -..." << "" << "" << MissingSymbolsMessage;
}

void TestMorseCodec::decodeRefused()
{
    QFETCH(QString, morse);
    QFETCH(QString, dot);
    QFETCH(QString, dash);
    QFETCH(QString, prompt);

    const Result result = runDecode(morse, dot, dash);
    QVERIFY(!result.output.has_value());
    QCOMPARE(result.prompts, QStringList { prompt });
}

// A result exactly as long as the limit is written whole; the limit counts
// what the result holds, not what the text could give at most.
void TestMorseCodec::resultWithinTheLimit_data()
{
    QTest::addColumn<bool>("encoding");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("dot");
    QTest::addColumn<QString>("dash");
    QTest::addColumn<qsizetype>("maxLength");
    QTest::addColumn<QString>("output");

    // "sos" gives 3 + 1 + 3 + 1 + 3 + 1 = 12 units, equal to the limit.
    QTest::newRow("encode, exactly the limit") << true << "sos" << Dot << Dash << qsizetype(12)
                                               << "··· ——— ···/";
    // Marker (4), space, marker (4) and "/" make 10 units.
    QTest::newRow("encode, unknown characters") << true << "E," << Dot << Dash << qsizetype(10)
                                                << Marker + " " + Marker + "/";
    // The million-unit dash appears nowhere in "·/·/", so only the four units written count toward
    // the limit.
    QTest::newRow("encode, a long symbol the text does not use")
            << true << "e e" << Dot << QString(1000000, u'—') << qsizetype(4) << "·/·/";
    // Decoding also writes out the table's letter codes with the symbols:
    // 69 dots and 63 dashes, 132 units with one-unit symbols.
    QTest::newRow("decode, exactly the limit") << false << QStringLiteral("x ").repeated(101) << Dot << Dash
                                               << qsizetype(405) << Marker.repeated(101) + " ";
    // Two hundred "· " pieces give 200 "e" and one space, 201 units. Had every piece been unknown,
    // the result would be 200 × 4 + 1 = 801 units, over 402, so the limit is applied to the actual
    // result.
    QTest::newRow("decode, far below the most a text can give")
            << false << QStringLiteral("· ").repeated(200) << Dot << Dash << qsizetype(402)
            << QString(200, u'e') + " ";
    // "h " is two units, yet 132 is needed, because the rendered table codes count against the
    // same limit.
    QTest::newRow("decode, letter codes exactly at the limit") << false << "····" << Dot << Dash
                                                               << qsizetype(132) << "h ";
    // With a 700-unit dot and a 500-unit dash, the rendered table codes take 69 × 700 + 63 × 500 =
    // 79800 units.
    const QString manyDots = distinctUnits(0x4E00, 700);
    const QString manyDashes = distinctUnits(0x6000, 500);
    QTest::newRow("decode, symbols of many units, letter codes exactly at the limit")
            << false << manyDots + " " + manyDashes << manyDots << manyDashes
            << qsizetype(69 * 700 + 63 * 500) << "et ";
    const QString dot5000 = distinctUnits(0x4E00, 5000);
    const QString dash5000 = distinctUnits(0x6000, 5000);
    // Here the table codes take 132 × 5000 = 660000 units, well under 2^27.
    QTest::newRow("decode, 5000 distinct units in each symbol")
            << false << dot5000 + " " + dash5000 << dot5000 << dash5000 << (qsizetype(1) << 27) << "et ";
}

void TestMorseCodec::resultWithinTheLimit()
{
    QFETCH(bool, encoding);
    QFETCH(QString, input);
    QFETCH(QString, dot);
    QFETCH(QString, dash);
    QFETCH(qsizetype, maxLength);
    QFETCH(QString, output);

    const Result result = encoding ? runEncode(input, dot, dash, maxLength)
                                   : runDecode(input, dot, dash, maxLength);
    QCOMPARE(result.output, std::optional<QString>(output));
    // Every marker in the output comes with exactly one prompt.
    QCOMPARE(result.prompts.size(), output.count(Marker));
}

// Refused before anything is built: one prompt, and none of the prompts for
// unknown characters or letter codes that a conversion would have shown.
void TestMorseCodec::tooLongRefused_data()
{
    QTest::addColumn<bool>("encoding");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("dot");
    QTest::addColumn<QString>("dash");
    QTest::addColumn<qsizetype>("maxLength");
    QTest::addColumn<QString>("prompt");

    // 12 units against a limit of 11.
    QTest::newRow("encode, one unit over") << true << "sos" << Dot << Dash << qsizetype(11)
                                           << ResultTooLongMessage;
    // 10 units against a limit of 9; the refusal comes before the unknown characters are reached,
    // so there is no unknown-character prompt.
    QTest::newRow("encode, unknown characters unreported") << true << "E," << Dot << Dash << qsizetype(9)
                                                           << ResultTooLongMessage;
    // 2^20 figures "0", each five dashes of 2^20 units, would exceed 5 × 2^40 units; the call is
    // refused without building any of it.
    QTest::newRow("encode, more units than any machine holds")
            << true << QString(1 << 20, u'0') << Dot << QString(1 << 20, u'—')
            << (qsizetype(1) << 27) << ResultTooLongMessage;
    // 101 markers and a space make 405 units, one over 404.
    QTest::newRow("decode, unmatched letter codes one unit over")
            << false << QStringLiteral("x ").repeated(101) << Dot << Dash << qsizetype(404)
            << ResultTooLongMessage;
    // Two hundred and fifty "e " pairs make 500 units, one over 499.
    QTest::newRow("decode, words one unit over") << false << QStringLiteral("·/").repeated(250) << Dot << Dash
                                                 << qsizetype(499) << ResultTooLongMessage;
    // 131 is below the 132 units of rendered table codes, a case that gets its own message rather
    // than the too-long one.
    QTest::newRow("decode, letter codes one unit over the limit")
            << false << "····" << Dot << Dash << qsizetype(131) << SymbolsTooLongMessage;
    const QString manyDots = distinctUnits(0x4E00, 700);
    const QString manyDashes = distinctUnits(0x6000, 500);
    QTest::newRow("decode, symbols of many units, letter codes one unit over the limit")
            << false << manyDots + " " + manyDashes << manyDots << manyDashes
            << qsizetype(69 * 700 + 63 * 500 - 1) << SymbolsTooLongMessage;
    // With a 1000-unit dash, the table codes alone take 69 + 63 × 1000 = 63069 units, far past
    // 1000.
    QTest::newRow("decode, letter codes written with the symbols too long")
            << false << QString(3000, u'—') << Dot << QString(1000, u'—') << qsizetype(1000)
            << SymbolsTooLongMessage;
}

void TestMorseCodec::tooLongRefused()
{
    QFETCH(bool, encoding);
    QFETCH(QString, input);
    QFETCH(QString, dot);
    QFETCH(QString, dash);
    QFETCH(qsizetype, maxLength);
    QFETCH(QString, prompt);

    const Result result = encoding ? runEncode(input, dot, dash, maxLength)
                                   : runDecode(input, dot, dash, maxLength);
    QCOMPARE(result.output, std::nullopt);
    QCOMPARE(result.prompts, QStringList { prompt });
}

void TestMorseCodec::roundTrip_data()
{
    QTest::addColumn<QString>("dot");
    QTest::addColumn<QString>("dash");

    QTest::newRow("default symbols") << Dot << Dash;
    QTest::newRow("ASCII symbols") << "." << "-";
    QTest::newRow("words") << "di" << "dah";
    QTest::newRow("CJK symbols") << "点" << "划";
}

// Lower-case words with single spaces come back with one space added.
void TestMorseCodec::roundTrip()
{
    QFETCH(QString, dot);
    QFETCH(QString, dash);

    // The text holds every letter and figure, single spaces, and no character outside the table.
    const QString plain = QStringLiteral("the quick brown fox jumps over the lazy dog 0123456789");
    const Result encoded = runEncode(plain, dot, dash);
    QVERIFY(encoded.output.has_value());
    QVERIFY(encoded.prompts.isEmpty());

    const Result decoded = runDecode(*encoded.output, dot, dash);
    QVERIFY(decoded.output.has_value());
    QVERIFY(decoded.prompts.isEmpty());
    // The encoded text ends in "/", which decodes to one extra space.
    QCOMPARE(*decoded.output, plain + u' ');
}

void TestMorseCodec::worksWithoutACallback()
{
    // An empty function serves as the callback: conversions still write markers, and refusals
    // still return no value.
    QCOMPARE(morse::encode(QStringLiteral("E"), { Dot, Dash }, NoLimit, {}), std::optional<QString>(Marker + "/"));
    QCOMPARE(morse::decode(QStringLiteral("x"), { Dot, Dash }, NoLimit, {}), std::optional<QString>(Marker + " "));
    QCOMPARE(morse::encode(QString(), { Dot, Dash }, NoLimit, {}), std::nullopt);
    QCOMPARE(morse::decode(QStringLiteral("·"), { QString(), Dash }, NoLimit, {}), std::nullopt);
    // "e" gives "·/", two units, which is over a limit of one.
    QCOMPARE(morse::encode(QStringLiteral("e"), { Dot, Dash }, 1, {}), std::nullopt);
}

// Letter codes far past position 32767 are read like the first ones.
void TestMorseCodec::decodesBeyondSixteenBitPositions()
{
    const int letters = 30000;
    QString morseText;
    // "·— " is three units and "—··· " is five, so 30000 letters fill 120000 units, more than 3 ×
    // 32767 = 98301.
    for (int i = 0; i < letters; ++i)
        morseText += i % 2 ? QStringLiteral("—··· ") : QStringLiteral("·— ");
    // "———" is o, and the six-element code is unknown, so it becomes the marker followed by the
    // space for its "/".
    morseText += QStringLiteral("——— ·——·—·/");
    QVERIFY(morseText.size() > 3 * 32767);

    QString expected;
    for (int i = 0; i < letters; ++i)
        expected += i % 2 ? u'b' : u'a';
    expected += u'o' + Marker + u' ';

    const Result result = runDecode(morseText, Dot, Dash);
    QVERIFY(result.output.has_value());
    QCOMPARE(*result.output, expected);
    QCOMPARE(result.prompts, QStringList { UnknownLetterCodeMessage });

    // Forty thousand dots form one piece that nothing matches: one marker and one prompt.
    const Result oneLongCode = runDecode(QString(40000, u'·'), Dot, Dash);
    QCOMPARE(oneLongCode.output, std::optional<QString>(Marker + " "));
    QCOMPARE(oneLongCode.prompts.size(), 1);
}

// Long random texts, checked against the rules written out plainly: each
// character or letter code on its own, with the table searched from the
// top. Codes and pieces land on every offset of the blocks a conversion
// may work in.
void TestMorseCodec::longTextsFollowTheRules_data()
{
    QTest::addColumn<QString>("dot");
    QTest::addColumn<QString>("dash");

    QTest::newRow("default symbols") << Dot << Dash;
    QTest::newRow("ASCII symbols") << "." << "-";
    QTest::newRow("equal symbols") << "x" << "x";
    QTest::newRow("a space as the dot") << " " << Dash;
    QTest::newRow("words as symbols") << "di" << "dah";
}

void TestMorseCodec::longTextsFollowTheRules()
{
    QFETCH(QString, dot);
    QFETCH(QString, dash);

    const QList<MorseEntry> &table = MorseTable();
    // Mirrors decode's lookup: each entry is rendered with the row's symbols, and the first equal
    // one wins.
    const auto firstEntryFor = [&](const QString &code) -> std::optional<QChar> {
        for (const MorseEntry &entry : table) {
            if (morse::renderPattern(entry.pattern, { dot, dash }) == code)
                return entry.key;
        }
        return std::nullopt;
    };
    // A fixed seed makes every run build the same texts.
    QRandomGenerator random(7);

    // Plain text to Morse code.
    const QString characters = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789      A,/\r\t中\u00b7");
    QString plain;
    for (int i = 0; i < 5000; ++i)
        plain += characters.at(random.bounded(int(characters.size())));
    QString morseText;
    int unknownCharacters = 0;
    for (qsizetype i = 0; i < plain.size(); ++i) {
        const QChar c = plain.at(i);
        // A space is written as "/" alone, with no separator before it.
        if (c == u' ') {
            morseText += u'/';
            continue;
        }
        const auto entry = std::find_if(table.cbegin(), table.cend(),
                                        [c](const MorseEntry &e) { return e.key == c; });
        if (entry != table.cend()) {
            morseText += morse::renderPattern(entry->pattern, { dot, dash });
        } else {
            morseText += Marker;
            ++unknownCharacters;
        }
        // A letter's separating space is left out when a space follows, because that space's "/"
        // parts the two; the space at the very end becomes "/" below.
        if (i + 1 == plain.size() || plain.at(i + 1) != u' ')
            morseText += u' ';
    }
    if (morseText.endsWith(u' '))
        morseText.back() = u'/';

    const Result encoded = runEncode(plain, dot, dash);
    QCOMPARE(encoded.output, std::optional<QString>(morseText));
    QCOMPARE(encoded.prompts, repeated(UnknownCharacterMessage, unknownCharacters));

    // Morse code to plain text: letter codes of up to seven elements, now
    // and then with a unit that is neither symbol, each ended by a space or
    // a "/"; the last one by "/", which leaves the end as it is.
    const QString strangers = QStringLiteral("x\t\r\n\u3000\uff0f\u00b7");
    QString codes;
    QString expected;
    int unknownCodes = 0;
    for (int i = 0; i < 3000; ++i) {
        QString code;
        // bounded(8) gives 0 to 7 elements; zero gives an empty code, which decodes to a single
        // space.
        const int elements = random.bounded(8);
        for (int k = 0; k < elements; ++k)
            code += random.bounded(2) ? dot : dash;
        // About one code in ten gets a stray unit inserted at a random place, anywhere from the
        // start to just past the end.
        if (random.bounded(10) == 0)
            code.insert(random.bounded(int(code.size()) + 1), strangers.at(random.bounded(int(strangers.size()))));
        // About one code in four ends with "/", and the last one always does, so the decoder's end
        // rule never applies here.
        const bool slash = i == 2999 || random.bounded(4) == 0;
        const QString withSeparator = code + (slash ? u'/' : u' ');
        codes += withSeparator;

        // A symbol may hold a separator itself: what lies between two
        // separators is the letter code, whatever made it.
        QString letterCode;
        // The model cuts at every space and "/", as decode does; with " " as the dot, a code is
        // split inside itself.
        for (QChar unit : withSeparator) {
            if (unit != u' ' && unit != u'/') {
                letterCode += unit;
                continue;
            }
            const bool wordEnd = unit == u'/';
            // An empty piece gives one space, whichever separator ends it.
            if (letterCode.isEmpty()) {
                expected += u' ';
            } else if (const auto key = firstEntryFor(letterCode)) {
                expected += *key;
                if (wordEnd)
                    expected += u' ';
            } else {
                expected += Marker;
                ++unknownCodes;
                if (wordEnd)
                    expected += u' ';
            }
            letterCode.clear();
        }
    }

    const Result decoded = runDecode(codes, dot, dash);
    QCOMPARE(decoded.output, std::optional<QString>(expected));
    QCOMPARE(decoded.prompts, repeated(UnknownLetterCodeMessage, unknownCodes));
}

void TestMorseCodec::largeTextsConvertWhole_data()
{
    QTest::addColumn<bool>("encoding");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("unknowns");

    const qsizetype mebi = 1024 * 1024;
    auto fill = [mebi](const QString &unit) {
        QString text;
        // Reserving room for one extra unit string lets the last append pass the mebibyte before
        // truncate cuts the text back to exactly 1048576 units.
        text.reserve(mebi + unit.size());
        while (text.size() < mebi)
            text += unit;
        text.truncate(mebi);
        return text;
    };

    QTest::newRow("encode words") << true << fill(QStringLiteral("hello world 0123456789 ")) << 0;
    QTest::newRow("encode spaces only") << true << QString(mebi, u' ') << 0;
    // "sos sos," is eight units with one comma, and 1048576 divides by 8, so there are exactly
    // 131072 unknowns.
    QTest::newRow("encode one unknown in eight") << true << fill(QStringLiteral("sos sos,")) << int(mebi / 8);
    QTest::newRow("decode words") << false << fill(QStringLiteral("···· · ·—·· ·—·· ———/·—— ——— ·—· ·—·· —··/")) << 0;
    // Only separators: each empty piece gives one space, with no prompts.
    QTest::newRow("decode separators only") << false << fill(QStringLiteral("/ / ")) << 0;
    // A mebibyte of dashes forms one piece, giving one marker.
    QTest::newRow("decode one long code") << false << QString(mebi, u'—') << 1;
    // 1048576 = 116508 × 9 + 4, and the last 4 units, "·· ·", hold no "x", so there are 116508
    // unknowns.
    QTest::newRow("decode unknown codes") << false << fill(QStringLiteral("·· ··· x ")) << int(mebi / 9);
}

// A mebibyte converts whole, with every prompt; how fast is for the
// benchmarks to show.
void TestMorseCodec::largeTextsConvertWhole()
{
    QFETCH(bool, encoding);
    QFETCH(QString, text);
    QFETCH(int, unknowns);

    const Result result = encoding ? runEncode(text, Dot, Dash) : runDecode(text, Dot, Dash);
    QVERIFY(result.output.has_value());
    // Encoding always ends in "/", decoding always in a space.
    QVERIFY(result.output->endsWith(encoding ? u'/' : u' '));
    QCOMPARE(result.prompts.size(), unknowns);
    // Each prompt stands for one marker in the output.
    QCOMPARE(result.prompts.size(), result.output->count(Marker));
}

QTEST_GUILESS_MAIN(TestMorseCodec)
#include "tst_morsecodec.moc"
