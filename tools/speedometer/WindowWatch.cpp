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
        char* name = nullptr;
        if (XFetchName(d, event.xmap.window, &name) && name) {
            const bool found = title == name;
            XFree(name);
            if (found) {
                if (mapped < 0)
                    end = std::chrono::steady_clock::now() +
                          std::chrono::duration_cast<std::chrono::steady_clock::duration>(Ms(settleMs));
                mapped = at;
            }
        }
    }
    return mapped;
}

void WindowWatch::close() {
    if (m_display) XCloseDisplay(display(m_display));
    m_display = nullptr;
}

}  // namespace speed
