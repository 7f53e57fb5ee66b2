/*
 * Table test for X11WindowHints::withoutMove, which turns a window's Motif hints, or none at all,
 * into hints without the move function while every other function and decoration stays. Rows are
 * written with the named bits below. Results are compared as text from describe, so a failure
 * prints every field, the bit fields in hex.
 */
#include "toolkit/x11windowhints.h"

#include <QTest>

using X11WindowHints::MotifHints;
using OptionalHints = std::optional<MotifHints>;
// Lets a QTest column hold std::optional<MotifHints>, since a row may start with no hints.
Q_DECLARE_METATYPE(OptionalHints)

namespace {

// The bits of the Motif hints that the rows use.
constexpr quint32 Functions = 1, Decorations = 2, InputMode = 4;
// Function bits. All turns the functions field into a list of exclusions, as the exclusions row
// shows.
constexpr quint32 All = 1, Resize = 2, Move = 4, Minimize = 8, Maximize = 16, Close = 32;
// Border, resize handles, title, menu, minimize box: Qt's decorations for a
// window with a minimize box and no maximize box.
constexpr quint32 FrameWithMinimize = 0x3e;

// The bit fields print in hex so that failures read in the same bits as the rows; input mode and
// status print in decimal.
QString describe(const MotifHints &hints)
{
    return QStringLiteral("flags %1, functions %2, decorations %3, input mode %4, status %5")
            .arg(hints.flags, 0, 16).arg(hints.functions, 0, 16).arg(hints.decorations, 0, 16)
            .arg(hints.inputMode).arg(hints.status);
}

} // namespace

class TestX11WindowHints : public QObject
{
    Q_OBJECT

private slots:
    void withoutMove_data();
    void withoutMove();
};

// Each row: the hints a window has, and what it must have once the user may
// not move it. Every other function and every decoration stays.
void TestX11WindowHints::withoutMove_data()
{
    QTest::addColumn<OptionalHints>("current");
    QTest::addColumn<MotifHints>("expected");

    // Resize|Move|Minimize|Close is 2+4+8+32 = 46. Clearing Move (4) leaves 42, and the flags and
    // decorations stay as they were.
    QTest::newRow("Qt's hints for minimize and close boxes")
            << OptionalHints(MotifHints{ Functions | Decorations, Resize | Move | Minimize | Close,
                                         FrameWithMinimize })
            << MotifHints{ Functions | Decorations, Resize | Minimize | Close, FrameWithMinimize };
    QTest::newRow("Qt's hints with a maximize box too")
            << OptionalHints(MotifHints{ Functions | Decorations,
                                         Resize | Move | Minimize | Maximize | Close, 0x7e })
            << MotifHints{ Functions | Decorations, Resize | Minimize | Maximize | Close, 0x7e };
    QTest::newRow("already without move")
            << OptionalHints(MotifHints{ Functions | Decorations, Resize | Minimize | Close,
                                         FrameWithMinimize })
            << MotifHints{ Functions | Decorations, Resize | Minimize | Close, FrameWithMinimize };
    // With no hints, only the Functions flag is set and every function but Move is listed.
    // Decorations are left to the window manager.
    QTest::newRow("no hints: every function but move, decorations left to the manager")
            << OptionalHints()
            << MotifHints{ Functions, Resize | Minimize | Maximize | Close, 0 };
    // With the Functions flag off every function is allowed, so the result adds that flag and
    // lists all of them but Move.
    QTest::newRow("decorations only: every function but move")
            << OptionalHints(MotifHints{ Decorations, 0, FrameWithMinimize })
            << MotifHints{ Functions | Decorations, Resize | Minimize | Maximize | Close,
                           FrameWithMinimize };
    // All|Maximize (1+16 = 17) means every function except maximize. Written out without All and
    // Move, that is Resize|Minimize|Close = 42.
    QTest::newRow("all but maximize, written as exclusions: listed instead")
            << OptionalHints(MotifHints{ Functions, All | Maximize, 0 })
            << MotifHints{ Functions, Resize | Minimize | Close, 0 };
    // Input mode 2 and status 1 pass through unchanged while Move is cleared.
    QTest::newRow("input mode and status kept")
            << OptionalHints(MotifHints{ Functions | Decorations | InputMode,
                                         Resize | Move | Close, FrameWithMinimize, 2, 1 })
            << MotifHints{ Functions | Decorations | InputMode, Resize | Close,
                           FrameWithMinimize, 2, 1 };
}

void TestX11WindowHints::withoutMove()
{
    QFETCH(OptionalHints, current);
    QFETCH(MotifHints, expected);
    QCOMPARE(describe(X11WindowHints::withoutMove(current)), describe(expected));
}

// No widgets are needed, since only the value that withoutMove returns is checked.
QTEST_GUILESS_MAIN(TestX11WindowHints)
#include "tst_x11windowhints.moc"
