// Starts a program and prints how long it took, from the moment before it
// was started to the moment its window with a given title is on screen
// (viewable: mapped, and so is its window manager's frame), then the
// program's process id. The program is left running.
//
//   bench_untilshown <title> <program> [arguments...]
//
// It listens to the X server instead of polling it: the server reports every
// window made on the root and every frame mapped there, so the figure is
// late only by the time one event takes to arrive, the same for any program.

#include <xcb/xcb.h>

#include <sys/select.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {

struct FreeReply
{
    void operator()(void *reply) const { std::free(reply); }
};
template<class T>
using Reply = std::unique_ptr<T, FreeReply>;

double nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
            c, xcb_intern_atom(c, false, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

class Watcher
{
public:
    Watcher(xcb_connection_t *c, std::string title)
        : m_c(c), m_title(std::move(title)), m_netWmName(atom(c, "_NET_WM_NAME"))
    {
    }

    // A new window on the root: from now on its title changes are reported
    // too, and the title it already has is read after asking for them, so
    // that none is missed.
    void watch(xcb_window_t window)
    {
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(m_c, window, XCB_CW_EVENT_MASK, &mask);
        m_windows.push_back(window);
        recheckTitle(window);
    }

    void recheckTitle(xcb_window_t window)
    {
        if (!contains(m_titled, window)
            && (hasTitle(window, m_netWmName) || hasTitle(window, XCB_ATOM_WM_NAME)))
            m_titled.push_back(window);
    }

    bool isWatched(xcb_window_t window) const { return contains(m_windows, window); }

    bool titledWindowShown() const
    {
        for (xcb_window_t window : m_titled) {
            const Reply<xcb_get_window_attributes_reply_t> attributes(
                    xcb_get_window_attributes_reply(m_c, xcb_get_window_attributes(m_c, window),
                                                    nullptr));
            if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE)
                return true;
        }
        return false;
    }

    bool isTitleProperty(xcb_atom_t property) const
    {
        return property == m_netWmName || property == XCB_ATOM_WM_NAME;
    }

private:
    static bool contains(const std::vector<xcb_window_t> &windows, xcb_window_t window)
    {
        return std::find(windows.cbegin(), windows.cend(), window) != windows.cend();
    }

    bool hasTitle(xcb_window_t window, xcb_atom_t property) const
    {
        const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
                m_c,
                xcb_get_property(m_c, false, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
                nullptr));
        if (!reply || reply->format != 8)
            return false;
        const auto *value = static_cast<const char *>(xcb_get_property_value(reply.get()));
        return std::string(value, size_t(xcb_get_property_value_length(reply.get()))) == m_title;
    }

    xcb_connection_t *m_c;
    std::string m_title;
    xcb_atom_t m_netWmName;
    std::vector<xcb_window_t> m_windows;
    std::vector<xcb_window_t> m_titled;
};

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <title> <program> [arguments...]\n", argv[0]);
        return 2;
    }
    int screen = 0;
    xcb_connection_t *c = xcb_connect(nullptr, &screen);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "bench_untilshown: no X display\n");
        return 2;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screen && screens.rem > 1; ++i)
        xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;
    Watcher watcher(c, argv[1]);

    // Windows made on the root, and frames mapped there. The server has
    // taken the request once a reply to a later one comes back.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));

    const double start = nowMs();
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("bench_untilshown: fork");
        return 2;
    }
    if (pid == 0) {
        close(xcb_get_file_descriptor(c));
        // The figure alone on standard output.
        dup2(STDERR_FILENO, STDOUT_FILENO);
        execvp(argv[2], argv + 2);
        std::perror("bench_untilshown: exec");
        _exit(127);
    }

    const double deadline = start + 20e3;
    const char *failure = "did not show its window within 20 s";
    while (nowMs() < deadline) {
        const Reply<xcb_generic_event_t> event(xcb_poll_for_event(c));
        if (!event) {
            if (xcb_connection_has_error(c)) {
                failure = "lost the X display";
                break;
            }
            if (waitpid(pid, nullptr, WNOHANG) == pid) {
                failure = "ended before its window showed";
                break;
            }
            // Nothing yet: sleep until the server says something.
            fd_set readable;
            FD_ZERO(&readable);
            FD_SET(xcb_get_file_descriptor(c), &readable);
            timeval wait{ 0, 100000 };
            select(xcb_get_file_descriptor(c) + 1, &readable, nullptr, nullptr, &wait);
            continue;
        }
        switch (event->response_type & ~0x80) {
        case XCB_CREATE_NOTIFY: {
            const auto *created = reinterpret_cast<const xcb_create_notify_event_t *>(event.get());
            if (created->parent == root)
                watcher.watch(created->window);
            break;
        }
        case XCB_PROPERTY_NOTIFY: {
            const auto *changed = reinterpret_cast<const xcb_property_notify_event_t *>(event.get());
            if (watcher.isWatched(changed->window) && watcher.isTitleProperty(changed->atom))
                watcher.recheckTitle(changed->window);
            break;
        }
        default:
            break;
        }
        if (watcher.titledWindowShown()) {
            std::printf("%.1f %d\n", nowMs() - start, int(pid));
            xcb_disconnect(c);
            return 0;
        }
    }
    std::fprintf(stderr, "bench_untilshown: %s %s (window \"%s\")\n", argv[2], failure, argv[1]);
    kill(pid, SIGTERM);
    xcb_disconnect(c);
    return 1;
}
