/*
 * Checks readNumber and roundHalfToEven. readNumber takes a text and a locale and returns a double
 * only when the whole text, apart from surrounding blanks and a trailing line break, is one finite
 * number in that locale's notation; otherwise it returns an empty optional. roundHalfToEven must
 * send exact halves to the even neighbour and get values next to a half right. It must also give
 * the same results whatever floating-point rounding mode is set.
 */
#include "ciphers/numberreader.h"

#include <QTest>

#include <cfenv>
#include <cmath>
#include <limits>

using namespace ciphers;

class TestNumberReader : public QObject
{
    Q_OBJECT

private slots:
    void readsNumbers_data();
    void readsNumbers();
    void refusesNonNumbers_data();
    void refusesNonNumbers();
    void roundsHalfToEven_data();
    void roundsHalfToEven();
    void roundingIgnoresTheFloatingPointMode();
};

// The tests name their locale so that they pass whatever the machine's is.
static QLocale german() { return QLocale(QLocale::German, QLocale::Germany); }

void TestNumberReader::readsNumbers_data()
{
    // QLocale is a built-in metatype, so it can serve as a test column.
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    const QLocale c = QLocale::c();
    QTest::newRow("C: whole number") << c << "7" << 7.0;
    QTest::newRow("C: blanks before and after") << c << " 3 " << 3.0;
    QTest::newRow("C: many blanks") << c << "   12   " << 12.0;
    QTest::newRow("C: line break after (multi-line box)") << c << "5\r\n" << 5.0;
    QTest::newRow("C: plus sign") << c << "+4" << 4.0;
    QTest::newRow("C: minus sign") << c << "-3" << -3.0;
    QTest::newRow("C: fraction") << c << "2.5" << 2.5;
    QTest::newRow("C: negative fraction") << c << "-0.4" << -0.4;
    // Values past 32 bits are still read: readNumber does not limit the range.
    QTest::newRow("C: largest 32-bit number") << c << "2147483647" << 2147483647.0;
    QTest::newRow("C: large negative") << c << "-5000000000" << -5000000000.0;
    QTest::newRow("de_DE: comma is the decimal separator") << german() << "2,5" << 2.5;
    QTest::newRow("de_DE: blanks and sign") << german() << " -3,5 " << -3.5;
    QTest::newRow("de_DE: whole number") << german() << "13" << 13.0;
}

void TestNumberReader::readsNumbers()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QFETCH(double, expected);

    // Every row here must give a value, equal to expected.
    const std::optional<double> number = readNumber(text, locale);
    QVERIFY(number.has_value());
    QCOMPARE(*number, expected);
}

void TestNumberReader::refusesNonNumbers_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");

    const QLocale c = QLocale::c();
    QTest::newRow("C: empty") << c << "";
    QTest::newRow("C: blanks only") << c << "   ";
    QTest::newRow("C: letters") << c << "abc";
    // The whole text must be the number: trailing letters, a blank after the sign or a second
    // number each cause a refusal.
    QTest::newRow("C: digits then letters") << c << "3x";
    QTest::newRow("C: blank between sign and digits") << c << "- 3";
    QTest::newRow("C: two numbers") << c << "1 2";
    QTest::newRow("C: comma as decimal separator") << c << "2,5";
    QTest::newRow("C: infinity") << c << "inf";
    QTest::newRow("C: negative infinity") << c << "-inf";
    QTest::newRow("C: not a number") << c << "nan";
    // Overflow to infinity is refused just like a literal "inf", not read as a huge value.
    QTest::newRow("C: overflow to infinity") << c << "1e400";
    QTest::newRow("C: negative overflow") << c << "-1e400";
    QTest::newRow("de_DE: point as decimal separator") << german() << "2.5";
    QTest::newRow("de_DE: infinity") << german() << "inf";
    QTest::newRow("de_DE: letters") << german() << "x";
}

void TestNumberReader::refusesNonNumbers()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, text);

    const std::optional<double> number = readNumber(text, locale);
    // If a value comes back unexpectedly, the message prints it; value_or(0) serves only for that
    // display.
    QVERIFY2(!number.has_value(), qPrintable(QString::number(number.value_or(0))));
}

void TestNumberReader::roundsHalfToEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");

    // Exact halves go to the even neighbour, for both signs.
    QTest::newRow("0.5 goes down to even 0") << 0.5 << 0.0;
    QTest::newRow("1.5 goes up to even 2") << 1.5 << 2.0;
    QTest::newRow("2.5 goes down to even 2") << 2.5 << 2.0;
    QTest::newRow("3.5 goes up to even 4") << 3.5 << 4.0;
    QTest::newRow("-0.5 to 0") << -0.5 << 0.0;
    QTest::newRow("-1.5 to -2") << -1.5 << -2.0;
    QTest::newRow("-2.5 to -2") << -2.5 << -2.0;
    QTest::newRow("below a half goes down") << 2.4 << 2.0;
    QTest::newRow("above a half goes up") << 2.6 << 3.0;
    QTest::newRow("negative, above a half") << -2.6 << -3.0;
    // floor(x + 0.5) gets these two wrong: the sum rounds up to 1, and to
    // the next even number above 2^52.
    QTest::newRow("largest double below 0.5")
        << std::nextafter(0.5, 0.0) << 0.0;
    // 2^52 + 1 is odd and exactly representable; at this size every double is a whole number, so
    // it must come back unchanged.
    QTest::newRow("odd number above 2^52") << 4503599627370497.0 << 4503599627370497.0;
    // The value just above −0.5 is less than half a unit from zero, so it rounds to zero.
    QTest::newRow("just below -0.5") << std::nextafter(-0.5, 0.0) << 0.0;
    // At the 32-bit limit, 2147483647.5 goes up to the even 2147483648, past the signed range,
    // while 2147483646.5 goes down to 2147483646.
    QTest::newRow("half above the 32-bit limit") << 2147483647.5 << 2147483648.0;
    QTest::newRow("half below the 32-bit limit") << 2147483646.5 << 2147483646.0;
    QTest::newRow("whole number unchanged") << 32767.0 << 32767.0;
}

void TestNumberReader::roundsHalfToEven()
{
    QFETCH(double, value);
    QFETCH(double, expected);

    QCOMPARE(roundHalfToEven(value), expected);
}

void TestNumberReader::roundingIgnoresTheFloatingPointMode()
{
    // The mode is restored inside the loop before each QCOMPARE, because a failing QCOMPARE
    // returns from the function and would leave the process in the changed mode.
    const int saved = std::fegetround();
    // std::nearbyint follows the current mode and would give 3 for 2.5 under FE_UPWARD;
    // roundHalfToEven must still give 2, 4 and −2 in every mode.
    for (int mode : { FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO }) {
        std::fesetround(mode);
        const double twoAndAHalf = roundHalfToEven(2.5);
        const double threeAndAHalf = roundHalfToEven(3.5);
        const double belowHalf = roundHalfToEven(-2.4);
        std::fesetround(saved);
        QCOMPARE(twoAndAHalf, 2.0);
        QCOMPARE(threeAndAHalf, 4.0);
        QCOMPARE(belowHalf, -2.0);
    }
}

QTEST_GUILESS_MAIN(TestNumberReader)
#include "tst_numberreader.moc"
