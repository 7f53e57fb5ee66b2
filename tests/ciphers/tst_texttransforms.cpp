/*
 * Checks three text transforms from the ciphers library (reversal, rotation by a count, and a
 * two-rail split and merge) by comparing QString results one UTF-16 unit at a time. Each data
 * function fills QTest columns, and the slot of the same name reads them with QFETCH, so every row
 * runs that slot once. rotateText takes the count as typed text, a locale and a callback; the
 * tests gather every callback message into a list and expect a value with no messages, or no value
 * with one message per refused call. The rows from addPropertyTexts drive the checks that the
 * transforms undo each other, and generated texts of up to half a million units are compared with
 * positional formulas.
 */
#include "ciphers/texttransforms.h"

#include <QTest>

using namespace ciphers;

// Registers Direction with the meta-type system; without it Direction could not be a column type
// in addColumn or be read back by QFETCH.
Q_DECLARE_METATYPE(ciphers::Direction)

class TestTextTransforms : public QObject
{
    Q_OBJECT

private slots:
    void reverses_data();
    void reverses();

    void rotates_data();
    void rotates();
    void refusesRotation_data();
    void refusesRotation();
    void rotationCountIsReadInTheGivenLocale();
    void rotationWithinTheSixteenBitLimitOfALongText();

    void railFence_data();
    void railFence();

    void inverses_data();
    void inverses();
    void rotationsAgree_data();
    void rotationsAgree();

    void everyUnitLandsInItsPlace_data();
    void everyUnitLandsInItsPlace();
    void megabyteTextsKeepEveryUnit();
};

// CR and LF are kept apart so that rows can show the two units of a line break being moved or
// separated like any other units.
static const QString CR = QStringLiteral("\r");
static const QString LF = QStringLiteral("\n");
// U+1F600 lies above U+FFFF, so QString stores it as two UTF-16 units; High and Low are the first
// and second of them.
static const QString Emoji = QString::fromUcs4(U"\U0001F600"); // a surrogate pair
static const QChar High = Emoji.at(0);
static const QChar Low = Emoji.at(1);

void TestTextTransforms::reverses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty") << "" << "";
    QTest::newRow("one letter") << "a" << "a";
    QTest::newRow("letters") << "abc" << "cba";
    QTest::newRow("Chinese") << "明文加密" << "密加文明";
    // Reversal works on UTF-16 units, so "ab", CR, LF, "cd" comes out as "dc", LF, CR, "ba", with
    // the break's two units swapped.
    QTest::newRow("line break comes out LF CR") << "ab" + CR + LF + "cd" << "dc" + LF + CR + "ba";
    // The same unit-by-unit rule puts the low half of the pair before the high half.
    QTest::newRow("surrogate pair comes out low then high")
        << "a" + Emoji + "b" << QString("b") + Low + High + "a";
    QTest::newRow("blanks and Morse symbols") << " ·—/ " << " /—· ";
}

void TestTextTransforms::reverses()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);

    QCOMPARE(reverseText(text), expected);
}

void TestTextTransforms::rotates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("countText");
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<QString>("expected");

    const auto F = Direction::Forward;
    const auto B = Direction::Backward;
    // Forward moves every unit n places toward the start and Backward moves it toward the end:
    // "abcdef" forward 2 takes "ab" to the back, giving "cdefab", and backward 2 takes "ef" to the
    // front, giving "efabcd".
    QTest::newRow("2 forward") << "abcdef" << "2" << F << "cdefab";
    QTest::newRow("2 backward") << "abcdef" << "2" << B << "efabcd";
    QTest::newRow("1 forward") << "abcdef" << "1" << F << "bcdefa";
    QTest::newRow("1 backward") << "abcdef" << "1" << B << "fabcde";
    QTest::newRow("0 forward") << "abcdef" << "0" << F << "abcdef";
    QTest::newRow("0 backward") << "abcdef" << "0" << B << "abcdef";
    // A count equal to the length is accepted and, like 0, leaves the text unchanged.
    QTest::newRow("whole length forward") << "abcdef" << "6" << F << "abcdef";
    QTest::newRow("whole length backward") << "abcdef" << "6" << B << "abcdef";
    QTest::newRow("blanks around the count") << "abcdef" << " 3 " << F << "defabc";
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and 0.5 gives 0. After rounding,
    // any count from 0 to the length is accepted, so -0.4 and 6.4 both pass for a six-unit text.
    QTest::newRow("2.5 rounds down to 2") << "abcdef" << "2.5" << F << "cdefab";
    QTest::newRow("3.5 rounds up to 4") << "abcdef" << "3.5" << F << "efabcd";
    QTest::newRow("0.5 rounds to 0") << "abcdef" << "0.5" << B << "abcdef";
    QTest::newRow("-0.4 rounds to 0") << "abcdef" << "-0.4" << F << "abcdef";
    QTest::newRow("6.4 rounds to the length") << "abcdef" << "6.4" << F << "abcdef";
    QTest::newRow("plus sign") << "abcdef" << "+1" << F << "bcdefa";
    QTest::newRow("three blanks stay three blanks") << "   " << "2" << F << "   ";
    QTest::newRow("Chinese forward") << "明文加密" << "1" << F << "文加密明";
    QTest::newRow("Chinese backward") << "明文加密" << "1" << B << "密明文加";
    QTest::newRow("line break, 1 forward") << "a" + CR + LF + "b" << "1" << F << CR + LF + "ba";
    QTest::newRow("line break, 1 backward") << "a" + CR + LF + "b" << "1" << B << "ba" + CR + LF;
    // A count of 2 on "a", CR, LF, "b" cuts between CR and LF: forward gives LF, "ba", CR, and
    // backward 2 on four units gives the same text.
    QTest::newRow("line break split, forward") << "a" + CR + LF + "b" << "2" << F << LF + "ba" + CR;
    QTest::newRow("line break split, backward") << "a" + CR + LF + "b" << "2" << B << LF + "ba" + CR;
    QTest::newRow("one unit, count 1") << "z" << "1" << F << "z";
    // "a" plus the two halves of the pair is three units; forward 2 brings Low to the front and
    // leaves High at the end.
    QTest::newRow("surrogate pair split by the count")
        << "a" + Emoji << "2" << F << QString(Low) + "a" + High;
}

void TestTextTransforms::rotates()
{
    QFETCH(QString, text);
    QFETCH(QString, countText);
    QFETCH(Direction, direction);
    QFETCH(QString, expected);

    // The callback appends each message it receives, so an accepted rotation must leave the list
    // empty.
    QStringList prompts;
    // The C locale reads "." as the decimal point, which is why counts such as "2.5" parse in
    // these rows.
    const std::optional<QString> result = rotateText(
        text, countText, direction, QLocale::c(),
        [&](const QString &message) { prompts << message; });
    QCOMPARE(prompts, QStringList());
    QVERIFY(result.has_value());
    QCOMPARE(*result, expected);
}

void TestTextTransforms::refusesRotation_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("countText");
    QTest::addColumn<QString>("prompt");

    // The checks run in a fixed order and the first match wins: empty text, then empty count, then
    // a count that is no number, then a count outside 0 to the length. An empty text therefore
    // hides every problem with the count, and only one prompt is given.
    QTest::newRow("empty text and empty count: only the text's prompt")
        << "" << "" << RotateNoTextPrompt;
    QTest::newRow("empty text, count given") << "" << "2" << RotateNoTextPrompt;
    QTest::newRow("empty text, count no number") << "" << "x" << RotateNoTextPrompt;
    QTest::newRow("empty count") << "abc" << "" << RotateNoCountPrompt;
    // A single blank counts as text, not as an empty text, so the count is examined next.
    QTest::newRow("blank text is not empty") << " " << "" << RotateNoCountPrompt;
    QTest::newRow("count above the length") << "abcdef" << "7" << RotateCountBeyondTextPrompt;
    QTest::newRow("negative count") << "abcdef" << "-1" << RotateCountBeyondTextPrompt;
    // 6.5 would round to 6 and pass; 7.5 rounds to 8, which is past the six units.
    QTest::newRow("6.5 rounds to 6 but 7.5 to 8") << "abcdef" << "7.5" << RotateCountBeyondTextPrompt;
    QTest::newRow("-0.6 rounds to -1") << "abcdef" << "-0.6" << RotateCountBeyondTextPrompt;
    // For a six-unit text, counts beyond 16 bits give the beyond-text prompt. The too-large prompt
    // appears only when the count fits the text but is above 32767.
    QTest::newRow("beyond 16 bits") << "abcdef" << "32768" << RotateCountBeyondTextPrompt;
    QTest::newRow("beyond 16 bits, negative") << "abcdef" << "-32769" << RotateCountBeyondTextPrompt;
    QTest::newRow("letter") << "abcdef" << "x" << RotateCountNotNumberPrompt;
    // Blanks around a count are dropped, so three blanks leave nothing to read and count as no
    // number, unlike an empty count.
    QTest::newRow("three blanks") << "abcdef" << "   " << RotateCountNotNumberPrompt;
    QTest::newRow("infinity") << "abcdef" << "inf" << RotateCountNotNumberPrompt;
    QTest::newRow("not a number") << "abcdef" << "nan" << RotateCountNotNumberPrompt;
    QTest::newRow("comma in the C locale") << "abcdef" << "2,5" << RotateCountNotNumberPrompt;
}

void TestTextTransforms::refusesRotation()
{
    QFETCH(QString, text);
    QFETCH(QString, countText);
    QFETCH(QString, prompt);

    // Each row must be refused the same way in both directions.
    for (Direction direction : { Direction::Forward, Direction::Backward }) {
        QStringList prompts;
        const std::optional<QString> result = rotateText(
            text, countText, direction, QLocale::c(),
            [&](const QString &message) { prompts << message; });
        QVERIFY(!result.has_value());
        QCOMPARE(prompts, QStringList{ prompt });
        // With no one to tell, the refusal stands all the same.
        QCOMPARE(rotateText(text, countText, direction, QLocale::c(), {}), std::nullopt);
    }
}

void TestTextTransforms::rotationCountIsReadInTheGivenLocale()
{
    // German uses a comma as the decimal point: "2,5" rounds to 2 and " 3,5 " rounds to 4, while
    // "2.5" is refused as no number.
    const QLocale german(QLocale::German, QLocale::Germany);
    QStringList prompts;
    const auto record = [&](const QString &message) { prompts << message; };

    QCOMPARE(rotateText("abcdef", "2,5", Direction::Forward, german, record), QString("cdefab"));
    QCOMPARE(rotateText("abcdef", " 3,5 ", Direction::Forward, german, record), QString("efabcd"));
    QCOMPARE(prompts, QStringList());

    QCOMPARE(rotateText("abcdef", "2.5", Direction::Forward, german, record), std::nullopt);
    QCOMPARE(prompts, QStringList{ RotateCountNotNumberPrompt });
}

void TestTextTransforms::rotationWithinTheSixteenBitLimitOfALongText()
{
    // Past 32767 units the count's own width, not the length, is the limit.
    QString text(40000, QLatin1Char('a'));
    // The 'b' at index 32767 lands at index 0 after a forward rotation by 32767, which is the
    // largest count accepted even though the text is 40000 units long.
    text[32767] = QLatin1Char('b');
    QStringList prompts;
    const auto record = [&](const QString &message) { prompts << message; };

    const std::optional<QString> rotated =
        rotateText(text, "32767", Direction::Forward, QLocale::c(), record);
    QVERIFY(rotated.has_value());
    QCOMPARE(rotated->size(), text.size());
    QCOMPARE(rotated->indexOf(QLatin1Char('b')), 0);

    // 32768 and 40000 both fit a 40000-unit text but are above 32767, so each gives the too-large
    // prompt. -1 lies outside the text and gives the beyond-text prompt; the list keeps that
    // order.
    QCOMPARE(rotateText(text, "32768", Direction::Forward, QLocale::c(), record), std::nullopt);
    QCOMPARE(rotateText(text, "40000", Direction::Backward, QLocale::c(), record), std::nullopt);
    QCOMPARE(rotateText(text, "-1", Direction::Backward, QLocale::c(), record), std::nullopt);
    QCOMPARE(prompts, (QStringList{ RotateCountTooLargePrompt, RotateCountTooLargePrompt,
                                    RotateCountBeyondTextPrompt }));
}

void TestTextTransforms::railFence_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("split");
    QTest::addColumn<QString>("merged");

    // Split takes the units at even indices in order, then those at odd indices. Merge puts the
    // first (n + 1) / 2 units at even indices and the rest at odd ones, so each undoes the other.
    // For "abcde", split gives a, c, e, then b, d: "acebd". Merge places a, b, c at 0, 2, 4 and d,
    // e at 1, 3: "adbec".
    QTest::newRow("empty") << "" << "" << "";
    QTest::newRow("one") << "a" << "a" << "a";
    // Up to two units, both transforms leave the text as it is; at three and four units, split and
    // merge give the same result.
    QTest::newRow("two") << "ab" << "ab" << "ab";
    QTest::newRow("three") << "abc" << "acb" << "acb";
    QTest::newRow("five") << "abcde" << "acebd" << "adbec";
    QTest::newRow("five, split once") << "acebd" << "aedcb" << "abcde";
    QTest::newRow("five, merged once") << "adbec" << "abcde" << "aedcb";
    QTest::newRow("six") << "abcdef" << "acebdf" << "adbecf";
    QTest::newRow("six, split once") << "acebdf" << "aedcbf" << "abcdef";
    QTest::newRow("six, merged once") << "adbecf" << "abcdef" << "aedcbf";
    QTest::newRow("seven") << "abcdefg" << "acegbdf" << "aebfcgd";
    QTest::newRow("a space is a character") << "rail fence" << "ri ecalfne" << "rfaeinlc e";
    // Indices 0 to 5 hold a, b, CR, LF, c, d, so split puts CR among the even units and LF among
    // the odd units.
    QTest::newRow("line break pulled apart")
        << "ab" + CR + LF + "cd" << "a" + CR + "cb" + LF + "d" << "a" + LF + "bc" + CR + "d";
    QTest::newRow("four CJK") << "栅栏易位" << "栅易栏位" << "栅易栏位";
    QTest::newRow("five CJK") << "栅栏易位法" << "栅易法栏位" << "栅位栏法易";
    // The units are a, High, Low, b. Split takes a and Low from the even indices, then High and b,
    // so the pair comes out reversed; merge gives the same result for four units.
    QTest::newRow("surrogate pair pulled apart")
        << "a" + Emoji + "b" << QString("a") + Low + High + "b" << QString("a") + Low + High + "b";
}

void TestTextTransforms::railFence()
{
    QFETCH(QString, text);
    QFETCH(QString, split);
    QFETCH(QString, merged);

    // Split and merge are each applied to the original text, not one after the other.
    QCOMPARE(railFenceSplit(text), split);
    QCOMPARE(railFenceMerge(text), merged);
}

// Texts of every length from 0 to 9, with line breaks, a surrogate pair and
// Chinese, for the properties that must hold on any text.
static void addPropertyTexts()
{
    QTest::addColumn<QString>("text");

    const QString letters = QStringLiteral("abcdefghi");
    // The bound includes letters.size(), giving ten rows from the empty text up to all nine
    // letters.
    for (int length = 0; length <= letters.size(); ++length)
        QTest::addRow("%d letters", length) << letters.left(length);
    QTest::newRow("line breaks") << "ab" + CR + LF + "cd" + CR + LF;
    QTest::newRow("surrogate pairs") << Emoji + "x" + Emoji + Emoji;
    QTest::newRow("Chinese and blanks") << "明文 加密 栅栏易位";
}

void TestTextTransforms::inverses_data()
{
    addPropertyTexts();
}

void TestTextTransforms::inverses()
{
    QFETCH(QString, text);

    QCOMPARE(reverseText(reverseText(text)), text);
    QCOMPARE(railFenceSplit(railFenceMerge(text)), text);
    QCOMPARE(railFenceMerge(railFenceSplit(text)), text);
    // Every count from 0 to the length is tried, both ends included.
    for (int n = 0; n <= text.size(); ++n) {
        QCOMPARE(rotate(rotate(text, n, Direction::Forward), n, Direction::Backward), text);
        QCOMPARE(rotate(rotate(text, n, Direction::Backward), n, Direction::Forward), text);
    }
}

void TestTextTransforms::rotationsAgree_data()
{
    addPropertyTexts();
}

void TestTextTransforms::rotationsAgree()
{
    QFETCH(QString, text);

    const int length = int(text.size());
    QCOMPARE(rotate(text, 0, Direction::Forward), text);
    // Rotating backward by the whole length is the same as not rotating at all.
    QCOMPARE(rotate(text, length, Direction::Backward), text);
    for (int n = 0; n <= length; ++n) {
        const QString forward = rotate(text, n, Direction::Forward);
        // Forward n must equal backward length − n. When the length is 0 the inner loop never
        // runs, so the modulo by zero is never reached. For length 6 and n = 2, position 5 takes
        // text index (5 + 2) % 6 = 1.
        QCOMPARE(forward, rotate(text, length - n, Direction::Backward));
        // Every unit has moved n places toward the start.
        for (int i = 0; i < length; ++i)
            QCOMPARE(forward.at(i), text.at((i + n) % length));
    }
}

// Unit by unit against the definitions, on lengths around the widths that
// a transform may move at once, with values over the whole 16-bit range
// (those from 0x8000 up read as negative numbers in signed arithmetic).
// Reversing twice or merging a split would hide a fault that both share.
void TestTextTransforms::everyUnitLandsInItsPlace_data()
{
    QTest::addColumn<int>("length");

    // Lengths one below, at and one above 8, 16, 32 and 64, plus 23 and 47 between them, and 100
    // and 1001 for texts that fill such blocks many times.
    for (int length : { 7, 8, 9, 15, 16, 17, 23, 31, 32, 33, 47, 63, 64, 65, 100, 1001 })
        QTest::addRow("%d units", length) << length;
}

void TestTextTransforms::everyUnitLandsInItsPlace()
{
    QFETCH(int, length);

    QString text;
    for (int i = 0; i < length; ++i)
        text.append(QChar(char16_t(0x7FF0 + i * 0x0F3D)));
    // half is the number of even indices: 4 for length 7 (0, 2, 4, 6) and also 4 for length 8.
    const int half = (length + 1) / 2;

    const QString reversed = reverseText(text);
    const QString split = railFenceSplit(text);
    const QString merged = railFenceMerge(text);
    QCOMPARE(reversed.size(), text.size());
    QCOMPARE(split.size(), text.size());
    QCOMPARE(merged.size(), text.size());
    // For length 7 with half 4, unit 3 (odd) goes to split position 4 + 3 / 2 = 5, and merge puts
    // unit 5 at 2 × (5 − 4) + 1 = 3.
    for (int i = 0; i < length; ++i) {
        QCOMPARE(reversed.at(i), text.at(length - 1 - i));
        // Position i + 1 counted from 1: odd ones first, then even ones.
        QCOMPARE(split.at(i % 2 == 0 ? i / 2 : half + i / 2), text.at(i));
        // First half at the odd positions of the result, the rest between.
        QCOMPARE(merged.at(i < half ? 2 * i : 2 * (i - half) + 1), text.at(i));
    }
}

void TestTextTransforms::megabyteTextsKeepEveryUnit()
{
    // Half a million units (1 MiB) of many different values: a transform
    // that dropped, doubled or misplaced units would not come back to the
    // input.
    QString text;
    // Reserving the final size up front keeps the half-million appends from growing the buffer
    // step by step.
    text.reserve(1 << 19);
    // The values cycle through 0x5000 (20480) different units starting at 0x4E00.
    for (int i = 0; i < (1 << 19); ++i)
        text.append(QChar(char16_t(0x4E00 + i % 0x5000)));
    const QString split = railFenceSplit(text);
    QCOMPARE(split.size(), text.size());
    QCOMPARE(railFenceMerge(split), text);
    QCOMPARE(reverseText(reverseText(text)), text);
    // 32767 is the largest count rotateText accepts. The callback ignores messages because only
    // the value is checked, and rotate() turns the result back by the same count.
    const std::optional<QString> rotated =
        rotateText(text, "32767", Direction::Forward, QLocale::c(), [](const QString &) {});
    QVERIFY(rotated.has_value());
    QCOMPARE(rotate(*rotated, 32767, Direction::Backward), text);
}

QTEST_GUILESS_MAIN(TestTextTransforms)
#include "tst_texttransforms.moc"
