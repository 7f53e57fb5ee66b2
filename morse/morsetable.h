#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringView>

namespace morse {

// One sign of International Morse code. The pattern uses '.' for a dot and
// '-' for a dash; the user's own symbols replace them only when rendered.
struct MorseEntry
{
    QChar key;
    QString pattern;
};

// a to z, then 0 to 9. The order matters when decoding: if the user's
// symbols make two rendered patterns equal, the earlier entry wins.
const QList<MorseEntry> &MorseTable();

// The texts that stand for a dot and a dash, as the user typed them. Any
// length, spaces included; they are never trimmed.
struct MorseSymbols
{
    QString dot;
    QString dash;
};

// The pattern written with the user's symbols, nothing between elements.
QString renderPattern(QStringView pattern, const MorseSymbols &symbols);

// The length renderPattern() gives, worked out without writing the pattern:
// with long symbols a rendered pattern can be far larger than any text box.
qsizetype renderedLength(QStringView pattern, const MorseSymbols &symbols);

// Stands in the output for a character or letter code the table lacks.
inline const QString ErrorMarker = QStringLiteral("'错误'");

} // namespace morse
