/*
 * Tests WindowSet, which keeps one window per FormWindow subclass, loads, shows, hides and unloads
 * them through their Unload handler, and sends emptied once no window is loaded. TestForm and its
 * subclasses are separate types so that one set can hold several windows at once. A static counter
 * records how many were built. Each test makes its own set on the stack and checks loading and
 * visibility, unloading by each route, cancelling, unloads made from inside Unload, and when
 * emptied arrives.
 */
#include "tests/support/windowtesting.h"
#include "toolkit/formwindow.h"
#include "toolkit/multilinetextbox.h"
#include "toolkit/windowset.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace {

// Builds a layout with one multi-line text box named T1 on a 3000 by 1500 client area;
// `visibleWhenLoaded` decides whether loading alone shows the window.
WindowLayout boxLayout(const QString &caption, bool visibleWhenLoaded)
{
    WindowLayout layout;
    layout.caption = caption;
    layout.client = { 0, 0, 3000, 1500 };
    layout.visibleWhenLoaded = visibleWhenLoaded;
    ControlLayout box;
    box.kind = ControlKind::TextBox;
    box.name = QStringLiteral("T1");
    box.place = { 150, 150, 2400, 900 };
    box.multiLine = true;
    layout.controls = { box };
    layout.focusOrder = { QStringLiteral("T1") };
    return layout;
}

// A window that handles Unload with whatever the test puts in `onUnload`,
// and counts how often it was raised.
class TestForm : public FormWindow
{
    Q_OBJECT
public:
    // The default layout stays hidden on load. T1 is looked up by name among the built controls,
    // so any layout passed here needs a control named T1.
    explicit TestForm(const WindowLayout &layout = boxLayout(QStringLiteral("hidden"), false))
        : FormWindow(layout), T1(control<MultiLineTextBox>(QStringLiteral("T1")))
    {
        ++created;
    }
    // Counts every call, cancelled ones included. onUnload may set `cancel` to keep the window.
    void Unload(bool &cancel) override
    {
        ++unloadCount;
        if (onUnload)
            onUnload(cancel);
    }

    MultiLineTextBox *T1;
    int unloadCount = 0;
    std::function<void(bool &)> onUnload;
    // static inline, so it is shared by every subclass: OtherForm and ThirdForm add to it too.
    static inline int created = 0;
};

class ShownForm : public TestForm
{
    Q_OBJECT
public:
    ShownForm() : TestForm(boxLayout(QStringLiteral("shown"), true)) {}
};

// Empty bodies but their own Q_OBJECT, so each is a type of its own that the set keeps apart from
// TestForm.
class OtherForm : public TestForm
{
    Q_OBJECT
};

class ThirdForm : public TestForm
{
    Q_OBJECT
};

} // namespace

class TestWindowSet : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { WindowTesting::setUpApplication(); }
    // init runs before every test function, so each one counts from zero.
    void init() { TestForm::created = 0; }
    void loadCreatesOnceWithoutShowing();
    void visibleWhenLoadedShowsOnLoad();
    void visibleFalseKeepsContents();
    void showingAShownWindowLeavesIt();
    void unloadDropsContents_data();
    void unloadDropsContents();
    void cancelKeepsTheWindow_data();
    void cancelKeepsTheWindow();
    void unloadDuringOwnUnloadDoesNothingMore();
    void walkVisitsEachOnceWhileUnloading();
    void closingTheLastWindowEmptiesAfterTheHandler();
    void emptiedNotSentWhenReloadedMeanwhile();
    void setGoneTakesItsWindows();
};

// load creates the window hidden and returns the same window on later calls. setVisible shows that
// window rather than making a second, so `created` stays 1.
void TestWindowSet::loadCreatesOnceWithoutShowing()
{
    WindowSet set;
    QVERIFY(!set.loaded<TestForm>());

    TestForm *form = set.load<TestForm>();
    QVERIFY(form);
    QVERIFY(!form->isVisible());
    QCOMPARE(set.loaded<TestForm>(), form);
    QCOMPARE(form->windowSet(), &set);

    QCOMPARE(set.load<TestForm>(), form);
    set.setVisible<TestForm>(true);
    QVERIFY(form->isVisible());
    QCOMPARE(set.loaded<TestForm>(), form);
    QCOMPARE(TestForm::created, 1);
    QCOMPARE(set.windows(), QList<FormWindow *>{ form });
}

void TestWindowSet::visibleWhenLoadedShowsOnLoad()
{
    WindowSet set;
    ShownForm *form = set.load<ShownForm>();
    QVERIFY(form->isVisible());
}

void TestWindowSet::visibleFalseKeepsContents()
{
    WindowSet set;
    // Hiding a window that is not loaded loads nothing.
    set.setVisible<TestForm>(false);
    QVERIFY(!set.loaded<TestForm>());

    set.setVisible<TestForm>(true);
    TestForm *form = set.loaded<TestForm>();
    // The \r\n ending is part of the text, so the test also checks that hiding touches neither the
    // text nor its line break.
    form->T1->setText(QStringLiteral("kept\r\n"));
    set.setVisible<TestForm>(false);
    QVERIFY(!form->isVisible());
    QCOMPARE(set.loaded<TestForm>(), form);

    set.setVisible<TestForm>(true);
    QCOMPARE(set.loaded<TestForm>(), form);
    QVERIFY(form->isVisible());
    QCOMPARE(form->T1->text(), QStringLiteral("kept\r\n"));
    QCOMPARE(TestForm::created, 1);
}

void TestWindowSet::showingAShownWindowLeavesIt()
{
    WindowSet set;
    set.setVisible<TestForm>(true);
    TestForm *form = set.loaded<TestForm>();
    // Waits until the window is exposed so that the saved position is its placed one; showing it
    // again must neither move nor rebuild it.
    QVERIFY(QTest::qWaitForWindowExposed(form));
    form->T1->setText(QStringLiteral("typed"));
    const QPoint where = form->pos();
    set.setVisible<TestForm>(true);
    QCOMPARE(set.loaded<TestForm>(), form);
    QCOMPARE(form->T1->text(), QStringLiteral("typed"));
    QCOMPARE(form->pos(), where);
}

void TestWindowSet::unloadDropsContents_data()
{
    QTest::addColumn<int>("how");
    QTest::newRow("title-bar close box") << 0;
    QTest::newRow("close() from code") << 1;
    QTest::newRow("WindowSet::unload") << 2;
}

void TestWindowSet::unloadDropsContents()
{
    QFETCH(int, how);
    WindowSet set;
    set.setVisible<OtherForm>(true); // keeps the set from emptying
    set.setVisible<TestForm>(true);
    // A QPointer because the window is deleted below; a plain pointer would dangle by the time of
    // the isNull check.
    QPointer<TestForm> form = set.loaded<TestForm>();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    form->T1->setText(QStringLiteral("lost"));

    switch (how) {
    case 0: QVERIFY(WindowTesting::clickCloseBox(form)); break;
    case 1: QVERIFY(form->close()); break;
    case 2: QVERIFY(set.unload(form)); break;
    }
    // Every route, whether the close box, close() or unload, goes through Unload exactly once.
    QCOMPARE(form->unloadCount, 1);
    QVERIFY(!set.loaded<TestForm>());
    QVERIFY(!form->isVisible());
    // Deleted later, once the handler that closed it has returned.
    QTRY_VERIFY(form.isNull());

    // Reloading builds a new window with an empty T1. The count is 3: OtherForm, the first
    // TestForm and this one.
    set.setVisible<TestForm>(true);
    TestForm *again = set.loaded<TestForm>();
    QVERIFY(again);
    QVERIFY(again->isVisible());
    QCOMPARE(again->T1->text(), QString());
    QCOMPARE(TestForm::created, 3); // OtherForm counts too
    QVERIFY(set.loaded<OtherForm>()->isVisible());
}

void TestWindowSet::cancelKeepsTheWindow_data()
{
    QTest::addColumn<bool>("byCloseBox");
    QTest::newRow("close box") << true;
    QTest::newRow("unload from code") << false;
}

void TestWindowSet::cancelKeepsTheWindow()
{
    QFETCH(bool, byCloseBox);
    WindowSet set;
    QSignalSpy emptied(&set, &WindowSet::emptied);
    set.setVisible<TestForm>(true);
    TestForm *form = set.loaded<TestForm>();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    form->T1->setText(QStringLiteral("stays"));
    // Cancelling from Unload must keep the window loaded, shown and unchanged, whichever route
    // asked for the close.
    form->onUnload = [](bool &cancel) { cancel = true; };

    if (byCloseBox)
        QVERIFY(!WindowTesting::clickCloseBox(form));
    else
        QVERIFY(!set.unload(form));

    QCOMPARE(form->unloadCount, 1);
    QCOMPARE(set.loaded<TestForm>(), form);
    QVERIFY(form->isVisible());
    QCOMPARE(form->T1->text(), QStringLiteral("stays"));
    // The wait gives a queued emptied time to arrive; none may, since the window stayed.
    QTest::qWait(20);
    QCOMPARE(emptied.count(), 0);

    // No answer is remembered: the next close asks again.
    form->onUnload = nullptr;
    QVERIFY(set.unload(form));
    QCOMPARE(form->unloadCount, 2);
}

// Inside a window's own Unload, a further unload, close() or unloadAll must add nothing. unload
// and close() return false, and Unload is not entered again.
void TestWindowSet::unloadDuringOwnUnloadDoesNothingMore()
{
    WindowSet set;
    set.setVisible<TestForm>(true);
    TestForm *form = set.loaded<TestForm>();
    // Both start true, so only a false return from the calls passes the checks.
    bool again = true;
    bool closedAgain = true;
    form->onUnload = [&](bool &) {
        again = set.unload(form);
        closedAgain = form->close();
        set.unloadAll();
    };
    QVERIFY(set.unload(form));
    QCOMPARE(form->unloadCount, 1);
    QVERIFY(!again);
    QVERIFY(!closedAgain);
    QVERIFY(!set.loaded<TestForm>());
}

// The closing of the main window: its Unload walks the set and unloads
// every window; one of them unloads another while the walk goes on.
void TestWindowSet::walkVisitsEachOnceWhileUnloading()
{
    WindowSet set;
    QSignalSpy emptied(&set, &WindowSet::emptied);
    set.setVisible<TestForm>(true);
    set.load<OtherForm>();       // loaded, hidden
    set.setVisible<ThirdForm>(true);
    QPointer<TestForm> main = set.loaded<TestForm>();
    QPointer<OtherForm> other = set.loaded<OtherForm>();
    QPointer<ThirdForm> third = set.loaded<ThirdForm>();
    QVERIFY(QTest::qWaitForWindowExposed(main));

    bool unloadingAllSeen = false;
    // Unloads third while the walk is still under way. The walk must then skip third rather than
    // unload it again, so its unloadCount stays 1.
    other->onUnload = [&](bool &) {
        unloadingAllSeen = set.isUnloadingAll();
        set.unload(third);
    };
    // main is already unloading when its handler starts the walk, and the walk must not unload
    // main a second time.
    main->onUnload = [&](bool &) { set.unloadAll(); };

    QVERIFY(WindowTesting::clickCloseBox(main));
    QVERIFY(!set.isUnloadingAll());
    QVERIFY(unloadingAllSeen);
    QCOMPARE(main->unloadCount, 1);
    QCOMPARE(other->unloadCount, 1);
    QCOMPARE(third->unloadCount, 1);
    QVERIFY(set.windows().isEmpty());
    QCOMPARE(emptied.count(), 0); // not while the close box's handler runs
    // Sent later from the event loop, exactly once.
    QTRY_COMPARE(emptied.count(), 1);
    QTRY_VERIFY(main.isNull() && other.isNull() && third.isNull());
    // The further wait shows that no second emptied follows.
    QTest::qWait(20);
    QCOMPARE(emptied.count(), 1);
}

// Hidden windows keep the set from emptying. emptied is sent only after the last window is
// unloaded, and only after the call that unloaded it has returned.
void TestWindowSet::closingTheLastWindowEmptiesAfterTheHandler()
{
    WindowSet set;
    QSignalSpy emptied(&set, &WindowSet::emptied);
    set.setVisible<TestForm>(true);
    set.load<OtherForm>();
    set.setVisible<TestForm>(false);

    // Hidden windows still count: hiding every window ends nothing.
    set.setVisible<OtherForm>(false);
    QTest::qWait(20);
    QCOMPARE(emptied.count(), 0);

    QVERIFY(set.unload(set.loaded<TestForm>()));
    QTest::qWait(20);
    QCOMPARE(emptied.count(), 0);

    QVERIFY(set.unload(set.loaded<OtherForm>()));
    // Still zero right after the call: the signal comes once control is back in the event loop.
    QCOMPARE(emptied.count(), 0);
    QTRY_COMPARE(emptied.count(), 1);
}

// The last window is unloaded, then another is shown before control returns to the event loop. By
// the time emptied would be sent the set is no longer empty, so it must not be sent.
void TestWindowSet::emptiedNotSentWhenReloadedMeanwhile()
{
    WindowSet set;
    QSignalSpy emptied(&set, &WindowSet::emptied);
    set.setVisible<TestForm>(true);
    QVERIFY(set.unload(set.loaded<TestForm>()));
    // The same handler shows a window again before returning.
    set.setVisible<OtherForm>(true);
    QTest::qWait(20);
    QCOMPARE(emptied.count(), 0);
}

void TestWindowSet::setGoneTakesItsWindows()
{
    QPointer<TestForm> form;
    {
        WindowSet set;
        set.setVisible<TestForm>(true);
        form = set.loaded<TestForm>();
        QVERIFY(form);
    }
    // Destroying the set destroyed the windows it loaded, which the QPointer shows by turning
    // null.
    QVERIFY(form.isNull());
}

QTEST_MAIN(TestWindowSet)
#include "tst_windowset.moc"
