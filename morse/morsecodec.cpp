#include "morse/morsecodec.h"

#include <algorithm>
#include <array>

namespace morse {

namespace {

constexpr QChar Space = u' ';
constexpr QChar Slash = u'/';

// Both conversions refuse in this order, so that empty symbols are reported
// even when the text is empty too.
bool passesChecks(const QString &text, const MorseSymbols &symbols, const PromptCallback &prompt)
{
    if (symbols.dot.isEmpty() || symbols.dash.isEmpty()) {
        report(prompt, MissingSymbolsMessage);
        return false;
    }
    if (text.isEmpty()) {
        report(prompt, EmptyInputMessage);
        return false;
    }
    return true;
}

// --- Plain text to Morse code ----------------------------------------------

// Every key is ASCII, so a character of the plain text is told apart by its
// unit below 128; every unit from 128 up shares one slot with the other
// characters the table lacks.
constexpr int AsciiSlots = 128;
constexpr int SlotCount = AsciiSlots + 1;

int slotOf(QChar c)
{
    return c.unicode() < AsciiSlots ? c.unicode() : AsciiSlots;
}

// How often each slot occurs in a plain text, and how many of its spaces
// come right behind another character.
struct PlainTextCounts
{
    explicit PlainTextCounts(QStringView plain)
    {
        QChar previous = Space;
        for (const QChar c : plain) {
            ++occurrences[slotOf(c)];
            if (c == Space && previous != Space)
                ++spacesAfterPieces;
            previous = c;
        }
    }

    std::array<qsizetype, SlotCount> occurrences {};
    qsizetype spacesAfterPieces = 0;
};

// What each character but a space writes: its letter code, or the marker
// where the table lacks it, and a space behind.
class PieceTable
{
public:
    explicit PieceTable(const MorseSymbols &symbols) : m_symbols(symbols)
    {
        m_lengths.fill(ErrorMarker.size() + 1);
        for (const MorseEntry &entry : MorseTable()) {
            const int slot = slotOf(entry.key);
            m_patterns[slot] = entry.pattern;
            m_lengths[slot] = renderedLength(entry.pattern, symbols) + 1;
        }
    }

    bool isKey(int slot) const { return !m_patterns[slot].isNull(); }
    qsizetype length(int slot) const { return m_lengths[slot]; }
    const QString &piece(int slot) const { return m_pieces[slot]; }

    // Pieces are written out only for the characters a text holds: a key
    // the text lacks may have a letter code far longer than the result.
    void render(const PlainTextCounts &counts)
    {
        for (int slot = 0; slot < SlotCount; ++slot) {
            if (counts.occurrences[slot] > 0)
                m_pieces[slot] = (isKey(slot) ? renderPattern(m_patterns[slot], m_symbols) : ErrorMarker) + Space;
        }
    }

private:
    const MorseSymbols &m_symbols;
    std::array<QString, SlotCount> m_patterns;
    std::array<qsizetype, SlotCount> m_lengths;
    std::array<QString, SlotCount> m_pieces;
};

// The length of the Morse text, or nullopt where it would pass `maxLength`:
// long symbols can ask for more units than any machine holds. Every space
// writes a "/", but one right behind a piece takes the place of the piece's
// space.
std::optional<qsizetype> encodedLength(const PlainTextCounts &counts, const PieceTable &pieces,
                                       qsizetype maxLength)
{
    const int spaceSlot = slotOf(Space);
    qsizetype length = counts.occurrences[spaceSlot] - counts.spacesAfterPieces;
    if (length > maxLength)
        return std::nullopt;
    for (int slot = 0; slot < SlotCount; ++slot) {
        const qsizetype occurrences = counts.occurrences[slot];
        if (slot == spaceSlot || occurrences == 0)
            continue;
        // Compared before it is added, so that the product cannot overflow.
        if (pieces.length(slot) > (maxLength - length) / occurrences)
            return std::nullopt;
        length += pieces.length(slot) * occurrences;
    }
    return length;
}

// --- Morse code to plain text ----------------------------------------------

// The table's letter codes written with the user's symbols, held as a trie
// that a letter code walks one unit at a time. Every node has a row with the
// next node for each unit the symbols hold, so that a step is one lookup;
// any other unit leads to Nowhere, whose row leads only back to it. A node
// is named by where its row starts, which saves a multiplication on every
// step. Where the symbols make two letter codes the same, the entry inserted
// first, the earlier in the table, keeps the node.
class LetterCodeTrie
{
public:
    static constexpr qsizetype Nowhere = 0; // no letter code of the table starts so

    // Column 0 of a row for the units no symbol holds, then one for each
    // unit a symbol does.
    explicit LetterCodeTrie(const MorseSymbols &symbols) : m_columnOf(0x10000, 0)
    {
        for (const QString *symbol : { &symbols.dot, &symbols.dash }) {
            for (const QChar unit : *symbol) {
                if (m_columnOf[unit.unicode()] == 0)
                    m_columnOf[unit.unicode()] = int(m_rowLength++);
            }
        }
        addNode(); // Nowhere
        m_root = addNode();
    }

    qsizetype rowLength() const { return m_rowLength; }

    // The empty letter code.
    qsizetype root() const { return m_root; }

    void insert(QStringView letterCode, QChar key)
    {
        qsizetype node = m_root;
        for (const QChar unit : letterCode) {
            const qsizetype at = node + m_columnOf[unit.unicode()];
            if (m_next[at] == Nowhere)
                m_next[at] = addNode();
            node = m_next[at];
        }
        if (m_keys[node / m_rowLength].isNull())
            m_keys[node / m_rowLength] = key;
    }

    qsizetype next(qsizetype node, QChar unit) const
    {
        return m_next[node + m_columnOf[unit.unicode()]];
    }

    // The key whose letter code ends at `node`; null where none does.
    QChar keyAt(qsizetype node) const { return m_keys[node / m_rowLength]; }

private:
    qsizetype addNode()
    {
        const qsizetype row = m_next.size();
        m_next.resize(row + m_rowLength, Nowhere);
        m_keys.append(QChar());
        return row;
    }

    QList<int> m_columnOf;
    qsizetype m_rowLength = 1;
    qsizetype m_root = Nowhere;
    QList<qsizetype> m_next;
    QList<QChar> m_keys;
};

// The trie takes a row for every unit of the letter codes written out, so
// long symbols make it large: it is refused where it would hold more entries
// than the limit allows a result units.
std::optional<LetterCodeTrie> buildTrie(const MorseSymbols &symbols, qsizetype maxLength)
{
    // A node a unit at most, besides Nowhere and the root.
    qsizetype units = 0;
    for (const MorseEntry &entry : MorseTable())
        units += renderedLength(entry.pattern, symbols);
    LetterCodeTrie trie(symbols);
    if ((units + 2) * trie.rowLength() > maxLength)
        return std::nullopt;

    for (const MorseEntry &entry : MorseTable())
        trie.insert(renderPattern(entry.pattern, symbols), entry.key);
    return trie;
}

// One letter code of a Morse text and the separator that ends it.
struct LetterCode
{
    bool empty = false;   // two separators in a row, or one at the start
    QChar key;            // null when the letter code matches no entry
    bool wordEnd = false; // ended by "/"

    // What it adds to the plain text: an empty letter code a space alone,
    // any other its key or the marker, and a space behind it at a word's end.
    qsizetype writtenLength() const
    {
        if (empty)
            return 1;
        return (key.isNull() ? ErrorMarker.size() : 1) + (wordEnd ? 1 : 0);
    }
};

// Calls `visit` with each letter code of `body`, the Morse text in front of
// the "/" that ends it, in the order of the text; the last one is ended by
// that "/". Every unit is looked at once.
template<typename Visit>
void forEachLetterCode(QStringView body, const LetterCodeTrie &trie, Visit visit)
{
    const auto ended = [&trie](qsizetype node, bool wordEnd) {
        return LetterCode { node == trie.root(), trie.keyAt(node), wordEnd };
    };
    qsizetype node = trie.root();
    for (const QChar unit : body) {
        if (unit == Space || unit == Slash) {
            visit(ended(node, unit == Slash));
            node = trie.root();
        } else {
            node = trie.next(node, unit);
        }
    }
    visit(ended(node, true));
}

// The longest plain text a Morse text of `bodyLength` units in front of its
// final "/" can give: a letter code of one unit and its separator write the
// marker and a space, five units for two.
qsizetype longestDecoding(qsizetype bodyLength)
{
    return (5 * (bodyLength + 1) + 1) / 2;
}

} // namespace

std::optional<QString> encode(const QString &plain, const MorseSymbols &symbols,
                              qsizetype maxLength, const PromptCallback &prompt)
{
    if (!passesChecks(plain, symbols, prompt))
        return std::nullopt;

    const PlainTextCounts counts(plain);
    PieceTable pieces(symbols);
    const std::optional<qsizetype> length = encodedLength(counts, pieces, maxLength);
    if (!length) {
        report(prompt, ResultTooLongMessage);
        return std::nullopt;
    }
    pieces.render(counts);

    // Sized once: with long symbols the Morse text is many times the plain
    // text, and growing it step by step would copy it again and again.
    QString output(*length, Qt::Uninitialized);
    QChar *out = output.data();
    bool afterPiece = false;
    for (const QChar c : plain) {
        if (c == Space) {
            // A letter code followed by a space ends directly in its "/".
            if (afterPiece)
                --out;
            *out++ = Slash;
            afterPiece = false;
            continue;
        }
        const int slot = slotOf(c);
        const QString &piece = pieces.piece(slot);
        out = std::copy(piece.cbegin(), piece.cend(), out);
        afterPiece = true;
        if (!pieces.isKey(slot))
            report(prompt, UnknownCharacterMessage);
    }
    Q_ASSERT(out == output.constData() + output.size());

    // The space after the last letter code closes the last word instead.
    if (output.back() == Space)
        output.back() = Slash;
    return output;
}

std::optional<QString> decode(const QString &morse, const MorseSymbols &symbols,
                              qsizetype maxLength, const PromptCallback &prompt)
{
    if (!passesChecks(morse, symbols, prompt))
        return std::nullopt;

    // The text is read as if it ended in "/": a last "/" is that one, a last
    // space stands for it, anything else gets it behind. `body` is what lies
    // in front of that "/"; nothing is copied.
    const QStringView whole(morse);
    const QChar last = whole.back();
    const QStringView body = last == Slash || last == Space ? whole.chopped(1) : whole;

    const std::optional<LetterCodeTrie> trie = buildTrie(symbols, maxLength);
    if (!trie) {
        report(prompt, SymbolsTooLongMessage);
        return std::nullopt;
    }

    // Only a text of many unmatched letter codes gives more units than it
    // holds; where that could pass the limit, the plain text is counted
    // before it is written.
    if (longestDecoding(body.size()) > maxLength) {
        qsizetype length = 0;
        forEachLetterCode(body, *trie, [&length](const LetterCode &code) {
            length += code.writtenLength();
        });
        if (length > maxLength) {
            report(prompt, ResultTooLongMessage);
            return std::nullopt;
        }
    }

    QString output;
    output.reserve(body.size() + 1);
    forEachLetterCode(body, *trie, [&](const LetterCode &code) {
        if (code.empty) {
            output += Space;
            return;
        }
        if (code.key.isNull()) {
            output += ErrorMarker;
            report(prompt, UnknownLetterCodeMessage);
        } else {
            output += code.key;
        }
        if (code.wordEnd)
            output += Space;
    });
    return output;
}

} // namespace morse
