// Laying out the next question of the weights puzzle and the three maths puzzles at their hardest, as a round does
// after every answer, and drawing it once (which makes the pictures of its labels). Never more than one frame (16 ms):
// the slowest of 300 questions is reported, after ten that warm the caches of pictures and fonts.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileUtils.h"
#include "model/GameManager.h"
#include "round/puzzles/maths/MissingAns.h"
#include "round/puzzles/maths/MissingAnswerOption.h"
#include "round/puzzles/maths/MissingOp.h"
#include "round/puzzles/weights/WeightQuestionLayer.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60;

eng::Ref<ChoiceScreen> roundOf(int subCategory) {
    switch (subCategory) {
        case 4:
            return WeightQuestionLayer::create();
        case 7:
            return MissingAns::node();
        case 8:
            return MissingOp::node();
        default:
            return MissingAnswerOption::node();
    }
}

void BM_LayOutWeightsOrMathsQuestion(benchmark::State& state) {
    eng::setLogQuiet(true);
    if (const char* res = std::getenv("DEXAMORA_RES")) eng::FileUtils::shared().setResourceRoot(std::string(res) + "/");
    eng::AudioEngine::setDeviceAllowed(false);
    char folder[] = "/tmp/screens-bench-XXXXXX";
    if (!mkdtemp(folder)) return state.SkipWithError("no folder for the game's files");
    eng::FileUtils::shared().setWritablePath(folder);
    GameManager::sharedManager()->setData(eng::Dictionary::create().get());  // the prices of the power-up buttons
    auto scene = eng::Scene::create();
    eng::Director::shared().runWithScene(scene);
    eng::Director::shared().mainLoop(1 / 60.0f);
    eng::Ref<ChoiceScreen> round = roundOf(static_cast<int>(state.range(0)));
    scene->addChild(round.get());
    auto saved = eng::Dictionary::create();
    saved->setText("1", "roundNumber");
    saved->setText("60", "complexityCounter");
    round->resumeGameFromData(nullptr, nullptr, saved.get());
    eng::DrawList list;
    auto layOut = [&] {
        round->nextQuestion(nullptr);
        list.reset({0, 0, 640, 1136});
        scene->visit(list, eng::AffineTransform::identity());
        benchmark::DoNotOptimize(list.vertices().data());
    };
    for (auto _ : state)
        layOut();
    double slowest = 0;
    for (int i = 0; i < 310; ++i) {
        const auto start = std::chrono::steady_clock::now();
        layOut();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (i >= 10) slowest = std::max(slowest, seconds);
    }
    state.counters["slowest_ms"] = slowest * 1e3;
    round->removeFromParent();
    eng::Director::shutdown();
    GameManager::purgeSharedManager();
    std::filesystem::remove_all(folder);
    if (slowest > kFrameSeconds) state.SkipWithError("a question took longer than a frame to lay out");
}
BENCHMARK(BM_LayOutWeightsOrMathsQuestion)->Arg(4)->Arg(7)->Arg(8)->Arg(9)->Unit(benchmark::kMicrosecond);

}  // namespace
