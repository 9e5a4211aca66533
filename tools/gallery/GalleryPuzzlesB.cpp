// The weights puzzle and the three maths puzzles: the first question of a new guest's round of each. The rounds open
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
}  // namespace

void shootPuzzlesB(Album& album) {
    Walk walk(album.dataFolder("puzzles-b"), album.language());
    if (!walk.ok()) return;
    walk.wait(1);
    walk.tapText("play_now_sign_later");
    walk.wait(2);
    openRound(walk, &WindowManager::showWeightWindow);
    album.take(walk, "round-weights", "Weights puzzle");
    openRound(walk, &WindowManager::showMathWindow);
    album.take(walk, "round-missing-answer", "Missing answer (keypad)");
    openRound(walk, &WindowManager::showMissingOpWindow);
    album.take(walk, "round-missing-operator", "Missing operator");
    openRound(walk, &WindowManager::showMissingAnsOpWindow);
    album.take(walk, "round-answer-options", "Answer options");
}

}  // namespace gallery
