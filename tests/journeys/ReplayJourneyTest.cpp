// Both players of a match meet the same questions, for each of the nine puzzles: a new guest finds a second
// guest by user name, plays the first round by taps to its upload, and the second guest plays the same round from
// the match's row; the question records both uploads carry, as the server keeps them, agree question by question,
// and the round's review shows both players' answers. No category draws the keypad puzzle, so its first round is
// opened over the match's category screen; the second player reaches it by taps like the others.

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "Journey.h"
#include "RoundPlayer.h"
#include "engine/core/Random.h"
#include "engine/net/HttpResponse.h"
#include "engine/scene/Director.h"
#include "engine/storage/Json.h"
#include "kit/WindowManager.h"
#include "model/Game.h"
#include "model/GameManager.h"
#include "model/User.h"
#include "net/Server.h"
#include "round/CategorySelectionLayer.h"
#include "social/PlayerSearch.h"

using journey::findPicture;
using journey::image;
using journey::Journey;
using journey::kRoundScreens;
using journey::playRound;

namespace {

/// From the category screen of the match: the category's tile, with the seed standing for the game's draw.
void chooseCategory(Journey& game, const char* tile, uint32_t seed) {
    game.passTutorialBox();
    ASSERT_TRUE(game.tapNode(findPicture(game, "zx-button-play.png")));
    game.wait(2);
    ASSERT_TRUE(game.showsClass("CategorySelectionLayer"));
    eng::random().seed(seed);
    if (tile) {
        ASSERT_TRUE(game.tapNode(findPicture(game, tile)));
        return;
    }
    // No category draws the keypad puzzle: its first round is opened over the match's category screen, as the
    // round screens open it, and the match records it as played.
    eng::Node* scene = eng::Director::shared().getRunningScene();
    auto* screen = scene ? scene->getChildByTag<CategorySelectionLayer>(CategorySelectionLayer::kTag) : nullptr;
    ASSERT_TRUE(screen && screen->getGame());
    GameManager::sharedManager()->setCurrentGame(screen->getGame());
    WindowManager::sharedWindowManager()->showMathWindow(nullptr, nullptr, kTransitionOverlay);
}

// A screen that offers the search, as the search's own journey hosts it: the main menu's user-name choice does not
// open it yet.
class SearchScreen : public eng::Node, public SearchHost {
public:
    void updateActivePopup(eng::Node* popup) override { active = popup; }
    void releaseActivePopup(eng::Object*) override { active.reset(); }
    eng::Weak<eng::Node> active;
};

/// The first player: finds the second by user name and challenges them from the result's row.
void challenge(Journey& game, const std::string& nick) {
    eng::Ref<SearchScreen> host = eng::make<SearchScreen>();
    eng::Director::shared().getRunningScene()->addChild(host);
    PlayerSearch::openFindPopup(host.get());
    game.wait(1);
    const auto boxes = game.findClass("EditBox");
    ASSERT_EQ(boxes.size(), 1u);
    game.typeInto(boxes[0], nick);
    ASSERT_TRUE(game.tapText("search"));
    game.wait(1.5);
    std::optional<Json::Value> row;
    for (const auto& cell : game.findClass("SearchPlayerPlayCell")) {
        std::function<bool(const Json::Value&)> names = [&](const Json::Value& node) {
            if (node["text"].asString() == nick) return true;
            for (const auto& child : node["children"])
                if (names(child)) return true;
            return false;
        };
        if (names(cell)) row = cell;
    }
    ASSERT_TRUE(row) << nick << " is found";
    const Json::Value& box = (*row)["box"];  // the play button sits at the row's right end
    game.driver().tap(box[0].asFloat() + box[2].asFloat() * 0.85f, box[1].asFloat() + box[3].asFloat() / 2);
    game.wait(2);
    ASSERT_TRUE(game.showsClass("ScoreLayer"));
}

/// The score screen's row of round 1, which opens its review.
std::optional<Json::Value> firstRoundRow(const Journey& game) {
    auto found = game.find([&](const Json::Value& node) {
        if (node["class"].asString() != "MenuItemImage" || node["tag"].asInt() != 1) return false;
        for (const auto& child : node["children"])
            if (image(child) == "zx-summary-round-cell.png") return true;
        return false;
    });
    if (found.empty()) return std::nullopt;
    return found.front();
}

/// The first round's question records of both players, as the server keeps the match.
std::pair<Json::Value, Json::Value> storedRound(Journey& game, const std::string& first, const std::string& second) {
    Game* match = GameManager::sharedManager()->getCurrentGame();
    if (!match || !match->getGameID()) return {};
    Json::Value round;
    Server::sharedServer()->getGame(match->getGameID()->value(), [&](eng::HttpClient*, eng::HttpResponse* response) {
        const Json::Value reply = eng::json::parseOrNull(response ? response->getResponseData() : std::string{});
        round = eng::json::parseOrNull(eng::json::asText(eng::json::member(reply["gameData"], "jsonData01")));
    });
    game.wait(1);
    return {round[first], round[second]};
}

struct Case {
    int subCategory;
    const char* tile;
    uint32_t seed;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << kRoundScreens[c.subCategory] << " from " << (c.tile ? c.tile : "the category screen");
}

class ReplayJourneyTest : public testing::TestWithParam<Case> {};

TEST_P(ReplayJourneyTest, TheSecondPlayerGetsTheFirstPlayersQuestionsAndTheReviewShowsBoth) {
    const Case c = GetParam();
    static std::unique_ptr<desktop::LocalSetup> server;
    if (!server) {
        desktop::LaunchOptions options;
        options.dataDir = journey::freshFolder("replay-server");
        options.steppedServer = true;  // two people: no computer player may invite them while the test runs
        server = std::make_unique<desktop::LocalSetup>(options);
        ASSERT_TRUE(server->prepare());
    }
    const std::string name = kRoundScreens[c.subCategory];
    const std::string firstFolder = journey::freshFolder("replay-a-" + name);
    const std::string secondFolder = journey::freshFolder("replay-b-" + name);
    std::string secondNick, secondId, firstNick, firstId;
    {
        Journey game(secondFolder, server->serverUrl());
        ASSERT_NO_FATAL_FAILURE(reachMenu(game));
        secondNick = journey::playerNick();
        secondId = journey::playerId();
    }
    ASSERT_FALSE(secondNick.empty());
    {
        Journey game(firstFolder, server->serverUrl());
        ASSERT_NO_FATAL_FAILURE(reachMenu(game));
        firstNick = journey::playerNick();
        firstId = journey::playerId();
        ASSERT_NO_FATAL_FAILURE(challenge(game, secondNick));
        ASSERT_NO_FATAL_FAILURE(chooseCategory(game, c.tile, c.seed));
        ASSERT_NO_FATAL_FAILURE(playRound(game, c.subCategory));
        game.shot("replay-" + name + "-first");
    }
    Journey game(secondFolder, server->serverUrl());
    ASSERT_NO_FATAL_FAILURE(reachMenu(game));
    auto row = game.find([&](const Json::Value& node) { return node["text"].asString().starts_with(firstNick); });
    ASSERT_FALSE(row.empty()) << "the match waits in its row";
    game.tapNode(row.front());
    game.wait(2);
    ASSERT_TRUE(game.showsClass("ScoreLayer"));
    ASSERT_TRUE(game.tapNode(game.findShown("Accept"))) << "the invitation is accepted";
    game.wait(2);
    ASSERT_NO_FATAL_FAILURE(chooseCategory(game, c.tile ? c.tile : "zx-category-maths.png", c.seed + 1000));
    ASSERT_NO_FATAL_FAILURE(playRound(game, c.subCategory));
    game.wait(2);
    game.shot("replay-" + name + "-second");

    const auto [theirs, mine] = storedRound(game, firstId, secondId);
    ASSERT_TRUE(theirs.isArray() && mine.isArray());
    ASSERT_GE(theirs.size(), 2u) << "the first player answered questions";
    ASSERT_GE(mine.size(), 1u);
    // The second player goes on with questions of their own once the first player's run out.
    const Json::ArrayIndex both = std::min(theirs.size(), mine.size());
    Json::ArrayIndex same = 0;
    while (same < both && mine[same]["question"] == theirs[same]["question"])
        ++same;
    EXPECT_EQ(same, both) << "question " << same + 1 << " differs:\n"
                          << (same < both ? mine[same]["question"].toStyledString() + "against\n" +
                                                theirs[same]["question"].toStyledString()
                                          : std::string{});

    ASSERT_TRUE(game.showsClass("ScoreLayer"));
    ASSERT_TRUE(game.tapNode(firstRoundRow(game)));
    game.wait(1.5);
    EXPECT_FALSE(
        game.find([](const Json::Value& n) { return n["class"].asString().ends_with("ReviewWindow"); }).empty());
    // The keypad puzzle's page shows the equation and its answer alone: the typed answers are not shown.
    const size_t sides = c.subCategory == 7 ? 0 : 2;
    EXPECT_EQ(game.find([](const Json::Value& n) { return image(n) == "zx-review-display-picture-box.png"; }).size(),
              sides)
        << "both players' answers to the first question";
    game.shot("replay-" + name + "-review");
    const Json::Value events = game.driver().events();
    EXPECT_EQ(events["missing"].size(), 0u) << events["missing"].toStyledString();
}

// The seeds draw each category's puzzles; the maths category draws only its operator and answer options puzzles.
INSTANTIATE_TEST_SUITE_P(Puzzles, ReplayJourneyTest,
                         testing::Values(Case{1, "zx-category-memory.png", 2}, Case{2, "zx-category-memory.png", 5},
                                         Case{3, "zx-category-memory.png", 1}, Case{4, "zx-category-logic.png", 1},
                                         Case{5, "zx-category-logic.png", 2}, Case{6, "zx-category-visual.png", 1},
                                         Case{7, nullptr, 0}, Case{8, "zx-category-maths.png", 1},
                                         Case{9, "zx-category-maths.png", 2}),
                         [](const testing::TestParamInfo<Case>& info) {
                             return std::string(kRoundScreens[info.param.subCategory]);
                         });

}  // namespace
