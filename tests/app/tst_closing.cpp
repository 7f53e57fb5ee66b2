#include "app/confirmclose.h"
#include "app/form3.h"
#include "morse/form2.h"
#include "tests/app/appfixture.h"
#include "tests/support/recordingprompts.h"
#include "tests/support/windowtesting.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// What the user can see of the program: each loaded window, whether it is
// shown, and where; compared before and after a refused close.
struct Snapshot
{
    QMap<QString, FormWindow *> windows;
    QMap<QString, bool> shown;
    QMap<QString, QRect> places;

    static Snapshot of(const AppFixture &app)
    {
        Snapshot s;
        s.windows = app.loadedByName();
        for (auto it = s.windows.cbegin(); it != s.windows.cend(); ++it) {
            s.shown.insert(it.key(), it.value()->isVisible());
            s.places.insert(it.key(), it.value()->geometry());
        }
        return s;
    }
};

} // namespace

class TestClosing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { WindowTesting::setUpApplication(); }

    void closeAsks_data();
    void closeAsks();
    void asksAgainAfterNo_data();
    void asksAgainAfterNo();
    void unloadFromCodeAsksToo();
};

// Rows: which window the user closes, in which state of the program, and
// the answer. "notice" is right after start, with the main window hidden;
// "working" is after acceptance, with the translation window open and
// typed into, the Morse table loaded but hidden, and the encryption window
// shown.
void TestClosing::closeAsks_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("closing");
    QTest::addColumn<bool>("yes");

    QTest::newRow("main window, No") << "working" << "Form6" << false;
    QTest::newRow("main window, Yes") << "working" << "Form6" << true;
    QTest::newRow("notice at start, No") << "notice" << "Form1" << false;
    QTest::newRow("notice at start, Yes") << "notice" << "Form1" << true;
}

void TestClosing::closeAsks()
{
    QFETCH(QString, state);
    QFETCH(QString, closing);
    QFETCH(bool, yes);

    RecordingPrompts prompts;
    prompts.answers = {yes};
    AppFixture app;
    QSignalSpy emptied(&app.windows, &WindowSet::emptied);

    if (state == QLatin1String("notice")) {
        QVERIFY(app.startUp());
    } else {
        QVERIFY(app.startAndAccept());
        QCOMPARE(app.runAll({"Form6.Command1", "Form2.Command4", "Form3.Command2", "Form6.Command3"}), QString());
        app.windows.loaded<Form2>()->T2->setText(QStringLiteral("sos"));
        QVERIFY(app.windows.loaded<Form3>() && !app.windows.loaded<Form3>()->isVisible());
    }
    const Snapshot before = Snapshot::of(app);
    QList<QPointer<FormWindow>> all;
    for (FormWindow *w : before.windows)
        all << w;

    FormWindow *target = app.window(closing);
    QVERIFY(target && target->isVisible());
    const bool closed = target->close();

    QCOMPARE(prompts.questions, QStringList{CloseQuestion});
    QCOMPARE(closed, yes);

    if (yes) {
        QVERIFY(app.windows.windows().isEmpty());
        QTRY_COMPARE(emptied.count(), 1);
        AppFixture::flushDeletes();
        for (const QPointer<FormWindow> &w : all)
            QVERIFY(!w);
        QTest::qWait(20);
        QCOMPARE(emptied.count(), 1);
    } else {
        const Snapshot after = Snapshot::of(app);
        QCOMPARE(after.windows, before.windows);
        QCOMPARE(after.shown, before.shown);
        QCOMPARE(after.places, before.places);
        if (Form2 *translation = app.windows.loaded<Form2>())
            QCOMPARE(translation->T2->text(), QStringLiteral("sos"));
        QTest::qWait(20);
        QCOMPARE(emptied.count(), 0);
    }
    QCOMPARE(prompts.questions.size(), 1);
}

// No answer is remembered: after a No the next close asks again, and the
// notice's button still works.
void TestClosing::asksAgainAfterNo_data()
{
    QTest::addColumn<QString>("closing");
    QTest::newRow("main window") << QStringLiteral("Form6");
    QTest::newRow("notice") << QStringLiteral("Form1");
}

void TestClosing::asksAgainAfterNo()
{
    QFETCH(QString, closing);

    RecordingPrompts prompts;
    prompts.answers = {false, false, true};
    AppFixture app;
    QSignalSpy emptied(&app.windows, &WindowSet::emptied);
    if (closing == QLatin1String("Form6"))
        QVERIFY(app.startAndAccept());
    else
        QVERIFY(app.startUp());

    FormWindow *target = app.window(closing);
    QVERIFY(!target->close());
    QVERIFY(!target->close());
    QCOMPARE(prompts.questions, (QStringList{CloseQuestion, CloseQuestion}));
    QVERIFY(target->isVisible());

    if (closing == QLatin1String("Form1")) {
        QTest::mouseClick(app.windows.loaded<Form1>()->Command1, Qt::LeftButton);
        QCOMPARE(app.visibleNames(), QStringList{QStringLiteral("Form6")});
        target = app.windows.loaded<Form6>();
    }

    QVERIFY(target->close());
    QCOMPARE(prompts.questions.size(), 3);
    QVERIFY(app.windows.windows().isEmpty());
    QTRY_COMPARE(emptied.count(), 1);
}

// Unloading from code raises the same handler as the close box.
void TestClosing::unloadFromCodeAsksToo()
{
    RecordingPrompts prompts;
    prompts.answers = {false};
    AppFixture app;
    QVERIFY(app.startAndAccept());
    Form6 *main = app.windows.loaded<Form6>();

    QVERIFY(!app.windows.unload(main));
    QCOMPARE(prompts.questions, QStringList{CloseQuestion});
    QCOMPARE(app.windows.loaded<Form6>(), main);

    QVERIFY(app.windows.unload(main));
    QCOMPARE(prompts.questions.size(), 2);
    QVERIFY(app.windows.windows().isEmpty());
}

QTEST_MAIN(TestClosing)
#include "tst_closing.moc"
