#pragma once

#include "toolkit/layout.h"

// Builders for the rows of the windows' layout tables, so that each table
// reads like the design it copies: name, left, top, width, height, caption
// or text, font. A row without a font takes the window's default.
namespace layoutrows {

inline ControlFont kai(qreal points, bool bold = false)
{
    return ControlFont{ QStringLiteral("楷体_GB2312"), points, bold };
}

inline ControlFont song(qreal points, bool bold = false)
{
    return ControlFont{ QStringLiteral("宋体"), points, bold };
}

inline ControlLayout control(ControlKind kind, const QString &name, Placement place,
                             const QString &text, const std::optional<ControlFont> &font)
{
    ControlLayout row;
    row.kind = kind;
    row.name = name;
    row.place = place;
    row.text = text;
    row.font = font;
    return row;
}

inline ControlLayout label(const QString &name, Placement place, const QString &caption,
                           const std::optional<ControlFont> &font)
{
    return control(ControlKind::Label, name, place, caption, font);
}

inline ControlLayout button(const QString &name, Placement place, const QString &caption,
                            const std::optional<ControlFont> &font)
{
    return control(ControlKind::CommandButton, name, place, caption, font);
}

// Multi-line with a vertical scroll bar only, so that long lines wrap.
inline ControlLayout multiLineBox(const QString &name, Placement place,
                                  const std::optional<ControlFont> &font, const QString &text = QString())
{
    ControlLayout row = control(ControlKind::TextBox, name, place, text, font);
    row.multiLine = true;
    return row;
}

inline ControlLayout lineBox(const QString &name, Placement place, const QString &text = QString(),
                             const std::optional<ControlFont> &font = std::nullopt)
{
    return control(ControlKind::TextBox, name, place, text, font);
}

inline ControlLayout option(const QString &name, Placement place, const QString &caption,
                            const std::optional<ControlFont> &font, bool selected)
{
    ControlLayout row = control(ControlKind::OptionButton, name, place, caption, font);
    row.selected = selected;
    return row;
}

inline ControlLayout picture(const QString &name, Placement place, const QString &path)
{
    ControlLayout row = control(ControlKind::Picture, name, place, QString(), std::nullopt);
    row.picture = path;
    return row;
}

inline ControlLayout timer(const QString &name, int interval, const QString &tag)
{
    ControlLayout row = control(ControlKind::Timer, name, Placement{}, QString(), std::nullopt);
    row.interval = interval;
    row.tag = tag;
    return row;
}

} // namespace layoutrows
