#include "tools/speedometer/WindowWatch.h"

#include <X11/Xlib.h>
#include <poll.h>

#include <chrono>

namespace speed {

namespace {
Display* display(void* handle) { return static_cast<Display*>(handle); }

XErrorHandler g_previousHandler = nullptr;

/// A window can be gone by the time it is asked about (OpenGL re-creates the game's window as it starts): such
/// errors are expected while watching, and Xlib's default handler would end the program for them.
int ignoreGoneWindows(Display* d, XErrorEvent* error) {
    if (error->error_code == BadWindow || error->error_code == BadDrawable) return 0;
    return g_previousHandler ? g_previousHandler(d, error) : 0;
}

bool hasTitle(Display* d, Window window, std::string_view title) {
    char* name = nullptr;
    if (!XFetchName(d, window, &name) || !name) return false;
    const bool found = title == name;
    XFree(name);
    return found;
}

/// Whether the window, or one of the windows it holds, carries the title: a window manager that draws frames maps
/// its frame at the top and the game's window inside it.
bool showsTitle(Display* d, Window window, std::string_view title, int depth = 2) {
    if (hasTitle(d, window, title)) return true;
    if (depth == 0) return false;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(d, window, &root, &parent, &children, &count)) return false;
    bool found = false;
    for (unsigned i = 0; i < count && !found; ++i)
        found = showsTitle(d, children[i], title, depth - 1);
    if (children) XFree(children);
    return found;
}
}  // namespace

WindowWatch::~WindowWatch() { close(); }

bool WindowWatch::open() {
    close();
    Display* d = XOpenDisplay(nullptr);
    if (!d) return false;
    g_previousHandler = XSetErrorHandler(ignoreGoneWindows);
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
    XSync(d, False);
    m_display = d;
    return true;
}

double WindowWatch::msToWindow(std::string_view title, std::chrono::steady_clock::time_point since, double timeoutMs,
                               double settleMs) {
    using Ms = std::chrono::duration<double, std::milli>;
    Display* d = display(m_display);
    if (!d) return -1;
    double mapped = -1;
    auto end = since + std::chrono::duration_cast<std::chrono::steady_clock::duration>(Ms(timeoutMs));
    while (std::chrono::steady_clock::now() < end) {
        if (!XPending(d)) {
            pollfd wake{ConnectionNumber(d), POLLIN, 0};
            ::poll(&wake, 1, 20);
            continue;
        }
        XEvent event;
        XNextEvent(d, &event);
        if (event.type != MapNotify) continue;
        const double at = Ms(std::chrono::steady_clock::now() - since).count();
        if (showsTitle(d, event.xmap.window, title)) {
            if (mapped < 0)
                end = std::chrono::steady_clock::now() +
                      std::chrono::duration_cast<std::chrono::steady_clock::duration>(Ms(settleMs));
            mapped = at;
        }
    }
    return mapped;
}

void WindowWatch::close() {
    if (!m_display) return;
    XCloseDisplay(display(m_display));
    XSetErrorHandler(g_previousHandler);
    g_previousHandler = nullptr;
    m_display = nullptr;
}

}  // namespace speed
