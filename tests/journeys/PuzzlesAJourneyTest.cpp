// The path, card sequence, bubbles and picture rounds as a new guest meets them in a first match: reached from the
// main menu and played by taps on what the screen shows, with right and wrong answers and a hint, to the exact score
// on the clock's bar; the picture round to its upload and the score the score screen books, and left for the main
// menu in its verdict and resumed from the match's row.

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "Journey.h"
#include "engine/core/Random.h"

using journey::Journey;

namespace {

void reachMenuAsGuest(Journey& game) {
    game.wait(1.0);
    ASSERT_TRUE(game.tapText("play_now_sign_later"));
    game.wait(2);
    game.passIntro();
    ASSERT_TRUE(game.showsClass("MainMenuLayer"));
}

std::optional<Json::Value> findPicture(const Journey& game, const std::string& picture) {
    auto found = game.find([&](const Json::Value& node) { return node["image"].asString() == picture; });
    if (found.empty()) return std::nullopt;
    return found.front();
}

/// A new guest's first round: a match against a random opponent, Play, and the category's tile. The seed stands for
/// the game's draw of the category's puzzle.
void openRoundByTaps(Journey& game, const std::string& categoryPicture, uint32_t seed, const std::string& screen) {
    reachMenuAsGuest(game);
    ASSERT_TRUE(game.tapText("start_game"));
    game.wait(1);
    ASSERT_TRUE(game.tapNode(findPicture(game, "zx-mainmenu-random-b.png")));
    game.wait(2);
    game.passTutorialBox();
    ASSERT_TRUE(game.tapNode(findPicture(game, "zx-button-play.png")));
    game.wait(2);
    game.driver().events();
    eng::random().seed(seed);
    ASSERT_TRUE(game.tapNode(findPicture(game, categoryPicture)));
    for (int frame = 0; frame < 600 && !game.showsClass(screen); ++frame) {
        game.wait(1 / 60.0);
        // A new player first meets the puzzle's how-to window; its play button starts the round.
        if (game.showsClass("TutorialWindow")) game.tapNode(game.findShown("Play"));
    }
    ASSERT_TRUE(game.showsClass(screen));
    // The round starts as its start overlay leaves.
    for (int frame = 0; frame < 600 && !game.find([](const Json::Value& n) { return n["tag"].asInt() == 603; }).empty();
         ++frame)
        game.wait(1 / 60.0);
}

float centreX(const Json::Value& node) { return node["box"][0].asFloat() + node["box"][2].asFloat() / 2; }
float centreY(const Json::Value& node) { return node["box"][1].asFloat() + node["box"][3].asFloat() / 2; }

/// The visible nodes that `match` accepts within the round (the menu stays beneath it), depth first.
std::vector<Json::Value> inRound(const Journey& game, const std::function<bool(const Json::Value&)>& match) {
    std::vector<Json::Value> found;
    std::function<void(const Json::Value&, bool)> visit = [&](const Json::Value& node, bool inside) {
        if (!node["visible"].asBool()) return;
        inside = inside || node["tag"].asInt() == 27007;
        if (inside && match(node)) found.push_back(node);
        for (const auto& child : node["children"])
            visit(child, inside);
    };
    visit(game.tree(), false);
    return found;
}

/// The round's score as the bar at the top shows it.
std::string shownScore(const Journey& game) {
    for (const auto& node : inRound(game, [](const Json::Value& n) { return centreY(n) > 1000; }))
        if (node["class"].asString() == "IntegerLabelBMFont") return node["text"].asString();
    return "(none)";
}

/// Visible pictures named "weight-N.png" in a band of the screen, left to right, bottom row first.
std::vector<Json::Value> objects(const Journey& game, float low, float high) {
    auto found = inRound(game, [&](const Json::Value& node) {
        const std::string image = node["image"].asString();
        return image.rfind("weight-", 0) == 0 && centreY(node) > low && centreY(node) < high;
    });
    std::sort(found.begin(), found.end(), [](const Json::Value& a, const Json::Value& b) {
        return std::make_pair(centreY(a) > 600, centreX(a)) < std::make_pair(centreY(b) > 600, centreX(b));
    });
    return found;
}

void tapHint(Journey& game) {
    auto hint =
        inRound(game, [](const Json::Value& node) { return node["image"].asString() == "zx-powerup-hint.png"; });
    ASSERT_FALSE(hint.empty());
    game.tapNode(hint.front());
}

TEST(PuzzlesAJourneyTest, ACardSequenceRoundByTapsWithARightAndAWrongRow) {
    Journey game(journey::freshFolder("cardsequence"));
    openRoundByTaps(game, "zx-category-memory.png", 5, "CardSequence");
    game.wait(0.22 * 3 + 0.3);
    const auto row = objects(game, 700, 950);  // the row, face up
    ASSERT_EQ(row.size(), 3u);
    std::vector<std::string> pictures;
    for (const auto& card : row)
        pictures.push_back(card["image"].asString());
    game.wait(3.3);
    for (const std::string& picture : pictures) {
        for (const auto& option : objects(game, 150, 600))
            if (option["image"].asString() == picture) {
                game.tapNode(option);
                break;
            }
        game.wait(0.3);
    }
    game.wait(1);
    EXPECT_EQ(shownScore(game), "30");

    game.wait(0.22 * 3 + 3.3);
    tapHint(game);
    game.wait(0.3);
    const auto glimpse = objects(game, 700, 950);
    ASSERT_EQ(glimpse.size(), 1u) << "the hint shows the first card alone";
    game.wait(0.5);
    EXPECT_TRUE(objects(game, 700, 950).empty()) << "and turns it back";
    for (const auto& option : objects(game, 150, 600))
        if (option["image"].asString() != glimpse.front()["image"].asString()) {
            game.tapNode(option);
            break;
        }
    game.wait(1);
    EXPECT_EQ(shownScore(game), "30") << "a wrong pick ends the row for nothing";
    EXPECT_EQ(game.driver().events()["missing"].size(), 0u);
}

int valueOf(const std::string& text) {
    static const std::map<std::string, int> words = {{"one", 1}, {"two", 2},   {"three", 3}, {"four", 4}, {"five", 5},
                                                     {"six", 6}, {"seven", 7}, {"eight", 8}, {"nine", 9}};
    const auto word = words.find(text);
    if (word != words.end()) return word->second;
    try {
        return std::stoi(text);
    } catch (const std::exception&) {
        return 0;
    }
}

/// The bubbles' numbers as they float, in the order the banner asks for.
std::vector<Json::Value> bubblesInOrder(const Journey& game) {
    const bool ascending = game.findShown("Ascending").has_value();
    auto labels = inRound(game, [](const Json::Value& node) {
        const std::string text = node["text"].asString();
        // The numbers float between the banner and the power-ups.
        return node["class"].asString() == "LabelTTF" && !text.empty() && centreY(node) > 160 && centreY(node) < 910;
    });
    std::sort(labels.begin(), labels.end(), [&](const Json::Value& a, const Json::Value& b) {
        const int x = valueOf(a["text"].asString()), y = valueOf(b["text"].asString());
        return ascending ? x < y : x > y;
    });
    return labels;
}

TEST(PuzzlesAJourneyTest, ABubblesRoundByTapsWithAHintARightAndAWrongQuestion) {
    Journey game(journey::freshFolder("bubbles"));
    openRoundByTaps(game, "zx-category-logic.png", 2, "NumberOrder");
    game.wait(0.2);
    tapHint(game);
    game.wait(0.2);
    EXPECT_FALSE(
        inRound(game, [](const Json::Value& n) { return n["image"].asString() == "zx-round-background-shine.png"; })
            .empty())
        << "the hint makes the next bubble shine";
    auto bubbles = bubblesInOrder(game);
    ASSERT_EQ(bubbles.size(), 4u);
    for (size_t i = 0; i < bubbles.size(); ++i) {
        // They drift: each is found again just before its tap.
        const auto now = bubblesInOrder(game);
        ASSERT_FALSE(now.empty());
        game.tapNode(now.front());
        game.wait(0.2);
    }
    game.wait(1.5);
    EXPECT_EQ(shownScore(game), "30");
    bubbles = bubblesInOrder(game);
    ASSERT_EQ(bubbles.size(), 4u);
    game.tapNode(bubbles.back());
    game.wait(1.5);
    EXPECT_EQ(shownScore(game), "30") << "a wrong bubble ends the question for nothing";
    EXPECT_EQ(bubblesInOrder(game).size(), 4u) << "the next question";
    EXPECT_EQ(game.driver().events()["missing"].size(), 0u);
}

/// The centres of the path's circles, as the screen shows them.
std::vector<std::pair<float, float>> circles(const Journey& game) {
    std::vector<std::pair<float, float>> found;
    for (const auto& node : inRound(game, [](const Json::Value& n) {
             return n["image"].asString() == "zx_ingame_memorypath_innercircle.png";
         }))
        found.emplace_back(centreX(node), centreY(node));
    return found;
}

/// The circles ringed now, each given by its index in `all`.
std::set<size_t> ringed(const Journey& game, const std::vector<std::pair<float, float>>& all) {
    std::set<size_t> found;
    for (const auto& half : inRound(game, [](const Json::Value& n) {
             return n["image"].asString() == "zx_ingame_memorypath_outersemicircle.png";
         })) {
        size_t nearest = 0;
        float best = 1e9f;
        for (size_t i = 0; i < all.size(); ++i) {
            const float d = std::hypot(all[i].first - centreX(half), all[i].second - centreY(half));
            if (d < best) best = d, nearest = i;
        }
        found.insert(nearest);
    }
    return found;
}

/// Watches the path light up and answers it in the order it lit up.
std::vector<size_t> watchPath(Journey& game, const std::vector<std::pair<float, float>>& all) {
    std::vector<size_t> order;
    for (int step = 0; step < 40; ++step) {
        for (size_t circle : ringed(game, all))
            if (std::find(order.begin(), order.end(), circle) == order.end()) order.push_back(circle);
        game.wait(0.1);
    }
    return order;
}

void trace(Journey& game, const std::vector<std::pair<float, float>>& all, const std::vector<size_t>& order) {
    auto [x, y] = all[order.front()];
    game.driver().down(x, y);
    for (size_t i = 1; i < order.size(); ++i) {
        const auto [tx, ty] = all[order[i]];
        for (int step = 1; step <= 6; ++step) {
            game.driver().move(x + (tx - x) * step / 6, y + (ty - y) * step / 6);
            game.wait(1 / 60.0);
        }
        x = tx, y = ty;
    }
    game.driver().up(x, y);
}

TEST(PuzzlesAJourneyTest, APathRoundByTracingWhatLitUp) {
    Journey game(journey::freshFolder("path"));
    openRoundByTaps(game, "zx-category-memory.png", 1, "CircleSequence");
    const auto all = circles(game);
    ASSERT_EQ(all.size(), 16u);
    const std::vector<size_t> first = watchPath(game, all);
    ASSERT_EQ(first.size(), 5u);
    EXPECT_TRUE(ringed(game, all).empty()) << "the path is hidden once shown";
    trace(game, all, first);
    game.wait(1.5);
    EXPECT_EQ(shownScore(game), "30");

    const std::vector<size_t> second = watchPath(game, all);
    ASSERT_EQ(second.size(), 5u);
    tapHint(game);
    game.wait(0.2);
    EXPECT_FALSE(ringed(game, all).empty()) << "the hint lights the path again";
    game.wait(2);
    trace(game, all, {second[0], second[1]});
    game.wait(1.5);
    EXPECT_EQ(shownScore(game), "30") << "lifting the finger early is wrong";
    EXPECT_EQ(game.driver().events()["missing"].size(), 0u);
}

/// The cells of the picture's pieces in a band of the screen, read from their bevels.
std::vector<std::pair<int, Json::Value>> pieces(const Journey& game, const char* prefix, float low, float high) {
    std::vector<std::pair<int, Json::Value>> found;
    const std::string start = prefix;
    for (const auto& node : inRound(game, [&](const Json::Value& n) {
             return n["image"].asString().rfind(start, 0) == 0 && centreY(n) > low && centreY(n) < high;
         })) {
        const std::string image = node["image"].asString();
        found.emplace_back(std::stoi(image.substr(start.size())), node);
    }
    return found;
}

/// Answers the picture question on screen: right by the pieces that fit the holes, wrong by one that does not.
void answerPicture(Journey& game, bool right) {
    const auto holes = pieces(game, "zx-ingame-visual-pieces-black-", 450, 1000);
    ASSERT_FALSE(holes.empty());
    for (const auto& [cell, piece] : pieces(game, "zx-ingame-visual-pieces-bevel-", 100, 450)) {
        const bool fits = std::any_of(holes.begin(), holes.end(), [&](const auto& hole) { return hole.first == cell; });
        if (fits != right) continue;
        game.tapNode(piece);
        game.wait(0.1);
        if (!right) break;
    }
    game.wait(0.6);
}

TEST(PuzzlesAJourneyTest, APictureRoundFromTheMainMenuToItsUpload) {
    Journey game(journey::freshFolder("picture"));
    openRoundByTaps(game, "zx-category-visual.png", 1, "PuzzleLayer");

    answerPicture(game, true);
    EXPECT_EQ(shownScore(game), "30");
    tapHint(game);
    game.wait(0.2);
    EXPECT_EQ(pieces(game, "zx-ingame-visual-pieces-bevel-", 100, 450).size(), 2u)
        << "the hint takes away two of the three wrong pieces";
    answerPicture(game, false);
    EXPECT_EQ(shownScore(game), "30") << "a wrong piece ends the question for nothing";
    answerPicture(game, true);
    answerPicture(game, true);
    EXPECT_EQ(shownScore(game), "90");
    EXPECT_EQ(pieces(game, "zx-ingame-visual-pieces-black-", 450, 1000).size(), 1u) << "counter 4: one hole yet";
    answerPicture(game, true);
    game.wait(1.5);
    EXPECT_EQ(shownScore(game), "130") << "three in a row pay their bonus of 10";
    EXPECT_EQ(pieces(game, "zx-ingame-visual-pieces-black-", 450, 1000).size(), 2u) << "counter 5: two holes";
    answerPicture(game, true);
    EXPECT_EQ(shownScore(game), "190") << "level 1 pays 60";

    // To the end of the clock, through the first match's power-up prompts: each waits for its button.
    for (int second = 0; second < 120 && game.showsClass("PuzzleLayer"); ++second) {
        game.wait(1);
        if (!findPicture(game, "zx-tutorial-arrow.png")) continue;
        auto buttons = game.find([](const Json::Value& node) {
            const std::string image = node["image"].asString();
            return image == "zx-powerup-time.png" || image == "zx-powerup-hint.png";
        });
        if (!buttons.empty()) game.tapNode(buttons.back());
    }
    EXPECT_FALSE(game.showsClass("PuzzleLayer")) << "the round hands over once it is uploaded";
    game.shot("picture-end");
    EXPECT_TRUE(game.findShown("190")) << "the score screen books the round's score";
    EXPECT_EQ(game.driver().events()["missing"].size(), 0u);
}

TEST(PuzzlesAJourneyTest, APictureRoundLeftInItsVerdictResumesWithTheNextQuestion) {
    Journey game(journey::freshFolder("picture-resume"));
    openRoundByTaps(game, "zx-category-visual.png", 1, "PuzzleLayer");
    const auto holes = pieces(game, "zx-ingame-visual-pieces-black-", 450, 1000);
    ASSERT_EQ(holes.size(), 1u);
    const int firstHole = holes.front().first;
    const auto shownPicture = [&] {
        auto found = inRound(
            game, [](const Json::Value& n) { return n["image"].asString().rfind("zx-ingame-visual-puzzle-", 0) == 0; });
        return found.empty() ? std::string() : found.front()["image"].asString();
    };
    const std::string firstPicture = shownPicture();
    for (const auto& [cell, piece] : pieces(game, "zx-ingame-visual-pieces-bevel-", 100, 450))
        if (cell == firstHole) game.tapNode(piece);
    // Paused and left while the tick still shows: the verdict lasts 0.5 s.
    game.wait(0.05);
    ASSERT_TRUE(game.tapNode(findPicture(game, "zx-ingame-pause.png")));
    game.wait(0.3);
    ASSERT_TRUE(findPicture(game, "zx-review-tick.png"));
    ASSERT_TRUE(game.tapNode(game.findShown("Main Menu")));
    game.wait(2);
    ASSERT_TRUE(game.showsClass("MainMenuLayer"));
    ASSERT_TRUE(game.tapNode(findPicture(game, "zx-mainmenu-cell-arrow.png"))) << "the match waits in its row";
    game.wait(2);
    ASSERT_TRUE(game.showsClass("PuzzleLayer"));
    ASSERT_TRUE(game.tapNode(game.findShown("Resume")));
    game.wait(1);
    EXPECT_EQ(shownScore(game), "30");
    const auto nextHoles = pieces(game, "zx-ingame-visual-pieces-black-", 450, 1000);
    ASSERT_EQ(nextHoles.size(), 1u);
    EXPECT_TRUE(shownPicture() != firstPicture || nextHoles.front().first != firstHole)
        << "the answered question is not asked again";
    answerPicture(game, true);
    EXPECT_EQ(shownScore(game), "60");
    EXPECT_EQ(game.driver().events()["missing"].size(), 0u);
}

}  // namespace
