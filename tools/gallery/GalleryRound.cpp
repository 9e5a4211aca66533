// The round as a new guest meets it, by taps alone: category selection, the puzzle's how-to window, the round-start
// overlay, the card pairs shown and turned over, a freeze, the pause menu and time up.
#include <map>
#include <vector>

#include "Walk.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "model/GameManager.h"
#include "model/GameTutorialManager.h"

namespace gallery {

namespace {
bool showsClass(const Walk& walk, const std::string& name) { return !walk.findClass(name).empty(); }

/// The cards still face down by the face each hides: its face sprite is a child of the card, shown or not.
std::map<std::string, std::vector<Json::Value>> cardsByFace(const Walk& walk) {
    std::map<std::string, std::vector<Json::Value>> faces;
    const auto faceDown = [](const Json::Value& node) {
        if (node["class"].asString().find("MenuItem") == std::string::npos) return false;
        for (const auto& child : node["children"]) {
            const std::string back = child["image"].asString();
            if (child["visible"].asBool() && back.rfind("zx_ingame_memory_card", 0) == 0 &&
                back != "zx_ingame_memory_cardback.png")
                return true;
        }
        return false;
    };
    for (const Json::Value& card : walk.find(faceDown))
        for (const auto& child : card["children"])
            if (child["image"].asString().rfind("weight-", 0) == 0) faces[child["image"].asString()].push_back(card);
    return faces;
}

/// Finds a question's pairs, reading each card's place afresh, since cards change places after a tap; the last pair
/// turns over by itself.
void findPairs(Walk& walk) {
    const size_t pairs = cardsByFace(walk).size();
    for (size_t pair = 1; pair < pairs; ++pair) {
        auto faces = cardsByFace(walk);
        const std::string face = faces.begin()->first;
        walk.tap(faces.begin()->second.front());
        walk.wait(0.8);
        faces = cardsByFace(walk);  // the first card is face up now
        if (faces[face].size() != 1) return;
        walk.tap(faces[face].front());
        if (pair + 1 < pairs) walk.wait(0.8);
    }
}
}  // namespace

void shootRound(Album& album) {
    Walk walk(album.dataFolder("round"), album.language());
    if (!walk.ok()) return;
    walk.signInAsGuest();
    // A round tutorial's popup, as the first game shows them: its title in the player's language.
    walk.open([] { GameManager::sharedManager()->getTutorialMGR()->showTutorialPopup(3, nullptr, true, nullptr); });
    walk.wait(0.5);
    album.take(walk, "round-tutorial-popup", "A first-game tutorial popup: the time freeze");
    walk.open([] {
        if (eng::Scene* scene = eng::Director::shared().getRunningScene()) scene->removeChildByTag(3);
    });
    // The main menu's tutorial step, skipped before any log-in: it points at the button that starts a match.
    walk.open([] { GameManager::sharedManager()->getTutorialMGR()->showTutorialStep(1, nullptr); });
    walk.wait(0.5);
    if (walk.tap(walk.findPicture("zx-popup-close.png"))) {
        walk.wait(0.5);
        album.take(walk, "round-menu-tutorial-skipped", "The main menu's tutorial skipped before a log-in");
    }
    walk.tapText("start_game");
    walk.wait(1);
    walk.tap(walk.findPicture("zx-mainmenu-random-b.png"));
    walk.wait(2);
    walk.passTutorialBox();
    walk.tap(walk.findPicture("zx-button-play.png"));
    walk.wait(2);
    eng::random().seed(2);  // the memory tile then draws the card pair puzzle
    if (!walk.tap(walk.findPicture("zx-category-memory.png"))) return;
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
        // Three questions right in a row: the first streak bonus, with its word.
        findPairs(walk);
        for (int question = 2; question <= 3; ++question) {
            walk.wait(1.5);
            walk.tapAt(320, 700);  // the faces turn over at once
            walk.wait(0.6);
            findPairs(walk);
        }
        for (int frame = 0; frame < 30 && !showsClass(walk, "VoiceOverPopup"); ++frame)
            walk.wait(0.1);
        if (showsClass(walk, "VoiceOverPopup")) {
            walk.wait(0.7);
            album.take(walk, "round-streak", "A streak of three: its word and its bonus");
            walk.wait(1.5);  // the popup goes
        }
    }
    walk.tap(walk.findPicture("zx-powerup-time.png"));
    walk.wait(1);
    album.take(walk, "round-freeze", "Time freeze: the clock stops for 10 seconds");
    walk.tap(walk.findPicture("zx-ingame-pause.png"));
    walk.wait(1);
    album.take(walk, "round-pause", "Pause menu: three pauses a round");
    walk.tap(walk.findPicture("zx-button-green.png"));
    walk.wait(1);
    for (int second = 0; second < 90 && !showsClass(walk, "RoundEndLayer"); ++second) {
        walk.wait(1);
        if (walk.findPicture("zx-tutorial-arrow.png")) {
            album.take(walk, "round-hint-prompt", "A first match: the hint, taught at 20 seconds left");
            walk.tap(walk.findPicture("zx-powerup-hint.png"));
            walk.wait(1);
        }
    }
    walk.wait(0.8);
    album.take(walk, "round-timeup", "Time up: the round goes to the server");
}

}  // namespace gallery
