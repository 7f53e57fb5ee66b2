#include "morse/morsecodec.h"

#include <algorithm>
#include <array>
#include <cstring>

#include <QStringList>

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

// The table's letter codes written with the user's symbols, each with the
// key it stands for, in a small open-addressed hash. It holds the letter
// codes written out and a fixed number of slots, whatever units the symbols
// hold. Where the symbols make two letter codes the same, the earlier entry
// in the table keeps it.
class LetterCodes
{
public:
    // The units of all the letter codes written out, worked out without
    // writing them: long symbols can make them far longer than the text.
    static qsizetype writtenLength(const MorseSymbols &symbols)
    {
        qsizetype length = 0;
        for (const MorseEntry &entry : MorseTable())
            length += renderedLength(entry.pattern, symbols);
        return length;
    }

    explicit LetterCodes(const MorseSymbols &symbols)
    {
        for (const MorseEntry &entry : MorseTable())
            m_written.append(renderPattern(entry.pattern, symbols));
        // The slots hold views of the letter codes, taken once all are written.
        for (qsizetype entry = 0; entry < m_written.size(); ++entry) {
            const QStringView letterCode = m_written[entry];
            Slot &slot = m_slots[find(letterCode, hash(letterCode))];
            if (slot.key.isNull())
                slot = { letterCode, MorseTable()[entry].key };
        }
    }
    Q_DISABLE_COPY_MOVE(LetterCodes)

    // A letter code's hash, worked out a unit at a time as the text is read,
    // so that a lookup reads the units again only to confirm a match. Qt's
    // own hash of a text resists chosen collisions at a cost higher than all
    // the rest of decoding; these keys are fixed by the user's symbols.
    static quint64 hash(quint64 hashSoFar, QChar unit) { return hashSoFar * 31 + unit.unicode(); }

    // The key of `letterCode`, whose hash is `letterCodeHash`; null where the
    // table has none.
    QChar keyOf(QStringView letterCode, quint64 letterCodeHash) const
    {
        return m_slots[find(letterCode, letterCodeHash)].key;
    }

private:
    struct Slot
    {
        QStringView letterCode;
        QChar key; // null while the slot is free
    };

    // Seven slots for each letter code: a lookup mostly ends at its first.
    static constexpr int SlotBits = 8;

    static quint64 hash(QStringView letterCode)
    {
        quint64 result = 0;
        for (const QChar unit : letterCode)
            result = hash(result, unit);
        return result;
    }

    // Where `letterCode` is, or the free slot where it would go. The first
    // slot comes from the hash's high bits (Fibonacci hashing), so that
    // units that differ only in their high byte still spread.
    qsizetype find(QStringView letterCode, quint64 letterCodeHash) const
    {
        for (quint64 at = (letterCodeHash * 0x9E3779B97F4A7C15u) >> (64 - SlotBits);; ++at) {
            const Slot &slot = m_slots[at % m_slots.size()];
            if (slot.key.isNull() || sameUnits(slot.letterCode, letterCode))
                return qsizetype(at % m_slots.size());
        }
    }

    // memcmp, not a loop over the units: the processor would guess the end
    // of such a loop wrong at nearly every letter code.
    static bool sameUnits(QStringView a, QStringView b)
    {
        return a.size() == b.size() && std::memcmp(a.data(), b.data(), size_t(a.size()) * sizeof(QChar)) == 0;
    }

    QStringList m_written;
    std::array<Slot, 1 << SlotBits> m_slots {};
};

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
// that "/". Every unit is looked at once, and once more only where a letter
// code of the table as long as its own shares its slot.
template<typename Visit>
void forEachLetterCode(QStringView body, const LetterCodes &codes, Visit visit)
{
    qsizetype start = 0;
    quint64 hash = 0;
    // One step past the body, for the final "/".
    for (qsizetype at = 0; at <= body.size(); ++at) {
        const QChar unit = at < body.size() ? body[at] : Slash;
        if (unit != Space && unit != Slash) {
            hash = LetterCodes::hash(hash, unit);
            continue;
        }
        const QStringView letterCode = body.sliced(start, at - start);
        visit(LetterCode { letterCode.isEmpty(), codes.keyOf(letterCode, hash), unit == Slash });
        start = at + 1;
        hash = 0;
    }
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

    if (LetterCodes::writtenLength(symbols) > maxLength) {
        report(prompt, SymbolsTooLongMessage);
        return std::nullopt;
    }
    const LetterCodes codes(symbols);

    // Only a text of many unmatched letter codes gives more units than it
    // holds; where that could pass the limit, the plain text is counted
    // before it is written.
    qsizetype length = longestDecoding(body.size());
    if (length > maxLength) {
        length = 0;
        forEachLetterCode(body, codes, [&length](const LetterCode &code) {
            length += code.writtenLength();
        });
        if (length > maxLength) {
            report(prompt, ResultTooLongMessage);
            return std::nullopt;
        }
    }

    // Sized once for the most the text can give, then cut to what it gave:
    // growing a text a unit at a time costs more than finding the letters.
    QString output(length, Qt::Uninitialized);
    QChar *out = output.data();
    forEachLetterCode(body, codes, [&](const LetterCode &code) {
        if (code.empty) {
            *out++ = Space;
            return;
        }
        if (code.key.isNull()) {
            out = std::copy(ErrorMarker.cbegin(), ErrorMarker.cend(), out);
            report(prompt, UnknownLetterCodeMessage);
        } else {
            *out++ = code.key;
        }
        if (code.wordEnd)
            *out++ = Space;
    });
    output.truncate(out - output.constData());
    return output;
}

} // namespace morse
