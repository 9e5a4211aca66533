/*
 * Drives a puzzle round from outside: playRound waits for the round's screen, then repeatedly
 * reads the node tree and has a Player make one move until that screen is gone. Each move picks
 * its target with inRound, which keeps to visible nodes under the round, and taps the first match.
 * Two puzzles need state between moves: CardMemory keeps faces by place, and tracePath collects
 * rings while they show. Both live in the one Player that playRound creates, so they last for the
 * whole round and no longer.
 */
#include "RoundPlayer.h"
#include "support/ScreenNumbers.h"

#include <cmath>
#include <map>
#include <utility>

namespace journey {

// The box is read as left or lower edge first, then size: a box of 100, 200, 40, 60 has its centre
// at 120, 230.
float centreX(const Json::Value& node) { return node["box"][0].asFloat() + node["box"][2].asFloat() / 2; }
float centreY(const Json::Value& node) { return node["box"][1].asFloat() + node["box"][3].asFloat() / 2; }
std::string image(const Json::Value& node) { return node["image"].asString(); }

std::optional<Json::Value> findPicture(const Screen& game, const std::string& picture) {
    // Searches the whole screen, not just the round, so prompts outside the round's subtree are
    // found as well.
    auto found = game.find([&](const Json::Value& node) { return image(node) == picture; });
    if (found.empty()) return std::nullopt;
    return found.front();
}

// The index is the sub-category number, so the order must agree with the cases of Player::move.
// The header's extern declaration gives this const array external linkage.
const char* const kRoundScreens[10] = {"",
                                       "CardPair",
                                       "CardSequence",
                                       "CircleSequence",
                                       "WeightQuestionLayer",
                                       "NumberOrder",
                                       "PuzzleLayer",
                                       "MissingAns",
                                       "MissingOp",
                                       "MissingAnswerOption"};

int roundOnScreen(const Screen& game) {
    // The lowest number wins if several round screens show at once.
    for (int subCategory = 1; subCategory <= 9; ++subCategory)
        if (game.showsClass(kRoundScreens[subCategory])) return subCategory;
    return 0;
}

namespace {

// Both bounds are exclusive and apply to the centre, so a tall node may reach outside the band and
// still count.
bool between(const Json::Value& node, float low, float high) { return centreY(node) > low && centreY(node) < high; }
bool startsWith(const std::string& text, const char* start) { return text.rfind(start, 0) == 0; }

}  // namespace

/// The visible nodes that `match` accepts within the round (the screen it opened over stays beneath it).
std::vector<Json::Value> inRound(const Screen& game, const std::function<bool(const Json::Value&)>& match) {
    std::vector<Json::Value> found;
    // A std::function, since the lambda has to call itself by name. The flag is passed by value:
    // it carries down to the children of the round's node but not across to its siblings.
    std::function<void(const Json::Value&, bool)> visit = [&](const Json::Value& node, bool inside) {
        // Returning here drops the whole subtree, so a visible child of a hidden parent is not
        // reported.
        if (!node["visible"].asBool()) return;
        inside = inside || node["tag"].asInt() == kScreenRound;
        if (inside && match(node)) found.push_back(node);
        for (const auto& child : node["children"])
            visit(child, inside);
    };
    // Nodes are collected parent before child, in tree order; that order decides which one
    // tapFirst takes.
    visit(game.tree(), false);
    return found;
}

namespace {

bool tapFirst(Screen& game, const std::vector<Json::Value>& nodes) {
    if (nodes.empty()) return false;
    return game.tapNode(nodes.front());
}

/// The circles of the path; a player traces the first two of those that lit up and lifts the finger.
void tracePath(Screen& game, std::vector<std::pair<float, float>>& lit) {
    std::vector<std::pair<float, float>> ringed;
    for (const auto& half :
         inRound(game, [](const Json::Value& n) { return image(n) == "zx_ingame_memorypath_outersemicircle.png"; }))
        ringed.emplace_back(centreX(half), centreY(half));
    // Only the last kept ring is compared, so halves of one circle count once. After a ring at
    // 100, 300, a half at 110, 300 is 10 away and skipped, while one at 200, 300 is added.
    for (const auto& ring : ringed)
        if (lit.empty() || std::hypot(lit.back().first - ring.first, lit.back().second - ring.second) > 30)
            lit.push_back(ring);
    // As long as any ring shows, the call only collects, and it returns without waiting so that
    // playRound looks again on its next step. The drag starts once the rings are gone and at least
    // two were kept.
    if (!ringed.empty() || lit.size() < 2) return;
    auto [x, y] = lit[0];
    const auto [tx, ty] = lit[1];
    game.down(x, y);
    // Six even steps, one frame apart: from x 100 to 220 the finger passes 120, 140, 160, 180, 200
    // and 220.
    for (int step = 1; step <= 6; ++step) {
        game.move(x + (tx - x) * step / 6, y + (ty - y) * step / 6);
        game.wait(1 / 60.0);
    }
    game.up(tx, ty);
    // Emptied so that the next path starts with its own first ring.
    lit.clear();
    game.wait(0.6);
}

/// One move of a player who plays the puzzle on screen: a card, a piece, a bubble, an option or a key.
struct Player {
    int subCategory = 0;
    CardMemory cards;
    std::vector<std::pair<float, float>> lit;

    void move(Screen& game) {
        // A tap that finds no target is simply passed over; the wait still lets game time go on.
        switch (subCategory) {
            case 1:
                return cards.play(game);
            case 2:
                // The row is shown, hidden, and then repeated from the objects below it.
                tapFirst(game, inRound(game, [](const Json::Value& n) {
                             return startsWith(image(n), "weight-") && between(n, 150, 600);
                         }));
                return game.wait(0.3);
            case 3:
                return tracePath(game, lit);
            case 4:
                tapFirst(game, inRound(game, [](const Json::Value& n) {
                             return startsWith(image(n), "weight-") && centreY(n) < 320;
                         }));
                return game.wait(1.2);
            case 5:
                tapFirst(game, inRound(game, [](const Json::Value& n) {
                             return n["class"].asString() == "LabelTTF" && !n["text"].asString().empty() &&
                                    between(n, 160, 910);
                         }));
                return game.wait(0.3);
            case 6:
                tapFirst(game, inRound(game, [](const Json::Value& n) {
                             return startsWith(image(n), "zx-ingame-visual-pieces-bevel-") && between(n, 100, 450);
                         }));
                return game.wait(0.6);
            case 7:
                // Presses the 7 key whatever the question is, so it scores only when 7 fits.
                tapFirst(game, inRound(game, [](const Json::Value& n) {
                             return n["class"].asString() == "LabelBMFont" && n["text"].asString() == "7" &&
                                    between(n, 200, 650);
                         }));
                return game.wait(0.3);
            case 8:
                tapFirst(game, inRound(game, [](const Json::Value& n) {
                             return startsWith(image(n), "zx_ingame_math_button-");
                         }));
                return game.wait(1.2);
            case 9:
                tapFirst(game, inRound(game, [](const Json::Value& n) {
                             return n["class"].asString() == "LabelBMFont" && between(n, 230, 380);
                         }));
                return game.wait(1.2);
            default:
                return game.wait(0.5);
        }
    }
};

}  // namespace

std::pair<int, int> CardMemory::key(const Json::Value& node) {
    // Places are rounded to a grid of 20, so small shifts of a card keep its key. A centre at 163,
    // 418 becomes 8, 21, and turn taps it at 160, 420, at most 10 off on either axis.
    return {static_cast<int>(std::lround(centreX(node) / 20)), static_cast<int>(std::lround(centreY(node) / 20))};
}

void CardMemory::look(const Screen& game) {
    for (const auto& face : inRound(game, [](const Json::Value& n) { return startsWith(image(n), "weight-"); }))
        m_faces[key(face)] = image(face);
}

void CardMemory::turn(Screen& game, std::pair<int, int> place) {
    game.tap(static_cast<float>(place.first) * 20.0f, static_cast<float>(place.second) * 20.0f);
    game.wait(0.35);
}

void CardMemory::play(Screen& game) {
    look(game);
    std::vector<std::pair<int, int>> down;
    for (const auto& card : inRound(game, [](const Json::Value& n) {
             const std::string picture = image(n);
             return startsWith(picture, "zx_ingame_memory_card") && picture != "zx_ingame_memory_cardback.png";
         }))
        down.push_back(key(card));
    std::map<std::string, std::pair<int, int>> seen;
    for (const auto& place : down) {
        const auto known = m_faces.find(place);
        if (known == m_faces.end()) continue;
        const auto twin = seen.find(known->second);
        // With faces a, b, a in three places, the third finds the first through seen, and both are
        // turned, the earlier one first.
        if (twin != seen.end()) return turn(game, twin->second), turn(game, place);
        seen[known->second] = place;
    }
    for (const auto& place : down)
        if (!m_faces.count(place)) {
            turn(game, place);
            // Must follow the turn and its wait, as only visible faces are remembered.
            look(game);
            for (const auto& other : down)
                if (other != place && m_faces.count(other) && m_faces.count(place) && m_faces[other] == m_faces[place])
                    return turn(game, other);
            for (const auto& other : down)
                if (other != place) return turn(game, other);
            return;
        }
    // Every face is known yet none pairs: the cards moved; look again.
    m_faces.clear();
    // With no card face down both loops are skipped, so the memory is emptied here without a tap.
    if (down.size() >= 2) turn(game, down[0]), turn(game, down[1]);
}

/// Plays the round on screen to the end of its clock, through the first match's power-up prompts (each waits for
/// its button), until the round has handed over after its upload.
void playRound(Screen& game, int subCategory) {
    // Indexes the table unchecked: subCategory must lie between 0 and 9.
    const std::string screen = kRoundScreens[subCategory];
    for (int frame = 0; frame < 900 && !game.showsClass(screen); ++frame) {
        game.wait(1 / 60.0);
        // A new player first meets the puzzle's how-to window; its play button starts the round.
        if (game.showsClass("TutorialWindow")) game.tapNode(game.findShown("Play"));
    }
    // A fatal assertion leaves only this function; the calling test goes on unless it checks for
    // the failure.
    ASSERT_TRUE(game.showsClass(screen));
    for (int frame = 0; frame < 600 && !game.find([](const Json::Value& n) { return n["tag"].asInt() == 603; }).empty();
         ++frame)
        game.wait(1 / 60.0);
    Player player{subCategory, {}, {}};
    // Bounded by the game's own time: the clock's minute, its prompts and the upload.
    for (int step = 0; step < 3000 && game.showsClass(screen); ++step) {
        game.wait(0.05);
        // After the upload a message may tell how near the leaderboard's top the round came.
        if (auto ok = game.findShown("Ok")) {
            game.tapNode(ok);
            game.wait(0.5);
            continue;
        }
        // Handled before any move, and the continue keeps the player from tapping the puzzle while
        // the arrow shows.
        if (findPicture(game, "zx-tutorial-arrow.png")) {
            auto buttons = game.find([](const Json::Value& node) {
                return image(node) == "zx-powerup-time.png" || image(node) == "zx-powerup-hint.png";
            });
            if (!buttons.empty()) game.tapNode(buttons.back());
            game.wait(0.5);
            continue;
        }
        if (game.find([](const Json::Value& n) { return n["tag"].asInt() == 605; }).empty())
            player.move(game);
        else
            game.wait(0.5);
    }
    // Reached with the screen still up only when the 3000 steps ran out, so the picture shows
    // where the round hung.
    if (game.showsClass(screen)) game.shot("round-" + screen + "-stuck");
    ASSERT_FALSE(game.showsClass(screen)) << "the round hands over once it is uploaded";
}

}  // namespace journey
