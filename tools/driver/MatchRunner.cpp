#include "MatchRunner.h"

#include <algorithm>
#include <string_view>

#include "TreeSearch.h"
#include "support/LocalizationManager.h"
#include "support/ScreenNumbers.h"

namespace drive {

namespace {

std::string text(const std::string& key) { return LocalizationManager::getInstance()->getLocalizedString(key); }
std::string image(const Json::Value& node) { return node["image"].asString(); }

constexpr int kRoundTag = kScreenRound;  // the running round's screen
constexpr std::string_view kCategoryTiles[] = {"zx-category-memory.png", "zx-category-logic.png",
                                               "zx-category-maths.png", "zx-category-visual.png"};
constexpr const char* kResults[] = {"zx-summary-tie.png", "zx-summary-youwon.png", "zx-summary-youlost.png"};

}  // namespace

MatchRunner::MatchRunner(Driver& driver, std::function<void()> opponentMoves, bool newMatch)
    : m_driver(driver), m_opponentMoves(std::move(opponentMoves)), m_newMatch(newMatch) {}

std::vector<Json::Value> MatchRunner::find(const std::function<bool(const Json::Value&)>& match) const {
    return drive::findVisible(m_tree, match);
}

std::optional<Json::Value> MatchRunner::shownText(const std::string& shown) const {
    auto found = find([&](const Json::Value& n) { return n.isMember("text") && n["text"].asString() == shown; });
    if (found.empty()) return std::nullopt;
    return found.back();  // the front-most of equals
}

std::optional<Json::Value> MatchRunner::picture(const std::string& name) const {
    auto found = find([&](const Json::Value& n) { return image(n) == name; });
    if (found.empty()) return std::nullopt;
    return found.front();
}

bool MatchRunner::showsClass(const std::string& name) const {
    return !find([&](const Json::Value& n) { return n["class"].asString() == name; }).empty();
}

bool MatchRunner::tap(const std::optional<Json::Value>& node, const std::string& action) {
    if (!node) return false;
    const Json::Value& box = (*node)["box"];
    m_driver.tap(box[0].asFloat() + box[2].asFloat() / 2, box[1].asFloat() + box[3].asFloat() / 2);
    m_action = action;
    return true;
}

bool MatchRunner::tapKey(const std::string& key) { return tap(shownText(text(key)), key); }

bool MatchRunner::finished() const {
    m_tree = m_driver.tree();
    if (!showsClass("ScoreLayer")) return false;
    for (const char* result : kResults)
        if (picture(result)) return true;
    return false;
}

void MatchRunner::pullToRefresh() {
    m_driver.down(320, 500);
    for (int y = 520; y <= 800; y += 20) {
        m_driver.move(320, static_cast<float>(y));
        m_driver.wait(Driver::kFrame);
    }
    m_driver.up(320, 800);
    m_action = "pull to refresh";
}

void MatchRunner::playMenu() {
    // The match's row leads to its score screen, whoever's turn it is; with no row, a random match starts.
    const auto rows = find([](const Json::Value& n) { return image(n) == "zx-mainmenu-cell-arrow.png"; });
    if (rows.empty() || m_newMatch) {
        if (auto random = picture("zx-mainmenu-random-b.png")) return void(tap(random, "random match"));
        if (tapKey("start_game")) return;
        return pullToRefresh();
    }
    if (m_opponentToMove) {
        m_opponentToMove = false;
        m_opponentMoves();
        return pullToRefresh();
    }
    // The lists run from the player's turn down to the finished matches: the topmost row is the match under way.
    const auto top = std::max_element(rows.begin(), rows.end(), [](const Json::Value& a, const Json::Value& b) {
        return a["box"][1].asFloat() < b["box"][1].asFloat();
    });
    tap(*top, "match row");
}

void MatchRunner::playScore() {
    m_newMatch = false;
    if (shownText(text("its_your_turn"))) return void(tap(picture("zx-button-play.png"), "play"));
    // A finished match counts its scores up before its result shows.
    if (shownText("Replay")) {
        m_action = "wait for the result";
        return;
    }
    // A new player's first round ends with the poke lesson: back waits until a poke of the lit row is tried.
    constexpr int kLessonDimTag = 152;  // the dim layer under the lit poke row
    if (!find([](const Json::Value& n) { return n["tag"].asInt() == kLessonDimTag; }).empty()) {
        const auto sends = find([](const Json::Value& n) { return image(n) == "zx-score-poke-send.png"; });
        if (!sends.empty()) return void(tap(sends.front(), "poke lesson"));
    }
    // The opponent's turn: back to the menu, which refreshes once the opponent has moved.
    m_opponentToMove = true;
    m_driver.back();
    m_action = "back";
}

bool MatchRunner::step() {
    if (finished()) return false;
    const bool inRound = !find([](const Json::Value& n) { return n["tag"].asInt() == kRoundTag; }).empty();
    if (inRound && !m_inRound) ++m_rounds;
    m_inRound = inRound;
    m_action = "wait";
    double seconds = 1;
    if (tapKey("retry") || tapKey("ok") || tap(shownText("Ok"), "ok") || tapKey("sheet_close")) {
    } else if (showsClass("GameTutorialPopup")) {
        tapKey("continue");  // a new player's tutorial box
    } else if (inRound) {
        // A first match teaches the power-ups: the round waits for the prompt's button, copied over the real one.
        if (!tap(shownText("Resume"), "resume") && picture("zx-tutorial-arrow.png")) {
            auto buttons = find([](const Json::Value& n) {
                return image(n) == "zx-powerup-time.png" || image(n) == "zx-powerup-hint.png";
            });
            if (!buttons.empty()) tap(buttons.back(), "power-up prompt");
        }
    } else if (showsClass("BlockingLayer")) {
        m_action = "wait for the blocker";
    } else if (showsClass("LoginLayer")) {
        tapKey("play_now_sign_later");
        seconds = 2;
    } else if (showsClass("IntroWindow")) {
        tapKey("lets_start");
    } else if (showsClass("TutorialWindow")) {
        tap(shownText("Play"), "how-to");
    } else if (showsClass("CategorySelectionLayer")) {
        const auto tiles = find([](const Json::Value& n) {
            const std::string name = image(n);
            return std::ranges::find(kCategoryTiles, name) != std::end(kCategoryTiles);
        });
        if (!tiles.empty()) tap(tiles.front(), "category");
        seconds = 2;
    } else if (showsClass("ScoreLayer")) {
        playScore();
        seconds = 2;
    } else if (showsClass("MainMenuLayer")) {
        playMenu();
        seconds = 2;
    }
    m_driver.wait(seconds);
    return true;
}

bool MatchRunner::finish(int maxSteps) {
    for (int taken = 0; taken < maxSteps; ++taken)
        if (!step()) return true;
    return finished();
}

}  // namespace drive
