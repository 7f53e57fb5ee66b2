#pragma once

#include "common/promptcallback.h"

#include <QLocale>
#include <QString>

#include <optional>

namespace ciphers {

inline const QString DecimalNoTextPrompt = QStringLiteral("请输入！");
inline const QString DecimalNotNumberPrompt = QStringLiteral("请输入数字！");
inline const QString DecimalTooLargePrompt = QStringLiteral("数字不能大于2147483647！");

// The base-2 digits of the number in `text`, read in `locale`: most
// significant first, no sign or leading zeros. A number of 0 or below gives
// the empty text whatever its size; one above 0 up to 0.5 gives "0"; any
// other is first brought to the nearest whole number, half to even, which
// must not pass 2147483647. An empty text, a text that is no number and a
// number too large each call `prompt` once and give nullopt.
std::optional<QString> decimalToBinary(const QString &text, const QLocale &locale,
                                       const PromptCallback &prompt);

} // namespace ciphers
