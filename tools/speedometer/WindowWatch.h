#pragma once
// Watches the display for windows being mapped, so that a program's time to its window is seen from outside it.
// Kept apart from the rest of the speedometer: the window system's header defines words that the game uses.

#include <chrono>
#include <string_view>

namespace speed {

class WindowWatch {
public:
    WindowWatch() = default;
    ~WindowWatch();
    WindowWatch(const WindowWatch&) = delete;
    WindowWatch& operator=(const WindowWatch&) = delete;

    /// Starts watching the display of DISPLAY; false when there is none.
    bool open();
    /// Waits until a top-level window called `title` is mapped, for at most `timeoutMs`, and then for `settleMs` more
    /// in case it is made anew (as an OpenGL renderer does to the window it is given): milliseconds from `since` to
    /// the last time such a window was mapped; negative when none was.
    double msToWindow(std::string_view title, std::chrono::steady_clock::time_point since, double timeoutMs,
                      double settleMs);
    void close();

private:
    void* m_display = nullptr;
};

}  // namespace speed
