// The practice screens, reached by taps from the main menu of a new guest: the result of a new practice game and the
// category choice.
#include "Walk.h"

namespace gallery {

namespace {
std::optional<Json::Value> picture(const Walk& walk, const std::string& name) {
    auto found = walk.find([&](const Json::Value& node) { return node["image"].asString() == name; });
    if (found.empty()) return std::nullopt;
    return found.front();
}
}  // namespace

void shootPractice(Album& album) {
    Walk walk(album.dataFolder("practice"), album.language());
    if (!walk.ok()) return;
    walk.wait(1);
    walk.tapText("play_now_sign_later");
    walk.wait(2);
    walk.passIntro();
    walk.tapText("start_game");
    walk.wait(1);
    walk.tap(picture(walk, "zx-mainmenu-practice-b.png"));
    walk.wait(2);
    album.take(walk, "practice-result", "Practice result of a new game");
    walk.tap(picture(walk, "zx-button-wide-green.png"));
    walk.wait(2);
    album.take(walk, "practice-choice", "Practice category choice");
}

}  // namespace gallery
