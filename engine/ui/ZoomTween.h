#pragma once
// The short zoom of a pressed label item or button: the scale moves linearly to its target and ends exactly there.

#include <algorithm>

namespace eng {

struct ZoomTween {
    float from = 1, to = 1, elapsed = 0, duration = 0;
    bool running = false;

    void start(float current, float target, float seconds) {
        from = current, to = target, elapsed = 0, duration = seconds, running = true;
    }
    /// The scale after `dt` more seconds; `running` turns false on the last step.
    float step(float dt) {
        elapsed += dt;
        if (elapsed >= duration) {
            running = false;
            return to;
        }
        return from + (to - from) * std::clamp(elapsed / duration, 0.0f, 1.0f);
    }
};

}  // namespace eng
