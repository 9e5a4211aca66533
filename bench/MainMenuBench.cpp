// The main menu of a player with 200 matches: reading it from its scene file with all three lists, and one frame of
// scrolling it. The budgets are 50 ms to open and one frame, 16 ms, to scroll; measured here, never asserted.
// Pictures come from DEXAMORA_RES, else from the build's res/ beside bin/.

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
#include "hub/MainMenuLayer.h"
#include "model/GameManager.h"
#include "model/GameTutorialManager.h"

namespace {
// Each way out ends in a slash. A program at /b/bin/bench gives /b/res/; if the link can't be
// read, "res/" is taken from the working directory.
std::string resourceRoot() {
    if (const char* res = std::getenv("DEXAMORA_RES")) return std::string(res) + "/";
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string("res/") : (self.parent_path().parent_path() / "res").string() + "/";
}

// Values go in as text, numbers included, so callers convert theirs with std::to_string.
eng::Ref<eng::Dictionary> texts(std::initializer_list<std::pair<const char*, std::string>> entries) {
    auto d = eng::Dictionary::create();
    for (const auto& [key, value] : entries)
        d->setText(value, key);
    return d;
}

/// A sync of 80 matches on the player's turn, 60 on the opponent's and 60 finished.
eng::Ref<eng::Dictionary> syncWith200Matches() {
    auto other = texts({{"server-time", "1000000"},
                        {"coin-count", "10"},
                        {"coin-gen-time", "1000000"},
                        {"coinGenTime", "300"},
                        {"maxCoins", "15"},
                        {"maxActiveGamesAllowed", "500"}});
    other->setObject(texts({{"id", "me"}, {"nick", "Me"}, {"isTutorialDone", "1"}}), "userProfile");
    auto current = eng::Array::create(), played = eng::Array::create();
    // The caller's turn count and status place a match: status 1 with count 0 is the player's
    // turn, with count 1 the opponent's. The modified times, 999000 to 999199, all lie before the
    // server time of 1000000.
    auto game = [](int n, int turns, int status) {
        return texts({{"gameID", "g" + std::to_string(n)},
                      {"gameStatus", std::to_string(status)},
                      {"turnCount", std::to_string(turns)},
                      {"initiaterID", "me"},
                      {"invitedID", "p" + std::to_string(n)},
                      {"initiaterNick", "Me"},
                      {"invitedNick", "Player " + std::to_string(n)},
                      {"modifiedTime", std::to_string(999000 + n)}});
    };
    // Matches 0 to 79 and 80 to 139 share the current list and differ only in turn count; 140 to
    // 199 go to the played list.
    for (int n = 0; n < 200; ++n) {
        if (n < 80)
            current->addObject(game(n, 0, 1));
        else if (n < 140)
            current->addObject(game(n, 1, 1));
        else
            played->addObject(game(n, 6, 2));
    }
    auto games = eng::Dictionary::create();
    games->setObject(current, "curr-games");
    games->setObject(played, "played-games");
    auto sync = eng::Dictionary::create();
    sync->setObject(other, "other-data");
    sync->setObject(games, "games");
    return sync;
}

// Sets up the shared objects that the menu needs and takes them down again, so each benchmark
// starts with fresh ones. Declare it before any reference to a menu: locals are destroyed in
// reverse order, so the menu is then let go while the director still exists.
struct MenuWorld {
    MenuWorld() {
        eng::setLogQuiet(true);
        eng::FileUtils::shared().setResourceRoot(resourceRoot());
        const auto home = std::filesystem::temp_directory_path() / "dexamora-menu-bench";
        std::filesystem::create_directories(home);
        eng::FileUtils::shared().setWritablePath(home.string() + "/");
        // Dropped after the writable path is set, so that the next use makes a new instance with
        // the path already in place.
        eng::UserDefault::purgeShared();
        // The temporary reference keeps the sync alive until setData has returned.
        GameManager::sharedManager()->setData(syncWith200Matches().get());
        // A player past the tutorial: the menu opens without it.
        GameManager::sharedManager()->getTutorialMGR()->setTutorialStepCompleted(16, false);
        scene = eng::Scene::create();
        eng::Director::shared().runWithScene(scene);
        // Runs a first frame here, so that the start of the empty scene is not counted in what the
        // benchmarks time.
        eng::Director::shared().mainLoop(1 / 60.0f);
    }
    ~MenuWorld() {
        // Released by hand, because members are destroyed only after this body, which would be
        // after the director's shutdown.
        scene.reset();
        eng::Director::shutdown();
        GameManager::purgeSharedManager();
        eng::UserDefault::purgeShared();
    }
    eng::Ref<eng::Scene> scene;
};

// The steady clock never goes back, so a change of the system time can't distort a measure.
double millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// One pass makes the menu, adds it to the scene and runs the frame that follows. The benchmark's
// own time is an average, so the slowest of the ten passes is kept apart.
void BM_MainMenuWith200MatchesOpens(benchmark::State& state) {
    MenuWorld world;
    double slowest = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        eng::Ref<MainMenuLayer> menu = MainMenuLayer::getMainMenuLayar();
        world.scene->addChild(menu.get());
        eng::Director::shared().mainLoop(1 / 60.0f);
        slowest = std::max(slowest, millisecondsSince(start));
        // Removal is left out of the timing, but it has to happen: otherwise the next pass would
        // open its menu in a scene that still holds this one.
        state.PauseTiming();
        menu->removeFromParentAndCleanup(true);
        state.ResumeTiming();
    }
    state.counters["slowest_ms"] = slowest;
    state.counters["budget_ms"] = 50;
}
BENCHMARK(BM_MainMenuWith200MatchesOpens)->Unit(benchmark::kMillisecond)->Iterations(10);

// The menu is opened once, before the loop, so the passes time scrolling and not opening.
void BM_MainMenuWith200MatchesScrollsAFrame(benchmark::State& state) {
    MenuWorld world;
    eng::Ref<MainMenuLayer> menu = MainMenuLayer::getMainMenuLayar();
    world.scene->addChild(menu.get());
    eng::Director::shared().mainLoop(1 / 60.0f);
    eng::ScrollView* list = menu->getScrollView();
    // Without a list the benchmark still runs, but it times frames in which nothing scrolls.
    const float bottom = list ? list->minContainerOffset().y : 0;
    float y = 0;
    double slowest = 0;
    for (auto _ : state) {
        // Steps by 40: with a bottom of -100 the offsets are -40, -80, then 0, as -120 would pass
        // the end. A bottom of 0 keeps the list still.
        y = y - 40 < bottom ? 0 : y - 40;  // down the list and back to its top
        const auto start = std::chrono::steady_clock::now();
        if (list) list->setContentOffset({0, y}, false);
        eng::Director::shared().mainLoop(1 / 60.0f);
        slowest = std::max(slowest, millisecondsSince(start));
    }
    state.counters["slowest_ms"] = slowest;
    state.counters["budget_ms"] = 16;
}
BENCHMARK(BM_MainMenuWith200MatchesScrollsAFrame)->Unit(benchmark::kMillisecond);
}  // namespace
