// One frame of 500 animated sprites: their actions stepped and the scene visited into a draw list. The frame budget
// for this part is 0.5 ms.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

using namespace eng;

namespace {
// Circles about where the sprite started while turning, for as long as the benchmark runs.
class Orbit : public ActionInterval {
public:
    static Ref<Orbit> create(float phase) {
        Ref<Orbit> orbit{new Orbit};
        orbit->m_phase = phase;
        return orbit;
    }
    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        m_centre = target->getPosition();
    }
    void update(float t) override {
        const float a = m_phase + t * 1e5f;
        m_target->setPosition(m_centre.x + 40 * std::cos(a), m_centre.y + 40 * std::sin(a));
        m_target->setRotation(a * 57.3f);
    }
    Ref<FiniteTimeAction> clone() const override { return create(m_phase); }

private:
    Orbit() : ActionInterval(1e5f) {}
    float m_phase = 0;
    Vec2 m_centre;
};

struct Stage {
    Stage(int count) {
        texture = Texture::create(32, 32, std::vector<uint8_t>(32 * 32 * 4, 255));
        scene = Scene::create();
        for (int i = 0; i < count; ++i) {
            auto sprite = Sprite::createWithTexture(texture);
            sprite->setPosition(static_cast<float>(40 + (i * 37) % 560), static_cast<float>(40 + (i * 53) % 1056));
            sprite->runAction(Orbit::create(static_cast<float>(i)));
            scene->addChild(sprite);
        }
        Director::shared().runWithScene(scene);
        Director::shared().mainLoop(1 / 60.0f);
    }
    ~Stage() { Director::shutdown(); }
    Ref<Texture> texture;
    Ref<Scene> scene;
};
}  // namespace

static void BM_AnimatedSpritesUpdatedAndQueued(benchmark::State& state) {
    Stage stage(static_cast<int>(state.range(0)));
    DrawList list;
    for (auto _ : state) {
        Director::shared().mainLoop(1 / 60.0f);
        Director::shared().drawScene(list);
        benchmark::DoNotOptimize(list.vertices().data());
    }
    state.counters["quads"] = static_cast<double>(list.indices().size() / 6);
}
BENCHMARK(BM_AnimatedSpritesUpdatedAndQueued)->Arg(500)->Unit(benchmark::kMicrosecond);

// The same frame played back on the software renderer at the window's usual size, for comparison.
static void BM_AnimatedSpritesDrawnInSoftware(benchmark::State& state) {
    Stage stage(static_cast<int>(state.range(0)));
    auto renderer = Renderer::offscreen(548, 972);
    DrawList list;
    for (auto _ : state) {
        Director::shared().mainLoop(1 / 60.0f);
        Director::shared().drawScene(list);
        renderer->render(list, letterbox(renderer->outputSize(), {640, 1136}), {640, 1136});
    }
}
BENCHMARK(BM_AnimatedSpritesDrawnInSoftware)->Arg(500)->Unit(benchmark::kMicrosecond);
