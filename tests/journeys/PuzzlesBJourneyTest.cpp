// The weights round and the three maths rounds as a new guest meets them in a first match: reached by taps from the
// main menu (no category draws the keypad puzzle, so its round opens over the match's category screen) and played by
// taps on what the screen shows (the tilt of the scales, the equation), with right and wrong answers and a hint,
// left for the main menu and resumed from the match's row, to the exact score on the clock's bar and the score the
// score screen books once the clock has run out.

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Journey.h"
#include "RoundSteps.h"
#include "kit/WindowManager.h"

using journey::between;
using journey::centreX;
using journey::centreY;
using journey::inRound;
using journey::Journey;
using journey::shownScore;

namespace {

std::vector<Json::Value> leftToRight(std::vector<Json::Value> nodes) {
    std::sort(nodes.begin(), nodes.end(), [](const auto& a, const auto& b) { return centreX(a) < centreX(b); });
    return nodes;
}

bool shows(const Journey& game, const std::string& image) {
    return !inRound(game, [&](const Json::Value& node) { return node["image"].asString() == image; }).empty();
}

bool tapPicture(Journey& game, const std::string& image) {
    auto found = inRound(game, [&](const Json::Value& node) { return node["image"].asString() == image; });
    return !found.empty() && game.tapNode(found.back());
}

/// The value of "a op b" or "( a op b ) op k" in whole numbers; none when it does not come out whole.
std::optional<int> valueOf(const std::vector<std::string>& tokens) {
    auto apply = [](int a, const std::string& op, int b) -> std::optional<int> {
        if (op == "+") return a + b;
        if (op == "-") return a - b;
        if (op == "x") return a * b;
        if (op == "/" && b != 0 && a % b == 0) return a / b;
        return std::nullopt;
    };
    try {
        if (tokens.size() == 3) return apply(std::stoi(tokens[0]), tokens[1], std::stoi(tokens[2]));
        if (tokens.size() == 7 && tokens[0] == "(") {
            const std::optional<int> inner = apply(std::stoi(tokens[1]), tokens[2], std::stoi(tokens[3]));
            if (inner) return apply(*inner, tokens[5], std::stoi(tokens[6]));
        }
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

/// "(3+4)x5" as its tokens.
std::vector<std::string> tokensOf(const std::string& text) {
    std::vector<std::string> tokens;
    for (char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c)) && !tokens.empty() &&
            std::isdigit(static_cast<unsigned char>(tokens.back()[0])))
            tokens.back() += c;
        else
            tokens.emplace_back(1, c);
    }
    return tokens;
}

/// The equation of the two button screens, left of the equals sign, with "_" for the operator slot.
std::vector<std::string> shownTokens(const Journey& game) {
    std::vector<std::string> tokens;
    for (const auto& node : leftToRight(inRound(game, [](const Json::Value& n) {
             return between(n, 640, 730) && centreX(n) < 420 &&
                    (n["class"].asString() == "LabelTTF" ||
                     n["image"].asString() == "zx_ingame_math_operatoranswerbg.png");
         })))
        tokens.push_back(node["class"].asString() == "LabelTTF" ? node["text"].asString() : "_");
    return tokens;
}

void tapKeys(Journey& game, const std::string& digits) {
    for (char digit : digits) {
        auto key = inRound(game, [&](const Json::Value& n) {
            return n["class"].asString() == "LabelBMFont" && n["text"].asString() == std::string(1, digit) &&
                   between(n, 200, 650);
        });
        ASSERT_FALSE(key.empty()) << digit;
        game.tapNode(key.front());
        game.wait(0.1);
    }
}

/// The keypad screen's equation, as one text.
std::string shownEquation(const Journey& game) {
    auto found = inRound(game, [](const Json::Value& n) {
        return n["class"].asString() == "LabelBMFont" && between(n, 860, 960) && centreX(n) < 420;
    });
    return found.empty() ? std::string() : found.front()["text"].asString();
}

/// Types the result of the equation on screen, or a wrong number of as many digits, and waits out the verdict.
void typeAnswer(Journey& game, bool right) {
    const std::optional<int> result = valueOf(tokensOf(shownEquation(game)));
    ASSERT_TRUE(result) << shownEquation(game);
    const std::string digits = std::to_string(*result);
    tapKeys(game, right ? digits : std::to_string(*result + 1).substr(0, digits.size()));
    if (!right) {
        EXPECT_TRUE(shows(game, "wrong.png"));
    }
    game.wait(1.6);
}

TEST(PuzzlesBJourneyTest, AMissingAnswerRoundByTapsOnTheKeypadWithAHintAndAResume) {
    Journey game(journey::freshFolder("missing-answer"));
    journey::openFirstRound(game, nullptr, 0, "MissingAns");
    typeAnswer(game, true);
    EXPECT_EQ(shownScore(game), "10");

    ASSERT_TRUE(tapPicture(game, "zx-powerup-hint.png"));
    game.wait(0.2);
    typeAnswer(game, false);
    EXPECT_EQ(shownScore(game), "10") << "a wrong answer pays nothing";

    ASSERT_NO_FATAL_FAILURE(journey::leaveAndResume(game, "MissingAns"));
    EXPECT_EQ(shownScore(game), "10");
    typeAnswer(game, true);
    EXPECT_EQ(shownScore(game), "20");
    ASSERT_NO_FATAL_FAILURE(journey::runOutTheClock(game, "MissingAns"));
    EXPECT_TRUE(journey::booksScore(game, "20")) << "the score screen books the round's score";
    EXPECT_EQ(game.driver().events()["missing"].size(), 0u);
}

const char* const kOperatorNames[] = {"plus", "minus", "multiply", "divide"};

/// The name of an operator that makes the equation on the tray's screen hold, or of one that does not.
std::string fittingOperator(const Journey& game, bool fits) {
    const char* ops[] = {"+", "-", "x", "/"};
    const std::vector<std::string> shown = shownTokens(game);
    auto results = inRound(game, [](const Json::Value& n) {
        return n["class"].asString() == "LabelBMFont" && between(n, 640, 730) && centreX(n) > 480;
    });
    if (results.empty()) return "";
    const int result = std::stoi(results.front()["text"].asString());
    for (int i = 0; i < 4; ++i) {
        std::vector<std::string> tokens = shown;
        std::replace(tokens.begin(), tokens.end(), std::string("_"), std::string(ops[i]));
        if ((valueOf(tokens) == result) == fits) return kOperatorNames[i];
    }
    return "";
}

void pressRightOperator(Journey& game) {
    const std::string right = fittingOperator(game, true);
    ASSERT_FALSE(right.empty());
    ASSERT_TRUE(tapPicture(game, "zx_ingame_math_button-" + right + ".png"));
    game.wait(1.6);
}

TEST(PuzzlesBJourneyTest, AMissingOperatorRoundByTapsOnTheTrayWithAHintAndAResume) {
    Journey game(journey::freshFolder("missing-operator"));
    journey::openFirstRound(game, "zx-category-maths.png", 1, "MissingOp");
    pressRightOperator(game);
    EXPECT_EQ(shownScore(game), "10");

    ASSERT_TRUE(tapPicture(game, "zx-powerup-hint.png"));
    game.wait(0.6);
    // Two wrong operators are greyed; the other wrong one is still there to press.
    std::string wrong;
    const std::string answer = fittingOperator(game, true);
    for (const char* name : kOperatorNames) {
        if (name == answer) continue;
        const std::string image = std::string("zx_ingame_math_button-") + name + ".png";
        auto button = inRound(game, [&](const Json::Value& n) {
            if (!n.isMember("enabled") || !n["enabled"].asBool()) return false;
            if (n["image"].asString() == image) return true;
            for (const auto& child : n["children"])
                if (child["image"].asString() == image) return true;
            return false;
        });
        if (!button.empty()) wrong = name;
    }
    ASSERT_FALSE(wrong.empty());
    ASSERT_TRUE(tapPicture(game, "zx_ingame_math_button-" + wrong + ".png"));
    game.wait(0.2);
    EXPECT_TRUE(shows(game, "zx-review-cross.png"));
    game.wait(1.4);
    EXPECT_EQ(shownScore(game), "10") << "a wrong operator pays nothing";

    ASSERT_NO_FATAL_FAILURE(journey::leaveAndResume(game, "MissingOp"));
    EXPECT_EQ(shownScore(game), "10");
    pressRightOperator(game);
    EXPECT_EQ(shownScore(game), "20");
    ASSERT_NO_FATAL_FAILURE(journey::runOutTheClock(game, "MissingOp"));
    EXPECT_TRUE(journey::booksScore(game, "20")) << "the score screen books the round's score";
    EXPECT_EQ(game.driver().events()["missing"].size(), 0u);
}

/// Presses the answer option that makes the equation hold, or one that does not.
void pickOption(Journey& game, bool right) {
    const std::optional<int> result = valueOf(shownTokens(game));
    ASSERT_TRUE(result);
    auto shown = leftToRight(inRound(
        game, [](const Json::Value& n) { return n["class"].asString() == "LabelBMFont" && between(n, 230, 380); }));
    // The hint takes the leftmost wrong numbers away, so a wrong one is looked for from the right.
    if (!right) std::reverse(shown.begin(), shown.end());
    for (const auto& option : shown)
        if ((option["text"].asString() == std::to_string(*result)) == right) return void(game.tapNode(option));
    FAIL() << "no such option";
}

TEST(PuzzlesBJourneyTest, AnAnswerOptionsRoundByTapsOnTheNumbersWithAHintAndAResume) {
    Journey game(journey::freshFolder("answer-options"));
    journey::openFirstRound(game, "zx-category-maths.png", 2, "MissingAnswerOption");
    pickOption(game, true);
    game.wait(1.6);
    EXPECT_EQ(shownScore(game), "10");
    ASSERT_TRUE(tapPicture(game, "zx-powerup-hint.png"));
    game.wait(0.6);
    pickOption(game, false);
    game.wait(0.2);
    EXPECT_TRUE(shows(game, "zx-review-cross.png"));
    game.wait(1.4);
    EXPECT_EQ(shownScore(game), "10") << "a wrong number pays nothing";

    ASSERT_NO_FATAL_FAILURE(journey::leaveAndResume(game, "MissingAnswerOption"));
    EXPECT_EQ(shownScore(game), "10");
    pickOption(game, true);
    game.wait(1.6);
    EXPECT_EQ(shownScore(game), "20");
    ASSERT_NO_FATAL_FAILURE(journey::runOutTheClock(game, "MissingAnswerOption"));
    EXPECT_TRUE(journey::booksScore(game, "20")) << "the score screen books the round's score";
    EXPECT_EQ(game.driver().events()["missing"].size(), 0u);
}

/// What the scales show: the objects to choose from, left to right, and the pictures of those that some scale shows
/// to be lighter than another (on its raised pan, or on a level one beside fewer objects).
struct Weighing {
    std::vector<Json::Value> choices;
    std::set<std::string> lighter;

    std::optional<Json::Value> pick(bool heaviest) const {
        for (const auto& choice : choices)
            if ((lighter.count(choice["image"].asString()) == 0) == heaviest) return choice;
        return std::nullopt;
    }
};

Weighing weigh(const Journey& game) {
    Weighing w;
    const auto isObject = [](const Json::Value& n) { return n["image"].asString().rfind("weight-", 0) == 0; };
    w.choices = leftToRight(inRound(game, [&](const Json::Value& n) { return isObject(n) && centreY(n) < 320; }));
    const auto bases =
        inRound(game, [](const Json::Value& n) { return n["image"].asString() == "zx_ingame_weight_balancebase.png"; });
    struct Pan {
        std::vector<std::string> objects;
        float y = 0;
    };
    std::vector<std::pair<Pan, Pan>> pans(bases.size());
    for (const auto& object : inRound(game, [&](const Json::Value& n) { return isObject(n) && centreY(n) > 320; })) {
        // Each object stands above its scale's pivot, on the side of its pan.
        size_t nearest = 0;
        float best = 1e9f;
        for (size_t i = 0; i < bases.size(); ++i) {
            const float dy = centreY(object) - centreY(bases[i]);
            const float d = std::abs(centreX(object) - centreX(bases[i])) + (dy < -40 ? 1000 : std::abs(dy));
            if (d < best) best = d, nearest = i;
        }
        Pan& pan = centreX(object) < centreX(bases[nearest]) ? pans[nearest].first : pans[nearest].second;
        pan.objects.push_back(object["image"].asString());
        pan.y = centreY(object);
    }
    for (const auto& [left, right] : pans) {
        const Pan* light = nullptr;
        if (std::abs(left.y - right.y) > 15)
            light = left.y > right.y ? &left : &right;
        else if (left.objects.size() != right.objects.size())
            light = left.objects.size() > right.objects.size() ? &left : &right;
        if (light) w.lighter.insert(light->objects.begin(), light->objects.end());
    }
    return w;
}

TEST(PuzzlesBJourneyTest, AWeightsRoundByTapsReadingTheScalesWithAHintAndAResume) {
    Journey game(journey::freshFolder("weights"));
    journey::openFirstRound(game, "zx-category-logic.png", 1, "WeightQuestionLayer");
    game.wait(1);  // the scales settle
    auto answer = [&](bool right) {
        const std::optional<Json::Value> choice = weigh(game).pick(right);
        ASSERT_TRUE(choice) << (right ? "no heaviest object" : "no lighter object");
        game.tapNode(*choice);
        game.wait(1.6);
    };
    answer(true);
    EXPECT_EQ(shownScore(game), "10");
    answer(false);
    EXPECT_EQ(shownScore(game), "10") << "a lighter object pays nothing";
    ASSERT_TRUE(tapPicture(game, "zx-powerup-hint.png"));
    game.wait(0.6);
    answer(true);
    answer(true);
    // 10 and 10 at the first level, then 20 once the counter reaches 3; a streak of three would have paid more.
    EXPECT_EQ(shownScore(game), "40");

    ASSERT_NO_FATAL_FAILURE(journey::leaveAndResume(game, "WeightQuestionLayer"));
    EXPECT_EQ(shownScore(game), "40");
    answer(true);
    game.wait(1);  // the bonus counts up on the bar
    EXPECT_EQ(shownScore(game), "70") << "the resumed round keeps its level and streak: 20 and the bonus of 10";
    ASSERT_NO_FATAL_FAILURE(journey::runOutTheClock(game, "WeightQuestionLayer"));
    EXPECT_TRUE(journey::booksScore(game, "70")) << "the score screen books the round's score";
    EXPECT_EQ(game.driver().events()["missing"].size(), 0u);
}

TEST(PuzzlesBJourneyTest, ANewMatchsMathsCategoryLeadsByTapsToARoundThatTakesARightAnswer) {
    Journey game(journey::freshFolder("maths-road"));
    game.wait(1.0);
    ASSERT_TRUE(game.tapText("play_now_sign_later"));
    game.wait(2);
    game.passIntro();
    ASSERT_TRUE(game.showsClass("MainMenuLayer"));
    auto tapPicture = [&](Journey& on, const std::string& image) {
        auto found = on.find([&](const Json::Value& n) { return n["image"].asString() == image; });
        return !found.empty() && on.tapNode(found.front());
    };
    ASSERT_TRUE(game.tapText("start_game"));
    game.wait(1);
    ASSERT_TRUE(tapPicture(game, "zx-mainmenu-random-b.png"));
    game.wait(2);
    game.passTutorialBox();
    ASSERT_TRUE(tapPicture(game, "zx-button-play.png"));
    game.wait(2);
    ASSERT_TRUE(game.showsClass("CategorySelectionLayer"));
    game.driver().events();
    ASSERT_TRUE(tapPicture(game, "zx-category-maths.png"));
    game.wait(3);
    // A new player first meets the puzzle's how-to window; its play button starts the round.
    if (game.showsClass("TutorialWindow")) {
        ASSERT_TRUE(game.tapNode(game.findShown("Play")));
        game.wait(3);
    }
    // With the journeys' seed the category draws the answer options puzzle.
    ASSERT_TRUE(game.showsClass("MissingAnswerOption"));
    pickOption(game, true);
    game.wait(1.6);
    EXPECT_EQ(shownScore(game), "10");
    EXPECT_EQ(game.driver().events()["missing"].size(), 0u);
}

}  // namespace
