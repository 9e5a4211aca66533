// A first round as a new player plays it, by taps alone: from the main menu to category selection, the puzzle's
// how-to window, the round-start overlay, the card pairs found one tap after another (faces read off the screen
// while they show), a freeze, the clock run out and the round uploaded to the in-process server; back on the score
// screen the tutorial's poke steps, passed by trying a poke.

#include <map>
#include <vector>

#include "Journey.h"
#include "RoundSteps.h"
#include "engine/core/Random.h"

using journey::Journey;

namespace {

/// The first node within `node` (itself included) showing `picture`.
std::optional<Json::Value> pictureWithin(const Json::Value& node, const std::string& picture) {
    if (node["image"].asString() == picture) return node;
    for (const auto& child : node["children"])
        if (auto found = pictureWithin(child, picture)) return found;
    return std::nullopt;
}

/// Every node of the tree, visible or not, depth first.
void walk(const Json::Value& node, std::vector<Json::Value>& out) {
    out.push_back(node);
    for (const auto& child : node["children"])
        walk(child, out);
}

std::vector<Json::Value> everyNode(const Journey& game) {
    std::vector<Json::Value> all;
    walk(game.tree(), all);
    return all;
}

/// The cards on the board by the face each hides: a face sprite sits at its card's centre.
std::map<std::string, std::vector<Json::Value>> cardsByFace(const Journey& game) {
    std::map<std::string, std::vector<Json::Value>> faces;
    for (const Json::Value& node : everyNode(game)) {
        if (node["class"].asString().find("MenuItem") == std::string::npos) continue;
        for (const auto& child : node["children"])
            if (child["image"].asString().find("weight-") != std::string::npos)
                faces[child["image"].asString()].push_back(node);
    }
    return faces;
}

void reachCategorySelection(Journey& game) {
    ASSERT_NO_FATAL_FAILURE(reachMenuAsGuest(game));
    ASSERT_NO_FATAL_FAILURE(openRandomMatch(game));
}

TEST(RoundJourneyTest, ANewPlayersFirstCardPairRoundFromTheMenuToItsUpload) {
    Journey game(journey::freshFolder("round"));
    reachCategorySelection(game);
    game.driver().events();
    eng::random().seed(2);  // the memory tile then draws the card pair puzzle
    ASSERT_TRUE(game.tapNode(findPicture(game, "zx-category-memory.png")));
    game.wait(3);
    ASSERT_TRUE(game.showsClass("TutorialWindow")) << "a new player meets the how-to window first";
    EXPECT_TRUE(game.showsText("memorize_cards") || game.showsText("memorize_objects") ||
                game.showsText("memorize_path"));
    game.shot("round-howto");
    ASSERT_TRUE(game.tapNode(game.findShown("Play")));
    game.wait(1);
    game.shot("round-start");
    EXPECT_TRUE(game.showsClass("RoundLoadingLayer"));
    game.wait(2);
    EXPECT_FALSE(game.showsClass("CategorySelectionLayer")) << "the round took the screen over";
    ASSERT_TRUE(game.showsClass("CardPair")) << "the seeded draw gives the card pair puzzle";

    // The faces show; a tap turns them over at once.
    game.wait(0.5);
    game.shot("round-faces");
    auto pairs = cardsByFace(game);
    ASSERT_EQ(pairs.size(), 2u) << "the first question deals two pairs";
    game.driver().tap(320, 700);
    game.wait(0.5);
    int found = 0;
    for (auto& [face, cards] : pairs) {
        ASSERT_EQ(cards.size(), 2u) << face;
        game.tapNode(cards[0]);
        game.wait(0.1);
        game.tapNode(cards[1]);
        game.wait(0.1);
        ++found;
        if (found == 1) break;  // the last pair turns over by itself
    }
    game.wait(1);
    EXPECT_TRUE(game.findShown("30")) << "30 points for the first question";
    game.shot("round-scored");

    // A freeze holds the clock for 10 seconds.
    ASSERT_TRUE(game.tapNode(findPicture(game, "zx-powerup-time.png")));
    game.wait(1);
    EXPECT_TRUE(game.showsClass("FreezeTimeFrontLayer"));
    game.shot("round-freeze");
    // A first match teaches the hint at 20 seconds left: the round waits for the prompt's button.
    bool prompted = false;
    for (int second = 0; second < 90 && !game.showsClass("ScoreLayer"); ++second) {
        game.wait(1);
        if (!prompted && findPicture(game, "zx-tutorial-arrow.png")) {
            prompted = true;
            game.shot("round-hint-prompt");
            game.wait(2);
            EXPECT_TRUE(game.findShown("20")) << "the prompt holds the clock";
            ASSERT_TRUE(game.tapNode(findPicture(game, "zx-powerup-hint.png")));
            game.wait(1);
            EXPECT_FALSE(findPicture(game, "zx-tutorial-arrow.png"));
        }
    }
    EXPECT_TRUE(prompted);
    EXPECT_FALSE(game.showsClass("CardPair")) << "time up, uploaded and on to the score screen";
    EXPECT_TRUE(game.showsClass("ScoreLayer"));
    const Json::Value events = game.driver().events();
    EXPECT_EQ(events["missing"].size(), 0u) << events["missing"].toStyledString();
    game.shot("round-uploaded");

    // After the first round the score screen teaches pokes: a box, then the row lit under an arrow while the rest
    // waits, until the player tries a poke.
    game.wait(1);
    ASSERT_TRUE(game.passTutorialBox()) << "the poke box";
    EXPECT_TRUE(findPicture(game, "zx-tutorial-arrow.png")) << "the arrow at the row";
    game.shot("round-poke-tutorial");
    ASSERT_TRUE(game.tapNode(findPicture(game, "green-back-arrow.png")));
    game.wait(1);
    ASSERT_TRUE(game.showsClass("ScoreLayer")) << "back waits for the poke";
    const auto cells = game.findClass("ScoreLayerPokeCell");
    ASSERT_FALSE(cells.empty()) << "the row suggests pokes";
    ASSERT_TRUE(game.tapNode(pictureWithin(cells.front(), "zx-score-poke-send.png"))) << "send, under the highlight";
    for (int second = 0; second < 10 && !game.findShown("Close"); ++second)
        game.wait(1);
    ASSERT_TRUE(game.findShown("Close")) << "the poke is previewed, not sent";
    EXPECT_FALSE(game.showsText("type_message"));
    ASSERT_TRUE(game.tapNode(game.findShown("Close")));
    game.wait(1);
    EXPECT_FALSE(findPicture(game, "zx-tutorial-arrow.png"));
    ASSERT_TRUE(game.tapNode(findPicture(game, "green-back-arrow.png")));
    game.wait(2);
    EXPECT_TRUE(game.showsClass("MainMenuLayer")) << "once a poke was tried, back answers again";
}

}  // namespace
