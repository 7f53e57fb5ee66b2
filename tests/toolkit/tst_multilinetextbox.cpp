/*
 * Qt Test cases for MultiLineTextBox. They check that any string given to setText reads back unit
 * for unit through text() and through copy. Only CR LF is expected to become a block break, while
 * lone CR, LF, separators and noncharacters stay on their line as marks. Long lines are split into
 * blocks of at most MaxBlockLength units, and typing, Enter, Backspace, Delete, copy, paste and
 * undo must treat those soft breaks as if they were not there. Helpers build test lines and read
 * block lengths, document positions and clipboard text from the box's QTextDocument. initTestCase
 * prepares the application before any other slot runs.
 */
#include "tests/support/windowtesting.h"
#include "toolkit/multilinetextbox.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QVBoxLayout>

// Each slot ending in _data fills a table that Qt Test runs its partner slot once per row over;
// the partner reads the columns with QFETCH under the same names.
class TestMultiLineTextBox : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before every other slot, so the application set up here serves all the tests,
    // including the ones that show windows.
    void initTestCase();
    void roundTrip_data();
    void roundTrip();
    void longLineIsCutIntoBlocks_data();
    void longLineIsCutIntoBlocks();
    void unitsKeptAsMarksStayOnOneLine_data();
    void unitsKeptAsMarksStayOnOneLine();
    void typingNextToAMark_data();
    void typingNextToAMark();
    void enterMakesCrLf_data();
    void enterMakesCrLf();
    void enterInsideALongLine_data();
    void enterInsideALongLine();
    void deletingNextToASoftBreak_data();
    void deletingNextToASoftBreak();
    void tabMovesFocus();
    void setTextClearsUndo_data();
    void setTextClearsUndo();
    void copyAndPasteBetweenBoxesKeepUnits();
    void copyOfPartOfABox();
    void copyAcrossASoftBreak();
    void pasteIntoALongLine_data();
    void pasteIntoALongLine();
    void pasteOfOutsideText_data();
    void pasteOfOutsideText();
    void largeTextsComeBackWhole_data();
    void largeTextsComeBackWhole();
    void longLinesAreHeldInPieces_data();
    void longLinesAreHeldInPieces();

private:
    // A long line is held in blocks of at most this many units, which the
    // tests read through the box's document.
    static int limit() { return int(MultiLineTextBox::MaxBlockLength); }

    // Morse code as the encoder writes it: letters apart by a space, every
    // word ending with "/".
    static QString morseLine(qsizetype size)
    {
        // The 12-unit pattern is appended until the string is at least size long and is then cut
        // back. For size 20, two appends give 24 units and truncate keeps 20, so the line may end
        // inside a letter. Reserving 16 extra covers the overshoot of up to 11 units.
        QString s;
        s.reserve(size + 16);
        while (s.size() < size)
            s += QStringLiteral("··· ——— ···/");
        s.truncate(size);
        return s;
    }

    // A line with no place word wrap could break at, whose units all differ
    // from their neighbours so that an off-by-one shows.
    static QString unbrokenLine(qsizetype size)
    {
        QString s;
        s.reserve(size);
        for (qsizetype i = 0; i < size; ++i)
            s += QChar(char16_t(u'a' + i % 26));
        return s;
    }

    static QList<int> blockLengths(const MultiLineTextBox &box)
    {
        QList<int> lengths;
        for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next())
            lengths.append(block.length() - 1);
        return lengths;
    }

    static void placeCursor(MultiLineTextBox &box, int position)
    {
        QTextCursor cursor = box.textCursor();
        // The cursor is a copy, so it has to be handed back through setTextCursor for the box to
        // use it. setPosition with no mode leaves nothing selected.
        cursor.setPosition(position);
        box.setTextCursor(cursor);
    }

    // The units a box copies when the document positions from..to are
    // selected; nothing when that selects nothing.
    static QString copiedUnits(MultiLineTextBox &box, int from, int to)
    {
        // Clearing first keeps text from an earlier copy from being read back when this copy puts
        // nothing on the clipboard.
        QApplication::clipboard()->clear();
        QTextCursor cursor = box.textCursor();
        cursor.setPosition(from);
        // Anchoring at from and moving to to with KeepAnchor selects the range in document
        // positions, where each block break counts as one position.
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        box.setTextCursor(cursor);
        box.copy();
        const QMimeData *mime = QApplication::clipboard()->mimeData();
        return mime ? mime->text() : QString();
    }

    // The document position of a unit of a box holding one line without
    // marks: every block before it adds a break that is no unit.
    static int positionOfUnit(const MultiLineTextBox &box, int unit)
    {
        int units = 0;
        for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next()) {
            const int length = block.length() - 1;
            // A unit belongs to the first block whose running total passes it. The last block
            // takes whatever is left, so the position just past the final unit can be reached.
            // With blocks of l, l and 5 units, unit l + 3 falls in the second block, which starts
            // at position l + 1, giving l + 4.
            if (unit < units + length || !block.next().isValid())
                return block.position() + (unit - units);
            units += length;
        }
        return -1;
    }
    // Types each character as a key press carrying it, as an input method
    // would (QTest::keyClicks takes Latin-1 only).
    static void typeText(QWidget *widget, const QString &text)
    {
        for (QChar ch : text) {
            // The key code is 0 and the character goes in the event's text, so the box inserts it
            // as typed text rather than acting on a key. This lets characters outside Latin-1,
            // such as the mark glyphs, be typed.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(widget, &press);
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(widget, &release);
        }
    }

    static QString units(std::initializer_list<char16_t> list)
    {
        QString s;
        // Builds the string one UTF-16 unit at a time, which is how the rows get lone surrogates,
        // noncharacters and NUL into a QString.
        for (char16_t u : list)
            s += QChar(u);
        return s;
    }
};

void TestMultiLineTextBox::initTestCase()
{
    WindowTesting::setUpApplication();
}

void TestMultiLineTextBox::roundTrip_data()
{
    // The rows cover every mix of CR and LF, surrogates paired and unpaired, the line and
    // paragraph separators, noncharacters, U+FFFC, tab, NUL, and the glyphs the box may use to
    // show marks typed in as plain text. Each must come back unchanged.
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("plain") << QStringLiteral("sos 摩尔斯");
    QTest::newRow("CR LF") << QStringLiteral("ab\r\ncd");
    QTest::newRow("lone CR") << QStringLiteral("ab\rcd");
    QTest::newRow("lone LF") << QStringLiteral("ab\ncd");
    QTest::newRow("CR CR LF") << QStringLiteral("a\r\r\nb");
    QTest::newRow("LF CR") << QStringLiteral("a\n\rb");
    QTest::newRow("ends with CR LF") << QStringLiteral("line\r\n");
    QTest::newRow("only CR LF") << QStringLiteral("\r\n");
    QTest::newRow("ends with lone CR") << QStringLiteral("x\r");
    QTest::newRow("starts with lone LF") << QStringLiteral("\nx");
    QTest::newRow("surrogate pair") << (QStringLiteral("a") + QString::fromUcs4(U"\U0001F600") + "b");
    QTest::newRow("unpaired high") << (QStringLiteral("a") + units({0xD83D}) + "b");
    QTest::newRow("unpaired low") << (QStringLiteral("a") + units({0xDE00}) + "b");
    QTest::newRow("low then high") << units({0xDE00, 0xD83D});
    QTest::newRow("U+2028") << (QStringLiteral("a") + units({0x2028}) + "b");
    QTest::newRow("U+2029") << (QStringLiteral("a") + units({0x2029}) + "b");
    QTest::newRow("U+00A0") << (QStringLiteral("a") + units({0x00A0}) + "b");
    QTest::newRow("U+FDD0 U+FDD1") << (QStringLiteral("a") + units({0xFDD0, 0xFDD1}) + "b");
    QTest::newRow("U+FFFC") << (QStringLiteral("a") + units({0xFFFC}) + "b");
    QTest::newRow("tab") << QStringLiteral("a\tb");
    QTest::newRow("nul") << (QStringLiteral("a") + units({0}) + "b");
    QTest::newRow("mark glyphs typed as text") << QStringLiteral("␍␊¶␤\uFFFD");
    QTest::newRow("mixed") << QStringLiteral("\r\r\n\n\r\n\n\n\r\r\u2028\u2029x\r\n");

    // Lines longer than a block holds.
    const int l = limit();
    // The rows below place a surrogate pair, a combining sequence, a CR LF or a run of marks at or
    // across the block limit l, so that a cut would land on it if the box did not move the cut.
    const QString pair = QString::fromUcs4(U"\U0001F600");
    QTest::newRow("long Morse line") << morseLine(3 * l + 7);
    QTest::newRow("long line without spaces") << unbrokenLine(3 * l + 7);
    QTest::newRow("line of exactly the limit") << unbrokenLine(l);
    QTest::newRow("line one over the limit") << unbrokenLine(l + 1);
    QTest::newRow("long line of spaces") << QString(2 * l + 3, u' ');
    QTest::newRow("long lines between CR LF")
            << (morseLine(2 * l + 1) + "\r\n" + unbrokenLine(2 * l + 1) + "\r\n\r\n"
                + unbrokenLine(l + 5) + "\r\n");
    QTest::newRow("surrogate pair across the limit")
            << (unbrokenLine(l - 1) + pair + unbrokenLine(l));
    QTest::newRow("surrogate pair right after the limit")
            << (unbrokenLine(l) + pair + unbrokenLine(10));
    QTest::newRow("run of surrogate pairs") << pair.repeated(l + 3);
    QTest::newRow("unpaired high at the limit")
            << (unbrokenLine(l - 1) + units({0xD83D}) + unbrokenLine(10));
    QTest::newRow("combining marks across the limit")
            << (unbrokenLine(l - 2) + QStringLiteral("e\u0301\u0302\u0303") + unbrokenLine(l));
    QTest::newRow("run of combining marks") << (QStringLiteral("e") + QString(2 * l, QChar(0x0301)));
    QTest::newRow("CR LF right after the limit") << (unbrokenLine(l) + "\r\n" + unbrokenLine(5));
    QTest::newRow("CR LF across the limit") << (unbrokenLine(l - 1) + "\r\n" + unbrokenLine(l + 5));
    QTest::newRow("lone CR at the limit") << (unbrokenLine(l - 1) + "\r" + unbrokenLine(l + 5));
    QTest::newRow("lone LF right after the limit") << (unbrokenLine(l) + "\n" + unbrokenLine(l));
    QTest::newRow("run of lone CR across the limit")
            << (unbrokenLine(l - 3) + QString(7, u'\r') + unbrokenLine(l));
    QTest::newRow("long run of lone LF") << QString(2 * l + 1, u'\n');
    QTest::newRow("long Morse line with a mark far on")
            << (morseLine(3 * l) + QChar(0x2028) + morseLine(l) + "\r\n" + morseLine(l + 1));
}

void TestMultiLineTextBox::roundTrip()
{
    QFETCH(QString, text);
    MultiLineTextBox box;
    box.setText(text);
    QCOMPARE(box.text(), text);
    // characterCount includes the document's final separator, which cannot be selected, so 0 to
    // count - 1 selects everything. For "ab\r\ncd", held as blocks "ab" and "cd", the count is 6
    // and the selection ends at 5.
    QCOMPARE(copiedUnits(box, 0, box.document()->characterCount() - 1), text);
    // No block may hold more than limit() units, whatever the input.
    for (int length : blockLengths(box))
        QVERIFY2(length <= limit(), qPrintable(QString::number(length)));
}

// Where a long line is cut: after a space or "/" near the limit if there is
// one, else at the limit, never inside what is shown as one character.
void TestMultiLineTextBox::longLineIsCutIntoBlocks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("lengths");
    const int l = limit();
    const QString pair = QString::fromUcs4(U"\U0001F600");
    // With nowhere to break, 2l + 5 units are cut at the limit twice: l, l, then 5.
    QTest::newRow("no break opportunity") << unbrokenLine(2 * l + 5) << QList<int>{l, l, 5};
    // The space is unit l - 10, so the first block ends just after it with l - 9 units and the
    // other l units follow.
    QTest::newRow("space well before the limit")
            << (unbrokenLine(l - 10) + " " + unbrokenLine(l)) << QList<int>{l - 9, l};
    // A space at unit 100 is too far back to cut after, so the cut stays at l and the remaining
    // 101 units form the second block.
    QTest::newRow("space far before the limit")
            << (unbrokenLine(100) + " " + unbrokenLine(l)) << QList<int>{l, 101};
    QTest::newRow("slash as the last unit that fits")
            << (unbrokenLine(l - 1) + "/" + unbrokenLine(3)) << QList<int>{l, 3};
    // The space at unit l does not fit in the first block. It opens the second block, which then
    // holds 1 + 3 = 4 units.
    QTest::newRow("space as the first unit that does not fit")
            << (unbrokenLine(l) + " " + unbrokenLine(3)) << QList<int>{l, 4};
    // The pair spans units l - 1 and l. The cut moves back in front of it, leaving l - 1, and the
    // second block holds 2 + 3 = 5.
    QTest::newRow("surrogate pair across the limit")
            << (unbrokenLine(l - 1) + pair + unbrokenLine(3)) << QList<int>{l - 1, 5};
    // "e" and its two marks start at unit l - 2. The whole sequence moves to the second block,
    // which holds 3 + 3 = 6.
    QTest::newRow("combining marks across the limit")
            << (unbrokenLine(l - 2) + QStringLiteral("e\u0301\u0302") + unbrokenLine(3))
            << QList<int>{l - 2, 6};
    // Lone CRs may be split: two of them fill the first block to l, and the other two with 3
    // letters make 5.
    QTest::newRow("mark run across the limit")
            << (unbrokenLine(l - 2) + QString(4, u'\r') + unbrokenLine(3)) << QList<int>{l, 5};
    // The real break right after l units closes the line with no empty soft block, so the next
    // line is just 3 units.
    QTest::newRow("CR LF right after the limit")
            << (unbrokenLine(l) + "\r\n" + unbrokenLine(3)) << QList<int>{l, 3};
}

void TestMultiLineTextBox::longLineIsCutIntoBlocks()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, lengths);
    MultiLineTextBox box;
    box.setText(text);
    QCOMPARE(blockLengths(box), lengths);
    QCOMPARE(box.text(), text);
}

// What QTextDocument cannot hold as itself must still show on the line
// where it stands, as a mark, and not as a break.
void TestMultiLineTextBox::unitsKeptAsMarksStayOnOneLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("blocks");
    QTest::newRow("lone CR") << QStringLiteral("a\rb") << 1;
    QTest::newRow("lone LF") << QStringLiteral("a\nb") << 1;
    QTest::newRow("U+2028") << QStringLiteral("a\u2028b") << 1;
    QTest::newRow("U+2029") << QStringLiteral("a\u2029b") << 1;
    QTest::newRow("U+FDD0") << (QStringLiteral("a") + QChar(0xFDD0) + "b") << 1;
    QTest::newRow("U+FDD1") << (QStringLiteral("a") + QChar(0xFDD1) + "b") << 1;
    QTest::newRow("CR LF is the one line break") << QStringLiteral("a\r\nb") << 2;
}

void TestMultiLineTextBox::unitsKeptAsMarksStayOnOneLine()
{
    QFETCH(QString, text);
    QFETCH(int, blocks);
    MultiLineTextBox box;
    box.resize(400, 200);
    box.show();
    // The box is shown and exposed before setText so that each block gets a layout whose line
    // count can be read.
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.setText(text);
    QCOMPARE(box.document()->blockCount(), blocks);
    for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next()) {
        QVERIFY(block.layout());
        // In a 400-pixel-wide box, each block here must lay out as one line, so no mark starts a
        // new line.
        QCOMPARE(block.layout()->lineCount(), 1);
        // Shown as a glyph of its own, never as the raw unit.
        const QString shown = block.text();
        // In the one-block rows the block holds 'a', one glyph for the mark, and 'b'. In the CR LF
        // row each block holds a single letter.
        QCOMPARE(shown.size(), blocks == 1 ? 3 : 1);
        QVERIFY(!shown.contains(QChar(0x2028)));
    }
}

// Text typed right after (or right before) a mark is ordinary text: it
// must read back as typed, not as the unit the mark stands for.
void TestMultiLineTextBox::typingNextToAMark_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    // Positions are document positions. In "a\rb", held as a, mark, b, position 2 is right after
    // the mark.
    QTest::newRow("after a lone CR") << QStringLiteral("a\rb") << 2 << QStringLiteral("xy")
                                     << QStringLiteral("a\rxyb");
    QTest::newRow("after a run of lone LF") << QStringLiteral("\n\n") << 2 << QStringLiteral("x")
                                            << QStringLiteral("\n\nx");
    QTest::newRow("mark glyph typed after a mark")
            << QStringLiteral("a\n") << 2 << QStringLiteral("␊") << QStringLiteral("a\n␊");
    // "a\r\n\rb" is held as "a" and "␍b". Position 2 is the start of the second block, right
    // before the mark.
    QTest::newRow("before a mark at the start of a line")
            << QStringLiteral("a\r\n\rb") << 2 << QStringLiteral("x")
            << QStringLiteral("a\r\nx\rb");
}

void TestMultiLineTextBox::typingNextToAMark()
{
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    MultiLineTextBox box;
    box.setText(text);
    QTextCursor cursor = box.textCursor();
    cursor.setPosition(position);
    box.setTextCursor(cursor);
    // Typing goes through key events, so the box's own input handling decides what each typed
    // character reads back as.
    typeText(&box, typed);
    QCOMPARE(box.text(), expected);
}

void TestMultiLineTextBox::enterMakesCrLf_data()
{
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Enter") << Qt::KeyboardModifiers(Qt::NoModifier);
    QTest::newRow("Shift+Enter") << Qt::KeyboardModifiers(Qt::ShiftModifier);
}

void TestMultiLineTextBox::enterMakesCrLf()
{
    QFETCH(Qt::KeyboardModifiers, modifiers);
    MultiLineTextBox box;
    box.setText(QStringLiteral("ab"));
    QTextCursor cursor = box.textCursor();
    cursor.setPosition(1);
    box.setTextCursor(cursor);
    // Enter and Shift+Enter are both expected to give the same CR LF.
    QTest::keyClick(&box, Qt::Key_Return, modifiers);
    QCOMPARE(box.text(), QStringLiteral("a\r\nb"));
}

// A line break typed into a long line is a real one, at the place typed,
// whichever block of the line the cursor is in.
void TestMultiLineTextBox::enterInsideALongLine_data()
{
    QTest::addColumn<int>("block");
    QTest::addColumn<int>("offset"); // -1: the end of the block
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    const auto none = Qt::KeyboardModifiers(Qt::NoModifier);
    QTest::newRow("inside a continuation block") << 1 << 100 << none;
    QTest::newRow("Shift+Enter inside a continuation block")
            << 1 << 100 << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("start of a continuation block") << 1 << 0 << none;
    QTest::newRow("end of a continuation block before another") << 1 << -1 << none;
    QTest::newRow("end of the first block") << 0 << -1 << none;
    QTest::newRow("inside the last block") << 2 << 5 << none;
}

void TestMultiLineTextBox::enterInsideALongLine()
{
    QFETCH(int, block);
    QFETCH(int, offset);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    // With no break opportunity, 2l + 50 units are held as blocks of l, l and 50, which the next
    // check confirms.
    const QString text = unbrokenLine(2 * limit() + 50);
    MultiLineTextBox box;
    box.setText(text);
    QCOMPARE(box.document()->blockCount(), 3);
    const QTextBlock target = box.document()->findBlockByNumber(block);
    // An offset of -1 means the end of the block, that is, its unit count. That is l for either of
    // the first two blocks.
    const int inBlock = offset < 0 ? target.length() - 1 : offset;
    placeCursor(box, target.position() + inBlock);
    // Every block before the target is full, so the unit index is block * l + offset. Block 1,
    // offset 100 gives unit l + 100.
    const int unit = block * limit() + inBlock;

    QTest::keyClick(&box, Qt::Key_Return, modifiers);
    QCOMPARE(box.text(), text.left(unit) + QStringLiteral("\r\n") + text.mid(unit));
    // The cursor ends up after the new break. Copying from the start up to it must end in CR LF,
    // which shows the break is a real one and not a soft one.
    QCOMPARE(copiedUnits(box, 0, box.textCursor().position()), text.left(unit) + QStringLiteral("\r\n"));

    // One step of undo takes the break back, format and all.
    box.undo();
    QCOMPARE(box.text(), text);
}

// The user sees one wrapped line: Backspace and Delete next to a soft break
// take the character beyond it, not the break, which is no character.
void TestMultiLineTextBox::deletingNextToASoftBreak_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("block");
    QTest::addColumn<int>("offset"); // -1: the end of the block
    QTest::addColumn<bool>("emptyBlockBefore");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("expected");
    const int l = limit();
    // A line of 2l + 10 units is held as blocks of l, l and 10. Positions are mapped to units
    // through those lengths.
    const QString line = unbrokenLine(2 * l + 10);
    const QString pair = QString::fromUcs4(U"\U0001F600");
    const QString withPair = unbrokenLine(l - 2) + pair + unbrokenLine(l);
    QTest::newRow("Backspace at the start of a continuation block")
            << line << 1 << 0 << false << int(Qt::Key_Backspace) << QString(line).remove(l - 1, 1);
    QTest::newRow("Delete at the end of the block before a continuation")
            << line << 0 << -1 << false << int(Qt::Key_Delete) << QString(line).remove(l, 1);
    QTest::newRow("Delete at the end of a continuation block before another")
            << line << 1 << -1 << false << int(Qt::Key_Delete) << QString(line).remove(2 * l, 1);
    QTest::newRow("Backspace inside a continuation block")
            << line << 1 << 3 << false << int(Qt::Key_Backspace) << QString(line).remove(l + 2, 1);
    QTest::newRow("Backspace after a surrogate pair before the break")
            << withPair << 1 << 0 << false << int(Qt::Key_Backspace)
            << QString(withPair).remove(l - 2, 2);
    QTest::newRow("Backspace over an emptied block")
            << line << 2 << 0 << true << int(Qt::Key_Backspace)
            << (line.left(l - 1) + line.mid(2 * l));
    QTest::newRow("Delete over an emptied block")
            << line << 0 << -1 << true << int(Qt::Key_Delete)
            << (line.left(l) + line.mid(2 * l + 1));
    QTest::newRow("Backspace at the start of a real line still joins lines")
            << QStringLiteral("ab\r\ncd") << 1 << 0 << false << int(Qt::Key_Backspace)
            << QStringLiteral("abcd");
    QTest::newRow("Delete at the end of a real line still joins lines")
            << QStringLiteral("ab\r\ncd") << 0 << -1 << false << int(Qt::Key_Delete)
            << QStringLiteral("abcd");
}

void TestMultiLineTextBox::deletingNextToASoftBreak()
{
    QFETCH(QString, text);
    QFETCH(int, block);
    QFETCH(int, offset);
    QFETCH(bool, emptyBlockBefore);
    QFETCH(int, key);
    QFETCH(QString, expected);
    MultiLineTextBox box;
    box.setText(text);
    QTextDocument *doc = box.document();
    if (emptyBlockBefore) {
        // Empty the continuation block next to the one the key is pressed
        // in (before it for Backspace, after it for Delete).
        const QTextBlock emptied = doc->findBlockByNumber(key == Qt::Key_Backspace ? block - 1 : block + 1);
        // The cursor works on the document directly, not through the box's key handling, so an
        // empty block is left behind a soft break. A length of 1 means only its separator remains.
        QTextCursor cursor(emptied);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        QCOMPARE(emptied.length(), 1);
    }
    const QTextBlock target = doc->findBlockByNumber(block);
    placeCursor(box, target.position() + (offset < 0 ? target.length() - 1 : offset));
    // Captured after the block is emptied, so the undo below must take back only the key press.
    const QString before = box.text();

    QTest::keyClick(&box, Qt::Key(key));
    QCOMPARE(box.text(), expected);

    box.undo();
    QCOMPARE(box.text(), before);
}

void TestMultiLineTextBox::tabMovesFocus()
{
    QWidget window;
    auto *first = new MultiLineTextBox(&window);
    auto *second = new MultiLineTextBox(&window);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(first);
    layout->addWidget(second);
    first->setText(QStringLiteral("one"));
    window.show();
    // The window must be active before focus can be given. The focus change may arrive later, so
    // QTRY_COMPARE polls until it does.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    first->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), first);
    QTest::keyClick(first, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), second);
    // The text is unchanged, so the Tab moved focus and inserted no tab.
    QCOMPARE(first->text(), QStringLiteral("one"));
}

void TestMultiLineTextBox::setTextClearsUndo_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("with a mark") << QStringLiteral("x\ry");
    QTest::newRow("long line") << unbrokenLine(2 * limit() + 1);
    QTest::newRow("long line with a mark") << (morseLine(2 * limit()) + QStringLiteral("\r"));
}

void TestMultiLineTextBox::setTextClearsUndo()
{
    QFETCH(QString, text);
    MultiLineTextBox box;
    box.setText(QStringLiteral("abc"));
    // Typing builds undo history, so the check after setText shows that history is dropped and not
    // just empty from the start.
    QTest::keyClicks(&box, QStringLiteral("typed"));
    QVERIFY(box.document()->isUndoAvailable());
    box.setText(text);
    QVERIFY(!box.document()->isUndoAvailable());
    // Undo with nothing to undo must leave the newly set text as it is.
    box.undo();
    QCOMPARE(box.text(), text);
}

void TestMultiLineTextBox::copyAndPasteBetweenBoxesKeepUnits()
{
    // The string mixes lone CR, a lone high and a lone low surrogate, CR LF, lone LF, U+2029, a
    // noncharacter and a no-break space, which are all held as marks or odd units.
    const QString units = QStringLiteral("a\r") + QChar(0xD800) + QStringLiteral("\r\n\nb\u2029")
            + QChar(0xDC00) + QChar(0xFDD0) + QStringLiteral("\u00A0\r");
    MultiLineTextBox source;
    source.setText(units);
    source.selectAll();
    source.copy();

    MultiLineTextBox target;
    target.setText(QStringLiteral("[]"));
    QTextCursor cursor = target.textCursor();
    cursor.setPosition(1);
    target.setTextCursor(cursor);
    // Pasted at position 1, between the brackets. Box-to-box paste must keep lone CR and LF as
    // they are, where outside text would have them turned into CR LF.
    target.paste();
    QCOMPARE(target.text(), QStringLiteral("[") + units + QStringLiteral("]"));

    // Undo takes the whole paste back in one step.
    target.undo();
    QCOMPARE(target.text(), QStringLiteral("[]"));
}

void TestMultiLineTextBox::copyOfPartOfABox()
{
    MultiLineTextBox box;
    box.setText(QStringLiteral("ab\rc\r\nde"));
    // Document positions: a b ␍ c | d e, the break counting one.
    QCOMPARE(copiedUnits(box, 1, 6), QStringLiteral("b\rc\r\nd"));
    // Another box takes the units back as they were; pasted as outside text,
    // the lone CR would become a line break.
    MultiLineTextBox target;
    // Pastes what the copiedUnits call above left on the clipboard.
    target.paste();
    QCOMPARE(target.text(), QStringLiteral("b\rc\r\nd"));
}

void TestMultiLineTextBox::copyAcrossASoftBreak()
{
    // 2l units without a break are held as two full blocks, so units l - 5 to l + 5 span the soft
    // break.
    const QString text = unbrokenLine(2 * limit());
    const int from = limit() - 5;
    const int to = limit() + 5;
    MultiLineTextBox source;
    source.setText(text);
    // positionOfUnit adds the soft break's position for units past the first block: unit l + 5 is
    // position l + 6. The copy must hold the 10 units with nothing for the break.
    QCOMPARE(copiedUnits(source, positionOfUnit(source, from), positionOfUnit(source, to)),
             text.mid(from, to - from));

    MultiLineTextBox target;
    target.setText(QStringLiteral("[]"));
    placeCursor(target, 1);
    target.paste();
    QCOMPARE(target.text(), QStringLiteral("[") + text.mid(from, to - from) + QStringLiteral("]"));
}

// Pasted text joins the line it lands in: the result reads back exactly,
// a pasted line break is a real one even inside a continuation block, and
// no block grows past the limit.
void TestMultiLineTextBox::pasteIntoALongLine_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<bool>("fromABox");
    QTest::addColumn<QString>("expected");
    const int l = limit();
    const QString line = unbrokenLine(3 * l);
    // Builds the expected result by putting what into into at unit at.
    const auto insert = [](const QString &into, int at, const QString &what) {
        return into.left(at) + what + into.mid(at);
    };
    // A 3l-unit line is held as three full blocks, so unit l + 10 lies inside the second, a
    // continuation block.
    const QString crlf = QStringLiteral("X\r\nY");
    QTest::newRow("line break into a continuation block")
            << line << l + 10 << crlf << true << insert(line, l + 10, crlf);
    QTest::newRow("outside text with LF into a continuation block")
            << line << l + 10 << QStringLiteral("X\nY") << false << insert(line, l + 10, crlf);
    const QString morse = morseLine(2 * l + 3);
    QTest::newRow("long line into a continuation block")
            << line << l + 10 << morse << true << insert(line, l + 10, morse);
    const QString lines = unbrokenLine(l + 7) + QStringLiteral("\r\n") + unbrokenLine(l + 9);
    QTest::newRow("long lines into a continuation block")
            << line << 2 * l + 1 << lines << true << insert(line, 2 * l + 1, lines);
    // l + 3 lone LFs are marks, not breaks, so the pasted run alone is longer than a block and has
    // to be split.
    const QString marks = QString(l + 3, u'\n');
    QTest::newRow("long run of marks into a continuation block")
            << line << l + 1 << marks << true << insert(line, l + 1, marks);
    const QString shortLine = unbrokenLine(l - 10);
    const QString hundred = morseLine(100);
    // l - 10 units plus 100 pasted gives l + 90, so a line that fit in one block must be split
    // after the paste.
    QTest::newRow("short paste making a line long")
            << shortLine << l / 2 << hundred << false << insert(shortLine, l / 2, hundred);
}

void TestMultiLineTextBox::pasteIntoALongLine()
{
    QFETCH(QString, target);
    QFETCH(int, unit);
    QFETCH(QString, pasted);
    QFETCH(bool, fromABox);
    QFETCH(QString, expected);
    MultiLineTextBox source;
    // Copying through a box keeps odd units as they are. The other branch puts plain text on the
    // clipboard, as another program would.
    if (fromABox) {
        source.setText(pasted);
        source.selectAll();
        source.copy();
    } else {
        QApplication::clipboard()->setText(pasted);
    }

    MultiLineTextBox box;
    box.setText(target);
    // The target is one line with no marks, which is what positionOfUnit requires.
    placeCursor(box, positionOfUnit(box, unit));
    box.paste();
    QCOMPARE(box.text(), expected);
    // The limit holds after the paste too, wherever the pasted text landed.
    for (int length : blockLengths(box))
        QVERIFY2(length <= limit(), qPrintable(QString::number(length)));

    // One undo step takes back the whole paste, however many blocks it touched.
    box.undo();
    QCOMPARE(box.text(), target);
}

void TestMultiLineTextBox::pasteOfOutsideText_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("expected");
    // Lone LF and lone CR from outside text both become CR LF.
    QTest::newRow("LF") << QStringLiteral("one\ntwo") << QStringLiteral("one\r\ntwo");
    QTest::newRow("CR") << QStringLiteral("one\rtwo") << QStringLiteral("one\r\ntwo");
    QTest::newRow("CR LF") << QStringLiteral("one\r\ntwo") << QStringLiteral("one\r\ntwo");
    // LF then CR counts as two breaks, so "a\n\rb\r\n" gives a, CR LF, CR LF, b, CR LF.
    QTest::newRow("mixed, trailing") << QStringLiteral("a\n\rb\r\n")
                                     << QStringLiteral("a\r\n\r\nb\r\n");
    // U+2029 is not turned into a line break; it is kept as a mark.
    QTest::newRow("paragraph separator kept") << QStringLiteral("a\u2029b")
                                              << QStringLiteral("a\u2029b");
    const QString longLine = morseLine(3 * limit());
    QTest::newRow("long lines") << (longLine + "\n" + longLine) << (longLine + "\r\n" + longLine);
}

void TestMultiLineTextBox::pasteOfOutsideText()
{
    QFETCH(QString, clipboard);
    QFETCH(QString, expected);
    QApplication::clipboard()->setText(clipboard);
    MultiLineTextBox box;
    box.paste();
    QCOMPARE(box.text(), expected);
}

// A mebibyte of lines, with and without marks, reads back unit for unit;
// how fast is for the benchmarks to show.
void TestMultiLineTextBox::largeTextsComeBackWhole_data()
{
    QTest::addColumn<QString>("text");
    // 1 << 20 is 1,048,576 units. The repeated line is cut at that size, so the text may end
    // inside a line.
    const qsizetype size = 1 << 20;
    QString lines;
    lines.reserve(size);
    while (lines.size() < size)
        lines += QStringLiteral("the quick brown fox 摩尔斯电码 jumps over\r\n");
    lines.truncate(size);
    QTest::newRow("CR LF lines") << lines;
    QString marked = lines;
    // Overwriting every 4096th unit with CR gives 1,048,576 / 4096 = 256 lone CRs, starting at
    // unit 0.
    for (qsizetype i = 0; i < size; i += 4096)
        marked[i] = u'\r';
    QTest::newRow("CR LF lines with 256 lone CR") << marked;
}

void TestMultiLineTextBox::largeTextsComeBackWhole()
{
    QFETCH(QString, text);
    MultiLineTextBox box;
    // Shown and exposed so that the set text is also laid out in a visible box.
    box.resize(400, 300);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    box.setText(text);
    QCOMPARE(box.text(), text);
}

// One long line, as the Morse output box receives it, is held in many short
// blocks, so that it lays out quickly, and still reads back as one line:
// laid out as one paragraph it took seconds, and more than a minute with no
// break opportunity in it.
void TestMultiLineTextBox::longLinesAreHeldInPieces_data()
{
    QTest::addColumn<QString>("text");
    // 4 << 20 is 4,194,304 Morse units. The second row is 1,048,576 'a's with no break
    // opportunity.
    QTest::newRow("4 Mi-unit Morse line") << morseLine(4 << 20);
    QTest::newRow("1 Mi units without a break opportunity") << QString(1 << 20, u'a');
}

void TestMultiLineTextBox::longLinesAreHeldInPieces()
{
    QFETCH(QString, text);
    MultiLineTextBox box;
    box.resize(521, 113);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    box.setText(text);
    // Processing events and repainting forces the shown box to lay out the text before it is read
    // back.
    QCoreApplication::processEvents();
    box.repaint();
    QCOMPARE(box.text(), text);
    // A block holds at most limit() units, so the block count must be at least text.size() /
    // limit().
    QVERIFY(box.document()->blockCount() >= text.size() / limit());
    const QTextLayout *shown = box.document()->begin().layout();
    // The first block must still wrap onto more than one line in the 521-pixel box, so it is laid
    // out and shown as part of one wrapped line.
    QVERIFY(shown && shown->lineCount() > 1);
}

QTEST_MAIN(TestMultiLineTextBox)
#include "tst_multilinetextbox.moc"
