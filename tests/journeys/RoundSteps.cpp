/*
 * Drives a round from outside, through the tree of visible nodes: a step taps a picture or text it
 * finds, lets frames run and asserts which screen class shows. openFirstRound chains the other
 * steps from the log-in to the running round. An ASSERT leaves only the function it stands in, so
 * the calls are wrapped in ASSERT_NO_FATAL_FAILURE to stop the chain at the first failure.
 */
#include "RoundSteps.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "kit/WindowManager.h"
#include "model/GameManager.h"
#include "round/CategorySelectionLayer.h"

namespace journey {

// Takes the first number label whose centre lies above y 1000, y growing upwards. Without one it
// gives "(none)", which equals no score.
std::string shownScore(const Journey& game) {
    for (const auto& node : inRound(game, [](const Json::Value& n) { return centreY(n) > 1000; }))
        if (node["class"].asString() == "IntegerLabelBMFont") return node["text"].asString();
    return "(none)";
}

namespace {
bool roundStarting(const Journey& game) {
    return !game.find([](const Json::Value& n) { return n["tag"].asInt() == 603; }).empty();
}
}  // namespace

void openRandomMatch(Journey& game) {
    ASSERT_TRUE(game.tapText("start_game"));
    game.wait(1);
    ASSERT_TRUE(game.tapNode(findPicture(game, "zx-mainmenu-random-b.png")));
    game.wait(2);
    game.passTutorialBox();
    ASSERT_TRUE(game.tapNode(findPicture(game, "zx-button-play.png")));
    game.wait(2);
    ASSERT_TRUE(game.showsClass("CategorySelectionLayer"));
}

namespace {
void waitForRound(Journey& game, const std::string& screen) {
    // At most 600 frames of 1/60 second, ten seconds of game time; the loop ends as soon as the
    // screen shows.
    for (int frame = 0; frame < 600 && !game.showsClass(screen); ++frame) {
        game.wait(1 / 60.0);
        // A new player first meets the puzzle's how-to window; its play button starts the round.
        if (game.showsClass("TutorialWindow")) game.tapNode(game.findShown("Play"));
    }
    // The loop also ends when its frames run out, so this check tells the two endings apart.
    ASSERT_TRUE(game.showsClass(screen));
}
}  // namespace

void enterRound(Journey& game, const char* categoryTile, uint32_t seed, const std::string& screen) {
    // Seeded right before the tap, so that draws made by earlier frames cannot shift the sequence.
    eng::random().seed(seed);
    ASSERT_TRUE(game.tapNode(findPicture(game, categoryTile)));
    waitForRound(game, screen);
}

void openFirstRound(Journey& game, const char* categoryTile, uint32_t seed, const std::string& screen) {
    ASSERT_NO_FATAL_FAILURE(reachMenuAsGuest(game));
    ASSERT_NO_FATAL_FAILURE(openRandomMatch(game));
    game.driver().events();
    if (categoryTile) {
        ASSERT_NO_FATAL_FAILURE(enterRound(game, categoryTile, seed, screen));
    } else {
        eng::random().seed(seed);
        eng::Node* scene = eng::Director::shared().getRunningScene();
        auto* tiles = scene ? scene->getChildByTag<CategorySelectionLayer>(CategorySelectionLayer::kTag) : nullptr;
        ASSERT_TRUE(tiles && tiles->getGame());
        // The window call below passes no match, so the one held by the category layer is made
        // current first.
        GameManager::sharedManager()->setCurrentGame(tiles->getGame());
        WindowManager::sharedWindowManager()->showMathWindow(nullptr, nullptr, kTransitionOverlay);
        ASSERT_NO_FATAL_FAILURE(waitForRound(game, screen));
    }
    // The round's screen can show while the starting node is still there, so frames run on until
    // it has gone, 600 at most.
    for (int frame = 0; frame < 600 && roundStarting(game); ++frame)
        game.wait(1 / 60.0);
}

void leaveAndResume(Journey& game, const std::string& screen) {
    ASSERT_TRUE(game.tapNode(findPicture(game, "zx-ingame-pause.png")));
    game.wait(0.3);
    ASSERT_TRUE(game.tapNode(game.findShown("Main Menu")));
    game.wait(2);
    ASSERT_TRUE(game.showsClass("MainMenuLayer"));
    // With the round's screen known to be gone, finding it again below proves that the row
    // reopened it.
    ASSERT_FALSE(game.showsClass(screen));
    ASSERT_TRUE(game.tapNode(findPicture(game, "zx-mainmenu-cell-arrow.png"))) << "the match waits in its row";
    game.wait(2);
    ASSERT_TRUE(game.showsClass(screen)) << "the row opens the round where it was left";
    ASSERT_TRUE(game.tapNode(game.findShown("Resume")));
    game.wait(1);
}

void runOutTheClock(Journey& game, const std::string& screen) {
    for (int second = 0; second < 120 && game.showsClass(screen); ++second) {
        game.wait(1);
        // Without the arrow nothing is tapped, so a power-up is used only when a prompt asks for
        // it.
        if (!findPicture(game, "zx-tutorial-arrow.png")) continue;
        auto buttons = game.find([](const Json::Value& node) {
            const std::string image = node["image"].asString();
            return image == "zx-powerup-time.png" || image == "zx-powerup-hint.png";
        });
        // The last match in depth-first order is the front-most one.
        if (!buttons.empty()) game.tapNode(buttons.back());
    }
    ASSERT_FALSE(game.showsClass(screen)) << "the round hands over once it is uploaded";
    // The score screen slides in.
    game.wait(1);
    game.shot(screen + "-end");
    ASSERT_TRUE(game.showsClass("ScoreLayer"));
}

bool booksScore(const Journey& game, const std::string& score) {
    int shown = 0;
    // The flag is passed by value, so it holds for the score layer's descendants and not for its
    // siblings. An invisible node ends the visit of its whole branch.
    std::function<void(const Json::Value&, bool)> visit = [&](const Json::Value& node, bool inside) {
        if (!node["visible"].asBool()) return;
        inside = inside || node["class"].asString() == "ScoreLayer";
        if (inside && node["text"].asString() == score) ++shown;
        for (const auto& child : node["children"])
            visit(child, inside);
    };
    visit(game.tree(), false);
    // A score of 120 in the round's row and in the total counts 2 and passes; in the row alone it
    // counts 1 and fails.
    return shown >= 2;
}

}  // namespace journey
