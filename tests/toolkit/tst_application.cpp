/*
 * Tests the application-wide setup and the conversion of a layout's font description into a QFont.
 * initTestCase runs the shared setup once before any window exists. The data-driven slots then
 * check that each face, point size and weight comes through unchanged, and, where the substitute
 * families are installed, that each layout face resolves to one of them and that it has a glyph
 * for every caption character.
 */
#include "tests/support/windowtesting.h"
#include "toolkit/fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QTest>

class TestApplication : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void windowsDoNotEndTheProgram();
    void layoutFonts_data();
    void layoutFonts();
    void facesResolveToInstalledOnes_data();
    void facesResolveToInstalledOnes();
};

void TestApplication::initTestCase()
{
    WindowTesting::setUpApplication();
}

void TestApplication::windowsDoNotEndTheProgram()
{
    QVERIFY(!QApplication::quitOnLastWindowClosed());
}

void TestApplication::layoutFonts_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<bool>("bold");
    // The fractional sizes 14.25 and 10.5 check that pointSizeF returns the layout's size exactly,
    // not rounded to a whole point.
    QTest::newRow("Kai 14.25") << "楷体_GB2312" << 14.25 << false;
    QTest::newRow("Kai 10.5") << "楷体_GB2312" << 10.5 << false;
    QTest::newRow("Kai 18 bold") << "楷体_GB2312" << 18.0 << true;
    QTest::newRow("Song 12") << "宋体" << 12.0 << false;
}

void TestApplication::layoutFonts()
{
    QFETCH(QString, face);
    QFETCH(qreal, points);
    QFETCH(bool, bold);
    const QFont font = toQFont(ControlFont{ face, points, bold });
    QCOMPARE(font.family(), face);
    QCOMPARE(font.pointSizeF(), points);
    QCOMPARE(font.bold(), bold);
    // Bold must become exactly QFont::Bold and non-bold exactly QFont::Normal, which is stricter
    // than bold(), since bold() is true for any weight above Medium.
    QCOMPARE(font.weight(), bold ? QFont::Bold : QFont::Normal);
    QVERIFY(!font.italic());
    QVERIFY(!font.underline());
    QVERIFY(!font.strikeOut());
}

void TestApplication::facesResolveToInstalledOnes_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("installed");
    QTest::newRow("Kai") << "楷体_GB2312" << "AR PL KaitiM GB";
    QTest::newRow("Song") << "宋体" << "AR PL SungtiL GB";
}

void TestApplication::facesResolveToInstalledOnes()
{
    QFETCH(QString, face);
    QFETCH(QString, installed);
    // Which family a face resolves to depends on the fonts installed on the machine, so without
    // the substitute the row is skipped instead of failed.
    if (!QFontDatabase::families().contains(installed))
        QSKIP("the Debian AR PL font package is not installed");
    const QFont font = toQFont(ControlFont{ face, 12, false });
    QCOMPARE(QFontInfo(font).family(), installed);
    // Every character of a caption is drawn with a real glyph.
    const QFontMetrics metrics(font);
    for (QChar ch : QStringLiteral("摩尔斯电码明文加密我接受且同意并继续：！"))
        QVERIFY2(metrics.inFont(ch), qPrintable(QString(ch)));
}

QTEST_MAIN(TestApplication)
#include "tst_application.moc"
