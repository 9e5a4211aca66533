// Laying out the next question of the card pair, path, card sequence, bubbles and picture puzzles, as the round does
// it after each verdict: the records, the nodes, and for the picture puzzle the pieces cut to their shapes. The budget
// is one frame, 16 ms. Pictures come from DEXAMORA_RES, else from the build's res/ beside bin/.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "model/GameManager.h"
#include "round/puzzles/bubbles/NumberOrder.h"
#include "round/puzzles/cardpair/CardPair.h"
#include "round/puzzles/cardsequence/CardSequence.h"
#include "round/puzzles/path/CircleSequence.h"
#include "round/puzzles/picture/PuzzleLayer.h"

namespace {
std::string resourceRoot() {
    if (const char* res = std::getenv("DEXAMORA_RES")) return std::string(res) + "/";
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string("res/") : (self.parent_path().parent_path() / "res").string() + "/";
}

template <class Screen, class Make>
void layOutQuestion(benchmark::State& state, Make make) {
    eng::setLogQuiet(true);
    eng::FileUtils::shared().setResourceRoot(resourceRoot());
    const auto home = std::filesystem::temp_directory_path() / "dexamora-puzzle-bench";
    std::filesystem::create_directories(home);
    eng::FileUtils::shared().setWritablePath(home.string() + "/");
    eng::UserDefault::purgeShared();
    // A player without a sync: default prices and no match.
    GameManager::sharedManager()->setData(eng::Dictionary::create().get());
    auto scene = eng::Scene::create();
    eng::Director::shared().runWithScene(scene);
    eng::Ref<Screen> screen = make();
    scene->addChild(screen.get());
    screen->setQuestions(nullptr, nullptr);
    eng::Director::shared().mainLoop(1 / 60.0f);
    double slowest = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        screen->nextQuestion(nullptr);
        slowest = std::max(slowest,
                           std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["slowest_ms"] = slowest;
    screen.reset();
    scene.reset();
    eng::Director::shutdown();
    GameManager::purgeSharedManager();
    eng::UserDefault::purgeShared();
    std::filesystem::remove_all(home);
}

void BM_CardPairQuestion(benchmark::State& s) {
    layOutQuestion<CardPair>(s, [] { return CardPair::create(); });
}
void BM_PathQuestion(benchmark::State& s) {
    layOutQuestion<CircleSequence>(s, [] { return CircleSequence::create(); });
}
void BM_CardSequenceQuestion(benchmark::State& s) {
    layOutQuestion<CardSequence>(s, [] { return CardSequence::create(); });
}
void BM_BubblesQuestion(benchmark::State& s) {
    layOutQuestion<NumberOrder>(s, [] { return NumberOrder::node(); });
}
void BM_PictureQuestion(benchmark::State& s) {
    layOutQuestion<PuzzleLayer>(s, [] { return PuzzleLayer::create(); });
}
}  // namespace

BENCHMARK(BM_CardPairQuestion)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PathQuestion)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CardSequenceQuestion)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BubblesQuestion)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PictureQuestion)->Unit(benchmark::kMillisecond);
