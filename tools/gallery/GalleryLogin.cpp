// The login road: the loading screen, the login screen and its popups, the intro for a new player, and the alert of
// an unreachable server.
#include <algorithm>

#include "Walk.h"

namespace gallery {

namespace {
/// The e-mail and password boxes of the popup in front, top to bottom.
std::vector<Json::Value> boxes(const Walk& walk) {
    auto found = walk.findClass("EditBox");
    std::sort(found.begin(), found.end(),
              [](const Json::Value& a, const Json::Value& b) { return a["box"][1].asFloat() > b["box"][1].asFloat(); });
    return found;
}

void fillIn(Walk& walk, const std::string& email, const std::string& password) {
    const auto fields = boxes(walk);
    if (fields.size() < 2) return;
    walk.tap(fields[0]);
    walk.type(email);
    walk.tap(fields[1]);
    walk.type(password);
}
}  // namespace

void shootLoginRoad(Album& album) {
    const std::string data = album.dataFolder("login");
    {
        Walk walk(data, album.language());
        if (!walk.ok()) return;
        album.take(walk, "splash", "Loading screen");
        walk.wait(1);
        album.take(walk, "login", "Login screen");
        walk.tapText("login_email");
        walk.wait(0.5);
        album.take(walk, "login-email", "E-mail log-in");
        fillIn(walk, "player@example.com", "short");
        walk.tap(walk.findShown("Sign In"));
        walk.wait(0.5);
        album.take(walk, "login-short-password", "Password too short");
        walk.tapText("ok");
        walk.wait(0.5);
        const auto fields = boxes(walk);
        if (fields.size() == 2) {
            walk.tap(fields[1]);
            walk.type("-but-longer");
        }
        walk.tap(walk.findShown("Sign In"));
        walk.wait(1);
        album.take(walk, "login-wrong-password", "Wrong password, or a new player");
        fillIn(walk, "player@example.com", "a-long-password");
        walk.tapText("register");
        walk.wait(2);
        album.take(walk, "intro", "How to play, for a new player");
        walk.tapText("lets_start");
        walk.wait(1);  // on to the new player's guide, shot on the hub's road
    }
    // The same player, with nobody listening at the server's address.
    Walk down(data, album.language(), "http://127.0.0.1:9");
    if (!down.ok()) return;
    down.wait(1);
    album.take(down, "login-server-down", "Server unreachable");
}

}  // namespace gallery
