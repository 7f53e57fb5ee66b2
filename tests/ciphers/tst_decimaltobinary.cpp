/*
 * Checks decimalToBinary directly, without windows. It covers which texts become binary digits,
 * which are refused with exactly one prompt, and how numbers are read in the locale passed in. A
 * refusal returns an empty optional and reports its reason through the callback; a success can
 * still be an empty string. Fractions are first rounded to a whole number, with halves going to
 * the even neighbour, and then converted.
 */
#include "ciphers/decimaltobinary.h"

#include <QTest>

using namespace ciphers;

class TestDecimalToBinary : public QObject
{
    Q_OBJECT

private slots:
    void converts_data();
    void converts();
    void refuses_data();
    void refuses();
    void readsTheGivenLocale();
};

void TestDecimalToBinary::converts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("1") << "1" << "1";
    QTest::newRow("5") << "5" << "101";
    QTest::newRow("10") << "10" << "1010";
    QTest::newRow("13") << "13" << "1101";
    QTest::newRow("255") << "255" << "11111111";
    QTest::newRow("256") << "256" << "100000000";
    QTest::newRow("largest 32-bit number") << "2147483647" << QString(31, QLatin1Char('1'));
    // 2147483647.4 rounds down to 2147483647, which is 2^31 − 1, thirty-one ones.
    QTest::newRow("fraction rounding down to the limit") << "2147483647.4" << QString(31, QLatin1Char('1'));
    QTest::newRow("2^30") << "1073741824" << "1" + QString(30, QLatin1Char('0'));
    // Zero and negatives give an empty result, while a positive value that rounds to zero gives a
    // single "0".
    QTest::newRow("0 gives nothing") << "0" << "";
    QTest::newRow("negative gives nothing") << "-3" << "";
    QTest::newRow("small negative gives nothing") << "-0.4" << "";
    QTest::newRow("negative beyond 32 bits gives nothing") << "-5000000000" << "";
    QTest::newRow("0.4 gives one 0") << "0.4" << "0";
    QTest::newRow("0.5 rounds to 0 and gives one 0") << "0.5" << "0";
    QTest::newRow("0.6 rounds to 1") << "0.6" << "1";
    // Halves go to the even neighbour: 1.5 becomes 2, 2.5 becomes 2 and 3.5 becomes 4, each then
    // written in binary.
    QTest::newRow("1.5 rounds up to 2") << "1.5" << "10";
    QTest::newRow("2.5 rounds down to 2") << "2.5" << "10";
    QTest::newRow("3.5 rounds up to 4") << "3.5" << "100";
    QTest::newRow("blanks around") << " 7 " << "111";
    // A trailing CR LF, as a multi-line box leaves it, is ignored.
    QTest::newRow("line break after") << "6\r\n" << "110";
    QTest::newRow("plus sign") << "+9" << "1001";
}

void TestDecimalToBinary::converts()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);

    QStringList prompts;
    // The callback collects every prompt; a conversion that succeeds must leave the list empty.
    const std::optional<QString> digits = decimalToBinary(
        text, QLocale::c(), [&](const QString &message) { prompts << message; });
    QCOMPARE(prompts, QStringList());
    QVERIFY(digits.has_value());
    QCOMPARE(*digits, expected);
}

void TestDecimalToBinary::refuses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("prompt");

    // An empty text has its own prompt, separate from text that is not a number.
    QTest::newRow("empty") << "" << DecimalNoTextPrompt;
    QTest::newRow("letters") << "abc" << DecimalNotNumberPrompt;
    QTest::newRow("blanks only") << "   " << DecimalNotNumberPrompt;
    QTest::newRow("binary prefix") << "0b101" << DecimalNotNumberPrompt;
    QTest::newRow("infinity") << "inf" << DecimalNotNumberPrompt;
    QTest::newRow("negative infinity") << "-inf" << DecimalNotNumberPrompt;
    QTest::newRow("not a number") << "nan" << DecimalNotNumberPrompt;
    // 1e400 overflows a double to infinity and is refused as no number, while 1e300 below is
    // finite and refused as too large.
    QTest::newRow("overflow to infinity") << "1e400" << DecimalNotNumberPrompt;
    QTest::newRow("one past the 32-bit limit") << "2147483648" << DecimalTooLargePrompt;
    // 2147483647.5 rounds half to even up to 2147483648, which is past the limit.
    QTest::newRow("half past the limit rounds up to even") << "2147483647.5" << DecimalTooLargePrompt;
    QTest::newRow("far beyond the limit") << "1e300" << DecimalTooLargePrompt;
}

void TestDecimalToBinary::refuses()
{
    QFETCH(QString, text);
    QFETCH(QString, prompt);

    QStringList prompts;
    const std::optional<QString> digits = decimalToBinary(
        text, QLocale::c(), [&](const QString &message) { prompts << message; });
    QVERIFY(!digits.has_value());
    QCOMPARE(prompts, QStringList{ prompt });
    // With no one to tell, the refusal stands all the same.
    QCOMPARE(decimalToBinary(text, QLocale::c(), {}), std::nullopt);
}

void TestDecimalToBinary::readsTheGivenLocale()
{
    const QLocale german(QLocale::German, QLocale::Germany);
    QStringList prompts;
    const auto record = [&](const QString &message) { prompts << message; };

    // With commas read as decimal separators, 2,5 rounds to 2, giving "10"; 3,5 rounds to 4,
    // giving "100"; and -0,4 is negative, giving an empty result.
    QCOMPARE(decimalToBinary("2,5", german, record), QString("10"));
    QCOMPARE(decimalToBinary(" 3,5 ", german, record), QString("100"));
    QCOMPARE(decimalToBinary("-0,4", german, record), QString(""));
    QCOMPARE(prompts, QStringList());

    // A point is not German notation and the C locale does not read a comma, so both are refused,
    // each with one not-a-number prompt.
    QCOMPARE(decimalToBinary("2.5x", german, record), std::nullopt);
    QCOMPARE(decimalToBinary("2,5", QLocale::c(), record), std::nullopt);
    QCOMPARE(prompts, (QStringList{ DecimalNotNumberPrompt, DecimalNotNumberPrompt }));
}

// A GUI-less main is enough here, since the function needs no widgets.
QTEST_GUILESS_MAIN(TestDecimalToBinary)
#include "tst_decimaltobinary.moc"
