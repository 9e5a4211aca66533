// 500 sprites, each moving and fading for ever: the cost of one frame's action update, and of the update with the
// drawing queued. The target is under 0.5 ms a frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr int kSprites = 500;

eng::Ref<eng::Scene> animatedScene() {
    using namespace eng;
    auto scene = Scene::create();
    auto picture = Texture::create(8, 8, std::vector<uint8_t>(8 * 8 * 4, 255), "bench");
    for (int i = 0; i < kSprites; ++i) {
        auto sprite = Sprite::createWithTexture(picture);
        // Fills 25 columns and 20 rows; the last sprite, 499, stands at (596, 990).
        sprite->setPosition(static_cast<float>(20 + i % 25 * 24), static_cast<float>(40 + i / 25 * 50));
        // Durations run from 0.5 to 0.999 seconds, so the sprites turn round in different frames
        // and the load is spread instead of coming in bursts.
        auto move = MoveBy::create(0.5f + 0.001f * static_cast<float>(i), {30, 10});
        // The reverse move brings the sprite back to its start, so it doesn't drift however many
        // frames are run.
        sprite->runAction(RepeatForever::create(Sequence::create(move, move->reverse())));
        sprite->runAction(RepeatForever::create(Sequence::create(FadeOut::create(0.7f), FadeIn::create(0.7f))));
        scene->addChild(sprite);
    }
    return scene;
}

void BM_ActionUpdate(benchmark::State& state) {
    auto& director = eng::Director::shared();
    director.runWithScene(animatedScene());
    // One frame of zero length goes before the timing, which keeps the work of the scene's first
    // frame out of the result.
    director.mainLoop(0);
    for (auto _ : state)
        director.actionManager().update(1.0f / 60);
    // The director is shared by the benchmarks, so it is shut down here and the next one brings
    // its own scene.
    eng::Director::shutdown();
}
BENCHMARK(BM_ActionUpdate)->Unit(benchmark::kMicrosecond);

void BM_FrameUpdateAndQueue(benchmark::State& state) {
    auto& director = eng::Director::shared();
    director.runWithScene(animatedScene());
    director.mainLoop(0);
    eng::DrawList list;
    for (auto _ : state) {
        // Unlike the benchmark above, this runs the whole frame and not just the action manager.
        director.mainLoop(1.0f / 60);
        director.drawScene(list);
        benchmark::DoNotOptimize(list.vertices().data());
    }
    eng::Director::shutdown();
}
BENCHMARK(BM_FrameUpdateAndQueue)->Unit(benchmark::kMicrosecond);

}  // namespace
