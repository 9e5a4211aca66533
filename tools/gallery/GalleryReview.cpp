// The round review of every puzzle, reached by taps: finished matches against computer players wait on the local
// server, three rounds each; from the main menu's finished matches (the gallery's main menu) to a score screen, each
// round's row opens its review, whose strip then shows a question the player missed.
#include <string>
#include <vector>

#include "Walk.h"
#include "tools/driver/StoredMatch.h"

namespace gallery {

namespace {
struct Page {
    int subCategory;
    const char* caption;
};
/// Three rounds a match, each against its own computer player.
struct Match {
    const char* opponent;
    const char* shownName;  // the start of the opponent's name as the lists show it
    std::vector<Page> pages;
};
const std::vector<Match> kMatches = {
    {"bot-ada", "Ada", {{1, "Card pair"}, {2, "Card sequence"}, {3, "Path"}}},
    {"bot-max", "Max", {{4, "Weights"}, {5, "Bubbles"}, {6, "Picture"}}},
    {"bot-lea", "Lea", {{7, "Missing answer"}, {8, "Missing operator"}, {9, "Answer options"}}},
};

std::optional<Json::Value> findNamed(const Walk& walk, const std::string& start) {
    auto found = walk.find([&](const Json::Value& node) { return node["text"].asString().starts_with(start); });
    if (found.empty()) return std::nullopt;
    return found.front();
}

/// The score screen's row of a round (1 to 3).
std::optional<Json::Value> findRoundRow(const Walk& walk, int round) {
    auto found = walk.find([&](const Json::Value& node) {
        if (node["class"].asString() != "MenuItemImage" || node["tag"].asInt() != round) return false;
        for (const auto& child : node["children"])
            if (child["image"].asString() == "zx-summary-round-cell.png") return true;
        return false;
    });
    if (found.empty()) return std::nullopt;
    return found.front();
}
/// The review strip's number of a question (1 up): a page may show the same digit as a question's own text.
std::optional<Json::Value> findQuestion(const Walk& walk, int question) {
    auto found = walk.find([&](const Json::Value& node) {
        if (node["class"].asString() != "MenuItemLabel" || node["tag"].asInt() != question - 1) return false;
        for (const auto& child : node["children"])
            if (child["text"].asString() == std::to_string(question)) return true;
        return false;
    });
    if (found.empty()) return std::nullopt;
    return found.front();
}
}  // namespace

void shootReview(Album& album) {
    const std::string data = album.dataFolder("review");
    const std::string me = signInNewGuest(data, album.language());
    if (me.empty()) return;
    unsigned seed = 11;
    for (const Match& match : kMatches) {
        std::vector<int> rounds;
        for (const Page& page : match.pages)
            rounds.push_back(page.subCategory);
        if (!drive::StoredMatch{me, match.opponent, rounds, seed++}.store(data)) return;
    }

    Walk walk(data, album.language());
    if (!walk.ok()) return;
    walk.wait(3);
    album.take(walk, "main-menu", "Main menu of a returning player, with finished matches");
    for (const Match& match : kMatches) {
        walk.tap(findNamed(walk, match.shownName));
        walk.wait(2);
        for (size_t round = 0; round < match.pages.size(); ++round) {
            const Page& page = match.pages[round];
            walk.tap(findRoundRow(walk, static_cast<int>(round) + 1));
            walk.wait(1);
            const std::string name = "review-" + std::to_string(page.subCategory);
            album.take(walk, name, std::string("Review: ") + page.caption);
            walk.tap(findQuestion(walk, 3));
            walk.wait(0.5);
            album.take(walk, name + "-missed", std::string("Review: ") + page.caption + ", a question I missed");
            walk.tap(walk.findPicture("zx-facebook-back@2x.png"));
            walk.wait(1);
        }
        walk.tap(walk.findPicture("green-back-arrow.png"));
        walk.wait(1);
    }
}

}  // namespace gallery
