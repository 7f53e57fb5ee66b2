/*
 * Drives Form2, the window that converts between Morse code in T1 and plain text in T2 using the
 * dot and dash symbols from T3 and T4, through real widgets and clicks. The layout rows list each
 * control's place in twips, its caption and its font, and are checked through both the form's
 * members and its control() lookup. Conversions start with mouse clicks on Command7 (plain text to
 * Morse) and Command1 (Morse to plain text), while a RecordingPrompts object records the messages
 * they raise for reading afterwards. The window's life is driven through a WindowSet: hiding keeps
 * the same form and its texts, while the close box unloads it, so the next showing builds a fresh
 * form with the default texts.
 */
#include "morse/form2.h"
#include "morse/morsecodec.h"
#include "tests/support/recordingprompts.h"
#include "tests/support/windowtesting.h"
#include "toolkit/multilinetextbox.h"
#include "toolkit/windowset.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

// T3 and T4 start with these two symbols.
const QString Dot = QStringLiteral("·");   // U+00B7
const QString Dash = QStringLiteral("—");  // U+2014
// The text written in place of each character or letter code that cannot be converted.
const QString Marker = QStringLiteral("'错误'");

// Returns the text of the four widget kinds the design uses, trying each cast in turn; any other
// widget gives an empty string.
QString widgetText(QWidget *widget)
{
    if (auto *box = qobject_cast<MultiLineTextBox *>(widget))
        return box->text();
    if (auto *line = qobject_cast<QLineEdit *>(widget))
        return line->text();
    if (auto *button = qobject_cast<QPushButton *>(widget))
        return button->text();
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    return QString();
}

} // namespace

class TestForm2 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void controlsStandWhereTheDesignPutsThem_data();
    void controlsStandWhereTheDesignPutsThem();
    void firstShowing();
    void tabFollowsTheFocusOrder();

    void clicksConvert_data();
    void clicksConvert();
    void outputKeptWhilePromptsAreUp();
    void refusedCheckLeavesTheOutput_data();
    void refusedCheckLeavesTheOutput();

    void hidingKeepsTheTexts();
    void closeBoxDropsTheTexts();
};

// Shown the way the navigation shows it: through the window set.
static Form2 *showForm2(WindowSet &windows)
{
    // define registers Form2 with the set; setVisible loads a form when none is loaded and shows
    // it, and loaded returns that instance.
    windows.define<Form2>();
    windows.setVisible<Form2>(true);
    return windows.loaded<Form2>();
}

void TestForm2::initTestCase()
{
    // Runs once, before the first test.
    WindowTesting::setUpApplication();
}

void TestForm2::controlsStandWhereTheDesignPutsThem_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("face");
    QTest::addColumn<qreal>("points");

    const QString kai = QStringLiteral("楷体_GB2312");
    const QString song = QStringLiteral("宋体");
    // One row per control: name, class name, rectangle in twips, text, font family and point size.
    auto row = [](const char *name, const char *type, QRect twips, const QString &text,
                  const QString &face, qreal points) {
        QTest::newRow(name) << QString::fromUtf8(name) << QByteArray(type) << twips << text
                            << face << points;
    };
    row("Label1", "QLabel", { 240, 120, 1935, 375 }, "摩尔斯电码：", kai, 15);
    row("T1", "MultiLineTextBox", { 240, 480, 7815, 1695 }, "", song, 14.25);
    row("Label2", "QLabel", { 240, 2160, 1815, 375 }, "明文：", kai, 15);
    row("T2", "MultiLineTextBox", { 240, 2520, 7815, 1215 }, "", song, 14.25);
    row("Command1", "QPushButton", { 240, 3960, 1815, 495 }, "电码转明文", kai, 15);
    row("Command7", "QPushButton", { 2160, 3960, 1815, 495 }, "明文转电码", kai, 15);
    // This control's name is a single CJK character, used as it stands both as the row name and as
    // the member name.
    row("了", "QLabel", { 4080, 4080, 615, 495 }, "点：", kai, 14.25);
    row("T3", "QLineEdit", { 4560, 4080, 375, 375 }, Dot, song, 14.25);
    row("Label5", "QLabel", { 5040, 4080, 615, 495 }, "划：", kai, 14.25);
    // T4 uses 12 points, unlike the 14.25 of T3 beside it.
    row("T4", "QLineEdit", { 5520, 4080, 375, 375 }, Dash, song, 12);
    row("Label7", "QLabel", { 6000, 3960, 2295, 735 },
        QString::fromUtf16(u"单词与单词间隔符为\u201C/\u201D,字母与字母之间用空格隔开\uFF01"), kai, 12);
    row("Command2", "QPushButton", { 360, 4800, 1335, 375 }, "返回", kai, 12);
    row("Command3", "QPushButton", { 1920, 4800, 1455, 375 }, "解密界面", kai, 12);
    row("Command6", "QPushButton", { 3480, 4800, 1455, 375 }, "加密界面", kai, 12);
    row("Command4", "QPushButton", { 5040, 4800, 1455, 375 }, "摩尔斯电码表", kai, 10.5);
    row("Command5", "QPushButton", { 6720, 4800, 1215, 375 }, "加密方法表", kai, 10.5);
}

// Checked through the members, so that a member bound to the wrong control
// shows up as well as a wrong place, caption or font.
void TestForm2::controlsStandWhereTheDesignPutsThem()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, type);
    QFETCH(QRect, twips);
    QFETCH(QString, text);
    QFETCH(QString, face);
    QFETCH(qreal, points);

    Form2 form;
    // The member table catches a member bound to the wrong widget, and control(name) must return
    // the same object, so both ways of reaching a control agree.
    const QHash<QString, QWidget *> members = {
        { "Label1", form.Label1 }, { "T1", form.T1 }, { "Label2", form.Label2 },
        { "T2", form.T2 }, { "Command1", form.Command1 }, { "Command7", form.Command7 },
        { QStringLiteral("了"), form.了 }, { "T3", form.T3 }, { "Label5", form.Label5 },
        { "T4", form.T4 }, { "Label7", form.Label7 }, { "Command2", form.Command2 },
        { "Command3", form.Command3 }, { "Command6", form.Command6 },
        { "Command4", form.Command4 }, { "Command5", form.Command5 },
    };
    QWidget *widget = members.value(name);
    QVERIFY(widget);
    QCOMPARE(widget, form.control(name));
    // The class name is compared exactly, so a subclass would not match the row.
    QCOMPARE(QByteArray(widget->metaObject()->className()), type);

    // 15 twips a pixel.
    const QRect pixels(twips.left() / 15, twips.top() / 15, twips.width() / 15, twips.height() / 15);
    // Label1's twips {240, 120, 1935, 375} become pixels (16, 8, 129, 25); every design value in
    // these rows divides by 15 exactly.
    QCOMPARE(widget->geometry(), pixels);
    QCOMPARE(widgetText(widget), text);
    QCOMPARE(widget->font().family(), face);
    QCOMPARE(widget->font().pointSizeF(), points);
    QVERIFY(!widget->font().bold());
    QVERIFY(widget->isEnabled());
}

void TestForm2::firstShowing()
{
    WindowSet windows;
    windows.define<Form2>();
    // load creates the form without showing it; setVisible(true) then shows that same object
    // rather than a new one.
    Form2 *form = windows.load<Form2>();
    QVERIFY(form);
    QVERIFY(!form->isVisible()); // loading alone does not show it

    windows.setVisible<Form2>(true);
    QCOMPARE(windows.loaded<Form2>(), form);
    QVERIFY(QTest::qWaitForWindowActive(form));

    QCOMPARE(form->windowTitle(), QStringLiteral("翻译区"));
    // 8385 × 5430 twips is 559 × 362 pixels.
    QCOMPARE(form->size(), QSize(8385 / 15, 5430 / 15));
    QVERIFY(!(form->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(form->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(form->windowFlags() & Qt::WindowCloseButtonHint);
    QCOMPARE(form->T1->text(), QString());
    QCOMPARE(form->T2->text(), QString());
    QCOMPARE(form->T3->text(), Dot);
    QCOMPARE(form->T4->text(), Dash);
    // Focus reaches T4 only after the window is active, so QTRY_COMPARE polls until it does.
    QTRY_COMPARE(QApplication::focusWidget(), form->T4);

    // Unloading every window leaves nothing behind for the next test.
    windows.unloadAll();
}

void TestForm2::tabFollowsTheFocusOrder()
{
    Form2 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTRY_COMPARE(QApplication::focusWidget(), form.T4);

    // Starting from T4, each Tab key goes to whichever widget holds focus at that moment. Nine
    // presses walk through T3, the seven buttons and finally T2, in an order that differs from the
    // order the controls stand on the screen.
    const QList<QWidget *> expected = { form.T3, form.Command7, form.Command6, form.Command3,
                                        form.Command5, form.Command4, form.Command2,
                                        form.Command1, form.T2 };
    for (QWidget *next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

void TestForm2::clicksConvert_data()
{
    QTest::addColumn<QString>("dot");
    QTest::addColumn<QString>("dash");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("morse");
    QTest::addColumn<QString>("decoded");

    // Decoding adds a space for the word end that "/" marks, so "sos" comes back as "sos ".
    QTest::newRow("default symbols") << Dot << Dash << "sos" << "··· ——— ···/" << "sos ";
    QTest::newRow("symbols typed by the user") << "." << "-" << "sos" << "... --- .../" << "sos ";
    // With both symbols set to "x", "a" and "n" both render as "xx"; decoding takes the first
    // match in the table, so "an" comes back as "aa ".
    QTest::newRow("equal symbols") << "x" << "x" << "an" << "xx xx/" << "aa ";
}

// Through real clicks: the symbols are read from the boxes at each click,
// and each button writes only its own output box.
void TestForm2::clicksConvert()
{
    QFETCH(QString, dot);
    QFETCH(QString, dash);
    QFETCH(QString, plain);
    QFETCH(QString, morse);
    QFETCH(QString, decoded);

    RecordingPrompts prompts;
    Form2 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    form.T3->setText(dot);
    form.T4->setText(dash);
    // T1 is filled first so that the check shows Command7 replacing the old output rather than
    // adding to it.
    form.T1->setText(QStringLiteral("old Morse text"));
    form.T2->setText(plain);
    QTest::mouseClick(form.Command7, Qt::LeftButton);
    QCOMPARE(form.T1->text(), morse);
    QCOMPARE(form.T2->text(), plain);

    // Command1 reads T1 as Command7 just wrote it, writes only T2, and leaves T1, T3 and T4 as
    // they were.
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    QCOMPARE(form.T2->text(), decoded);
    QCOMPARE(form.T1->text(), morse);
    QCOMPARE(form.T3->text(), dot);
    QCOMPARE(form.T4->text(), dash);
    QCOMPARE(prompts.prompts, QStringList());
}

void TestForm2::outputKeptWhilePromptsAreUp()
{
    RecordingPrompts prompts;
    Form2 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    QStringList seenWhileUp;
    // At each prompt the hook records what T1 and T2 hold at that moment, joined by "|".
    prompts.onPrompt = [&](const QString &) {
        seenWhileUp << form.T1->text() + u'|' + form.T2->text();
    };

    form.T1->setText(QStringLiteral("old"));
    form.T2->setText(QStringLiteral("e,a."));
    // "e,a." holds two unknown characters, so two prompts appear, both while T1 still reads "old";
    // the output is written only after the last prompt.
    QTest::mouseClick(form.Command7, Qt::LeftButton);
    QCOMPARE(prompts.prompts, QStringList(2, morse::UnknownCharacterMessage));
    QCOMPARE(seenWhileUp, QStringList(2, QStringLiteral("old|e,a.")));
    QCOMPARE(form.T1->text(), "· " + Marker + " ·— " + Marker + "/");

    prompts.prompts.clear();
    seenWhileUp.clear();
    form.T1->setText(QStringLiteral(".- ·— x"));
    form.T2->setText(QStringLiteral("old"));
    // ".-" uses ASCII marks that differ from the default symbols and "x" matches nothing, so there
    // are two markers and two prompts. "·—" is "a", and the missing final "/" still gives a
    // trailing space.
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    QCOMPARE(prompts.prompts, QStringList(2, morse::UnknownLetterCodeMessage));
    QCOMPARE(seenWhileUp, QStringList(2, QStringLiteral(".- ·— x|old")));
    QCOMPARE(form.T2->text(), Marker + "a" + Marker + " ");
}

void TestForm2::refusedCheckLeavesTheOutput_data()
{
    QTest::addColumn<bool>("encoding");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("dot");
    QTest::addColumn<QString>("dash");
    QTest::addColumn<QString>("prompt");

    // Missing symbols are reported ahead of an empty text, so a form with every box empty gives
    // the symbols prompt.
    QTest::newRow("encode, empty text") << true << "" << Dot << Dash << morse::EmptyInputMessage;
    QTest::newRow("encode, empty dot") << true << "sos" << "" << Dash << morse::MissingSymbolsMessage;
    QTest::newRow("encode, all empty") << true << "" << "" << "" << morse::MissingSymbolsMessage;
    QTest::newRow("decode, empty text") << false << "" << Dot << Dash << morse::EmptyInputMessage;
    QTest::newRow("decode, empty dash") << false << "···" << Dot << "" << morse::MissingSymbolsMessage;
    QTest::newRow("decode, all empty") << false << "" << "" << "" << morse::MissingSymbolsMessage;
    // About 16 G units of Morse code: far more than a box can hold.
    QTest::newRow("encode, result too long for the box")
            << true << QString(100000, u'0') << Dot << QString(32767, u'—') << morse::ResultTooLongMessage;
}

void TestForm2::refusedCheckLeavesTheOutput()
{
    QFETCH(bool, encoding);
    QFETCH(QString, input);
    QFETCH(QString, dot);
    QFETCH(QString, dash);
    QFETCH(QString, prompt);

    RecordingPrompts prompts;
    Form2 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    // Encoding reads T2 and writes T1; decoding does the reverse.
    MultiLineTextBox *inputBox = encoding ? form.T2 : form.T1;
    MultiLineTextBox *outputBox = encoding ? form.T1 : form.T2;
    inputBox->setText(input);
    // The output box holds a two-line text that must come through the refusal unchanged.
    outputBox->setText(QStringLiteral("old\r\ntext"));
    form.T3->setText(dot);
    form.T4->setText(dash);
    QTest::mouseClick(encoding ? form.Command7 : form.Command1, Qt::LeftButton);

    // A refused check gives exactly one prompt.
    QCOMPARE(prompts.prompts, QStringList { prompt });
    QCOMPARE(outputBox->text(), QStringLiteral("old\r\ntext"));
    QCOMPARE(inputBox->text(), input);
}

void TestForm2::hidingKeepsTheTexts()
{
    WindowSet windows;
    // The form is held in a QPointer, which turns null if the form is deleted.
    QPointer<Form2> form = showForm2(windows);
    QVERIFY(form && QTest::qWaitForWindowExposed(form));

    form->T3->setText(QStringLiteral("."));
    form->T4->setText(QStringLiteral("-"));
    form->T2->setText(QStringLiteral("sos"));
    QTest::mouseClick(form->Command7, Qt::LeftButton);

    // Hiding through the window set keeps the same object and every text, including the converted
    // output.
    windows.setVisible<Form2>(false);
    QVERIFY(!form->isVisible());
    windows.setVisible<Form2>(true);
    QCOMPARE(windows.loaded<Form2>(), form.data());
    QVERIFY(form->isVisible());
    QCOMPARE(form->T1->text(), QStringLiteral("... --- .../"));
    QCOMPARE(form->T2->text(), QStringLiteral("sos"));
    QCOMPARE(form->T3->text(), QStringLiteral("."));
    QCOMPARE(form->T4->text(), QStringLiteral("-"));

    windows.unloadAll();
}

void TestForm2::closeBoxDropsTheTexts()
{
    RecordingPrompts prompts;
    WindowSet windows;
    QPointer<Form2> form = showForm2(windows);
    QVERIFY(form && QTest::qWaitForWindowExposed(form));

    form->T1->setText(QStringLiteral("···"));
    form->T2->setText(QStringLiteral("s"));
    form->T3->setText(QStringLiteral("."));
    form->T4->setText(QStringLiteral("-"));
    // The close box unloads the form, so loaded() reports nothing at once. The object itself may
    // go only once events are processed, so its deletion is polled for.
    QVERIFY(WindowTesting::clickCloseBox(form));
    QCOMPARE(windows.loaded<Form2>(), nullptr);
    QTRY_VERIFY(form.isNull());
    QCOMPARE(prompts.questions, QStringList()); // closing asks nothing

    // Showing the form again builds a fresh one, with empty boxes and the default symbols.
    windows.setVisible<Form2>(true);
    Form2 *fresh = windows.loaded<Form2>();
    QVERIFY(fresh);
    QVERIFY(fresh->isVisible());
    QCOMPARE(fresh->T1->text(), QString());
    QCOMPARE(fresh->T2->text(), QString());
    QCOMPARE(fresh->T3->text(), Dot);
    QCOMPARE(fresh->T4->text(), Dash);

    windows.unloadAll();
}

// QTEST_MAIN creates a QApplication, which the widgets need.
QTEST_MAIN(TestForm2)
#include "tst_form2.moc"
