#include "toolkit/x11windowhints.h"

#include <QGuiApplication>
#include <QWidget>

#if defined(KELVASTIN_X11) && QT_CONFIG(xcb)
#define KELVASTIN_HAS_X11 1
#include <QDeadlineTimer>
#include <QThread>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <utility>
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

// openbox answers within a few milliseconds. Every window waits this long at
// its first showing when the window manager does not answer, so it is kept
// short, and beyond it the frame counts as unknown.
constexpr int FrameExtentsWaitMs = 200;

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

// What the hints need to know of the X server: the root window, to which
// requests to the window manager go, and the atoms that name the properties
// and the request.
struct Server
{
    xcb_window_t root = XCB_WINDOW_NONE;
    xcb_atom_t motifWmHints = XCB_ATOM_NONE;
    xcb_atom_t netSupported = XCB_ATOM_NONE;
    xcb_atom_t netRequestFrameExtents = XCB_ATOM_NONE;
    xcb_atom_t netFrameExtents = XCB_ATOM_NONE;
};

// Asked of the server once for the connection, the root as the root of
// `window`: the program puts all its windows on one screen. Every question
// goes out before the first answer is awaited, so that together they cost
// one round trip to the X server instead of one each.
const Server &serverOf(xcb_connection_t *c, xcb_window_t window)
{
    static xcb_connection_t *askedFor = nullptr;
    static Server known;
    if (askedFor == c)
        return known;

    const std::pair<xcb_atom_t *, const char *> names[] = {
        { &known.motifWmHints, "_MOTIF_WM_HINTS" },
        { &known.netSupported, "_NET_SUPPORTED" },
        { &known.netRequestFrameExtents, "_NET_REQUEST_FRAME_EXTENTS" },
        { &known.netFrameExtents, "_NET_FRAME_EXTENTS" },
    };
    const xcb_get_geometry_cookie_t geometryCookie = xcb_get_geometry(c, window);
    xcb_intern_atom_cookie_t cookies[std::size(names)];
    for (std::size_t i = 0; i < std::size(names); ++i)
        cookies[i] = xcb_intern_atom(c, false, quint16(std::strlen(names[i].second)),
                                     names[i].second);

    const Reply<xcb_get_geometry_reply_t> geometry(
            xcb_get_geometry_reply(c, geometryCookie, nullptr));
    known.root = geometry ? geometry->root : xcb_window_t(XCB_WINDOW_NONE);
    for (std::size_t i = 0; i < std::size(names); ++i) {
        const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(c, cookies[i], nullptr));
        *names[i].first = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }
    askedFor = c;
    return known;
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

bool supportedByWindowManager(xcb_connection_t *c, const Server &server, xcb_atom_t feature)
{
    // Far more than any window manager lists.
    const auto supported = property32(c, server.root, server.netSupported, 4096);
    if (!supported)
        return false;
    const auto *listed = static_cast<const xcb_atom_t *>(xcb_get_property_value(supported.get()));
    const auto *end = listed + supported->value_len;
    return std::find(listed, end, feature) != end;
}

std::optional<QMargins> readFrameExtents(xcb_connection_t *c, const Server &server,
                                         xcb_window_t window)
{
    const auto reply = property32(c, window, server.netFrameExtents, 4);
    if (!reply || reply->value_len < 4)
        return std::nullopt;
    // Left, right, top, bottom.
    const auto *v = static_cast<const quint32 *>(xcb_get_property_value(reply.get()));
    return QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
}

// Sent without waiting for anything: a window manager that does not know the
// request ignores it.
void sendFrameExtentsRequest(xcb_connection_t *c, const Server &server, xcb_window_t window)
{
    xcb_client_message_event_t message = {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = server.netRequestFrameExtents;
    xcb_send_event(c, false, server.root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(c);
}

} // namespace

void forbidMove(QWidget *window)
{
    xcb_connection_t *c = connection();
    if (!c || !window)
        return;
    const xcb_window_t id = xcb_window_t(window->winId());
    const xcb_atom_t name = serverOf(c, id).motifWmHints;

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

void requestFrameExtents(const QWidget *window)
{
    xcb_connection_t *c = connection();
    if (!c || !window)
        return;
    const xcb_window_t id = xcb_window_t(window->winId());
    sendFrameExtentsRequest(c, serverOf(c, id), id);
}

std::optional<QMargins> frameExtents(const QWidget *window)
{
    xcb_connection_t *c = connection();
    if (!c || !window)
        return std::nullopt;
    const xcb_window_t id = xcb_window_t(window->winId());
    const Server &server = serverOf(c, id);

    // The answer is a property set on the window. Its change notice goes to
    // Qt's own event reader, so the property itself is read until it is
    // there. Asked early enough, it is there at the first reading.
    std::optional<QMargins> margins = readFrameExtents(c, server, id);
    if (!margins) {
        if (!supportedByWindowManager(c, server, server.netRequestFrameExtents))
            return std::nullopt;
        sendFrameExtentsRequest(c, server, id);
        const QDeadlineTimer deadline(FrameExtentsWaitMs);
        while (!(margins = readFrameExtents(c, server, id))) {
            if (deadline.hasExpired())
                return std::nullopt;
            QThread::msleep(1);
        }
    }
    // X11 counts device pixels, the widget device-independent ones.
    const qreal ratio = window->devicePixelRatioF();
    return QMargins(qRound(margins->left() / ratio), qRound(margins->top() / ratio),
                    qRound(margins->right() / ratio), qRound(margins->bottom() / ratio));
}

#else

void forbidMove(QWidget *) {}

void requestFrameExtents(const QWidget *) {}

std::optional<QMargins> frameExtents(const QWidget *)
{
    return std::nullopt;
}

#endif

} // namespace X11WindowHints
