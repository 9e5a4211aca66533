// The gifts popup on both tabs and the coin-gift requests, reached from the main menu's buttons after connecting
// the social account, and the poke shop opened from the menu.
#include "Walk.h"

namespace gallery {

namespace {
std::optional<Json::Value> buttonTagged(Walk& walk, int tag) {
    const auto found = walk.find(
        [&](const Json::Value& n) { return n["class"].asString() == "MenuItemImage" && n["tag"].asInt() == tag; });
    if (found.empty()) return std::nullopt;
    return found.front();
}
}  // namespace

void shootGifts(Album& album) {
    Walk walk(album.dataFolder("gifts"), album.language());
    if (!walk.ok()) return;
    walk.signInAsGuest();

    // The gifts button of a guest asks to connect first, then opens the popup.
    walk.tap(buttonTagged(walk, 66));
    walk.wait(0.6);
    walk.tapText("connect");
    walk.wait(0.5);
    walk.tapText("sheet_log_in");
    walk.wait(2.5);
    album.take(walk, "gifts-sent", "Gifts, sending tab");
    walk.tapText("gifts_tab_received");
    walk.wait(1);
    album.take(walk, "gifts-received", "Gifts, received tab");
    walk.tap(buttonTagged(walk, 7));  // the popup's close button
    walk.wait(1);
    walk.tap(buttonTagged(walk, 601));
    walk.wait(1);
    album.take(walk, "gift-requests", "Coin-gift requests");
    walk.tap(buttonTagged(walk, 7));
    walk.wait(1);
    walk.tap(buttonTagged(walk, 11));
    walk.wait(1.5);
    album.take(walk, "poke-shop", "Poke shop from the main menu");
}

}  // namespace gallery
