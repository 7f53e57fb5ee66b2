#pragma once

#include "common/promptcallback.h"
#include "morse/morsetable.h"

#include <QString>

#include <optional>

namespace morse {

// Refused before anything is converted: the first when either symbol is
// empty (checked first, whatever the text), the second when the text is.
inline const QString MissingSymbolsMessage = QStringLiteral("请先输入点和划！");
inline const QString EmptyInputMessage = QStringLiteral("请输入！");

// Refused before anything is converted, after the checks above: the result
// would be longer than the box it goes into can hold (a long text with long
// symbols encodes to many times its length), or, when decoding, the letter
// codes written with the symbols would be.
inline const QString ResultTooLongMessage = QStringLiteral("转换结果太长，文本框容纳不下！");
inline const QString SymbolsTooLongMessage = QStringLiteral("点和划太长，无法转换！");

// Shown once for each character or letter code the table lacks, while the
// conversion goes on with ErrorMarker in its place.
inline const QString UnknownCharacterMessage =
        QStringLiteral("请检查是否输入错误或暂不支持标点符号！");
inline const QString UnknownLetterCodeMessage =
        QStringLiteral("请检查是否输入错误或暂不支持标点符号或请检查点和划是否与您输入的对应或检查末尾是否多了2个空格！");

// Plain text to Morse code: letter codes of a word apart by one space, "/"
// after every word, "/" for every space of the text. Returns nullopt after
// the one prompt of a refused check; otherwise the whole Morse text, at most
// `maxLength` units, which the caller writes into its box only then, so
// that the box still shows its old text while the prompts for unknown
// characters are up.
std::optional<QString> encode(const QString &plain, const MorseSymbols &symbols,
                              qsizetype maxLength, const PromptCallback &prompt);

// Morse code to plain text: a letter code ends at " " or "/", and "/" also
// puts a space behind its letter. Texts of any length are decoded. Same
// contract as encode() for refusals, prompts and the result.
std::optional<QString> decode(const QString &morse, const MorseSymbols &symbols,
                              qsizetype maxLength, const PromptCallback &prompt);

} // namespace morse
