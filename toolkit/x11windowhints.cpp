#include "x11windowhints.h"

#include <QGuiApplication>
#include <QWidget>

#if defined(KELVASTIN_X11) && QT_CONFIG(xcb)
#define KELVASTIN_HAS_X11 1
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#endif

namespace X11WindowHints {

namespace {

// The bits of the Motif hints, as Motif's MwmUtil.h defines them.
constexpr quint32 HintsFunctions = 1u << 0;
constexpr quint32 FunctionAll = 1u << 0;
constexpr quint32 FunctionResize = 1u << 1;
constexpr quint32 FunctionMove = 1u << 2;
constexpr quint32 FunctionMinimize = 1u << 3;
constexpr quint32 FunctionMaximize = 1u << 4;
constexpr quint32 FunctionClose = 1u << 5;
constexpr quint32 EveryFunction =
        FunctionResize | FunctionMove | FunctionMinimize | FunctionMaximize | FunctionClose;

} // namespace

MotifHints withoutMove(const std::optional<MotifHints> &current)
{
    MotifHints hints = current.value_or(MotifHints{});
    // The "all" bit turns the other bits into the functions left out. Not
    // every window manager reads it so (openbox takes it for all), so the
    // functions that stay are listed one by one.
    if (!(hints.flags & HintsFunctions))
        hints.functions = EveryFunction;
    else if (hints.functions & FunctionAll)
        hints.functions = EveryFunction & ~hints.functions;
    hints.flags |= HintsFunctions;
    hints.functions &= ~FunctionMove;
    return hints;
}

#ifdef KELVASTIN_HAS_X11

namespace {

struct FreeReply
{
    void operator()(void *reply) const { std::free(reply); }
};
template<class T>
using Reply = std::unique_ptr<T, FreeReply>;

static_assert(sizeof(MotifHints) == 5 * sizeof(quint32), "the property's five values");

xcb_connection_t *connection()
{
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                              : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
            c, xcb_intern_atom(c, false, quint16(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// Up to `count` 32-bit values of a property; nothing when the window has no
// such property.
Reply<xcb_get_property_reply_t> property32(xcb_connection_t *c, xcb_window_t window,
                                           xcb_atom_t name, quint32 count)
{
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
            c, xcb_get_property(c, false, window, name, XCB_GET_PROPERTY_TYPE_ANY, 0, count),
            nullptr));
    if (!reply || reply->format != 32)
        return nullptr;
    return reply;
}

} // namespace

void forbidMove(QWidget *window)
{
    xcb_connection_t *c = connection();
    if (!c || !window)
        return;
    const xcb_window_t id = xcb_window_t(window->winId());
    const xcb_atom_t name = atom(c, "_MOTIF_WM_HINTS");

    std::optional<MotifHints> current;
    const auto reply = property32(c, id, name, 5);
    if (reply && reply->value_len == 5) {
        MotifHints read;
        std::memcpy(&read, xcb_get_property_value(reply.get()), sizeof read);
        current = read;
    }
    const MotifHints hints = withoutMove(current);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, name, name, 32, 5, &hints);
    xcb_flush(c);
}

#else

void forbidMove(QWidget *) {}

#endif

} // namespace X11WindowHints
