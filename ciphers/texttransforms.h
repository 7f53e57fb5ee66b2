#pragma once

#include "common/promptcallback.h"

#include <QLocale>
#include <QString>
#include <QStringView>

#include <optional>

// The transforms of the encryption and decryption windows that reorder the
// units of a text. Every UTF-16 code unit is one character to them, the CR
// and the LF of a line break and each half of a surrogate pair included.
namespace ciphers {

// The units in the opposite order. Reversing twice gives the text back.
QString reverseText(QStringView text);

enum class Direction { Forward, Backward };

// Forward: every unit moves `count` places toward the start, the first
// `count` units re-entering at the end. Backward: toward the end, the last
// `count` units re-entering at the start. Needs 0 <= count <= length: the
// count is a number of places, not a number of turns.
QString rotate(QStringView text, int count, Direction direction);

inline const QString RotateNoTextPrompt = QStringLiteral("请输入!");
inline const QString RotateNoCountPrompt = QStringLiteral("请输入移动几位！");
inline const QString RotateCountNotNumberPrompt = QStringLiteral("移动位数须为数字！");
inline const QString RotateCountBeyondTextPrompt = QStringLiteral("移动位数须在0到文本长度之间！");
inline const QString RotateCountTooLargePrompt = QStringLiteral("移动位数不能大于32767！");

// The rotation as the windows run it, with its checks: an empty text, then
// an empty count text, then a count text that is no number or no count
// usable on this text. Each refusal calls `prompt` once and gives nullopt.
// The count is read in `locale`, rounded half to even, and must fit a
// signed 16-bit number as well as 0..length.
std::optional<QString> rotateText(const QString &text, const QString &countText,
                                  Direction direction, const QLocale &locale,
                                  const PromptCallback &prompt);

// The two-rail fence: the split puts the units at odd positions (1, 3, 5 ...)
// before those at even positions; the merge interleaves the first half,
// rounded up, with the rest. Each undoes the other.
QString railFenceSplit(QStringView text);
QString railFenceMerge(QStringView text);

} // namespace ciphers
