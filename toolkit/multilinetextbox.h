#pragma once

#include <QPlainTextEdit>
#include <QTextCursor>

// A multi-line text box: wraps at its right edge, vertical scroll bar only.
// text() and setText() are exact in UTF-16 code units: a line break is CR LF
// both ways, and any unit the document could not hold as itself (a lone CR or
// LF, U+2028, U+2029, U+FDD0, U+FDD1) is kept as a visible mark that reads
// back as the unit. Copy and paste between the program's boxes keeps the
// units; text pasted from elsewhere takes lone LF and lone CR as line breaks.
// A line longer than MaxBlockLength units is held in several blocks, each
// after the first marked as continuing the line: laying out one huge block
// would freeze the program for seconds. The breaks between them are no
// characters: they read back as nothing and are skipped by Backspace/Delete.
// Single-line boxes are plain QLineEdit, whose text() is already exact.
class MultiLineTextBox : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit MultiLineTextBox(QWidget *parent = nullptr);

    // The longest text the program writes into a box: 128 Mi units. A box
    // takes that in a few seconds and about 1 GiB of memory, and each
    // doubling doubles both; a conversion that would give more refuses.
    static constexpr qsizetype MaxTextLength = qsizetype(1) << 27;

    // The most units one block of the document holds. A block is laid out as
    // one QTextLayout, whose cost grows faster than its length: a Morse line
    // of a few mebi-units in one block took seconds, one without a break
    // opportunity more than a minute. In blocks of this size even a 4 Mi-unit
    // line lays out in well under a second.
    static constexpr qsizetype MaxBlockLength = 4096;

    QString text() const;
    void setText(const QString &text);

protected:
    QMimeData *createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The exact units between two document positions (a selection, say).
    QString textBetween(int from, int to) const;

    // The mime type that carries a box's units unchanged between boxes.
    static QString unitsMimeType();

    enum class LoneBreaks { AsMarks, AsLineBreaks };
    static void insertUnits(QTextCursor &cursor, QStringView units, LoneBreaks loneBreaks);
    static void insertLinePiece(QTextCursor &cursor, QStringView units);
    bool deleteAcrossSoftBreak(QTextCursor::MoveOperation direction);
    void dropMarkFormatAtCursor();
};
