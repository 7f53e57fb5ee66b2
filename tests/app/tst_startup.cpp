#include "ciphers/form7.h"
#include "tests/app/appfixture.h"
#include "tests/support/hidewatcher.h"
#include "tests/support/recordingprompts.h"
#include "tests/support/windowtesting.h"
#include "toolkit/formtimer.h"

#include <QPushButton>
#include <QTest>

class TestStartUp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { WindowTesting::setUpApplication(); }

    void firstTickShowsNoticeThenHidesMain();
    void acceptBringsBackTheSameMainWindowForGood();
    void mainWindowFocusAfterAccepting();
    void noticeNeverComesBack();
    void enterInTheNoticeIsALineBreak();
    void startUpStepActsOnlyOnTagOne_data();
    void startUpStepActsOnlyOnTagOne();
};

void TestStartUp::firstTickShowsNoticeThenHidesMain()
{
    RecordingPrompts prompts;
    AppFixture app;
    Form6 *main = app.windows.load<Form6>();
    QVERIFY(main);
    QVERIFY(main->isVisible());
    QCOMPARE(main->Timer1->Tag(), QStringLiteral("1"));
    QVERIFY(main->Timer1->isActive());
    QCOMPARE(main->Timer1->interval(), 1);
    QVERIFY(!app.windows.loaded<Form1>());

    HideWatcher watcher(main, [&] {
        Form1 *notice = app.windows.loaded<Form1>();
        return QStringLiteral("notice %1, tag %2")
            .arg(notice && notice->isVisible() ? "shown" : "not shown", main->Timer1->Tag());
    });

    QTRY_VERIFY(app.windows.loaded<Form1>() && app.windows.loaded<Form1>()->isVisible());
    QVERIFY(!main->isVisible());
    QCOMPARE(app.windows.loaded<Form6>(), main);
    QCOMPARE(main->Timer1->Tag(), QStringLiteral("0"));
    QCOMPARE(watcher.seen, QStringList{QStringLiteral("notice shown, tag 0")});
    // Hidden, yet it keeps ticking.
    QVERIFY(main->Timer1->isActive());

    Form1 *notice = app.windows.loaded<Form1>();
    QCOMPARE(notice->windowTitle(), QStringLiteral("使用须知"));
    QCOMPARE(notice->focusWidget(), static_cast<QWidget *>(notice->Text1));
    QVERIFY(prompts.questions.isEmpty());
    QVERIFY(prompts.prompts.isEmpty());
}

void TestStartUp::acceptBringsBackTheSameMainWindowForGood()
{
    AppFixture app;
    QVERIFY(app.startUp());
    Form6 *main = app.windows.loaded<Form6>();
    Form1 *notice = app.windows.loaded<Form1>();
    const QPoint placeBeforeHiding = main->pos();

    HideWatcher watcher(notice, [&] {
        return QStringLiteral("main %1").arg(main->isVisible() ? "shown" : "hidden");
    });
    // The notice is not read: an edited text is accepted all the same.
    notice->Text1->setText(QStringLiteral("changed"));
    QTest::mouseClick(notice->Command1, Qt::LeftButton);

    QVERIFY(main->isVisible());
    QVERIFY(!notice->isVisible());
    QCOMPARE(watcher.seen, QStringList{QStringLiteral("main shown")});
    QCOMPARE(main->pos(), placeBeforeHiding);

    // Hundreds of ticks later nothing has moved.
    QTest::qWait(50);
    QVERIFY(main->Timer1->isActive());
    QCOMPARE(main->Timer1->Tag(), QStringLiteral("0"));
    QVERIFY(main->isVisible());
    QCOMPARE(app.windows.loaded<Form6>(), main);
    QCOMPARE(app.windows.loaded<Form1>(), notice);
    QVERIFY(!notice->isVisible());
    QCOMPARE(app.visibleNames(), QStringList{QStringLiteral("Form6")});
}

// The main window is shown, hidden at the first tick and shown again; its
// focus starts on Command6, the first in its Tab order, all the same. The
// tick runs here before the window system has activated the main window, as
// it does when the program starts.
void TestStartUp::mainWindowFocusAfterAccepting()
{
    AppFixture app;
    Form6 *main = app.windows.load<Form6>();
    main->StartUpStep();
    Form1 *notice = app.windows.loaded<Form1>();
    QVERIFY(notice && notice->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(notice));
    QTest::qWait(50);

    QTest::mouseClick(notice->Command1, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(main));
    QTest::qWait(50);
    QCOMPARE(main->focusWidget(), static_cast<QWidget *>(main->Command6));
}

void TestStartUp::noticeNeverComesBack()
{
    AppFixture app;
    QVERIFY(app.startAndAccept());
    Form6 *main = app.windows.loaded<Form6>();

    QTest::mouseClick(main->Command3, Qt::LeftButton);
    Form7 *encryption = app.windows.loaded<Form7>();
    QVERIFY(encryption && encryption->isVisible());
    QTest::mouseClick(encryption->Command5, Qt::LeftButton);
    QTest::qWait(50);

    QCOMPARE(app.windows.loaded<Form6>(), main);
    QCOMPARE(app.visibleNames(), QStringList{QStringLiteral("Form6")});
    QCOMPARE(main->Timer1->Tag(), QStringLiteral("0"));
}

// No button of the notice is a default one: Enter edits the text and does
// not accept.
void TestStartUp::enterInTheNoticeIsALineBreak()
{
    AppFixture app;
    QVERIFY(app.startUp());
    Form1 *notice = app.windows.loaded<Form1>();
    notice->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(notice));
    const QString before = notice->Text1->text();

    QTest::keyClick(notice->Text1, Qt::Key_Return);

    QCOMPARE(notice->Text1->text(), QStringLiteral("\r\n") + before);
    QVERIFY(notice->isVisible());
    QVERIFY(!app.windows.loaded<Form6>()->isVisible());
}

// The tick reads the Tag as a number; only one that equals 1 starts the
// notice, and anything else leaves every window and the Tag alone.
void TestStartUp::startUpStepActsOnlyOnTagOne_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<bool>("acts");

    QTest::newRow("first tick") << QStringLiteral("1") << true;
    QTest::newRow("later tick") << QStringLiteral("0") << false;
    QTest::newRow("one written as a fraction") << QStringLiteral("1.0") << true;
    QTest::newRow("no number") << QString() << false;
}

void TestStartUp::startUpStepActsOnlyOnTagOne()
{
    QFETCH(QString, tag);
    QFETCH(bool, acts);

    AppFixture app;
    Form6 *main = app.windows.load<Form6>();
    main->Timer1->stop();
    main->Timer1->setTag(tag);

    main->StartUpStep();

    if (acts) {
        QVERIFY(app.windows.loaded<Form1>() && app.windows.loaded<Form1>()->isVisible());
        QVERIFY(!main->isVisible());
        QCOMPARE(main->Timer1->Tag(), QStringLiteral("0"));
    } else {
        QVERIFY(!app.windows.loaded<Form1>());
        QVERIFY(main->isVisible());
        QCOMPARE(main->Timer1->Tag(), tag);
    }
    QCOMPARE(app.windows.loaded<Form6>(), main);
}

QTEST_MAIN(TestStartUp)
#include "tst_startup.moc"
