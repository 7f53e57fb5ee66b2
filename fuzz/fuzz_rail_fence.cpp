// The two-rail fence on any text, two bytes a UTF-16 unit: split and merge
// undo each other, and the split is odd positions then even ones.

#include "ciphers/texttransforms.h"
#include "fuzz/fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ByteReader in(data, size);
    const QString text = in.rest(true);

    const QString split = ciphers::railFenceSplit(text);
    const QString merged = ciphers::railFenceMerge(text);
    FUZZ_CHECK(split.size() == text.size() && merged.size() == text.size(), units(text));

    QString odd, even;
    for (qsizetype i = 0; i < text.size(); ++i)
        (i % 2 == 0 ? odd : even) += text[i];
    FUZZ_CHECK(split == odd + even, units(text) + QStringLiteral("\nsplit %1").arg(units(split)));

    FUZZ_CHECK(ciphers::railFenceMerge(split) == text, units(text));
    FUZZ_CHECK(ciphers::railFenceSplit(merged) == text, units(text));
    return 0;
}
