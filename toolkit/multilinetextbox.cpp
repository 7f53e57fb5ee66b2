#include "toolkit/multilinetextbox.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <utility>

namespace {

constexpr char16_t CR = u'\r';
constexpr char16_t LF = u'\n';

// The char format property of a mark: the code unit the mark stands for.
constexpr int MarkUnitProperty = QTextFormat::UserProperty + 1;

// The block format property of a block that goes on the line of the block
// before it: the break between them is no character of the text.
constexpr int ContinuesLineProperty = QTextFormat::UserProperty + 2;

// How far back from the limit a block may end early so that it ends right
// after a space or a "/", where word wrap could have broken the line anyway.
constexpr qsizetype SoftBreakWindow = 256;

// QTextDocument cannot hold these units as themselves: the first five become
// paragraph breaks as they are inserted, and a line separator is laid out as
// a break that would read back as if it were one. Each is shown as a mark
// glyph instead, so that what was set reads back unit for unit.
QChar markGlyph(char16_t unit)
{
    switch (unit) {
    case CR: return QChar(0x240D);      // ␍
    case LF: return QChar(0x240A);      // ␊
    case 0x2028: return QChar(0x2424);  // ␤
    case 0x2029: return QChar(0x00B6);  // ¶
    case 0xFDD0:
    case 0xFDD1: return QChar(0xFFFD);
    default: return QChar();
    }
}

bool needsMark(char16_t unit)
{
    return !markGlyph(unit).isNull();
}

QTextCharFormat markFormat(char16_t unit)
{
    QTextCharFormat format;
    format.setProperty(MarkUnitProperty, int(unit));
    format.setForeground(Qt::gray);
    return format;
}

QTextBlockFormat continuationFormat()
{
    QTextBlockFormat format;
    format.setProperty(ContinuesLineProperty, true);
    return format;
}

bool continuesLine(const QTextBlock &block)
{
    return block.isValid() && block.blockFormat().hasProperty(ContinuesLineProperty);
}

bool isCrLf(QStringView units, qsizetype i)
{
    return units[i] == CR && i + 1 < units.size() && units[i + 1] == LF;
}

// Whether a block ending before units[i] would tear apart what is shown as
// one: the halves of a surrogate pair, or a character and a combining mark.
bool bindsToPrevious(QStringView units, qsizetype i)
{
    const QChar unit = units[i];
    if (unit.isLowSurrogate())
        return units[i - 1].isHighSurrogate();
    char32_t codePoint = unit.unicode();
    if (unit.isHighSurrogate() && i + 1 < units.size() && units[i + 1].isLowSurrogate())
        codePoint = QChar::surrogateToUcs4(unit, units[i + 1]);
    return QChar::isMark(codePoint) || codePoint == 0x200D;  // a mark, or a joiner
}

// Where the block that starts at `from` in a line of `line` ends: the end of
// the line if the rest fits, else after the last space or "/" near the
// limit, else at the limit or just before it, keeping together what is
// shown as one.
qsizetype blockEnd(QStringView line, qsizetype from)
{
    const qsizetype limit = from + MultiLineTextBox::MaxBlockLength;
    if (line.size() <= limit)
        return line.size();
    const qsizetype earliest = limit - SoftBreakWindow;
    for (qsizetype end = limit; end > earliest; --end) {
        if (line[end - 1] == u' ' || line[end - 1] == u'/')
            return end;
    }
    for (qsizetype end = limit; end > earliest; --end) {
        if (!bindsToPrevious(line, end))
            return end;
    }
    // A window full of combining marks: at least the pair stays whole.
    return bindsToPrevious(line, limit) && line[limit].isLowSurrogate() ? limit - 1 : limit;
}

// Cuts a line into the pieces the blocks that hold it take, where blockEnd()
// says, and calls takePiece(piece, continuesLine) for each in order: every
// piece but the first goes into a block that continues the line.
template<typename TakePiece>
void cutLine(QStringView line, TakePiece takePiece)
{
    for (qsizetype from = 0;;) {
        const qsizetype to = blockEnd(line, from);
        takePiece(line.sliced(from, to - from), from > 0);
        if (to == line.size())
            return;
        from = to;
    }
}

void appendFragment(QString &out, QStringView text, const QTextCharFormat &format)
{
    if (!format.hasProperty(MarkUnitProperty)) {
        out += text;
        return;
    }
    const char16_t unit = char16_t(format.intProperty(MarkUnitProperty));
    const QChar glyph = markGlyph(unit);
    // Whatever else carries the mark format (typed over a selected mark, for
    // one) is ordinary text.
    for (QChar ch : text)
        out += (ch == glyph) ? QChar(unit) : ch;
}

// Splits a block longer than the limit into continuation blocks. Pieces are
// cut from the end so that the earlier cut positions stay where they are.
void splitLongBlock(QTextDocument *doc, int position)
{
    const QTextBlock block = doc->findBlock(position);
    const QString text = block.text();
    if (text.size() <= MultiLineTextBox::MaxBlockLength)
        return;
    QList<qsizetype> cuts;
    qsizetype at = 0;
    cutLine(text, [&](QStringView piece, bool continuesLine) {
        if (continuesLine)
            cuts.append(at);
        at += piece.size();
    });
    const int start = block.position();
    QTextCursor cursor(doc);
    for (auto it = cuts.crbegin(); it != cuts.crend(); ++it) {
        cursor.setPosition(start + int(*it));
        cursor.insertBlock(continuationFormat(), QTextCharFormat());
    }
}

} // namespace

MultiLineTextBox::MultiLineTextBox(QWidget *parent) : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab leaves the box (the windows have a focus order); Enter, with no
    // default button anywhere, makes a new line.
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::cursorPositionChanged, this,
            &MultiLineTextBox::dropMarkFormatAtCursor);
}

QString MultiLineTextBox::unitsMimeType()
{
    return QStringLiteral("application/x-kelvastin-utf16-units");
}

void MultiLineTextBox::setText(const QString &text)
{
    const QStringView all(text);
    bool anyMark = false;
    for (qsizetype i = 0; i < all.size(); ++i) {
        if (isCrLf(all, i)) {
            ++i;
        } else if (needsMark(all[i].unicode())) {
            anyMark = true;
            break;
        }
    }

    QTextDocument *doc = document();
    if (!anyMark) {
        // Only CR LF pairs and soft breaks to turn into paragraph breaks;
        // the blocks after soft breaks are marked once the text is in.
        QString display;
        display.reserve(text.size() + text.size() / MaxBlockLength + 1);
        QList<int> continuations;
        int blockNumber = 0;
        for (qsizetype lineStart = 0;;) {
            qsizetype lineEnd = text.indexOf(QLatin1String("\r\n"), lineStart);
            if (lineEnd < 0)
                lineEnd = text.size();
            cutLine(all.sliced(lineStart, lineEnd - lineStart),
                    [&](QStringView piece, bool continuesLine) {
                        if (continuesLine) {
                            display += QChar(LF);
                            continuations.append(++blockNumber);
                        }
                        display += piece;
                    });
            if (lineEnd == text.size())
                break;
            display += QChar(LF);
            ++blockNumber;
            lineStart = lineEnd + 2;
        }
        setPlainText(display);
        if (!continuations.isEmpty()) {
            doc->setUndoRedoEnabled(false);
            QTextCursor cursor(doc);
            cursor.beginEditBlock();
            for (int number : std::as_const(continuations)) {
                cursor.setPosition(doc->findBlockByNumber(number).position());
                cursor.setBlockFormat(continuationFormat());
            }
            cursor.endEditBlock();
            doc->setUndoRedoEnabled(true);
        }
    } else {
        setPlainText(QString());
        doc->setUndoRedoEnabled(false);
        QTextCursor cursor(doc);
        cursor.beginEditBlock();
        insertUnits(cursor, text, LoneBreaks::AsMarks);
        cursor.endEditBlock();
        doc->setUndoRedoEnabled(true);
        setTextCursor(QTextCursor(doc));
    }
    doc->clearUndoRedoStacks();
    dropMarkFormatAtCursor();
}

QString MultiLineTextBox::text() const
{
    const QTextDocument *doc = document();
    const QList<QTextFormat> formats = doc->allFormats();
    const auto anyHas = [&formats](int property) {
        return std::any_of(formats.cbegin(), formats.cend(),
                           [property](const QTextFormat &f) { return f.hasProperty(property); });
    };
    if (anyHas(MarkUnitProperty))
        return textBetween(0, doc->characterCount() - 1);

    // No mark was ever put in: the raw text is exact but for the paragraph
    // separators, which are the line breaks, or nothing before a block that
    // continues a line.
    const QString raw = doc->toRawText();
    if (!anyHas(ContinuesLineProperty)) {
        QString out = raw;
        return out.replace(QChar::ParagraphSeparator, QLatin1String("\r\n"));
    }
    QString out;
    out.reserve(raw.size() + doc->blockCount());
    const QStringView rawView(raw);
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        if (block.position() > 0 && !continuesLine(block))
            out += QLatin1String("\r\n");
        out += rawView.sliced(block.position(), block.length() - 1);
    }
    return out;
}

QString MultiLineTextBox::textBetween(int from, int to) const
{
    QString out;
    if (from >= to)
        return out;
    const QTextDocument *doc = document();
    out.reserve(to - from + doc->blockCount());
    for (QTextBlock block = doc->findBlock(from); block.isValid() && block.position() < to;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int start = fragment.position();
            const int end = start + fragment.length();
            const int first = std::max(start, from);
            const int last = std::min(end, to);
            if (first >= last)
                continue;
            const QString text = fragment.text();
            appendFragment(out, QStringView(text).mid(first - start, last - first),
                           fragment.charFormat());
        }
        // The paragraph break after the block, where the range covers it.
        const int breakAt = block.position() + block.length() - 1;
        const QTextBlock next = block.next();
        if (next.isValid() && !continuesLine(next) && breakAt >= from && breakAt < to)
            out += QLatin1String("\r\n");
    }
    return out;
}

void MultiLineTextBox::insertUnits(QTextCursor &cursor, QStringView units, LoneBreaks loneBreaks)
{
    // Blocks are made with explicit formats: a plain insertBlock() would copy
    // the format of the block the cursor is in, so that a line break typed
    // or pasted into a continuation block would make one more.
    const QTextCharFormat plain;
    const QTextBlockFormat newLine;
    for (qsizetype lineStart = 0;;) {
        qsizetype lineEnd = lineStart;
        qsizetype breakSize = 0;
        for (; lineEnd < units.size(); ++lineEnd) {
            if (isCrLf(units, lineEnd)) {
                breakSize = 2;
                break;
            }
            const char16_t unit = units[lineEnd].unicode();
            if ((unit == CR || unit == LF) && loneBreaks == LoneBreaks::AsLineBreaks) {
                breakSize = 1;
                break;
            }
        }
        cutLine(units.sliced(lineStart, lineEnd - lineStart),
                [&](QStringView piece, bool continuesLine) {
                    if (continuesLine)
                        cursor.insertBlock(continuationFormat(), plain);
                    insertLinePiece(cursor, piece);
                });
        if (breakSize == 0)
            break;
        cursor.insertBlock(newLine, plain);
        lineStart = lineEnd + breakSize;
    }
}

void MultiLineTextBox::insertLinePiece(QTextCursor &cursor, QStringView units)
{
    const QTextCharFormat plain;
    qsizetype runStart = 0;
    const auto flush = [&](qsizetype end) {
        if (end > runStart)
            cursor.insertText(units.sliced(runStart, end - runStart).toString(), plain);
    };
    for (qsizetype i = 0; i < units.size(); ++i) {
        const char16_t unit = units[i].unicode();
        if (!needsMark(unit))
            continue;
        // A run of the same marked unit goes in as one fragment.
        qsizetype end = i + 1;
        while (end < units.size() && units[end] == QChar(unit))
            ++end;
        flush(i);
        cursor.insertText(QString(end - i, markGlyph(unit)), markFormat(unit));
        runStart = end;
        i = end - 1;
    }
    flush(units.size());
}

void MultiLineTextBox::dropMarkFormatAtCursor()
{
    // Text typed next to a mark would otherwise take on the mark's format.
    const QTextCursor cursor = textCursor();
    if (!cursor.hasSelection() && cursor.charFormat().hasProperty(MarkUnitProperty))
        setCurrentCharFormat(QTextCharFormat());
}

QMimeData *MultiLineTextBox::createMimeDataFromSelection() const
{
    const QTextCursor cursor = textCursor();
    if (!cursor.hasSelection())
        return QPlainTextEdit::createMimeDataFromSelection();
    const QString units = textBetween(cursor.selectionStart(), cursor.selectionEnd());
    auto *mime = new QMimeData;
    // text/plain cannot carry an unpaired surrogate; the private type can.
    mime->setData(unitsMimeType(),
                  QByteArray(reinterpret_cast<const char *>(units.utf16()),
                             units.size() * qsizetype(sizeof(char16_t))));
    mime->setText(units);
    return mime;
}

bool MultiLineTextBox::canInsertFromMimeData(const QMimeData *source) const
{
    return source->hasFormat(unitsMimeType()) || QPlainTextEdit::canInsertFromMimeData(source);
}

void MultiLineTextBox::insertFromMimeData(const QMimeData *source)
{
    QString units;
    LoneBreaks loneBreaks = LoneBreaks::AsLineBreaks;
    if (source->hasFormat(unitsMimeType())) {
        const QByteArray data = source->data(unitsMimeType());
        units = QString(reinterpret_cast<const QChar *>(data.constData()),
                        data.size() / qsizetype(sizeof(char16_t)));
        loneBreaks = LoneBreaks::AsMarks;
    } else if (source->hasText()) {
        // Text from other programs: any of CR LF, LF or CR is a line break.
        units = source->text();
    } else {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }

    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    const int start = cursor.position();
    insertUnits(cursor, units, loneBreaks);
    // The pasted pieces are short enough, but the text already on either
    // side of them joins the first and the last.
    splitLongBlock(document(), cursor.position());
    if (document()->findBlock(start) != cursor.block())
        splitLongBlock(document(), start);
    cursor.endEditBlock();
    setTextCursor(cursor);
    ensureCursorVisible();
}

void MultiLineTextBox::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!isReadOnly() && !textCursor().hasSelection()) {
        // A soft break is no character to the user, who sees one wrapped
        // line: Backspace and Delete next to one take the unit beyond it.
        if (event->key() == Qt::Key_Backspace && !(event->modifiers() & ~Qt::ShiftModifier)
            && deleteAcrossSoftBreak(QTextCursor::PreviousCharacter)) {
            event->accept();
            return;
        }
        if (event->matches(QKeySequence::Delete) && deleteAcrossSoftBreak(QTextCursor::NextCharacter)) {
            event->accept();
            return;
        }
    }

    const int revision = document()->revision();
    if (enter && (event->modifiers() & Qt::ShiftModifier)) {
        // Shift+Enter would put a line separator into the text; in these
        // boxes every new line is the same CR LF break.
        QKeyEvent plain(event->type(), event->key(), event->modifiers() & ~Qt::ShiftModifier,
                        event->text(), event->isAutoRepeat(), ushort(event->count()));
        QPlainTextEdit::keyPressEvent(&plain);
        event->setAccepted(plain.isAccepted());
    } else {
        QPlainTextEdit::keyPressEvent(event);
    }

    // The block Enter makes copies the format of the one it splits; a line
    // break typed inside a continuation block is a real one.
    QTextCursor cursor = textCursor();
    if (enter && document()->revision() != revision && cursor.atBlockStart()
        && continuesLine(cursor.block())) {
        QTextBlockFormat format = cursor.blockFormat();
        format.clearProperty(ContinuesLineProperty);
        cursor.joinPreviousEditBlock();
        cursor.setBlockFormat(format);
        cursor.endEditBlock();
    }
}

bool MultiLineTextBox::deleteAcrossSoftBreak(QTextCursor::MoveOperation direction)
{
    QTextCursor cursor = textCursor();
    bool crossed = false;
    if (direction == QTextCursor::PreviousCharacter) {
        // Back over every soft break (and the empty blocks between them).
        while (cursor.atBlockStart() && continuesLine(cursor.block())) {
            cursor.setPosition(cursor.position() - 1);
            crossed = true;
        }
        if (!crossed || cursor.atStart())
            return crossed;
        cursor.deletePreviousChar();
    } else {
        while (cursor.atBlockEnd() && continuesLine(cursor.block().next())) {
            cursor.setPosition(cursor.position() + 1);
            crossed = true;
        }
        if (!crossed || cursor.atEnd())
            return crossed;
        cursor.deleteChar();
    }
    return true;
}
