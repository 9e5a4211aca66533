#pragma once

namespace eng {

/// The app's life-cycle hooks, which the game's application class implements. The window calls them when it is
/// minimised or restored; closing it counts as going to the background, just before the program ends.
class AppLifecycle {
public:
    virtual ~AppLifecycle() = default;
    virtual void didEnterBackground() = 0;
    virtual void willEnterForeground() = 0;
};

}  // namespace eng
