/*
 * Tests moving between the program's windows with their buttons. Each test builds an AppFixture,
 * starts it and accepts the notice, then drives scripted steps through run(). The first test
 * checks which windows end up shown and that no window is built twice. The second checks the order
 * in which a back button shows and hides windows. The third checks that a hidden window keeps what
 * the user typed and that a window closed with its close box comes back fresh from its layout.
 */
#include "tests/app/appfixture.h"
#include "tests/support/hidewatcher.h"
#include "tests/support/recordingprompts.h"
#include "tests/support/windowtesting.h"

#include <QRadioButton>
#include <QTest>

class TestNavigation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { WindowTesting::setUpApplication(); }

    void buttonsShowAndHide_data();
    void buttonsShowAndHide();
    void backButtonsShowMainBeforeHiding_data();
    void backButtonsShowMainBeforeHiding();
    void contentsKeptWhileHiddenLostAfterClose_data();
    void contentsKeptWhileHiddenLostAfterClose();
};

// Each row: the clicks from the main window just after the notice was
// accepted, the caption of the last button clicked, and the windows shown
// afterwards.
void TestNavigation::buttonsShowAndHide_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("shown");

    // The expected list must be sorted, because visibleNames() sorts, so Form2 always comes before
    // Form6.
    auto row = [](const char *name, QStringList steps, const QString &caption, QStringList shown) {
        QTest::newRow(name) << steps << caption << shown;
    };

    // The caption is compared with the last button's text, so a row that names the wrong button
    // fails before it is clicked.
    row("main: translation", {"Form6.Command1"}, "翻译界面", {"Form2", "Form6"});
    row("main: decryption", {"Form6.Command2"}, "解密界面", {"Form6", "Form8"});
    row("main: encryption", {"Form6.Command3"}, "加密界面", {"Form6", "Form7"});
    row("main: Morse table", {"Form6.Command4"}, "摩斯电码表", {"Form3", "Form6"});
    row("main: cipher methods", {"Form6.Command5"}, "加密方法表", {"Form4", "Form6"});
    row("main: author", {"Form6.Command6"}, "作者", {"Form5", "Form6"});

    row("translation: back", {"Form6.Command1", "Form2.Command2"}, "返回", {"Form6"});
    row("translation: decryption", {"Form6.Command1", "Form2.Command3"}, "解密界面", {"Form2", "Form6", "Form8"});
    row("translation: encryption", {"Form6.Command1", "Form2.Command6"}, "加密界面", {"Form2", "Form6", "Form7"});
    // This button reaches the same window as the main window's Command4 but has its own caption,
    // and the row checks it as written.
    row("translation: Morse table", {"Form6.Command1", "Form2.Command4"}, "摩尔斯电码表", {"Form2", "Form3", "Form6"});
    row("translation: cipher methods", {"Form6.Command1", "Form2.Command5"}, "加密方法表", {"Form2", "Form4", "Form6"});

    row("encryption: back", {"Form6.Command3", "Form7.Command5"}, "返回", {"Form6"});
    // Back from encryption hides only the encryption window and shows main, so the translation
    // window that opened it stays shown.
    row("encryption from translation: back leaves translation", {"Form6.Command1", "Form2.Command6", "Form7.Command5"},
        "返回", {"Form2", "Form6"});
    row("decryption: back", {"Form6.Command2", "Form8.Command4"}, "返回", {"Form6"});
    // "-Form6" hides the main window first, so the row proves that back shows it again rather than
    // finding it already shown.
    row("encryption: back shows a hidden main window", {"Form6.Command3", "-Form6", "Form7.Command5"},
        "返回", {"Form6"});
    row("decryption: back shows a hidden main window", {"Form6.Command2", "-Form6", "Form8.Command4"},
        "返回", {"Form6"});

    row("Morse table: back", {"Form6.Command4", "Form3.Command2"}, "返回", {"Form6"});
    row("cipher methods: back", {"Form6.Command5", "Form4.Command2"}, "返回", {"Form6"});
    row("author: close", {"Form6.Command6", "Form5.Command1"}, "关闭", {"Form6"});

    // The Morse table opened from translation is independent of it and stays shown when
    // translation goes back.
    row("Morse table stays when translation goes back", {"Form6.Command1", "Form2.Command4", "Form2.Command2"},
        "返回", {"Form3", "Form6"});
    row("both Morse table buttons show one window", {"Form6.Command4", "Form6.Command1", "Form2.Command4"},
        "摩尔斯电码表", {"Form2", "Form3", "Form6"});
    row("both cipher methods buttons show one window", {"Form6.Command5", "Form6.Command1", "Form2.Command5"},
        "加密方法表", {"Form2", "Form4", "Form6"});
    row("encryption from main while open from translation", {"Form6.Command1", "Form2.Command6", "Form6.Command3"},
        "加密界面", {"Form2", "Form6", "Form7"});
    row("decryption from translation while open from main", {"Form6.Command2", "Form6.Command1", "Form2.Command3"},
        "解密界面", {"Form2", "Form6", "Form8"});
    // A second click on an open window's button builds no new window; the identity checks below
    // confirm this.
    row("same button twice", {"Form6.Command1", "Form6.Command1"}, "翻译界面", {"Form2", "Form6"});
}

void TestNavigation::buttonsShowAndHide()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, caption);
    QFETCH(QStringList, shown);

    RecordingPrompts prompts;
    AppFixture app;
    QVERIFY(app.startAndAccept());

    // The final click is split off so its caption can be checked before it runs; the earlier steps
    // must each return an empty text.
    const QString last = steps.takeLast();
    QCOMPARE(app.runAll(steps), QString());

    const QStringList lastParts = last.split(QLatin1Char('.'));
    // The last step of every row is a click of the form "Window.Button".
    FormWindow *owner = app.window(lastParts[0]);
    QVERIFY(owner);
    auto *button = owner->control<QAbstractButton>(lastParts[1]);
    QCOMPARE(button->text(), caption);

    // Pointers are kept by class name so the next check compares object identity, not only names.
    const QMap<QString, FormWindow *> before = app.loadedByName();
    QCOMPARE(app.run(last), QString());
    const QMap<QString, FormWindow *> after = app.loadedByName();

    QCOMPARE(app.visibleNames(), shown);
    // Nothing is unloaded or built again by a move, and every window exists
    // once: the set holds as many windows as distinct kinds.
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        QCOMPARE(after.value(it.key()), it.value());
    // The map keyed by class name collapses duplicates, so equal sizes mean no class is loaded
    // twice.
    QCOMPARE(after.size(), app.windows.windows().size());
    // The notice stays loaded behind everything after it was accepted.
    QVERIFY(after.contains(QStringLiteral("Form1")));
    QVERIFY(!after.value(QStringLiteral("Form1"))->isVisible());
    // Navigation must neither ask a question nor open a prompt.
    QVERIFY(prompts.questions.isEmpty());
    QVERIFY(prompts.prompts.isEmpty());
}

// A back button of a cipher window puts the main window on screen before its
// own window goes, so that some window of the program is always shown.
void TestNavigation::backButtonsShowMainBeforeHiding_data()
{
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("back");

    QTest::newRow("encryption") << QStringLiteral("Form6.Command3") << QStringLiteral("Form7.Command5");
    QTest::newRow("decryption") << QStringLiteral("Form6.Command2") << QStringLiteral("Form8.Command4");
}

void TestNavigation::backButtonsShowMainBeforeHiding()
{
    QFETCH(QString, open);
    QFETCH(QString, back);

    AppFixture app;
    QVERIFY(app.startAndAccept());
    QCOMPARE(app.run(open), QString());
    FormWindow *leaving = app.window(back.section(QLatin1Char('.'), 0, 0));
    QVERIFY(leaving);
    Form6 *main = app.windows.loaded<Form6>();
    // Main is hidden first; otherwise it would already be visible and the check could not tell
    // whether back showed it.
    main->hide();

    // The callback records main's state when the leaving window hides. Exactly one "main shown"
    // entry means main was on screen before the other window went.
    HideWatcher watcher(leaving, [main] {
        return QStringLiteral("main %1").arg(main->isVisible() ? "shown" : "hidden");
    });

    QCOMPARE(app.run(back), QString());
    QCOMPARE(watcher.seen, QStringList{QStringLiteral("main shown")});
    // The same main window object is shown, not a rebuilt one.
    QCOMPARE(app.windows.loaded<Form6>(), main);
}

// Each row: how a window opens and how it goes back, the text box typed
// into, and an option button selected, if the window has options.
void TestNavigation::contentsKeptWhileHiddenLostAfterClose_data()
{
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("back");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("option");

    QTest::newRow("translation, plain text") << "Form6.Command1" << "Form2.Command2" << "T2" << "";
    QTest::newRow("translation, dot symbol") << "Form6.Command1" << "Form2.Command2" << "T3" << "";
    QTest::newRow("encryption") << "Form6.Command3" << "Form7.Command5" << "T1" << "O1";
    QTest::newRow("decryption") << "Form6.Command2" << "Form8.Command4" << "T3" << "O1";
    QTest::newRow("Morse table") << "Form6.Command4" << "Form3.Command2" << "Text1" << "";
    QTest::newRow("cipher methods") << "Form6.Command5" << "Form4.Command2" << "Text1" << "";
}

void TestNavigation::contentsKeptWhileHiddenLostAfterClose()
{
    QFETCH(QString, open);
    QFETCH(QString, back);
    QFETCH(QString, box);
    QFETCH(QString, option);

    RecordingPrompts prompts;
    AppFixture app;
    QVERIFY(app.startAndAccept());
    // The class name of the window under test, for example "Form7" from "Form7.Command5".
    const QString name = back.section(QLatin1Char('.'), 0, 0);

    QCOMPARE(app.run(open), QString());
    // A QPointer, so the test can see the window deleted after its close box.
    QPointer<FormWindow> first = app.window(name);
    QVERIFY(first);
    QWidget *textBox = first->control(box);
    // The layout's own text, kept as the baseline a freshly built window must show again.
    const QString fromLayout = boxText(textBox);
    QAbstractButton *optionButton = option.isEmpty() ? nullptr : first->control<QAbstractButton>(option);
    // The option must start unchecked, so finding it checked later proves the hidden window kept
    // its state.
    QVERIFY(!optionButton || !optionButton->isChecked());

    // Chinese text and a CR LF pair are added to the box so the test shows they survive the hide
    // and show.
    const QString typed = fromLayout + QStringLiteral("用户 typed\r\nthis");
    setBoxText(textBox, typed);
    if (optionButton)
        QTest::mouseClick(optionButton, Qt::LeftButton);

    QCOMPARE(app.run(back), QString());
    QVERIFY(first);
    QVERIFY(!first->isVisible());
    QCOMPARE(app.run(open), QString());
    // Reopening returns the very same window object, not a new one.
    QCOMPARE(app.window(name), first.data());
    QVERIFY(first->isVisible());
    QCOMPARE(boxText(first->control(box)), typed);
    if (optionButton)
        QVERIFY(optionButton->isChecked());

    // The close box: no question, only this window goes.
    QStringList othersShown = app.visibleNames();
    // Only the other windows are expected to stay shown after this one closes.
    othersShown.removeAll(name);
    // A window other than the main one or the notice closes from its close box without asking a
    // question.
    QVERIFY(first->close());
    QVERIFY(!app.window(name));
    // Runs the deferred delete so the QPointer becomes null.
    AppFixture::flushDeletes();
    QVERIFY(!first);
    QCOMPARE(app.visibleNames(), othersShown);
    QVERIFY(prompts.questions.isEmpty());

    // Reopening builds a new window from its layout, so the typed text and the selected option are
    // gone.
    QCOMPARE(app.run(open), QString());
    FormWindow *fresh = app.window(name);
    QVERIFY(fresh && fresh->isVisible());
    QCOMPARE(boxText(fresh->control(box)), fromLayout);
    if (optionButton)
        QVERIFY(!fresh->control<QAbstractButton>(option)->isChecked());
}

QTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
