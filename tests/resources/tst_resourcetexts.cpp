// Checks that hold for every text shown in the program's text boxes, and the
// contents of the usage notice.

#include "app/resourcetext.h"
#include "tests/resources/texttools.h"

#include <QTest>

using texttools::crlfLines;
using texttools::firstBareBreak;

class TestResourceTexts : public QObject
{
    Q_OBJECT

private slots:
    void lineBreaks_data();
    void lineBreaks();
    void bareBreakDetection_data();
    void bareBreakDetection();
    void noticeLines_data();
    void noticeLines();
    void noticeShape();
    void desktopEntry();
};

void TestResourceTexts::lineBreaks_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("usage notice") << QStringLiteral(":/resources/notice.txt");
    QTest::newRow("Morse reference") << QStringLiteral(":/resources/morse-reference.txt");
    QTest::newRow("cipher methods") << QStringLiteral(":/resources/cipher-methods.txt");
}

// The boxes show the text as it is, so a lone CR or LF would show up as a
// different break than the rest, and a missing final CR LF would leave the
// caret glued to the last line.
void TestResourceTexts::lineBreaks()
{
    QFETCH(QString, path);
    const QString text = resourceText(path);
    QVERIFY2(!text.isEmpty(), qPrintable(path + QStringLiteral(" is missing or empty")));
    QVERIFY(text.endsWith(QStringLiteral("\r\n")));
    QCOMPARE(firstBareBreak(text), qsizetype(-1));
    QVERIFY2(!text.startsWith(QChar(0xFEFF)), "a byte order mark would show as a character");
    QVERIFY2(!text.contains(QChar(QChar::ReplacementCharacter)), "not valid UTF-8");
    QVERIFY(!text.contains(u'\t'));
    for (const QString &line : crlfLines(text))
        QVERIFY2(!line.endsWith(u' ') && !line.endsWith(QChar(0x3000)),
                 qPrintable(QStringLiteral("trailing blank in: ") + line));
}

// The detector above is what catches a broken file; make sure it can.
void TestResourceTexts::bareBreakDetection_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("expected");
    QTest::newRow("all CR LF") << QStringLiteral("a\r\nb\r\n") << qsizetype(-1);
    QTest::newRow("lone LF") << QStringLiteral("a\r\nb\nc\r\n") << qsizetype(4);
    QTest::newRow("lone CR") << QStringLiteral("a\rb\r\n") << qsizetype(1);
    QTest::newRow("CR at the very end") << QStringLiteral("a\r\nb\r") << qsizetype(4);
    QTest::newRow("LF CR") << QStringLiteral("a\n\rb") << qsizetype(1);
}

void TestResourceTexts::bareBreakDetection()
{
    QFETCH(QString, text);
    QFETCH(qsizetype, expected);
    QCOMPARE(firstBareBreak(text), expected);
}

void TestResourceTexts::noticeLines_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("expected");
    QTest::newRow("1: virus scan")
        << 0 << QStringLiteral("1：使用前请杀毒！以免他人向本产品里渗入病毒！本原产品绝对无毒无害！");
    QTest::newRow("2: thanks to the sources")
        << 1 << QStringLiteral("2：本产品部分摩尔斯电码表及加密方法表为网上搜索而来，向这些提供者致谢！");
    QTest::newRow("5: read the tables first")
        << 4 << QStringLiteral("5：请先阅读摩尔斯电码表和加密方法表！");
    QTest::newRow("7: no liability")
        << 6 << QStringLiteral("7：本作者不负任何有关本作品处罚法律责任！");
}

void TestResourceTexts::noticeLines()
{
    QFETCH(int, index);
    QFETCH(QString, expected);
    const QStringList lines = crlfLines(resourceText(QStringLiteral(":/resources/notice.txt")));
    QVERIFY(index < lines.size());
    QCOMPARE(lines[index], expected);
}

void TestResourceTexts::noticeShape()
{
    const QString text = resourceText(QStringLiteral(":/resources/notice.txt"));
    const QStringList lines = crlfLines(text);
    QCOMPARE(lines.size(), 7);
    for (int i = 0; i < lines.size(); ++i) {
        const QString prefix = QString::number(i + 1) + QStringLiteral("：");
        QVERIFY2(lines[i].startsWith(prefix), qPrintable(lines[i]));
        QVERIFY2(lines[i].size() > prefix.size() + 5, qPrintable(lines[i]));
        // Every point reads as a sentence of its own, in the full-width style
        // of the quoted ones.
        QVERIFY2(lines[i].endsWith(u'！'), qPrintable(lines[i]));
        QVERIFY2(!lines[i].contains(u'!'), qPrintable(lines[i]));
    }

    // The contact numbers must never reach a real person: QQ numbers never
    // begin with 0, so an all-zero number is no one's.
    const QRegularExpression number(QStringLiteral("\\d{5,}"));
    for (int i : {3, 5}) {
        const QRegularExpressionMatch m = number.match(lines[i]);
        QVERIFY2(m.hasMatch(), qPrintable(lines[i]));
        QVERIFY2(m.captured().count(u'0') == m.captured().size(), qPrintable(m.captured()));
        QVERIFY(lines[i].contains(QStringLiteral("QQ")));
    }
    QVERIFY(lines[3] != lines[5]);
}

// The launcher finds the program and its icon by these names: the executable
// is kelvastin and the icon is installed as kelvastin.png.
void TestResourceTexts::desktopEntry()
{
    QFile file(QStringLiteral(KELVASTIN_DESKTOP_ENTRY));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    QVERIFY(!lines.isEmpty());
    QCOMPARE(lines.first(), QStringLiteral("[Desktop Entry]"));
    QHash<QString, QString> entries;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype eq = lines[i].indexOf(u'=');
        QVERIFY2(eq > 0, qPrintable(lines[i]));
        const QString key = lines[i].left(eq);
        QVERIFY2(!entries.contains(key), qPrintable(QStringLiteral("twice: ") + key));
        entries.insert(key, lines[i].mid(eq + 1));
    }
    QCOMPARE(entries.value(QStringLiteral("Type")), QStringLiteral("Application"));
    QCOMPARE(entries.value(QStringLiteral("Name")), QStringLiteral("Kelvastin"));
    QVERIFY(!entries.value(QStringLiteral("Name[zh_CN]")).isEmpty());
    QCOMPARE(entries.value(QStringLiteral("Exec")), QStringLiteral("kelvastin"));
    QCOMPARE(entries.value(QStringLiteral("Icon")), QStringLiteral("kelvastin"));
    QVERIFY(entries.value(QStringLiteral("Categories")).endsWith(u';'));
    QVERIFY(entries.value(QStringLiteral("Categories")).split(u';').contains(QStringLiteral("Utility")));
}

QTEST_GUILESS_MAIN(TestResourceTexts)
#include "tst_resourcetexts.moc"
