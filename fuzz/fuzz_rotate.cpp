// Rotation of any text, by a count given directly and by a count text read
// as the window reads it.
//
// Input: [flags] [count low] [count high] [count text length] [count text]
//        [text as UTF-16]
// flags bit 0: forward, else backward; bit 1: German number format.

#include "ciphers/numberreader.h"
#include "ciphers/texttransforms.h"
#include "fuzz/fuzzsupport.h"

#include <cmath>

using ciphers::Direction;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ByteReader in(data, size);
    const uint8_t flags = in.byte();
    const int rawCount = in.byte() | (in.byte() << 8);
    const size_t countLength = in.byte() % 16;
    const QString countText = in.latin1(countLength);
    const QString text = in.rest(true);
    const Direction direction = flags & 1 ? Direction::Forward : Direction::Backward;
    const QLocale locale = fuzzLocale(flags & 2);
    const qsizetype length = text.size();

    // The rotation itself, for a count within 0..length.
    const int n = int(rawCount % (length + 1));
    const QString forward = ciphers::rotate(text, n, Direction::Forward);
    const QString backward = ciphers::rotate(text, n, Direction::Backward);
    const QString context = QStringLiteral("text %1, count %2").arg(units(text)).arg(n);
    FUZZ_CHECK(forward == text.mid(n) + text.left(n), context);
    FUZZ_CHECK(backward == text.right(n) + text.left(length - n), context);
    FUZZ_CHECK(ciphers::rotate(forward, n, Direction::Backward) == text, context);
    FUZZ_CHECK(ciphers::rotate(backward, n, Direction::Forward) == text, context);
    FUZZ_CHECK(ciphers::rotate(text, int(length - n), Direction::Backward) == forward, context);

    // The handler: its checks in order, one prompt for each refusal, and
    // otherwise the rotation by the count read and rounded half to even.
    QStringList prompts;
    const auto result = ciphers::rotateText(text, countText, direction, locale,
                                            [&](const QString &message) { prompts << message; });
    const QString handlerContext = QStringLiteral("text %1, count text %2, %3")
                                           .arg(units(text), units(countText), locale.name());
    if (text.isEmpty()) {
        FUZZ_CHECK(!result && prompts == QStringList{QStringLiteral("请输入!")}, handlerContext);
        return 0;
    }
    if (countText.isEmpty()) {
        FUZZ_CHECK(!result && prompts == QStringList{QStringLiteral("请输入移动几位！")}, handlerContext);
        return 0;
    }
    const auto value = ciphers::readNumber(countText, locale);
    const double rounded = value ? std::nearbyint(*value) : 0;
    if (!value || rounded < -32768 || rounded > 32767 || rounded < 0 || rounded > length) {
        FUZZ_CHECK(!result && prompts.size() == 1, handlerContext);
        return 0;
    }
    FUZZ_CHECK(result && prompts.isEmpty(), handlerContext);
    FUZZ_CHECK(*result == ciphers::rotate(text, int(rounded), direction),
               handlerContext + QStringLiteral("\ngot %1").arg(units(*result)));
    return 0;
}
