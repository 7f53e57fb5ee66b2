#pragma once

// What every fuzz target shares: reading texts out of the fuzzer's bytes and
// stopping loudly when an invariant breaks, so that libFuzzer keeps the input.

#include <QLocale>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

[[noreturn]] inline void fuzzFail(const char *file, int line, const char *condition, const QString &detail)
{
    std::fprintf(stderr, "\n%s:%d: invariant broken: %s\n%s\n", file, line, condition,
                 qPrintable(detail));
    std::fflush(stderr);
    std::abort();
}

// The conversions are fuzzed without the limit of a text box, which has
// tests of its own.
constexpr qsizetype NoLimit = std::numeric_limits<qsizetype>::max();

#define FUZZ_CHECK(condition, detail)                                                   \
    do {                                                                                \
        if (!(condition))                                                               \
            fuzzFail(__FILE__, __LINE__, #condition, (detail));                         \
    } while (false)

// Code units spelled out, so that a report shows blanks, CR, LF and lone
// surrogates for what they are.
inline QString units(const QString &text)
{
    QString out = QStringLiteral("\"");
    for (QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f)
            out += c;
        else
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    return out + QStringLiteral("\" (%1 units)").arg(text.size());
}

// Takes bytes from the front of the fuzzer's input; past its end every read
// gives zeros and empty texts.
class ByteReader
{
public:
    ByteReader(const uint8_t *data, size_t size) : m_data(data), m_size(size) {}

    uint8_t byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }

    size_t remaining() const { return m_size - m_pos; }

    // `count` units, one a byte (U+0000..U+00FF): dense in digits, letters,
    // blanks and separators, which is where the conversions branch.
    QString latin1(size_t count)
    {
        QString text;
        while (count-- > 0 && m_pos < m_size)
            text += QChar(char16_t(m_data[m_pos++]));
        return text;
    }

    // `count` units, two bytes each, little-endian: any UTF-16 unit,
    // lone surrogates included.
    QString utf16(size_t count)
    {
        QString text;
        while (count-- > 0 && m_pos + 1 < m_size) {
            text += QChar(char16_t(m_data[m_pos] | (m_data[m_pos + 1] << 8)));
            m_pos += 2;
        }
        return text;
    }

    QString text(bool wide, size_t count) { return wide ? utf16(count) : latin1(count); }
    QString rest(bool wide) { return text(wide, m_size); }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_pos = 0;
};

// A locale with "." and one with "," as its decimal separator: the number
// reading must follow whichever the user has.
inline QLocale fuzzLocale(bool german)
{
    static const QLocale c = QLocale::c();
    static const QLocale de(QLocale::German, QLocale::Germany);
    return german ? de : c;
}
