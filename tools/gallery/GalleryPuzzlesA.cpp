// The path, card sequence, bubbles and picture puzzles, each opened over the main menu of a newly registered
// player: the question being shown, then being answered.
#include <algorithm>

#include "Walk.h"
#include "engine/scene/Director.h"
#include "kit/WindowManager.h"
#include "round/Category.h"

namespace gallery {

namespace {
void fillIn(Walk& walk) {
    auto fields = walk.findClass("EditBox");
    std::sort(fields.begin(), fields.end(),
              [](const Json::Value& a, const Json::Value& b) { return a["box"][1].asFloat() > b["box"][1].asFloat(); });
    if (fields.size() < 2) return;
    walk.tap(fields[0]);
    walk.type("puzzles@example.com");
    walk.tap(fields[1]);
    walk.type("a-long-password");
}

/// A new player: signing in offers to register, and registering ends on the main menu.
void registerPlayer(Walk& walk) {
    walk.wait(1);
    walk.tapText("login_email");
    walk.wait(0.5);
    fillIn(walk);
    walk.tap(walk.findShown("Sign In"));
    walk.wait(1);
    fillIn(walk);
    walk.tap(walk.findShown("Register"));
    walk.wait(2);
    walk.passIntro();
}

void leaveRound() {
    if (eng::Scene* scene = eng::Director::shared().getRunningScene()) scene->removeChildByTag(Category::kTag);
}

/// The first visible node of a class, front-most last in the tree's order.
std::optional<Json::Value> first(const Walk& walk, const std::string& className) {
    auto found = walk.findClass(className);
    for (const auto& node : found)
        if (node["visible"].asBool()) return node;
    return std::nullopt;
}
}  // namespace

void shootPuzzlesA(Album& album) {
    Walk walk(album.dataFolder("puzzles-a"), album.language());
    if (!walk.ok()) return;
    registerPlayer(walk);
    WindowManager* windows = WindowManager::sharedWindowManager();

    walk.open([windows] { windows->showCircleSequenceWindow(nullptr, nullptr, kTransitionOverlay); });
    walk.wait(3.2);
    album.take(walk, "puzzle-path-reveal", "Path puzzle: the path lights up");
    walk.wait(1);
    album.take(walk, "puzzle-path-trace", "Path puzzle: trace it from memory");
    walk.open(leaveRound);

    walk.open([windows] { windows->showCardSequenceWindow(nullptr, nullptr, kTransitionOverlay); });
    walk.wait(3.2);
    album.take(walk, "puzzle-cardsequence-memorise", "Card sequence: remember the row");
    walk.wait(3.5);
    walk.tap(first(walk, "MenuItemSprite"));
    walk.wait(0.3);
    album.take(walk, "puzzle-cardsequence-pick", "Card sequence: rebuild it from the left");
    walk.open(leaveRound);

    walk.open([windows] { windows->showMissingNumberOrder(nullptr, nullptr, kTransitionOverlay); });
    walk.wait(3);
    album.take(walk, "puzzle-bubbles", "Bubbles: pop them in order");
    walk.open(leaveRound);

    walk.open([windows] { windows->showPuzzleWindow(nullptr, nullptr, kTransitionOverlay); });
    walk.wait(3);
    album.take(walk, "puzzle-picture", "Picture puzzle: the pieces that fill the holes");
    walk.open(leaveRound);
}

}  // namespace gallery
