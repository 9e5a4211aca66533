// Pokes on the score screen, between two players on one local server: the suggested row of a finished match and of
// a match waiting on the opponent, a poke's preview, a message sent from the row, and that message in its bubble by
// the sender's picture when the opponent opens the match.
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "Walk.h"
#include "model/GameManager.h"
#include "model/User.h"
#include "support/LocalizationManager.h"
#include "tools/driver/StoredMatch.h"

namespace gallery {

namespace {
std::optional<Json::Value> firstOf(const std::vector<Json::Value>& found) {
    if (found.empty()) return std::nullopt;
    return found.front();
}

std::optional<Json::Value> pictureWithin(const Json::Value& node, const std::string& name) {
    if (node["image"].asString() == name) return node;
    for (const auto& child : node["children"])
        if (auto found = pictureWithin(child, name)) return found;
    return std::nullopt;
}

/// A list row or label that starts with the opponent's name.
std::optional<Json::Value> named(const Walk& walk, const std::string& nick) {
    return firstOf(walk.find([&](const Json::Value& node) {
        return !nick.empty() && node["text"].asString().starts_with(nick.substr(0, 6));
    }));
}

bool waitForShown(Walk& walk, const std::string& text) {
    for (int second = 0; second < 10 && !walk.findShown(text); ++second)
        walk.wait(1);
    return walk.findShown(text).has_value();
}

struct Player {
    std::string id, nick;
};

/// A new guest on the server, as far as the main menu.
Player signUp(const std::string& data, const std::string& language, const std::string& server) {
    Walk walk(data, language, server);
    if (!walk.ok()) return {};
    walk.signInAsGuest();
    const User* user = GameManager::sharedManager()->getUser();
    if (!user || !user->getUserID()) return {};
    return {user->getUserID()->value(), user->getUserNick() ? user->getUserNick()->value() : ""};
}
}  // namespace

void shootPokes(Album& album) {
    desktop::LaunchOptions options;
    options.dataDir = album.dataFolder("pokes-server");
    desktop::LocalSetup server(options);
    if (!server.prepare()) return;
    const std::string annData = album.dataFolder("pokes-ann"), beaData = album.dataFolder("pokes-bea");
    const Player bea = signUp(beaData, album.language(), server.serverUrl());
    const Player ann = signUp(annData, album.language(), server.serverUrl());
    if (ann.id.empty() || bea.id.empty()) return;
    // Ann and Bea have played a whole match.
    if (!drive::StoredMatch{ann.id, bea.id, {1, 4, 7}}.store(options.dataDir)) return;
    {
        Walk walk(annData, album.language(), server.serverUrl());
        if (!walk.ok()) return;
        walk.wait(3);
        walk.tap(named(walk, bea.nick));
        walk.wait(3);
        album.take(walk, "score-pokes-finished", "Score screen of a finished match, with suggested pokes");
        const auto cells = walk.findClass("ScoreLayerPokeCell");
        if (!cells.empty()) {
            walk.tap(pictureWithin(cells.front(), "zx-score-poke-preview.png"));
            const std::string close = LocalizationManager::getInstance()->getLocalizedString("sheet_close");
            if (waitForShown(walk, close)) {
                // The player opens dark and its decoder starts beside it: a moment of real time for the first frames.
                for (int step = 0; step < 10; ++step) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(60));
                    walk.wait(0.05);
                }
                album.take(walk, "score-poke-preview", "A suggested poke previewed from the score screen");
                walk.tap(walk.findShown(close));
                walk.wait(1);
            }
        }
        // A message without a video, from the row's message button.
        walk.tap(walk.findPicture("zx-score-message-btn.png"));
        walk.wait(1);
        const auto boxes = walk.findClass("EditBox");
        if (boxes.empty()) return;
        walk.tap(boxes.front());
        walk.type("Well played, rematch?");
        album.take(walk, "score-poke-typed", "A message to the opponent typed from the score screen");
        walk.tap(walk.findShown("Send"));
        walk.wait(2);
    }
    {
        Walk walk(beaData, album.language(), server.serverUrl());
        if (!walk.ok()) return;
        walk.wait(3);
        walk.tap(named(walk, ann.nick));
        walk.wait(4);
        album.take(walk, "score-poke-message", "The opponent's message in a bubble by their picture");
    }

    // Ann waits on the computer's first round of another match.
    if (!drive::StoredMatch{ann.id, "bot-max", {5}, 12, 1}.store(options.dataDir)) return;
    Walk walk(annData, album.language(), server.serverUrl());
    if (!walk.ok()) return;
    walk.wait(3);
    walk.tap(named(walk, "Max"));
    walk.wait(3);
    album.take(walk, "score-pokes-waiting", "Score screen on the opponent's turn, with suggested pokes");
}

}  // namespace gallery
