// The round as a new guest meets it, by taps alone: category selection, the puzzle's how-to window, the round-start
// overlay, the card pairs shown and turned over, a freeze, the pause menu and time up.
#include "Walk.h"
#include "engine/core/Random.h"

namespace gallery {

namespace {
std::optional<Json::Value> picture(const Walk& walk, const std::string& name) {
    auto found = walk.find([&](const Json::Value& node) { return node["image"].asString() == name; });
    if (found.empty()) return std::nullopt;
    return found.front();
}

bool showsClass(const Walk& walk, const std::string& name) { return !walk.findClass(name).empty(); }
}  // namespace

void shootRound(Album& album) {
    Walk walk(album.dataFolder("round"), album.language());
    if (!walk.ok()) return;
    walk.wait(1);
    walk.tapText("play_now_sign_later");
    walk.wait(2);
    walk.passIntro();
    walk.tapText("start_game");
    walk.wait(1);
    walk.tap(picture(walk, "zx-mainmenu-random-b.png"));
    walk.wait(2);
    walk.tap(picture(walk, "zx-button-play.png"));
    walk.wait(2);
    eng::random().seed(2);  // the memory tile then draws the card pair puzzle
    if (!walk.tap(picture(walk, "zx-category-memory.png"))) return;
    walk.wait(3);
    album.take(walk, "round-howto", "How to play: the puzzle in a picture, before a first round of it");
    walk.tap(walk.findShown("Play"));
    walk.wait(1);
    album.take(walk, "round-start", "Round start: the round and its category");
    walk.wait(2);
    if (showsClass(walk, "CardPair")) {
        walk.wait(0.5);
        album.take(walk, "round-cardpair-faces", "Card pair: remember the faces, or tap to turn them over");
        walk.wait(3.5);
        album.take(walk, "round-cardpair-play", "Card pair: find the pairs two cards at a time");
    }
    walk.tap(picture(walk, "zx-powerup-time.png"));
    walk.wait(1);
    album.take(walk, "round-freeze", "Time freeze: the clock stops for 10 seconds");
    walk.tap(picture(walk, "zx-ingame-pause.png"));
    walk.wait(1);
    album.take(walk, "round-pause", "Pause menu: three pauses a round");
    walk.tap(picture(walk, "zx-button-green.png"));
    walk.wait(1);
    for (int second = 0; second < 90 && !showsClass(walk, "RoundEndLayer"); ++second) {
        walk.wait(1);
        if (picture(walk, "zx-tutorial-arrow.png")) {
            album.take(walk, "round-hint-prompt", "A first match: the hint, taught at 20 seconds left");
            walk.tap(picture(walk, "zx-powerup-hint.png"));
            walk.wait(1);
        }
    }
    walk.wait(0.8);
    album.take(walk, "round-timeup", "Time up: the round goes to the server");
}

}  // namespace gallery
