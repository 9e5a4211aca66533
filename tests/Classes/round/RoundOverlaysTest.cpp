// The round's overlays as their scene files make them: the members they bind, and timelines long enough for what
// waits on them (the streak bonus is paid 1.3 s into its popup, which the time-up overlay must outlast).

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "Classes/round/CategoryFixture.h"
#include "engine/render/LabelTTF.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/NinePatch.h"
#include "round/FreezeTimeBackLayer.h"
#include "round/FreezeTimeFrontLayer.h"
#include "round/GamePauseMenuPopup.h"
#include "round/RoundEndLayer.h"
#include "round/RoundLoadingLayer.h"
#include "round/RoundSceneFile.h"
#include "round/VoiceOverPopup.h"
#include "round/puzzles/cardpair/CardPair.h"

namespace {

// Static helpers for reading a built overlay: how long a timeline runs, which texts its labels
// carry, and a picture when one is asked for. They keep no state, so they can be called at any
// point of a test.
class RoundOverlaysTest : public CategoryTest {
protected:
    // Gives 0 for an overlay without timelines, so a missing animation fails the length checks as
    // one that is too short and no null is dereferenced.
    static float length(const eng::Node* overlay, const char* timeline) {
        const eng::AnimationManager* timelines = round_scene::timelines(overlay);
        return timelines ? timelines->getSequenceDuration(timeline) : 0;
    }
    /// The texts of the labels on an overlay's pictures (the keys themselves here: these tests load no language).
    static std::vector<std::string> words(const eng::Node* node) {
        // Walks depth first in child order: a label comes before any labels beneath it, and the
        // node passed in is not looked at itself. The lists the tests expect depend on this order.
        std::vector<std::string> found;
        for (const auto& child : node->getChildren()) {
            if (const auto* label = dynamic_cast<const eng::LabelTTF*>(child.get()))
                found.push_back(label->getString());
            for (const std::string& word : words(child.get()))
                found.push_back(word);
        }
        return found;
    }
    static void shot(const char* name) {
        // Without DEXAMORA_SHOTS in the environment nothing is written, and the tests that call
        // this still run all their frames and checks.
        if (const char* dir = std::getenv("DEXAMORA_SHOTS")) eng::saveScreenshot(std::string(dir) + "/" + name);
    }
};

TEST_F(RoundOverlaysTest, EachOverlayReadsAndItsTimelineOutlastsWhatWaitsOnIt) {
    ASSERT_NE(std::getenv("DEXAMORA_RES"), nullptr) << "the overlays come from the built resources";
    auto start = round_scene::read<RoundLoadingLayer>("round-start-screen", "RoundLoadingLayer", nullptr);
    ASSERT_TRUE(start);
    EXPECT_GE(length(start.get(), RoundLoadingLayer::kTimeline), 2.0f);
    auto end = RoundEndLayer::getRoundEndLayerFromCCB(nullptr);
    ASSERT_TRUE(end);
    // Strictly longer, because a timeline ending at the very moment the bonus falls due would
    // leave open which comes first.
    EXPECT_GT(length(end.get(), RoundEndLayer::kTimeline), VoiceOverPopup::kBonusDelay);
    auto voice = VoiceOverPopup::getVoiceOverPopupFromCCB(3, 10, nullptr);
    ASSERT_TRUE(voice);
    EXPECT_GT(length(voice.get(), VoiceOverPopup::kTimeline), VoiceOverPopup::kBonusDelay);
    EXPECT_TRUE(FreezeTimeBackLayer::fromFile());
    EXPECT_TRUE(FreezeTimeFrontLayer::fromFile());
}

TEST_F(RoundOverlaysTest, TheOverlaysWordsAreLabelsOverPicturesWithoutWords) {
    using Words = std::vector<std::string>;
    auto start = round_scene::read<RoundLoadingLayer>("round-start-screen", "RoundLoadingLayer", nullptr);
    ASSERT_TRUE(start);
    start->setRoundData(2, 2);
    // The first number picks the round's key and the second the category's. The whole list is
    // compared, so an extra label fails as well as a wrong one.
    EXPECT_EQ(words(start.get()), (Words{"round_2", "logic"}));
    start->setRoundData(3, 9);  // no category of that number: its label keeps what it had
    EXPECT_EQ(words(start.get()), (Words{"round_3", "logic"}));
    auto end = RoundEndLayer::getRoundEndLayerFromCCB(nullptr);
    ASSERT_TRUE(end);
    EXPECT_EQ(words(end.get()), Words{"times_up"});
    // The second argument stays 10 for each word, so the number in the key can only come from the
    // first: 50 must give "streak_word_50".
    for (const int word : {3, 4, 6, 50}) {
        auto voice = VoiceOverPopup::getVoiceOverPopupFromCCB(word, 10, nullptr);
        ASSERT_TRUE(voice);
        EXPECT_EQ(words(voice.get()), Words{"streak_word_" + std::to_string(word)});
    }
}

TEST_F(RoundOverlaysTest, TheRoundShownFollowsTheTurnCount) {
    struct Case {
        bool practice;
        int turns;
        int round;
    };
    // In a match two turns make a round, so the round is turns / 2 + 1, at most 3: 3 turns give 1
    // + 1 = 2, and 7 give 4, held to 3. In practice each turn is a round of its own, so 1 turn
    // gives 2, and 3 turns give 4, again held to 3.
    for (const Case c : {Case{false, 0, 1}, Case{false, 1, 1}, Case{false, 2, 2}, Case{false, 3, 2}, Case{false, 4, 3},
                         Case{false, 7, 3}, Case{true, 0, 1}, Case{true, 1, 2}, Case{true, 3, 3}}) {
        SCOPED_TRACE(testing::Message() << (c.practice ? "practice " : "match ") << c.turns);
        auto record = model_test::gameDict("g-1", "u-1", "u-2", c.turns);
        if (c.practice) record->removeObjectForKey("invitedID");  // a match without an opponent is practice
        // The game has to be the current one before the round starts: the puzzle is handed neither
        // the game nor its turn count.
        GameManager::sharedManager()->setCurrentGame(Game::create(record.get()));
        auto round = TestPuzzle::create();
        scene->addChild(round.get());
        round->setQuestions(nullptr, nullptr);
        round->runRoundStartAnimation();
        auto* overlay = round->getChildByTag<RoundLoadingLayer>(Category::kRoundStartTag);
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(overlay->round(), c.round);
        EXPECT_EQ(round->getCurrentRoundNo(), c.round - 1) << "the zero-based round the turn's records go under";
        // The scene serves all the cases, so each round is taken out before the next is added.
        scene->removeChild(round.get(), true);
    }
}

TEST_F(RoundOverlaysTest, ThePauseCountReadsAsOneLineOnItsPlate) {
    auto popup = GamePauseMenuPopup::create();
    ASSERT_TRUE(popup);
    popup->setWindowData(2, {});
    struct Shown {
        const eng::LabelTTF* label;
        eng::Rect box;  // on screen
    };
    std::vector<Shown> texts;
    const eng::NinePatch* plate = nullptr;
    // A std::function rather than auto, because the lambda calls itself by name to go down into
    // the children.
    const std::function<void(const eng::Node*)> visit = [&](const eng::Node* node) {
        const eng::Size size = node->getContentSize();
        // Both corners are turned into world coordinates, so that labels under different parents
        // can be compared with each other.
        const eng::Vec2 low = node->convertToWorldSpace({0, 0});
        const eng::Vec2 high = node->convertToWorldSpace({size.width, size.height});
        if (const auto* label = dynamic_cast<const eng::LabelTTF*>(node))
            texts.push_back({label, {low.x, low.y, high.x - low.x, high.y - low.y}});
        // The first patch in the walk that is under 100 high is kept, and later ones are passed
        // over. The popup itself is left out by pointer.
        if (const auto* patch = dynamic_cast<const eng::NinePatch*>(node); patch && !plate && node != popup.get())
            if (size.height < 100) plate = patch;  // the popup's own frame is far taller
        for (const auto& child : node->getChildren())
            visit(child.get());
    };
    visit(popup.get());
    // Matches the whole text and returns the first label that has it. The pointers lead into
    // texts, so nothing may be added to that vector after the walk.
    const auto find = [&texts](const std::string& text) -> const Shown* {
        for (const Shown& shown : texts)
            if (shown.label->getString() == text) return &shown;
        return nullptr;
    };
    const Shown* used = find("2");
    const Shown* words = find("pause_out_of");
    const Shown* total = find("3");
    ASSERT_TRUE(used && words && total);
    // "2 out of 3": one grey, the words as large as the "3" and on its line, the used count on the same middle.
    for (const Shown* part : {used, words})
        EXPECT_EQ(part->label->getColor(), total->label->getColor()) << part->label->getString();
    // Only the words are held to the size of the total; the used count may have a size of its own,
    // which is why the lines are matched by their middles below.
    EXPECT_EQ(words->label->getFontSize(), total->label->getFontSize());
    for (const Shown* part : {used, words})
        EXPECT_NEAR(part->box.midY(), total->box.midY(), 1) << part->label->getString();
    // Strict on both sides: the three boxes stand in reading order and neither touch nor overlap.
    EXPECT_LT(used->box.maxX(), words->box.minX());
    EXPECT_LT(words->box.maxX(), total->box.minX());
    ASSERT_NE(plate, nullptr);
    const eng::Vec2 low = plate->convertToWorldSpace({0, 0});
    const eng::Size size = plate->getContentSize();
    for (const Shown* part : {used, words, total}) {
        EXPECT_GE(part->box.minX(), low.x) << part->label->getString();
        EXPECT_LE(part->box.maxX(), low.x + size.width) << part->label->getString();
    }
}

TEST_F(RoundOverlaysTest, AStreakAtTimeUpIsStillPaidAndTheRoundGoesUpOnce) {
    startMatch();
    startRound();
    frames(57.5f);
    // No frame runs between the answers, so the streak reaches three at a single moment of the
    // clock.
    for (int i = 0; i < 3; ++i)
        puzzle->correctAnswer();  // the third pays its bonus 1.3 s later, after the clock has run out
    frames(3);
    // An exact total, so a bonus that is lost and one that is paid twice both fail here.
    EXPECT_EQ(puzzle->score(), 35);
}

TEST_F(RoundOverlaysTest, TheCardPairRoundWithItsOverlays) {
    startMatch();
    auto round = CardPair::create();
    scene->addChild(round.get());
    round->setQuestions(nullptr, nullptr);
    round->runRoundStartAnimation();
    // The overlay is looked for 1.2 s into the round's start and must be gone by 1.2 + 1.5 = 2.7
    // s.
    frames(1.2f);
    ASSERT_TRUE(round->getChildByTag(Category::kRoundStartTag));
    shot("round-start.png");
    frames(1.5f);
    EXPECT_FALSE(round->getChildByTag(Category::kRoundStartTag));
    frames(4);
    // The handler is called directly, with the menu's own button as its sender, instead of through
    // a tap.
    round->freezeTime(round->powerUpMenu()->getChildByTag(Category::kFreezeButtonTag));
    frames(0.5f);
    shot("freeze.png");
    for (int i = 0; i < 3; ++i)
        static_cast<Category&>(*round).correctAnswer();
    frames(0.7f);
    shot("streak.png");
    // At most 80 × 60 = 4800 frames, so a round that never ends fails at the assertion below
    // instead of hanging the run. The loop stops at the first frame with the overlay, which makes
    // the 0.9 s before the picture count from its appearance.
    for (int i = 0; i < 80 * 60 && !round->getChildByTag(Category::kTimeUpTag); ++i)
        frame();
    ASSERT_TRUE(round->getChildByTag(Category::kTimeUpTag));
    frames(0.9f);
    shot("timeup.png");
}

}  // namespace
