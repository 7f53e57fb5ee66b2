#pragma once

#include <QtGlobal>

#include <optional>

class QWidget;

// What a window says to an X11 window manager beyond what Qt's xcb plugin
// does. On any other platform each call does nothing.
namespace X11WindowHints {

// The _MOTIF_WM_HINTS property: five 32-bit values.
struct MotifHints
{
    quint32 flags = 0;
    quint32 functions = 0;
    quint32 decorations = 0;
    quint32 inputMode = 0;
    quint32 status = 0;
};

// `current` with the move function taken out and every other function and
// every decoration kept; no hints at all stand for all functions.
MotifHints withoutMove(const std::optional<MotifHints> &current);

// Tells the window manager that the user may not move `window`. Qt's xcb
// plugin writes the window's Motif hints, always with the move function,
// when it makes the native window and when the window's flags change, never
// when it maps it: called when the window shows, before it is mapped, this
// has the last word.
void forbidMove(QWidget *window);

} // namespace X11WindowHints
