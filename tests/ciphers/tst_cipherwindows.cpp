/*
 * Drives the two cipher windows, Form7 and Form8, through one shared WindowSet and checks their
 * buttons, defaults and layout. Each handler test fills the other window with distinct contents,
 * clicks a button twice in the window under test and compares BoxState snapshots before and after.
 * Only T2 of the clicked window may change. Refused input is checked through RecordingPrompts,
 * which also records what T2 held while each prompt was up. Further tests cover number reading in
 * the user's locale, caption, defaults and Tab order, hiding that keeps state against closing that
 * unloads the window, and maximizing that must not move controls.
 */
#include "ciphers/decimaltobinary.h"
#include "ciphers/form7.h"
#include "ciphers/form8.h"
#include "ciphers/texttransforms.h"
#include "tests/support/recordingprompts.h"
#include "tests/support/windowtesting.h"
#include "toolkit/multilinetextbox.h"
#include "toolkit/windowset.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

// Both windows are loaded in one window set, as in the program, so that every
// test can see that a handler stays within its own window.
class TestCipherWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void handlersWriteOnlyTheirOwnResult_data();
    void handlersWriteOnlyTheirOwnResult();
    void refusedInputLeavesTheResult_data();
    void refusedInputLeavesTheResult();
    void numbersAreReadInTheUsersLocale();

    void firstShowing_data();
    void firstShowing();
    void hidingKeepsAndClosingDropsTheState_data();
    void hidingKeepsAndClosingDropsTheState();
    void controlsStayInPlaceWhenMaximized_data();
    void controlsStayInPlaceWhenMaximized();

private:
    // show makes the form visible through the window set and waits until it is exposed; it returns
    // null if that wait fails, so callers check the pointer.
    CipherWindow *show(int form);
    // The close test expects this to return null once the window has been unloaded.
    CipherWindow *loaded(int form) const;
    void fill(CipherWindow *window, const QString &tag);

    // Holds every window the tests open; unloadAll in cleanup empties it so no test sees another's
    // windows.
    WindowSet m_windows;
};

// Snapshot of a cipher window's three text boxes and two options, compared as a whole so that a
// change to any one of them shows.
struct BoxState
{
    QString t1, t2, t3;
    bool o1 = false;
    bool o2 = false;

    static BoxState of(const CipherWindow *window)
    {
        return { window->T1->text(), window->T2->text(), window->T3->text(),
                 window->O1->isChecked(), window->O2->isChecked() };
    }
    // Field-by-field equality lets QCOMPARE take BoxState values directly.
    bool operator==(const BoxState &other) const
    {
        return t1 == other.t1 && t2 == other.t2 && t3 == other.t3 && o1 == other.o1
                && o2 == other.o2;
    }
};

namespace QTest {
// Specialising QTest::toString makes a failed QCOMPARE on BoxState print both snapshots; qstrdup
// returns a heap copy, which the test library frees after printing.
template<>
char *toString(const BoxState &state)
{
    return qstrdup(qPrintable(QStringLiteral("T1=%1 T2=%2 T3=%3 O1=%4 O2=%5")
                                      .arg(state.t1, state.t2, state.t3)
                                      .arg(state.o1)
                                      .arg(state.o2)));
}
} // namespace QTest

void TestCipherWindows::initTestCase()
{
    WindowTesting::setUpApplication();
    // Counts and numbers are read in the user's locale; pin it for the tests.
    QLocale::setDefault(QLocale::c());
}

void TestCipherWindows::cleanup()
{
    m_windows.unloadAll();
    // The locale is reset here as well because numbersAreReadInTheUsersLocale switches to German,
    // and a failing check there returns before it could restore the locale.
    QLocale::setDefault(QLocale::c());
}

CipherWindow *TestCipherWindows::show(int form)
{
    // Any form number other than 7 means Form8.
    if (form == 7)
        m_windows.setVisible<Form7>(true);
    else
        m_windows.setVisible<Form8>(true);
    CipherWindow *window = loaded(form);
    // A window that never gets exposed is reported as null rather than handed back unready.
    if (window && !QTest::qWaitForWindowExposed(window))
        return nullptr;
    return window;
}

CipherWindow *TestCipherWindows::loaded(int form) const
{
    if (form == 7)
        return m_windows.loaded<Form7>();
    return m_windows.loaded<Form8>();
}

// Distinct contents in every box of a window, and O1 selected, so that a
// handler touching the wrong control shows.
void TestCipherWindows::fill(CipherWindow *window, const QString &tag)
{
    window->T1->setText(tag + QStringLiteral(" input"));
    window->T2->setText(tag + QStringLiteral(" result"));
    window->T3->setText(QStringLiteral("1"));
    window->O1->setChecked(true);
}

// input is the T1 text, count the T3 text, forward selects O1 when true and O2 when false, and
// expected is T2 after the click.
void TestCipherWindows::handlersWriteOnlyTheirOwnResult_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("count");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<QString>("expected");

    // Reversal works on single UTF-16 units, so the CR LF pair comes out as LF CR: "ab\r\ncd"
    // reversed gives "dc\n\rba".
    const QString crlf = QStringLiteral("ab\r\ncd");
    const QString reversedCrlf = QStringLiteral("dc\n\rba");
    QTest::newRow("Form7 reversal") << 7 << "Command1" << crlf << "" << false << reversedCrlf;
    QTest::newRow("Form7 reversal of nothing empties T2") << 7 << "Command1" << "" << "" << false << "";
    // Rotation by 2 with O1 moves the first two characters to the end, so "abcdef" gives "cdefab";
    // with O2 the last two move to the front, giving "efabcd".
    QTest::newRow("Form7 rotation forward") << 7 << "Command2" << "abcdef" << "2" << true << "cdefab";
    QTest::newRow("Form7 rotation backward") << 7 << "Command2" << "abcdef" << "2" << false << "efabcd";
    // The merge interleaves the first four characters "abcd" with the last three "efg", giving
    // "aebfcgd"; Form8's split below is its inverse, taking even positions then odd ones, so
    // "abcdefg" gives "acegbdf".
    QTest::newRow("Form7 rail fence merges") << 7 << "Command3" << "abcdefg" << "3" << true << "aebfcgd";
    // 13 is 8 + 4 + 1, so "1101"; the non-number in T3 draws no prompt for this button.
    QTest::newRow("Form7 decimal") << 7 << "Command4" << "13" << "x" << true << "1101";
    // A negative input is accepted without a prompt, and the former result is replaced by an empty
    // one.
    QTest::newRow("Form7 decimal, negative empties T2") << 7 << "Command4" << "-3" << "" << false << "";
    QTest::newRow("Form8 reversal") << 8 << "Command1" << crlf << "" << true << reversedCrlf;
    // Rotation moves whole characters, so the four-character Chinese text rotates one character at
    // a time.
    QTest::newRow("Form8 rotation forward") << 8 << "Command2" << "明文加密" << "1" << true << "文加密明";
    QTest::newRow("Form8 rotation backward") << 8 << "Command2" << "明文加密" << "1" << false << "密明文加";
    QTest::newRow("Form8 rail fence splits") << 8 << "Command3" << "abcdefg" << "3" << false << "acegbdf";
    // The count box keeps far more than Qt's default of 32767 units.
    const QString longCount = QString(39990, u' ') + u'3';
    QTest::newRow("Form7 rotation, count behind 39990 blanks") << 7 << "Command2" << "abcdef" << longCount
                                                              << false << "defabc";
    QTest::newRow("Form8 rotation, count behind 39990 blanks") << 8 << "Command2" << "abcdef" << longCount
                                                              << true << "defabc";
}

void TestCipherWindows::handlersWriteOnlyTheirOwnResult()
{
    QFETCH(int, form);
    QFETCH(QString, button);
    QFETCH(QString, input);
    QFETCH(QString, count);
    QFETCH(bool, forward);
    QFETCH(QString, expected);

    CipherWindow *window = show(form);
    // Both windows are loaded in the same set; the other window is filled only after it is shown,
    // so its state is known.
    CipherWindow *other = show(form == 7 ? 8 : 7);
    QVERIFY(window && other);
    fill(other, QStringLiteral("other"));
    window->T1->setText(input);
    window->T2->setText(QStringLiteral("former result"));
    window->T3->setText(count);
    (forward ? window->O1 : window->O2)->setChecked(true);
    const BoxState before = BoxState::of(window);
    const BoxState otherBefore = BoxState::of(other);

    RecordingPrompts prompts;
    auto *command = window->control<QPushButton>(button);
    QTest::mouseClick(command, Qt::LeftButton);
    QCOMPARE(window->T2->text(), expected);
    // A second click starts again from T1: nothing is taken from T2.
    QTest::mouseClick(command, Qt::LeftButton);
    QCOMPARE(window->T2->text(), expected);

    BoxState after = BoxState::of(window);
    // T2 is the only box the handler may change, so it is copied back from the earlier snapshot
    // before the whole-state comparison.
    after.t2 = before.t2;
    QCOMPARE(after, before);
    QCOMPARE(BoxState::of(other), otherBefore);
    // A successful row must raise no prompt at all.
    QCOMPARE(prompts.prompts, QStringList());
}

void TestCipherWindows::refusedInputLeavesTheResult_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("count");
    // expected lists the prompts in order; an empty list means the click must stay silent.
    QTest::addColumn<QStringList>("expected");

    using namespace ciphers;
    // The rotation and rail fence rows run for both windows, which expect the same prompt texts.
    for (int form : { 7, 8 }) {
        const QByteArray window = "Form" + QByteArray::number(form) + ": ";
        // With both boxes empty only the no-text prompt appears, so the text is checked before the
        // count.
        QTest::newRow(window + "rotation, nothing anywhere: one prompt")
            << form << "Command2" << "" << "" << QStringList{ RotateNoTextPrompt };
        QTest::newRow(window + "rotation, no text")
            << form << "Command2" << "" << "2" << QStringList{ RotateNoTextPrompt };
        QTest::newRow(window + "rotation, no count")
            << form << "Command2" << "abc" << "" << QStringList{ RotateNoCountPrompt };
        QTest::newRow(window + "rotation, count beyond the text")
            << form << "Command2" << "abcdef" << "7" << QStringList{ RotateCountBeyondTextPrompt };
        // A negative count draws the same prompt as one longer than the text.
        QTest::newRow(window + "rotation, negative count")
            << form << "Command2" << "abcdef" << "-1" << QStringList{ RotateCountBeyondTextPrompt };
        QTest::newRow(window + "rotation, count no number")
            << form << "Command2" << "abcdef" << "x" << QStringList{ RotateCountNotNumberPrompt };
        // Blanks alone are not a number; only an empty box counts as a missing count.
        QTest::newRow(window + "rotation, count of blanks")
            << form << "Command2" << "abcdef" << "   " << QStringList{ RotateCountNotNumberPrompt };
        // 32768 is one past the 16-bit signed range and also longer than the six-character text;
        // the expected prompt is the beyond-the-text one.
        QTest::newRow(window + "rotation, count beyond 16 bits")
            << form << "Command2" << "abcdef" << "32768" << QStringList{ RotateCountBeyondTextPrompt };
        // An empty text with a valid count leaves T2 as it was and shows nothing.
        QTest::newRow(window + "rail fence of nothing, silently")
            << form << "Command3" << "" << "2" << QStringList();
    }
    QTest::newRow("Form7: decimal, no text")
        << 7 << "Command4" << "" << "" << QStringList{ DecimalNoTextPrompt };
    QTest::newRow("Form7: decimal, letters")
        << 7 << "Command4" << "abc" << "" << QStringList{ DecimalNotNumberPrompt };
    QTest::newRow("Form7: decimal, blanks")
        << 7 << "Command4" << "   " << "" << QStringList{ DecimalNotNumberPrompt };
    // 2147483648 is 2^31, one past the largest 32-bit signed value.
    QTest::newRow("Form7: decimal, beyond 32 bits")
        << 7 << "Command4" << "2147483648" << "" << QStringList{ DecimalTooLargePrompt };
}

void TestCipherWindows::refusedInputLeavesTheResult()
{
    QFETCH(int, form);
    QFETCH(QString, button);
    QFETCH(QString, input);
    QFETCH(QString, count);
    QFETCH(QStringList, expected);

    CipherWindow *window = show(form);
    CipherWindow *other = show(form == 7 ? 8 : 7);
    QVERIFY(window && other);
    fill(other, QStringLiteral("other"));
    window->T1->setText(input);
    window->T2->setText(QStringLiteral("kept"));
    window->T3->setText(count);
    const BoxState before = BoxState::of(window);
    const BoxState otherBefore = BoxState::of(other);

    RecordingPrompts prompts;
    QStringList resultWhilePrompting;
    // The hook runs while each prompt is up and records T2 at that moment, so a handler that
    // changed T2 before prompting is caught as well as one that changed it afterwards.
    prompts.onPrompt = [&](const QString &) { resultWhilePrompting << window->T2->text(); };
    QTest::mouseClick(window->control<QPushButton>(button), Qt::LeftButton);

    QCOMPARE(prompts.prompts, expected);
    // Exactly one "kept" is expected for each expected prompt.
    QCOMPARE(resultWhilePrompting, QStringList(expected.size(), QStringLiteral("kept")));
    QCOMPARE(BoxState::of(window), before);
    QCOMPARE(BoxState::of(other), otherBefore);
}

void TestCipherWindows::numbersAreReadInTheUsersLocale()
{
    // German uses the comma as decimal separator; cleanup restores the C locale afterwards.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto *form7 = qobject_cast<Form7 *>(show(7));
    QVERIFY(form7);
    RecordingPrompts prompts;

    form7->T1->setText(QStringLiteral("abcdef"));
    form7->T3->setText(QStringLiteral("3,5"));
    form7->O1->setChecked(true);
    QTest::mouseClick(form7->Command2, Qt::LeftButton);
    // "3,5" reads as 3.5, which rounds half to even to 4, and rotating "abcdef" forward by 4 gives
    // "efabcd".
    QCOMPARE(form7->T2->text(), QStringLiteral("efabcd"));

    form7->T1->setText(QStringLiteral(" 2,5 "));
    QTest::mouseClick(form7->Command4, Qt::LeftButton);
    // " 2,5 " trims to 2.5, which rounds to 2, binary "10".
    QCOMPARE(form7->T2->text(), QStringLiteral("10"));
    QCOMPARE(prompts.prompts, QStringList());

    // The C notation is no number to a German reader.
    form7->T1->setText(QStringLiteral("2.5"));
    QTest::mouseClick(form7->Command4, Qt::LeftButton);
    // The refused input leaves the previous "10" in T2.
    QCOMPARE(form7->T2->text(), QStringLiteral("10"));
    QCOMPARE(prompts.prompts, QStringList{ ciphers::DecimalNotNumberPrompt });
}

void TestCipherWindows::firstShowing_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("tabStops");

    // tabStops lists the Tab order from the widget that has focus on first showing; each option
    // group appears once, under O2, its selected button.
    QTest::newRow("Form7") << 7 << "明文加密"
                           << QStringList{ "Command1", "O2", "T3", "T1", "T2",
                                           "Command2", "Command3", "Command4", "Command5" };
    QTest::newRow("Form8") << 8 << "解密区"
                           << QStringList{ "Command3", "Command2", "T2", "T1", "T3",
                                           "O2", "Command1", "Command4" };
}

void TestCipherWindows::firstShowing()
{
    QFETCH(int, form);
    QFETCH(QString, caption);
    QFETCH(QStringList, tabStops);

    CipherWindow *window = show(form);
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), caption);
    // The title bar must offer maximize, minimize and close.
    QVERIFY(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    // On first showing, all three boxes are empty and O2 is selected.
    QCOMPARE(BoxState::of(window), (BoxState{ QString(), QString(), QString(), false, true }));
    // The count box has no font of its own.
    QCOMPARE(window->T3->font(), window->font());
    QVERIFY(window->T1->font() != window->font());

    QVERIFY(window->focusWidget());
    QCOMPARE(window->focusWidget()->objectName(), tabStops.first());

    // The Tab stops from the first one round to it again; an option group
    // is one stop, at its selected button.
    QStringList stops;
    QWidget *widget = window->focusWidget();
    // The walk follows nextInFocusChain and keeps only visible widgets that take Tab focus. It
    // stops when it is back at the start or has gathered one stop more than expected, so a chain
    // that never closes still ends and fails the comparison.
    do {
        if (widget->isVisibleTo(window) && (widget->focusPolicy() & Qt::TabFocus))
            stops << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != window->focusWidget() && stops.size() <= tabStops.size());
    QCOMPARE(stops, tabStops);
}

void TestCipherWindows::hidingKeepsAndClosingDropsTheState_data()
{
    QTest::addColumn<int>("form");
    QTest::newRow("Form7") << 7;
    QTest::newRow("Form8") << 8;
}

void TestCipherWindows::hidingKeepsAndClosingDropsTheState()
{
    QFETCH(int, form);

    CipherWindow *window = show(form);
    QVERIFY(window);
    QTest::mouseClick(window->O1, Qt::LeftButton);
    QVERIFY(window->O1->isChecked());
    QVERIFY(!window->O2->isChecked());
    window->T1->setFocus();
    // Typing and clicking go through real input events, so the snapshot holds what a user would
    // leave behind.
    QTest::keyClicks(window->T1, QStringLiteral("abc"));
    window->T3->setText(QStringLiteral("2"));
    QTest::mouseClick(window->Command1, Qt::LeftButton);
    const BoxState typed = BoxState::of(window);
    // Command1 has reversed T1 into T2, so "abc" became "cba".
    QCOMPARE(typed, (BoxState{ "abc", "cba", "2", true, false }));

    // Hiding through the set keeps the window loaded; show then returns the same object with every
    // box unchanged.
    if (form == 7)
        m_windows.setVisible<Form7>(false);
    else
        m_windows.setVisible<Form8>(false);
    QVERIFY(!window->isVisible());
    QCOMPARE(show(form), window);
    QCOMPARE(BoxState::of(window), typed);

    // QPointer turns null once the window is deleted; QTRY_VERIFY lets that deletion happen in the
    // event loop after the close.
    QPointer<CipherWindow> closed = window;
    QVERIFY(WindowTesting::clickCloseBox(window));
    QTRY_VERIFY(closed.isNull());
    QCOMPARE(loaded(form), nullptr);

    // A fresh load starts from the defaults again.
    CipherWindow *fresh = show(form);
    QVERIFY(fresh);
    QCOMPARE(BoxState::of(fresh), (BoxState{ QString(), QString(), QString(), false, true }));
}

void TestCipherWindows::controlsStayInPlaceWhenMaximized_data()
{
    // Uses the same rows, one for each form.
    hidingKeepsAndClosingDropsTheState_data();
}

void TestCipherWindows::controlsStayInPlaceWhenMaximized()
{
    QFETCH(int, form);

    CipherWindow *window = show(form);
    QVERIFY(window);
    // Only direct children are compared, which are the controls placed on the window itself.
    const QList<QWidget *> controls = window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    QVERIFY(!controls.isEmpty());
    QList<QRect> places;
    for (const QWidget *control : controls)
        places << control->geometry();
    const QSize size = window->size();

    window->showMaximized();
    // Waits until the window has actually been resized; if it never is, the check times out.
    QTRY_VERIFY(window->size() != size);
    // Each control must keep its exact geometry after maximizing, so the layout is fixed, not
    // stretched.
    for (qsizetype i = 0; i < controls.size(); ++i)
        QCOMPARE(controls[i]->geometry(), places[i]);
}

QTEST_MAIN(TestCipherWindows)
#include "tst_cipherwindows.moc"
