#pragma once

#include <QMargins>
#include <QtGlobal>

#include <optional>

class QWidget;

// What a window says to an X11 window manager, and learns from it, beyond
// what Qt's xcb plugin does. On any other platform each call does nothing
// and knows nothing, and the caller falls back on Qt alone.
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

// Asks the window manager for the frame it will put around `window`. The
// answer comes while the caller goes on, so a window asks as soon as it is
// made, long before it is first shown. Makes the native window.
void requestFrameExtents(const QWidget *window);

// The frame that the window manager will put around `window`, for use before
// the window is first mapped: the answer to requestFrameExtents(), which is
// asked here if it has not come, and then waited for. Nothing when the window
// manager cannot tell, or does not answer within a fraction of a second.
std::optional<QMargins> frameExtents(const QWidget *window);

} // namespace X11WindowHints
