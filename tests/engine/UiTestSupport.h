#pragma once
// A running scene, frames and touches for the widget tests.

#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/Clock.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/ui/TextInput.h"

namespace eng {
inline void PrintTo(const Vec2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(const Size& s, std::ostream* os) { *os << s.width << " x " << s.height; }
inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << "(" << r.origin.x << ", " << r.origin.y << ", " << r.size.width << ", " << r.size.height << ")";
}
}  // namespace eng

namespace eng::testing {

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_clock = std::make_shared<ManualClock>();
        setClock(m_clock);
        scene = Scene::create();
        Director::shared().runWithScene(scene);
        frame();
    }
    void TearDown() override {
        TextInput::shared().reset();
        scene.reset();
        Director::shutdown();
        setClock(nullptr);
    }

    /// Runs frames of 1/60 s for `seconds`, the clock moving with them.
    void frames(float seconds) {
        for (float t = 0; t < seconds - 1e-6f; t += 1 / 60.0f)
            frame();
    }
    void frame() {
        m_clock->advance(1 / 60.0);
        Director::shared().mainLoop(1 / 60.0f);
    }

    TouchDispatcher& dispatcher() { return Director::shared().touchDispatcher(); }
    Ref<Touch> down(Vec2 at, int id = 1) {
        auto touch = make<Touch>(id, at);
        dispatcher().touchBegan(touch.get());
        return touch;
    }
    void move(Touch* touch, Vec2 to) {
        touch->moveTo(to);
        dispatcher().touchMoved(touch);
    }
    void up(Touch* touch) { dispatcher().touchEnded(touch); }
    void tap(Vec2 at) { up(down(at)); }
    /// A drag in steps of a frame each, so that it carries the speed of a finger.
    void drag(Touch* touch, Vec2 to, int steps = 10) {
        const Vec2 from = touch->getLocation();
        for (int i = 1; i <= steps; ++i) {
            move(touch, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            frame();
        }
    }

    Ref<Scene> scene;

private:
    std::shared_ptr<ManualClock> m_clock;
};

}  // namespace eng::testing
