// The card pair, path, card sequence, bubbles and picture rounds as a new guest meets them in a first match: reached
// from the main menu and played by taps on what the screen shows, with right and wrong answers and a hint, left for the
// main menu and resumed from the match's row, to the exact score on the clock's bar and the score the score screen
// books once the clock has run out; and the picture round left in its verdict, which resumes with the next question.

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "Journey.h"
#include "RoundSteps.h"

using journey::centreX;
using journey::centreY;
using journey::findPicture;
using journey::inRound;
using journey::Journey;
using journey::shownScore;

namespace {

/// Visible pictures named "weight-N.png" in a band of the screen, left to right, bottom row first.
std::vector<Json::Value> objects(const Journey& game, float low, float high) {
    // Both limits are exclusive, and rfind(..., 0) == 0 asks whether the name starts with the
    // prefix. The card sequence test uses the band 700 to 950 for the row and 150 to 600 for the
    // options.
    auto found = inRound(game, [&](const Json::Value& node) {
        const std::string image = node["image"].asString();
        return image.rfind("weight-", 0) == 0 && centreY(node) > low && centreY(node) < high;
    });
    // The first half of the key is false below y = 600 and true above it, and false sorts first. A
    // picture at (400, 300) thus comes before one at (100, 750), and x decides only between
    // pictures on the same side of 600.
    std::sort(found.begin(), found.end(), [](const Json::Value& a, const Json::Value& b) {
        return std::make_pair(centreY(a) > 600, centreX(a)) < std::make_pair(centreY(b) > 600, centreX(b));
    });
    return found;
}

// Does not wait after the tap: some hints show for well under a second, so each test chooses how
// soon to look.
void tapHint(Journey& game) {
    auto hint =
        inRound(game, [](const Json::Value& node) { return node["image"].asString() == "zx-powerup-hint.png"; });
    ASSERT_FALSE(hint.empty());
    game.tapNode(hint.front());
}

/// The card faces showing now, each at its card's centre.
std::vector<Json::Value> faces(const Journey& game) {
    // A card turned down no longer shows a "weight-" picture, so an empty result means that the
    // cards are all face down.
    return inRound(game, [](const Json::Value& n) { return n["image"].asString().rfind("weight-", 0) == 0; });
}

TEST(PuzzlesAJourneyTest, ACardPairRoundByTapsWithAWrongPairAHintAndAResume) {
    Journey game(journey::freshFolder("cardpair"));
    journey::openFirstRound(game, "zx-category-memory.png", 2, "CardPair");
    game.wait(0.5);
    // Read while the cards are face up and kept for the whole question: the nodes hold both
    // picture and place, so cards can be chosen by picture and tapped after they have turned over.
    const std::vector<Json::Value> dealt = faces(game);
    ASSERT_EQ(dealt.size(), 4u) << "the first question deals two pairs, face up";
    game.driver().tap(320, 700);  // a tap turns them over at once
    game.wait(0.5);
    ASSERT_TRUE(faces(game).empty());
    const auto same = [](const Json::Value& a, const Json::Value& b) { return a["image"] == b["image"]; };
    // The search starts at the second card, or the first would be found as its own twin. With two
    // pairs dealt there is one twin and there are two cards that differ.
    const auto twin = std::find_if(dealt.begin() + 1, dealt.end(), [&](const auto& c) { return same(c, dealt[0]); });
    const auto other = std::find_if(dealt.begin() + 1, dealt.end(), [&](const auto& c) { return !same(c, dealt[0]); });
    ASSERT_TRUE(twin != dealt.end() && other != dealt.end());
    game.tapNode(dealt[0]);
    game.wait(0.35);
    game.tapNode(*other);
    game.wait(1);
    EXPECT_EQ(shownScore(game), "0") << "a wrong pair pays nothing and turns back";
    game.tapNode(dealt[0]);
    game.wait(0.35);
    game.tapNode(*twin);
    game.wait(1.5);
    EXPECT_EQ(shownScore(game), "30") << "one pair found, the last turns over by itself";

    ASSERT_NO_FATAL_FAILURE(journey::leaveAndResume(game, "CardPair"));
    EXPECT_EQ(shownScore(game), "30");
    // The time until the cards turn down is not fixed here but watched frame by frame, for at most
    // 300 frames, which is five seconds.
    for (int frame = 0; frame < 300 && !faces(game).empty(); ++frame)
        game.wait(1 / 60.0);
    game.wait(0.5);  // the cards finish turning over
    ASSERT_TRUE(faces(game).empty()) << "the question dealt again has been shown and turned over";
    tapHint(game);
    game.wait(1);
    EXPECT_EQ(faces(game).size(), 2u) << "the hint turns a pair over";
    // Three pairs at the second level, the hint's among them: the rest are found by turning cards over.
    journey::CardMemory memory;
    // Plays until the score moves away from 30. The limit of 40 moves ends the loop if no question
    // is ever solved, and the check below then fails.
    for (int move = 0; move < 40 && shownScore(game) == "30"; ++move)
        memory.play(game);
    game.wait(1.5);
    // 30 from the first question and 60 from this one at the second level; the wrong pair and the
    // hint took nothing away.
    EXPECT_EQ(shownScore(game), "90");
    ASSERT_NO_FATAL_FAILURE(journey::runOutTheClock(game, "CardPair"));
    EXPECT_TRUE(journey::booksScore(game, "90")) << "the score screen books the round's score";
    EXPECT_EQ(game.driver().events()["missing"].size(), 0u);
}

/// The row as it turns face up, read before it turns face down again and the options show.
std::vector<std::string> watchRow(Journey& game) {
    // The longest row seen so far is kept: as the cards turn up one after another the list grows
    // from one picture to three, and it is not cut short when they turn down again.
    std::vector<std::string> pictures;
    for (int frame = 0; frame < 600; ++frame) {
        const auto row = objects(game, 700, 950);
        if (row.size() > pictures.size()) {
            pictures.clear();
            for (const auto& card : row)
                pictures.push_back(card["image"].asString());
        }
        // Three conditions end the watch: a row has been seen, it is face down again, and the
        // options are there to be tapped. Without the first it would stop before the row was
        // shown. After 600 frames, ten seconds, it gives up and returns what it has, which the
        // tests check by size.
        if (!pictures.empty() && row.empty() && !objects(game, 150, 600).empty()) break;
        game.wait(1 / 60.0);
    }
    return pictures;
}

// Call it once the options show, as they do when watchRow returns. A picture that is not among
// them gets no tap, so the row stays unfinished and the score check fails.
void rebuildRow(Journey& game, const std::vector<std::string>& pictures) {
    for (const std::string& picture : pictures) {
        // The options are read again for each card, so a tap uses the places as they are after the
        // one before. The break keeps it to one tap for each card, even if a picture is offered
        // twice.
        for (const auto& option : objects(game, 150, 600))
            if (option["image"].asString() == picture) {
                game.tapNode(option);
                break;
            }
        game.wait(0.3);
    }
    game.wait(1);
}

TEST(PuzzlesAJourneyTest, ACardSequenceRoundByTapsWithARightAndAWrongRowAHintAndAResume) {
    Journey game(journey::freshFolder("cardsequence"));
    journey::openFirstRound(game, "zx-category-memory.png", 5, "CardSequence");
    const std::vector<std::string> first = watchRow(game);
    ASSERT_EQ(first.size(), 3u);
    rebuildRow(game, first);
    EXPECT_EQ(shownScore(game), "30");

    // Lets the next row be shown and turned down before the hint: 0.22 s for each of three cards
    // and 3.3 s more, 3.96 s in all. The options must be on the screen by then, as the wrong pick
    // below is made from them.
    game.wait(0.22 * 3 + 3.3);
    tapHint(game);
    // Looks soon, because the card is face down again by the check half a second later.
    game.wait(0.3);
    const auto glimpse = objects(game, 700, 950);
    ASSERT_EQ(glimpse.size(), 1u) << "the hint shows the first card alone";
    game.wait(0.5);
    EXPECT_TRUE(objects(game, 700, 950).empty()) << "and turns it back";
    // The hint has told which card comes first, so an option with another picture is certain to be
    // a wrong first pick. One tap is enough, as it ends the row.
    for (const auto& option : objects(game, 150, 600))
        if (option["image"].asString() != glimpse.front()["image"].asString()) {
            game.tapNode(option);
            break;
        }
    game.wait(1);
    EXPECT_EQ(shownScore(game), "30") << "a wrong pick ends the row for nothing";

    ASSERT_NO_FATAL_FAILURE(journey::leaveAndResume(game, "CardSequence"));
    EXPECT_EQ(shownScore(game), "30");
    // Watching has to begin right after the resume, since the row is shown for a short time and
    // then only the options remain.
    const std::vector<std::string> third = watchRow(game);
    ASSERT_EQ(third.size(), 3u) << "the row left unanswered is dealt again";
    rebuildRow(game, third);
    EXPECT_EQ(shownScore(game), "60");
    ASSERT_NO_FATAL_FAILURE(journey::runOutTheClock(game, "CardSequence"));
    EXPECT_TRUE(journey::booksScore(game, "60")) << "the score screen books the round's score";
    EXPECT_EQ(game.driver().events()["missing"].size(), 0u);
}

// Reads a bubble's label as a number: "seven" gives 7 and "42" gives 42. Text that is neither a
// listed word nor starts with a number makes stoi throw and counts as 0, so it sorts as the
// smallest instead of ending the test.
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
    // No "Ascending" on the banner is taken to mean descending.
    const bool ascending = game.findShown("Ascending").has_value();
    auto labels = inRound(game, [](const Json::Value& node) {
        const std::string text = node["text"].asString();
        // The numbers float between the banner and the power-ups.
        return node["class"].asString() == "LabelTTF" && !text.empty() && centreY(node) > 160 && centreY(node) < 910;
    });
    // The front is the bubble to pop next and the back the one to pop last. Labels 7, "three" and
    // 5 come out as three, 5, 7 when ascending and as 7, 5, three when descending.
    std::sort(labels.begin(), labels.end(), [&](const Json::Value& a, const Json::Value& b) {
        const int x = valueOf(a["text"].asString()), y = valueOf(b["text"].asString());
        return ascending ? x < y : x > y;
    });
    return labels;
}

/// Pops the bubbles in the banner's order and waits out the verdict.
void popAll(Journey& game) {
    // Counted before the first tap, because popped bubbles drop out of the list. For the same
    // reason the front of each new reading is the next one due.
    const size_t count = bubblesInOrder(game).size();
    for (size_t i = 0; i < count; ++i) {
        // They drift: each is found again just before its tap.
        const auto now = bubblesInOrder(game);
        ASSERT_FALSE(now.empty());
        game.tapNode(now.front());
        game.wait(0.2);
    }
    game.wait(1.5);
}

TEST(PuzzlesAJourneyTest, ABubblesRoundByTapsWithAHintARightAndAWrongQuestionAndAResume) {
    Journey game(journey::freshFolder("bubbles"));
    journey::openFirstRound(game, "zx-category-logic.png", 2, "NumberOrder");
    game.wait(0.2);
    tapHint(game);
    game.wait(0.2);
    EXPECT_FALSE(
        inRound(game, [](const Json::Value& n) { return n["image"].asString() == "zx-round-background-shine.png"; })
            .empty())
        << "the hint makes the next bubble shine";
    // Still four after the hint: it marks a bubble but pops none, so the whole question is left to
    // answer.
    ASSERT_EQ(bubblesInOrder(game).size(), 4u);
    popAll(game);
    EXPECT_EQ(shownScore(game), "30");
    auto bubbles = bubblesInOrder(game);
    ASSERT_EQ(bubbles.size(), 4u);
    // The last in order is the furthest from being due, which makes it a wrong answer while others
    // are still there.
    game.tapNode(bubbles.back());
    game.wait(1.5);
    EXPECT_EQ(shownScore(game), "30") << "a wrong bubble ends the question for nothing";
    EXPECT_EQ(bubblesInOrder(game).size(), 4u) << "the next question";

    ASSERT_NO_FATAL_FAILURE(journey::leaveAndResume(game, "NumberOrder"));
    EXPECT_EQ(shownScore(game), "30");
    ASSERT_EQ(bubblesInOrder(game).size(), 4u) << "the question left unanswered, with all its bubbles";
    popAll(game);
    EXPECT_EQ(shownScore(game), "60");
    ASSERT_NO_FATAL_FAILURE(journey::runOutTheClock(game, "NumberOrder"));
    EXPECT_TRUE(journey::booksScore(game, "60")) << "the score screen books the round's score";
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
    // A ring is drawn in halves, each a picture of its own beside its circle, so each half is
    // given to the nearest centre and the set joins the two. With circles at (100, 500) and (200,
    // 500), halves at (90, 500) and (110, 500) both give index 0. `all` must not be empty, or a
    // half would be counted for an index that has no circle.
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
    // Only watches; trace() does the drawing. A circle enters the order the first time it is seen
    // ringed, so one that stays lit over several readings is listed once. Two that light up
    // between the same two readings are added by index, so the readings must be closer together
    // than the lights.
    std::vector<size_t> order;
    // Runs its full 40 readings, four seconds, even if the path is complete earlier, so that the
    // rings have gone out before the answer starts.
    for (int step = 0; step < 40; ++step) {
        for (size_t circle : ringed(game, all))
            if (std::find(order.begin(), order.end(), circle) == order.end()) order.push_back(circle);
        game.wait(0.1);
    }
    return order;
}

// One unbroken stroke: the finger goes down on the first circle and comes up on the last, since
// lifting it ends the answer. `order` must hold at least one index into `all`.
void trace(Journey& game, const std::vector<std::pair<float, float>>& all, const std::vector<size_t>& order) {
    auto [x, y] = all[order.front()];
    game.driver().down(x, y);
    for (size_t i = 1; i < order.size(); ++i) {
        const auto [tx, ty] = all[order[i]];
        for (int step = 1; step <= 6; ++step) {
            // Each leg is cut into six moves, one a frame, so the finger passes over the way
            // between the circles. From x = 100 to 220 it goes through 120, 140 and so on up to
            // 220. The leg's start has to stay fixed meanwhile, hence x and y change only after
            // the loop.
            game.driver().move(x + (tx - x) * step / 6, y + (ty - y) * step / 6);
            game.wait(1 / 60.0);
        }
        x = tx, y = ty;
    }
    game.driver().up(x, y);
}

TEST(PuzzlesAJourneyTest, APathRoundByTracingWhatLitUpWithAHintAndAResume) {
    Journey game(journey::freshFolder("path"));
    journey::openFirstRound(game, "zx-category-memory.png", 1, "CircleSequence");
    // Indices in the paths below refer to this list, which serves until the match is left; after
    // the resume the circles are read anew from the new screen.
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
    // The rings of the hint must go out first, so that the stroke is made on a hidden path.
    game.wait(2);
    // The first two of five circles in the right order: what makes the answer wrong is the lifted
    // finger, not a wrong circle.
    trace(game, all, {second[0], second[1]});
    game.wait(1.5);
    EXPECT_EQ(shownScore(game), "30") << "lifting the finger early is wrong";

    ASSERT_NO_FATAL_FAILURE(journey::leaveAndResume(game, "CircleSequence"));
    EXPECT_EQ(shownScore(game), "30");
    // The path left untraced lit up again under the pause menu; the hint shows it once more.
    tapHint(game);
    const std::vector<size_t> third = watchPath(game, circles(game));
    ASSERT_EQ(third.size(), 5u);
    trace(game, circles(game), third);
    game.wait(1.5);
    EXPECT_EQ(shownScore(game), "60");
    ASSERT_NO_FATAL_FAILURE(journey::runOutTheClock(game, "CircleSequence"));
    EXPECT_TRUE(journey::booksScore(game, "60")) << "the score screen books the round's score";
    EXPECT_EQ(game.driver().events()["missing"].size(), 0u);
}

/// The cells of the picture's pieces in a band of the screen, read from their bevels.
std::vector<std::pair<int, Json::Value>> pieces(const Journey& game, const char* prefix, float low, float high) {
    // The number after the prefix is the cell: "zx-ingame-visual-pieces-black-7.png" gives 7, as
    // stoi stops at the dot. The prefix must therefore reach right up to the digits. Holes and
    // offered pieces are compared by this number.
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
    // The holes are read once, before a tap can fill one. With a hole at cell 3 and pieces 3, 5, 8
    // and 9 on offer, a right answer taps 3 and a wrong one taps whichever other piece comes
    // first.
    const auto holes = pieces(game, "zx-ingame-visual-pieces-black-", 450, 1000);
    ASSERT_FALSE(holes.empty());
    for (const auto& [cellOf, piece] : pieces(game, "zx-ingame-visual-pieces-bevel-", 100, 450)) {
        const auto cell = cellOf;  // a lambda takes copies, not structured bindings
        const bool fits = std::any_of(holes.begin(), holes.end(), [&](const auto& hole) { return hole.first == cell; });
        if (fits != right) continue;
        game.tapNode(piece);
        game.wait(0.1);
        // One wrong piece ends the question, while a right answer goes on through the list because
        // later questions have two holes to fill.
        if (!right) break;
    }
    // Longer than the verdict's half second, so the next question is up when this returns.
    game.wait(0.6);
}

TEST(PuzzlesAJourneyTest, APictureRoundFromTheMainMenuToItsUpload) {
    Journey game(journey::freshFolder("picture"));
    journey::openFirstRound(game, "zx-category-visual.png", 1, "PuzzleLayer");

    answerPicture(game, true);
    EXPECT_EQ(shownScore(game), "30");
    tapHint(game);
    game.wait(0.2);
    // One right piece and three wrong ones were on offer; two remain, so a wrong one is left for
    // the answer below.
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
    // 90 before, 30 for this answer and 10 for the run: the wrong piece had broken the earlier
    // run, so this is the third in a row.
    EXPECT_EQ(shownScore(game), "130") << "three in a row pay their bonus of 10";
    EXPECT_EQ(pieces(game, "zx-ingame-visual-pieces-black-", 450, 1000).size(), 2u) << "counter 5: two holes";
    answerPicture(game, true);
    EXPECT_EQ(shownScore(game), "190") << "level 1 pays 60";

    ASSERT_NO_FATAL_FAILURE(journey::runOutTheClock(game, "PuzzleLayer"));
    EXPECT_TRUE(journey::booksScore(game, "190")) << "the score screen books the round's score";
    EXPECT_EQ(game.driver().events()["missing"].size(), 0u);
}

TEST(PuzzlesAJourneyTest, APictureRoundLeftInItsVerdictResumesWithTheNextQuestion) {
    Journey game(journey::freshFolder("picture-resume"));
    journey::openFirstRound(game, "zx-category-visual.png", 1, "PuzzleLayer");
    const auto holes = pieces(game, "zx-ingame-visual-pieces-black-", 450, 1000);
    ASSERT_EQ(holes.size(), 1u);
    // Hole and picture together tell which question this was, for the comparison after the resume.
    const int firstHole = holes.front().first;
    const auto shownPicture = [&] {
        auto found = inRound(
            game, [](const Json::Value& n) { return n["image"].asString().rfind("zx-ingame-visual-puzzle-", 0) == 0; });
        return found.empty() ? std::string() : found.front()["image"].asString();
    };
    const std::string firstPicture = shownPicture();
    // Tapped here and not through answerPicture(), whose closing wait of 0.6 s would let the
    // verdict pass.
    for (const auto& [cell, piece] : pieces(game, "zx-ingame-visual-pieces-bevel-", 100, 450))
        if (cell == firstHole) game.tapNode(piece);
    // Paused and left while the tick still shows: the verdict lasts 0.5 s.
    game.wait(0.05);
    ASSERT_TRUE(game.tapNode(findPicture(game, "zx-ingame-pause.png")));
    game.wait(0.3);
    // Some 0.35 s after the tap the tick is still up, which confirms that the round is being left
    // during the verdict and not after it.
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
    // One difference is enough: the next question may use the same picture with another hole, or
    // the same hole in another picture.
    EXPECT_TRUE(shownPicture() != firstPicture || nextHoles.front().first != firstHole)
        << "the answered question is not asked again";
    // The resumed question also has to take an answer and pay for it: 30 kept from before and 30
    // more.
    answerPicture(game, true);
    EXPECT_EQ(shownScore(game), "60");
    EXPECT_EQ(game.driver().events()["missing"].size(), 0u);
}

}  // namespace
