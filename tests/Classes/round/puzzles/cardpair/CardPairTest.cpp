// The card pair round on screen, played through its cards: dealing and memorising, pairs and wrong pairs, swaps,
// the hint, replayed and saved questions.

#include "round/puzzles/cardpair/CardPair.h"

#include <cstdlib>
#include <set>

#include "Classes/round/CategoryFixture.h"
#include "engine/render/Screenshot.h"
#include "engine/storage/FileUtils.h"
#include "round/GamePauseMenuPopup.h"
#include "round/puzzles/PuzzleRecords.h"

namespace {

// Builds the round directly in a scene. The tests rely on the order of cards(): twins are
// neighbours in the list, at 0 and 1, 2 and 3 and so on, wherever they lie on the board.
class CardPairTest : public CategoryTest {
protected:
    /// The round on screen, its first question dealt and memorised; `opponent` is a replay list.
    void start(const eng::Array* opponent = nullptr) {
        startMatch();
        round = CardPair::create();
        scene->addChild(round.get());
        // The questions are handed over before the start animation runs. Null leaves the round to
        // deal its own.
        round->setQuestions(opponent, nullptr);
        round->runRoundStartAnimation();
        // Ends as soon as the start node is gone. The limit of 600 frames turns a start that never
        // finishes into a failed test instead of a hanging one.
        for (int i = 0; i < 600 && round->getChildByTag(Category::kRoundStartTag); ++i)
            frame();
    }
    /// Waits out the memorising, as a player who does not tap.
    void memorise() { frames(CardPair::kMemoriseTime + 0.5f); }
    void pick(const eng::Ref<eng::MenuItemSprite>& card) {
        // Through the dispatcher, like a finger: the card must be playable and on top.
        tap(card->getParent()->convertToWorldSpace(card->getPosition()));
        // Just long enough for the tap to arrive. Turns and swaps are still under way on return,
        // which lets a test tap the next card while cards move.
        frames(0.02f);
    }
    // A card without a face node counts as face down.
    static bool faceUp(const eng::MenuItemSprite* card) {
        const eng::Node* face = card->getChildByTag(CardPair::kFaceTag);
        return face && face->isVisible();
    }
    // The twin's tag is its picture plus kTwinTag, so the remainder is the same for both cards of
    // a pair.
    static int picture(const eng::MenuItemSprite* card) { return card->getTag() % CardPair::kTwinTag; }
    // Wraps each question in an entry under "question", the form in which setQuestions() takes a
    // replay list.
    static eng::Ref<eng::Array> replay(const std::vector<std::string>& questions) {
        auto list = eng::Array::create();
        for (const std::string& json : questions) {
            auto entry = eng::Dictionary::create();
            entry->setObject(PuzzleRecords::toDictionary(parse(json)), "question");
            list->addObject(entry);
        }
        return list;
    }
    static Json::Value parse(const std::string& text) {
        Json::Value value;
        Json::Reader().parse(text, value);
        return value;
    }

    // Holding a reference keeps the round alive even after a test removes it from the scene.
    eng::Ref<CardPair> round;
};

TEST_F(CardPairTest, TheFirstQuestionDealsTwoPairsOnDistinctCellsAndShowsThemUntilATap) {
    start();
    ASSERT_EQ(round->cards().size(), 4u);
    // Positions are cut to whole numbers so that they can be compared exactly; four entries mean
    // that no two cards share a cell.
    std::set<std::pair<int, int>> cells;
    for (const auto& card : round->cards())
        cells.insert({static_cast<int>(card->getPosition().x), static_cast<int>(card->getPosition().y)});
    EXPECT_EQ(cells.size(), 4u);
    EXPECT_LE(round->cards()[0]->getContentSize().width, 160);
    frames(0.5f);
    for (const auto& card : round->cards())
        EXPECT_TRUE(faceUp(card.get()));
    EXPECT_FALSE(round->isPlayable());
    // Writes a picture only when the environment variable names a folder; otherwise the test runs
    // without it.
    if (const char* dir = std::getenv("DEXAMORA_SHOTS")) eng::saveScreenshot(std::string(dir) + "/cardpair-faces.png");

    tap({320, 100});  // anywhere: the faces turn over at once
    frames(0.1f);
    tap({320, 100});  // a second tap before they are playable changes nothing
    frames(0.4f);
    EXPECT_TRUE(round->isPlayable());
    for (const auto& card : round->cards())
        EXPECT_FALSE(faceUp(card.get()));
    if (const char* dir = std::getenv("DEXAMORA_SHOTS")) eng::saveScreenshot(std::string(dir) + "/cardpair-play.png");
}

TEST_F(CardPairTest, TheSkipHintAndTapsWaitForTheFaces) {
    start();
    // Looks for one visible face, which is enough to mark the moment when the taps begin to count.
    const auto anyFaceUp = [&] {
        for (const auto& card : round->cards())
            if (faceUp(card.get())) return true;
        return false;
    };
    int frame = 0;
    // Runs for at most 60 frames, about a second. In each one the label must still be absent
    // before the tap is sent, so the label and the first face have to appear together.
    for (; frame < 60 && !anyFaceUp(); ++frame) {
        EXPECT_EQ(round->getChildByTag(CardPair::kSkipLabelTag), nullptr) << "frame " << frame;
        tap({320, 100});  // while the cards turn, a tap ends nothing
        frames(1 / 60.0f);
    }
    ASSERT_TRUE(anyFaceUp());
    // 15 frames of 1/60 s are 0.25 s: faces seen earlier would mean that the cards did not turn
    // first.
    EXPECT_GE(frame, 15) << "the faces show once the cards have half turned";
    EXPECT_NE(round->getChildByTag(CardPair::kSkipLabelTag), nullptr) << "the hint comes with the faces";
    // Half a second is enough for a remembered early tap to turn the cards back, so faces still up
    // show that none was kept.
    frames(0.5f);
    for (const auto& card : round->cards())
        EXPECT_TRUE(faceUp(card.get())) << "the early taps skipped nothing";
    tap({320, 100});
    frames(0.4f);
    for (const auto& card : round->cards())
        EXPECT_FALSE(faceUp(card.get())) << "a tap once the faces show turns them over";
}

TEST_F(CardPairTest, ThePauseMenuCoversTheSkipHintUntilTheRoundGoesOn) {
    start();
    frames(0.5f);
    // The same node is checked before, during and after the pause: the menu hides the label and
    // does not remove it.
    eng::Node* hint = round->getChildByTag(CardPair::kSkipLabelTag);
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->isVisible());
    round->pauseBtnPressed();
    auto* menu = round->getChildByTag(Category::kPausePopupTag);
    ASSERT_NE(menu, nullptr);
    EXPECT_LT(hint->getZOrder(), menu->getZOrder());
    EXPECT_FALSE(hint->isVisible()) << "the menu's dim must not let the blinking hint through";
    // The callback takes the choice from the item's tag, so a bare item with the resume tag is
    // enough to close the menu.
    eng::Ref<eng::MenuItem> resume = eng::MenuItem::create();
    resume->setTag(GamePauseMenuPopup::kResume);
    round->pauseMenuCallBack(resume.get());
    EXPECT_TRUE(hint->isVisible());
}

TEST_F(CardPairTest, FindingOnePairOfTwoEndsTheQuestionAndTheNextHasThreePairsAtLevelOne) {
    start();
    memorise();
    // Cards 2 and 3 are the second pair. Finding it leaves one pair, which needs no player, so the
    // question is already won.
    pick(round->cards()[2]);
    pick(round->cards()[3]);
    EXPECT_EQ(round->score(), 30);
    EXPECT_EQ(round->scoreLevel(), 1) << "the level rises after the points";
    // At 0.3 s the finished board is still shown with its faces up; 0.3 s later the next question
    // has replaced it.
    frames(0.3f);
    for (const auto& card : round->cards())
        EXPECT_TRUE(faceUp(card.get())) << "the last pair turns over by itself";
    frames(0.3f);
    EXPECT_EQ(round->questionNo(), 2);
    // Six cards are three pairs, the deal for counter 2.
    EXPECT_EQ(round->cards().size(), 6u);
}

TEST_F(CardPairTest, AWrongPairBreaksTheStreakTurnsBackAndTheQuestionGoesOn) {
    // A replay fixes the places in the list: picture 4 is cards 0 and 1, picture 9 cards 2 and 3,
    // picture 12 cards 4 and 5. Three pairs also leave the question open after the first one is
    // found.
    start(replay({R"({"cards":["4","9","12"],"cardswapcount":"0"})"}));
    memorise();
    pick(round->cards()[0]);
    pick(round->cards()[2]);  // picture 4 against picture 9
    frames(1);
    EXPECT_FALSE(faceUp(round->cards()[0].get()));
    EXPECT_FALSE(faceUp(round->cards()[2].get()));
    EXPECT_TRUE(round->cards()[0]->isEnabled());
    EXPECT_EQ(round->questionNo(), 1);
    // A wrong pair takes nothing off the board, and the question number stays.
    EXPECT_EQ(round->remainingCards().size(), 6u);
    // The first card can be opened again at once and still finds its twin.
    pick(round->cards()[0]);
    pick(round->cards()[1]);
    EXPECT_EQ(round->remainingCards().size(), 4u);
    // The streak counts questions and not pairs: it stays 0 after the first pair and becomes 1
    // when the question is won, in spite of the miss on the way.
    EXPECT_EQ(round->streak(), 0);
    // The second card of the pair is tapped first this time: the order within a pair does not
    // matter.
    pick(round->cards()[3]);
    pick(round->cards()[2]);
    EXPECT_EQ(round->remainingCards().size(), 0u) << "with one pair left it turns over by itself";
    EXPECT_EQ(round->streak(), 1);
}

TEST_F(CardPairTest, ReplayedQuestionsArePlayedInOrderAndABadRecordGivesWayToAFreshOne) {
    // The first record needs 14 cards for 12 cells and is refused, so question 1 is a fresh deal
    // of two pairs. The bad record still uses up its turn: {5, 6} remains question 2 and does not
    // move forward.
    start(replay({R"({"cards":["3","7","11","15","19","23","25"],"cardswapcount":"0"})",
                  R"({"cards":["5","6"],"cardswapcount":"0"})"}));
    ASSERT_EQ(round->cards().size(), 4u) << "seven pairs could never be dealt on 12 cells";
    memorise();
    pick(round->cards()[0]);
    pick(round->cards()[1]);
    frames(0.6f);
    ASSERT_EQ(round->questionNo(), 2);
    std::set<int> pictures;
    // The set folds twins together, so four cards leave two pictures.
    for (const auto& card : round->cards())
        pictures.insert(picture(card.get()));
    EXPECT_EQ(pictures, (std::set<int>{5, 6}));
}

TEST_F(CardPairTest, SwapsHappenAfterTapsUpToTheAllowedCountAndATwinMatchesWhileMoving) {
    // Three pairs with two swaps allowed: enough cards to swap after the first tap, and a limit
    // that can be reached within one question.
    start(replay({R"({"cards":["1","2","3"],"cardswapcount":"2"})"}));
    memorise();
    pick(round->cards()[0]);  // one swap now, among the idle cards other than the open one
    EXPECT_EQ(round->swapsDone(), 1);
    pick(round->cards()[1]);  // its twin, perhaps on its way: still a pair
    EXPECT_EQ(round->remainingCards().size(), 4u);
    frames(0.6f);
    // These taps bring the second and last allowed swap; the single tap after them must bring no
    // third.
    pick(round->cards()[2]);
    pick(round->cards()[4]);  // a wrong pair
    frames(1);
    EXPECT_EQ(round->swapsDone(), 2);
    pick(round->cards()[4]);
    frames(1);
    EXPECT_EQ(round->swapsDone(), 2) << "no more than the question allows";
}

TEST_F(CardPairTest, AHintFindsAPairAsThePlayerWouldAndClosesAnOpenCard) {
    // With no swaps allowed, the cards change only through the tap and the hint.
    start(replay({R"({"cards":["1","2","3"],"cardswapcount":"0"})"}));
    memorise();
    pick(round->cards()[4]);
    puzzle = nullptr;
    round->powerUpSelected(round->powerUpMenu()->getChildByTag(Category::kHintButtonTag));
    frames(0.5f);
    // Six cards become four: the hint took a whole pair off the board. Card 4 was not part of it,
    // so it has to close and become playable again, or its own pair could not be found.
    EXPECT_EQ(round->remainingCards().size(), 4u);
    EXPECT_FALSE(faceUp(round->cards()[4].get())) << "the card that was open turned back";
    EXPECT_TRUE(round->cards()[4]->isEnabled());
}

TEST_F(CardPairTest, ASaveDuringTheVerdictResumesOnTheNextQuestionWithoutScoringTwice) {
    start();
    memorise();
    pick(round->cards()[0]);
    pick(round->cards()[1]);
    ASSERT_EQ(round->score(), 30);
    // The points are already counted, but the round still stands on question 1. This is the state
    // in which a resume could score the same pair again.
    round->saveGameLocally();  // the app leaves during the verdict's pause
    // The reference keeps the saved data for the second round, after the first has left the scene.
    eng::Ref<eng::Dictionary> saved{
        GameManager::sharedManager()->getLocalSavedData(eng::String::create("g-1").get())->dictForKey("otherData")};
    scene->removeChild(round.get(), true);

    auto resumed = CardPair::create();
    // The state is restored before the round enters the scene, so its first frames already run
    // with the resumed question.
    resumed->resumeGameFromData(nullptr, nullptr, saved.get());
    scene->addChild(resumed.get());
    frames(0.2f);
    EXPECT_EQ(resumed->score(), 30);
    EXPECT_EQ(resumed->questionNo(), 2);
    // The won question moved the counter from 1 to 2, which gives three pairs and level 1.
    EXPECT_EQ(resumed->cards().size(), 6u) << "the next question, at the counter's difficulty";
    EXPECT_EQ(resumed->scoreLevel(), 1);
}

}  // namespace

namespace {

TEST_F(CardPairTest, AWholeRoundAsksForNothingThatIsMissing) {
    std::vector<std::string> missing;
    // The listener writes to the local list by reference, so it must be taken off before the test
    // returns. That is why it is cleared before the final check.
    eng::FileUtils::shared().setMissingListener([&](std::string_view kind, std::string_view name) {
        // The texts are the language files' (checked on their own); these tests load none.
        if (kind != "text key") missing.push_back(std::string(kind) + " " + std::string(name));
    });
    start();
    for (int question = 0; question < 6; ++question) {
        memorise();
        pick(round->cards()[0]);
        pick(round->cards()[round->cards().size() - 1]);  // a wrong pair, or the last of a two-pair deal
        frames(1);
        // Opens the twins side by side in the list, 0 with 1, then 2 with 3. The size is read
        // again on each pass because the cards can change with the question.
        for (size_t i = 0; i + 1 < round->cards().size(); i += 2) {
            // The last pair turns over by itself, so the question can end before the loop does.
            // Going on would tap the cards of the next one.
            if (round->questionNo() != question + 1) break;
            pick(round->cards()[i]);
            pick(round->cards()[i + 1]);
        }
        frames(0.7f);
    }
    // After the questions come the freeze and 75 s of play time, so what the round asks for later
    // on is listened to as well.
    round->powerUpSelected(round->powerUpMenu()->getChildByTag(Category::kFreezeButtonTag));
    frames(75);
    deliver();
    eng::FileUtils::shared().setMissingListener({});
    EXPECT_TRUE(missing.empty()) << (missing.empty() ? "" : missing.front());
}

}  // namespace
