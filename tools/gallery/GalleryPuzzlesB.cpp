// The weights puzzle and the three maths puzzles: the first question of a new guest's round of each, the weights'
// hint and a pick among the answer options. The rounds open
// from the main menu through their window operations, until the menu's start flow reaches them by taps.
#include "Walk.h"
#include "kit/WindowManager.h"

namespace gallery {

namespace {
using Opener = void (WindowManager::*)(const eng::Array*, const eng::Array*, kTransitionType);

void openRound(Walk& walk, Opener show) {
    walk.open([show] { (WindowManager::sharedWindowManager()->*show)(nullptr, nullptr, kTransitionReplace); });
    walk.wait(2.5);  // the round-start overlay
}

/// Taps the front-most visible picture of the given file.
bool tapPicture(Walk& walk, const std::string& image) {
    const auto found = walk.find([&](const Json::Value& node) { return node["image"].asString() == image; });
    return !found.empty() && walk.tap(found.back());
}
}  // namespace

void shootPuzzlesB(Album& album) {
    Walk walk(album.dataFolder("puzzles-b"), album.language());
    if (!walk.ok()) return;
    walk.signInAsGuest();
    openRound(walk, &WindowManager::showWeightWindow);
    album.take(walk, "round-weights", "Weights puzzle");
    tapPicture(walk, "zx-powerup-hint.png");
    walk.wait(0.6);
    album.take(walk, "round-weights-hint", "Weights puzzle: the hint greys a lighter object");
    openRound(walk, &WindowManager::showMathWindow);
    album.take(walk, "round-missing-answer", "Missing answer (keypad)");
    openRound(walk, &WindowManager::showMissingOpWindow);
    album.take(walk, "round-missing-operator", "Missing operator");
    openRound(walk, &WindowManager::showMissingAnsOpWindow);
    album.take(walk, "round-answer-options", "Answer options");
    tapPicture(walk, "zx-ingame-maths-answer-bg.png");
    walk.wait(0.4);
    album.take(walk, "round-answer-options-verdict", "Answer options: a pick and its verdict");
}

}  // namespace gallery
