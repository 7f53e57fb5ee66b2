/*
 * Checks the three reference windows that the main window's buttons open. For each one it checks
 * the caption and starting focus. For the two text windows it checks that the bundled resource
 * text shows unscrolled and editable. It also compares the Morse table's font with the cipher
 * list's and checks that the author window's labels are large enough for their text. Each
 * data-driven test first takes an AppFixture through start-up and accepts the notice, then runs
 * the named command and looks up the window by name.
 */
#include "app/form3.h"
#include "app/form4.h"
#include "app/form5.h"
#include "app/resourcetext.h"
#include "tests/app/appfixture.h"
#include "tests/support/windowtesting.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

class TestReferenceWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { WindowTesting::setUpApplication(); }

    void opensWithFocusOnItsButton_data();
    void opensWithFocusOnItsButton();
    void referenceTextShowsFromItsBeginning_data();
    void referenceTextShowsFromItsBeginning();
    void referenceTextFonts();
    void authorPlaceholdersFitTheirLabels_data();
    void authorPlaceholdersFitTheirLabels();
};

void TestReferenceWindows::opensWithFocusOnItsButton_data()
{
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("caption");

    // Each row pairs the main-window command that opens a window with that window's name, the
    // button that must hold focus and the expected caption; the author window's focus button is
    // Command1, the other two use Command2.
    QTest::newRow("Morse table") << "Form6.Command4" << "Form3" << "Command2" << "摩尔斯电码表";
    QTest::newRow("cipher methods") << "Form6.Command5" << "Form4" << "Command2" << "加密方法表";
    QTest::newRow("author") << "Form6.Command6" << "Form5" << "Command1" << "作者";
}

void TestReferenceWindows::opensWithFocusOnItsButton()
{
    QFETCH(QString, open);
    QFETCH(QString, window);
    QFETCH(QString, button);
    QFETCH(QString, caption);

    AppFixture app;
    QVERIFY(app.startAndAccept());
    // run must return an empty string here; if it returns anything else, QCOMPARE prints that text
    // in the failure.
    QCOMPARE(app.run(open), QString());
    FormWindow *w = app.window(window);
    QVERIFY(w);
    // Waiting until the window is exposed lets the window system settle focus before focusWidget
    // is read.
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(w->windowTitle(), caption);
    // control(button) finds the button by object name; focus must already be on it straight after
    // opening, with no click.
    QCOMPARE(w->focusWidget(), w->control(button));
    // Opening it leaves the main window where it was.
    QVERIFY(app.windows.loaded<Form6>()->isVisible());
}

void TestReferenceWindows::referenceTextShowsFromItsBeginning_data()
{
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("resource");

    // Each row pairs a window with the Qt resource whose text its Text1 must hold.
    QTest::newRow("Morse table") << "Form6.Command4" << "Form3" << ":/resources/morse-reference.txt";
    QTest::newRow("cipher methods") << "Form6.Command5" << "Form4" << ":/resources/cipher-methods.txt";
}

void TestReferenceWindows::referenceTextShowsFromItsBeginning()
{
    QFETCH(QString, open);
    QFETCH(QString, window);
    QFETCH(QString, resource);

    const QString expected = resourceText(resource);
    // This guards the resource itself: if the file lost its final CR LF, the exact comparison
    // below would check something else, so the row fails here and names the resource.
    QVERIFY2(expected.endsWith(QStringLiteral("\r\n")), qPrintable(resource));

    AppFixture app;
    QVERIFY(app.startAndAccept());
    QCOMPARE(app.run(open), QString());
    FormWindow *w = app.window(window);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    auto *text = w->control<MultiLineTextBox>(QStringLiteral("Text1"));

    // Exactly the shipped text, CR LF line breaks and all.
    QCOMPARE(text->text(), expected);
    // Long enough to scroll, and not scrolled.
    QVERIFY(text->verticalScrollBar()->maximum() > 0);
    // The scroll bar and the caret both sit at the start, so the reader sees the first line.
    QCOMPARE(text->verticalScrollBar()->value(), 0);
    QCOMPARE(text->textCursor().position(), 0);
    QVERIFY(!text->isReadOnly());
}

// The Morse table reads in the layout's Kai face; the cipher methods keep
// the window's own font.
void TestReferenceWindows::referenceTextFonts()
{
    // The window is built directly, without the fixture, because only its designed fonts are
    // compared and it need not be shown.
    Form3 morseTable;
    QCOMPARE(morseTable.Text1->font().family(), QStringLiteral("楷体_GB2312"));
    QCOMPARE(morseTable.Text1->font().pointSizeF(), 12.0);
    QVERIFY(!morseTable.Text1->font().bold());

    Form4 cipherMethods;
    // Comparing whole QFont objects catches any attribute that differs, not only family and size.
    QCOMPARE(cipherMethods.Text1->font(), cipherMethods.font());
    QVERIFY(cipherMethods.Text1->font() != morseTable.Text1->font());
}

// The author's name and number are placeholders of this program's own; they
// must still fit their labels in their fonts.
void TestReferenceWindows::authorPlaceholdersFitTheirLabels_data()
{
    QTest::addColumn<QString>("label");
    QTest::newRow("name, school and class") << QStringLiteral("Label2");
    QTest::newRow("contact number") << QStringLiteral("Label4");
}

void TestReferenceWindows::authorPlaceholdersFitTheirLabels()
{
    QFETCH(QString, label);

    // The label's laid-out width and height are the box its text must fit.
    Form5 author;
    auto *l = author.control<QLabel>(label);
    QVERIFY(!l->text().isEmpty());
    // The text is wrapped to the label's width inside a very tall rectangle, so only the width
    // limits wrapping, and the height of the result is the room the wrapped lines need; for
    // example, text wrapping to three 16-pixel lines needs height 48.
    const QRect needed = QFontMetrics(l->font()).boundingRect(
        QRect(0, 0, l->width(), 100000), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, l->text());
    // The message prints the text and both sizes, so a font or wording change that overflows shows
    // by how much.
    QVERIFY2(needed.width() <= l->width() && needed.height() <= l->height(),
             qPrintable(QStringLiteral("%1 needs %2x%3, has %4x%5")
                            .arg(l->text())
                            .arg(needed.width()).arg(needed.height())
                            .arg(l->width()).arg(l->height())));
}

// QTEST_MAIN creates the GUI application that these windows need; the .moc include supplies the
// meta-object code for the Q_OBJECT class defined in this .cpp file.
QTEST_MAIN(TestReferenceWindows)
#include "tst_referencewindows.moc"
