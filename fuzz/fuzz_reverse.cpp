// Reversal of any text, two bytes a UTF-16 unit.

#include "ciphers/texttransforms.h"
#include "fuzz/fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ByteReader in(data, size);
    const QString text = in.rest(true);

    const QString reversed = ciphers::reverseText(text);
    FUZZ_CHECK(reversed.size() == text.size(), units(text));
    for (qsizetype i = 0; i < text.size(); ++i)
        FUZZ_CHECK(reversed[i] == text[text.size() - 1 - i], units(text) + QStringLiteral(" at %1").arg(i));
    FUZZ_CHECK(ciphers::reverseText(reversed) == text, units(text));
    return 0;
}
