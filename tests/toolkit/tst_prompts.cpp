/*
 * Tests ShowPrompt and AskYesNo against real message boxes and against RecordingPrompts. Each real
 * prompt blocks in exec() until its box closes. So each test first arms whenBoxIsUp, whose timer
 * fires inside that event loop, checks or answers the box, and closes it so that the call returns.
 * The test then checks what the call gave back. initTestCase notes whether Qt's zh_CN translations
 * are installed, which buttonsReadInChinese needs.
 */
#include "tests/support/recordingprompts.h"
#include "tests/support/windowtesting.h"
#include "toolkit/prompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

class TestPrompts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void showPromptBox();
    void askYesNoBox_data();
    void askYesNoBox();
    void buttonsReadInChinese();
    void recorderStandsInAndStepsAside();

private:
    // Runs `look` on the message box once it is up, while exec() runs.
    static void whenBoxIsUp(std::function<void(QMessageBox *)> look)
    {
        // Made on the heap without a parent so that it outlives this call: the box only appears
        // after the caller enters the prompt. It deletes itself once it has found the box.
        auto *poll = new QTimer;
        poll->setInterval(5);
        // The timer is the context object, so the connection dies with it. `look` is captured by
        // copy, while the caller's own captures need only live until the prompt returns.
        QObject::connect(poll, &QTimer::timeout, poll, [poll, look] {
            QMessageBox *box = WindowTesting::activeMessageBox();
            // Polled every 5 ms. Ticks before exec() has shown a visible box return without doing
            // anything.
            if (!box || !box->isVisible())
                return;
            // Stopped and deleted before `look` runs, so `look` runs once and no later tick can
            // inspect a box that is closing.
            poll->stop();
            poll->deleteLater();
            // The QPointer becomes null if `look`'s answer destroys the box, so the check below
            // never touches a deleted box.
            QPointer<QMessageBox> guard(box);
            look(box);
            // A failed check returns early: close the box all the same so
            // that the test goes on instead of hanging in exec().
            if (guard && guard->isVisible())
                guard->reject();
        });
        poll->start();
    }

    // True when qtbase_zh_CN.qm exists in Qt's translations directory; set once in initTestCase.
    bool m_translated = false;
};

void TestPrompts::initTestCase()
{
    WindowTesting::setUpApplication();
    m_translated = QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath)
                                     + QStringLiteral("/qtbase_zh_CN.qm"));
}

void TestPrompts::showPromptBox()
{
    // Holds markup so that the test can show the prompt keeps it as plain text instead of drawing
    // it bold.
    const QString text = QStringLiteral("请输入明文！<b>not bold</b>");
    bool looked = false;
    // Armed before ShowPrompt, because ShowPrompt does not return until the box is closed.
    whenBoxIsUp([&](QMessageBox *box) {
        looked = true;
        QCOMPARE(box->windowTitle(), QStringLiteral("提示"));
        QCOMPARE(box->text(), text);
        QCOMPARE(box->textFormat(), Qt::PlainText);
        QCOMPARE(box->icon(), QMessageBox::NoIcon);
        QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(box->windowModality(), Qt::ApplicationModal);
        // Clicking Ok ends exec(), which is what lets ShowPrompt return.
        box->button(QMessageBox::Ok)->click();
    });
    ShowPrompt(text);
    // Without this, a ShowPrompt that returned without ever showing a box would pass with no check
    // run.
    QVERIFY(looked);
    // Once the prompt has returned, no modal widget may be left behind.
    QVERIFY(!QApplication::activeModalWidget());
}

// Five ways to end the question. Only Yes, and Enter on the default button (Yes, as checked
// below), expect true.
void TestPrompts::askYesNoBox_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("expected");
    QTest::newRow("click Yes") << "yes" << true;
    QTest::newRow("click No") << "no" << false;
    QTest::newRow("Enter takes the default") << "enter" << true;
    QTest::newRow("Escape") << "escape" << false;
    QTest::newRow("close box") << "close" << false;
}

void TestPrompts::askYesNoBox()
{
    QFETCH(QString, answer);
    QFETCH(bool, expected);
    bool looked = false;
    whenBoxIsUp([&](QMessageBox *box) {
        looked = true;
        QCOMPARE(box->windowTitle(), PromptTitle);
        QCOMPARE(box->text(), QStringLiteral("确定要关闭窗体吗？"));
        QCOMPARE(box->icon(), QMessageBox::NoIcon);
        QCOMPARE(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
        // The cast is needed because defaultButton() gives a QPushButton and button() a
        // QAbstractButton, and QCOMPARE needs both sides of one type.
        QCOMPARE(static_cast<QAbstractButton *>(box->defaultButton()), box->button(QMessageBox::Yes));
        // The row's answer picks the action. Any other text, here "close", uses the title-bar
        // close box, which the table expects to count as No.
        if (answer == "yes")
            box->button(QMessageBox::Yes)->click();
        else if (answer == "no")
            box->button(QMessageBox::No)->click();
        else if (answer == "enter")
            QTest::keyClick(box, Qt::Key_Return);
        else if (answer == "escape")
            QTest::keyClick(box, Qt::Key_Escape);
        else
            WindowTesting::clickCloseBox(box);
    });
    QCOMPARE(AskYesNo(QStringLiteral("确定要关闭窗体吗？")), expected);
    QVERIFY(looked);
}

void TestPrompts::buttonsReadInChinese()
{
    // Without the translation files the buttons keep Qt's untranslated texts, and the checks below
    // could not pass.
    if (!m_translated)
        QSKIP("Qt's zh_CN translations are not installed");
    QString ok;
    whenBoxIsUp([&](QMessageBox *box) {
        ok = WindowTesting::buttonText(box, QMessageBox::Ok);
        box->button(QMessageBox::Ok)->click();
    });
    ShowPrompt(QStringLiteral("x"));
    QCOMPARE(ok, QStringLiteral("确定"));

    QString yes, no;
    whenBoxIsUp([&](QMessageBox *box) {
        yes = WindowTesting::buttonText(box, QMessageBox::Yes);
        no = WindowTesting::buttonText(box, QMessageBox::No);
        box->button(QMessageBox::No)->click();
    });
    AskYesNo(QStringLiteral("x"));
    // startsWith rather than equality allows whatever follows the character in the button text.
    // The actual text is printed on failure.
    QVERIFY2(yes.startsWith(QStringLiteral("是")), qPrintable(yes));
    QVERIFY2(no.startsWith(QStringLiteral("否")), qPrintable(no));
}

// Recorders nest. The innermost one takes each prompt; once it is destroyed the next one out takes
// over, and the real box returns after the last one is gone.
void TestPrompts::recorderStandsInAndStepsAside()
{
    {
        RecordingPrompts outer;
        {
            RecordingPrompts recorder;
            // One queued answer: the first question gets false, and once the queue is empty the
            // next one expects Yes.
            recorder.answers = { false };
            QStringList seen;
            // Only ShowPrompt texts reach onPrompt, so `seen` ends equal to `prompts` and holds no
            // question.
            recorder.onPrompt = [&](const QString &text) { seen << text; };
            ShowPrompt(QStringLiteral("一"));
            ShowPrompt(QStringLiteral("二"));
            QCOMPARE(AskYesNo(QStringLiteral("问")), false);
            QCOMPARE(AskYesNo(QStringLiteral("再问")), true); // answers used up: Yes
            QCOMPARE(recorder.prompts, QStringList({ "一", "二" }));
            QCOMPARE(recorder.questions, QStringList({ "问", "再问" }));
            QCOMPARE(seen, recorder.prompts);
            QVERIFY(!QApplication::activeModalWidget());
        }
        ShowPrompt(QStringLiteral("外"));
        // The outer recorder holds only what came after the inner one was destroyed, not the inner
        // one's prompts.
        QCOMPARE(outer.prompts, QStringList({ "外" }));
    }
    // With every recorder gone the real box is back.
    bool real = false;
    // Armed because this prompt must now block on a real box, which is answered with Ok.
    whenBoxIsUp([&](QMessageBox *box) {
        real = true;
        box->button(QMessageBox::Ok)->click();
    });
    ShowPrompt(QStringLiteral("真"));
    QVERIFY(real);
}

QTEST_MAIN(TestPrompts)
#include "tst_prompts.moc"
