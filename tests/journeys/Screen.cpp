/*
 * Finds nodes in a snapshot of the running game's tree and turns them into taps, on top of the few
 * virtual calls that a subclass supplies. Searches return copies, so a node found before a wait
 * keeps its old position. The steps for a new player's windows build on this: they look for a
 * class, tap inside it, let frames run and report through a bool whether the window was met.
 */
#include "Screen.h"

#include <cstdlib>
#include <filesystem>

#include "support/LocalizationManager.h"
#include "tools/driver/TreeSearch.h"

namespace journey {

namespace fs = std::filesystem;

std::vector<Json::Value> Screen::find(const std::function<bool(const Json::Value&)>& match) const {
    return drive::findVisible(tree(), match);
}

std::optional<Json::Value> Screen::findText(const std::string& key) const { return findShown(text(key)); }

std::optional<Json::Value> Screen::findShown(const std::string& shown) const {
    // The isMember test keeps nodes without a text from matching an empty string, since a missing
    // member reads as "".
    auto found =
        find([&](const Json::Value& node) { return node.isMember("text") && node["text"].asString() == shown; });
    if (found.empty()) return std::nullopt;
    return found.back();  // the front-most of equals
}

std::vector<Json::Value> Screen::findClass(const std::string& className) const {
    return find([&](const Json::Value& node) { return node["class"].asString() == className; });
}

// The box holds x, y, width and height: 100, 200, 80, 40 is tapped at 140, 220. An empty optional
// is accepted, so a search can be passed in directly.
bool Screen::tapNode(const std::optional<Json::Value>& node) {
    if (!node) return false;
    const Json::Value& box = (*node)["box"];
    tap(box[0].asFloat() + box[2].asFloat() / 2, box[1].asFloat() + box[3].asFloat() / 2);
    return true;
}

bool Screen::passIntro(bool guide) {
    // Kept from before the tap, because the result tells whether the intro showed, whatever
    // becomes of the guide.
    const bool intro = showsClass("IntroWindow");
    if (intro) {
        tapText("lets_start");
        wait(1);
    }
    // The guide shows on every launch until the player has a finished match.
    if (guide) passMenuGuide();
    return intro;
}

bool Screen::passMenuGuide() {
    const std::vector<Json::Value> guides = findClass("MainMenuGameTutorial");
    if (guides.empty()) return false;
    // Looks only inside the guide, as the menu has a random-opponent picture of the same name. It
    // searches the copy taken above, so both pictures must be visible in that copy.
    const auto inGuide = [&](const std::string& picture) -> std::optional<Json::Value> {
        return drive::firstWithin(guides.front(), [&](const Json::Value& node) {
            return node["visible"].asBool() && node["image"].asString() == picture;
        });
    };
    // Start, then the random opponent: the first match opens.
    tapNode(inGuide("zx-startgame-button.png"));
    wait(1.2);
    tapNode(inGuide("zx-mainmenu-random-b.png"));
    wait(2);
    // The results of the two taps are not looked at; a tap that missed shows here, by the score
    // screen not opening.
    if (!showsClass("ScoreLayer")) return false;
    // The first score screen explains the three rounds and keeps a new player on the road to the round; the
    // tutorial's skip leads back to the menu.
    passTutorialBox();
    if (!skipTutorialArrow()) return false;
    wait(2);
    return showsClass("MainMenuLayer") && !showsClass("MainMenuGameTutorial");
}

bool Screen::skipTutorialArrow() {
    const std::vector<Json::Value> arrows = findClass("CategorySelectionTutorial");
    if (arrows.empty()) return false;
    // The button is known only as the first node that is both visible and enabled; a node without
    // an "enabled" member reads as false and is passed over.
    const std::optional<Json::Value> skip = drive::firstWithin(
        arrows.front(), [&](const Json::Value& node) { return node["visible"].asBool() && node["enabled"].asBool(); });
    return tapNode(skip);
}

bool Screen::passPokeStep() {
    if (!passTutorialBox()) return false;
    const std::vector<Json::Value> cells = findClass("ScoreLayerPokeCell");
    if (cells.empty()) return true;  // a row without a cell completes the step by itself
    const std::optional<Json::Value> send = drive::firstWithin(
        cells.front(), [&](const Json::Value& node) { return node["image"].asString() == "zx-score-poke-send.png"; });
    if (!tapNode(send)) return false;
    // Waits up to ten seconds for the preview's button. If it never shows, the tap below gets an
    // empty optional and the step returns false.
    for (int second = 0; second < 10 && !findShown("Close"); ++second)
        wait(1);
    if (!tapNode(findShown("Close"))) return false;
    wait(1);
    return true;
}

bool Screen::passTutorialBox() {
    if (!showsClass("GameTutorialPopup")) return false;
    tapText("continue");
    wait(0.5);
    return true;
}

// The type command names no target, so the tap has to come first. The text must hold no line
// break, as a command is one line.
void Screen::typeInto(const Json::Value& box, const std::string& text) {
    tapNode(box);
    command("type " + text);
}

void Screen::shot(const std::string& name) {
    const char* folder = std::getenv("DEXAMORA_JOURNEY_SHOTS");
    // With the variable unset or empty no picture is written, so callers need no check of their
    // own.
    if (!folder || !*folder) return;
    fs::create_directories(folder);
    command("shot " + (fs::path(folder) / (name + ".png")).string());
}

std::string Screen::text(const std::string& key) { return LocalizationManager::getInstance()->getLocalizedString(key); }

}  // namespace journey
