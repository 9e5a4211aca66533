#include "tools/speedometer/WindowWatch.h"

#include <X11/Xlib.h>
#include <poll.h>

#include <chrono>

namespace speed {

namespace {
Display* display(void* handle) { return static_cast<Display*>(handle); }
}  // namespace

WindowWatch::~WindowWatch() { close(); }

bool WindowWatch::open() {
    close();
    Display* d = XOpenDisplay(nullptr);
    if (!d) return false;
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
    XSync(d, False);
    m_display = d;
    return true;
}

bool WindowWatch::waitForWindow(std::string_view title, double timeoutMs) {
    Display* d = display(m_display);
    if (!d) return false;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double, std::milli>(timeoutMs);
    while (std::chrono::steady_clock::now() < end) {
        if (!XPending(d)) {
            pollfd wake{ConnectionNumber(d), POLLIN, 0};
            ::poll(&wake, 1, 20);
            continue;
        }
        XEvent event;
        XNextEvent(d, &event);
        if (event.type != MapNotify) continue;
        char* name = nullptr;
        if (XFetchName(d, event.xmap.window, &name) && name) {
            const bool found = title == name;
            XFree(name);
            if (found) return true;
        }
    }
    return false;
}

void WindowWatch::close() {
    if (m_display) XCloseDisplay(display(m_display));
    m_display = nullptr;
}

}  // namespace speed
