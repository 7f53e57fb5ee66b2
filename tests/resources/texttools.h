#pragma once

// Helpers shared by the checks of the texts compiled into the program.

#include <QString>
#include <QStringList>

namespace texttools {

// Position of the first line break that is not a CR LF pair, or -1.
inline qsizetype firstBareBreak(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r') {
            if (i + 1 >= text.size() || text[i + 1] != u'\n')
                return i;
            ++i;
        } else if (text[i] == u'\n') {
            return i;
        }
    }
    return -1;
}

// The lines of a text whose every line ends with CR LF, without the breaks.
inline QStringList crlfLines(const QString &text)
{
    QStringList lines = text.split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The lines under a heading, up to the next empty line; none when the
// heading is missing.
inline QStringList section(const QStringList &lines, const QString &heading)
{
    QStringList result;
    const qsizetype start = lines.indexOf(heading);
    if (start < 0)
        return result;
    for (qsizetype i = start + 1; i < lines.size() && !lines[i].isEmpty(); ++i)
        result << lines[i];
    return result;
}

} // namespace texttools
