// The icon and the main window's picture as the program loads them.

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTest>

class TestResourceArt : public QObject
{
    Q_OBJECT

private slots:
    void icon();
    void iconIsTrueColourPng();
    void background();
};

void TestResourceArt::icon()
{
    QImageReader reader(QStringLiteral(":/resources/icon.png"));
    QCOMPARE(reader.format(), QByteArray("png"));
    QCOMPARE(reader.size(), QSize(64, 64));
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QVERIFY(!image.hasAlphaChannel());
    QVERIFY2(image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_RGB888,
             qPrintable(QString::number(image.format())));
    QVERIFY(!image.isGrayscale());
}

// Qt reads a palette or grey PNG into RGB32 as well, so the header itself says
// whether the file holds 8-bit red, green and blue samples and nothing else.
void TestResourceArt::iconIsTrueColourPng()
{
    QFile file(QStringLiteral(":/resources/icon.png"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray head = file.read(29);
    QCOMPARE(head.left(8), QByteArray("\x89PNG\r\n\x1a\n", 8));
    QCOMPARE(head.mid(12, 4), QByteArray("IHDR"));
    QCOMPARE(int(uchar(head[24])), 8); // bits per sample
    QCOMPARE(int(uchar(head[25])), 2); // colour type 2: RGB, no alpha
    QVERIFY2(!file.readAll().contains("tRNS"), "a transparency chunk adds alpha");
}

void TestResourceArt::background()
{
    QImageReader reader(QStringLiteral(":/resources/background.jpg"));
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    QCOMPARE(reader.size(), QSize(2560, 1600));
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QVERIFY(!image.isGrayscale());
    QCOMPARE(image.size(), QSize(2560, 1600));
    // It is shipped inside the program; keep it a modest part of it.
    QVERIFY(QFile(QStringLiteral(":/resources/background.jpg")).size() < 1024 * 1024);
}

QTEST_GUILESS_MAIN(TestResourceArt)
#include "tst_resourceart.moc"
