// The card sequence screen: memorising (and skipping it), rebuilding a row, a wrong pick, a row with a picture
// twice, the hint, and resuming a save.

#include "Classes/round/puzzles/PuzzleScreenFixture.h"
#include "round/puzzles/cardsequence/CardSequence.h"

namespace {

// The tests go from open() to memorise() to pick(), because picks count only once the screen is
// picking. Cards are addressed by place in the row, options by picture.
class CardSequenceTest : public PuzzleScreenTest {
protected:
    CardSequence* open(const eng::Array* questions = nullptr) {
        windows().showCardSequenceWindow(nullptr, questions, kTransitionOverlay);
        return pastRoundStart<CardSequence>();
    }
    /// Past the opening turns and the 3 s to memorise.
    void memorise(CardSequence* screen) {
        // The turns take 0.22 s per card, then come the 3 s and a margin of 0.4 s: a row of three
        // waits 0.66 + 3.4 = 4.06 s.
        frames(0.22f * static_cast<float>(screen->cards().size()) + 3.4f);
        ASSERT_TRUE(screen->isPicking());
    }
    void pick(CardSequence* screen, int picture) {
        // Null when the picture is not among the options. The check ends this helper before the
        // pointer is used.
        eng::MenuItem* item = screen->option(picture);
        ASSERT_NE(item, nullptr) << picture;
        // The point is given in the item's own space, so half its size is its centre.
        tap(item->convertToWorldSpace({item->getContentSize().width / 2, item->getContentSize().height / 2}));
    }
    const eng::Dictionary* answer(CardSequence* screen) { return screen->savedRoundRecord()->dictForKey("currAnswer"); }
    // The first list is what is offered, the second the row to rebuild. Both are stored as decimal
    // texts, as in a saved question.
    static eng::Ref<eng::Dictionary> row(const std::vector<int>& options, const std::vector<int>& cards) {
        auto q = eng::Dictionary::create();
        q->setObject(PuzzleScreen::decimalTexts(options), "options");
        q->setObject(PuzzleScreen::decimalTexts(cards), "correctoptions");
        return q;
    }
    // Counts visible pictures and not items, since the options are in place while their pictures
    // are still hidden.
    int visibleOptionPictures(CardSequence* screen) {
        int shown = 0;
        for (int picture : screen->question().options)
            if (auto* item = screen->option(picture))
                shown += item->getChildByTag(CardSequence::kOptionPictureTag)->isVisible();
        return shown;
    }
};

TEST_F(CardSequenceTest, RebuildingTheRowScoresAndRecordsThePicks) {
    CardSequence* screen = open();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->question().row.size(), 3u);
    ASSERT_EQ(screen->question().options.size(), 4u);
    EXPECT_EQ(visibleOptionPictures(screen), 0) << "the options are hidden while the row is face up";
    memorise(screen);
    EXPECT_EQ(visibleOptionPictures(screen), 4);
    // The picks and the checks after them use the question still on screen; 0.6 s later it has
    // been replaced by the next.
    for (int picture : screen->question().row)
        pick(screen, picture);
    EXPECT_EQ(screen->score(), 30);
    EXPECT_EQ(text(answer(screen), "correct"), "1");
    EXPECT_EQ(texts(answer(screen), "sequence"), decimal(screen->question().row));
    frames(0.6f);
    EXPECT_EQ(screen->questionNo(), 2);
}

TEST_F(CardSequenceTest, AWrongFirstPickEndsTheQuestion) {
    CardSequence* screen = open();
    ASSERT_NE(screen, nullptr);
    memorise(screen);
    const CardSequenceQuestion q = screen->question();
    int wrong = 0;
    // The options are all different, so one that is not the first entry of the row can be found,
    // and 0 is not what gets picked.
    for (int option : q.options)
        if (option != q.row.front()) wrong = option;
    pick(screen, wrong);
    EXPECT_EQ(texts(answer(screen), "sequence"), decimal({wrong}));
    EXPECT_EQ(text(answer(screen), "correct"), "0");
    // One wrong pick closes the row at once, with the other entries still open.
    EXPECT_FALSE(screen->isPicking());
    EXPECT_EQ(screen->score(), 0);
}

TEST_F(CardSequenceTest, PicksAfterTheTimeIsUpCountForNothing) {
    CardSequence* screen = open();
    ASSERT_NE(screen, nullptr);
    memorise(screen);
    // Ends the time directly. The picks that follow are the right ones, so the missing score and
    // verdict can come only from the time being up.
    screen->timeUp();
    for (int picture : screen->question().row)
        pick(screen, picture);
    EXPECT_EQ(screen->score(), 0);
    EXPECT_EQ(text(answer(screen), "correct"), "(none)");
}

TEST_F(CardSequenceTest, ARowWithAPictureTwiceOffersItOnceAndATapSkipsMemorising) {
    // The row need not follow the order of the options: a record is accepted when its pictures are
    // all offered. The 7 has one option that must serve twice.
    CardSequence* screen = open(opponent({row({7, 3, 12, 20}, {7, 12, 7})}).get());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->question().row, (std::vector<int>{7, 12, 7}));
    // Three turns take 0.66 s, so the tap comes just after them, in the time for memorising. The
    // 0.3 s that follow are far below 3 s, so picking can start only because of the tap.
    frames(0.22f * 3 + 0.1f);
    tap({320, 600});
    frames(0.3f);
    ASSERT_TRUE(screen->isPicking()) << "a tap ends the 3 s at once";
    for (int picture : {7, 12, 7})
        pick(screen, picture);
    EXPECT_EQ(text(answer(screen), "correct"), "1");
}

TEST_F(CardSequenceTest, ThePauseMenuCoversTheSkipHintAndTheBackKeyBringsItBack) {
    CardSequence* screen = open();
    ASSERT_NE(screen, nullptr);
    // Waits just past the opening turns, when the skip label is up and the 3 s are still running.
    frames(0.22f * static_cast<float>(screen->cards().size()) + 0.1f);
    eng::Node* hint = screen->getChildByTag(CardSequence::kSkipLabelTag);
    ASSERT_NE(hint, nullptr);
    screen->pauseBtnPressed();
    auto* menu = screen->getChildByTag(Category::kPausePopupTag);
    ASSERT_NE(menu, nullptr);
    EXPECT_LT(hint->getZOrder(), menu->getZOrder()) << "drawn under the menu";
    EXPECT_FALSE(hint->isVisible());
    // With the menu open the back key resumes the round, and the label that was hidden, not
    // removed, shows again.
    screen->keyBackClicked();
    EXPECT_TRUE(hint->isVisible());
}

TEST_F(CardSequenceTest, TheHintShowsOnlyTheNextCardForAMoment) {
    economy(100, true);
    CardSequence* screen = open();
    ASSERT_NE(screen, nullptr);
    memorise(screen);
    // With entry 0 picked the next card is number 1, so the hint has to show that one and leave
    // number 2 covered.
    pick(screen, screen->question().row[0]);
    frames(0.3f);
    screen->powerUpSelected(screen->powerUpMenu()->getChildByTag<eng::MenuItem>(Category::kHintButtonTag));
    const auto faceUp = [&](size_t i) {
        return screen->cards()[i]->getChildByTag(CardSequence::kPictureTag)->isVisible();
    };
    frames(0.25f);
    EXPECT_TRUE(faceUp(1));
    EXPECT_FALSE(faceUp(2));
    // 0.75 s after the hint the card is covered again, so it gives a short look and does not fill
    // in the entry.
    frames(0.5f);
    EXPECT_FALSE(faceUp(1));
}

TEST_F(CardSequenceTest, AResumedQuestionShowsItsOptionPicturesAndAJudgedOneGoesOn) {
    CardSequence* screen = open();
    ASSERT_NE(screen, nullptr);
    auto saved = screen->savedRoundRecord();
    // The copy and the held record outlast the screen, which leave() gives up.
    const CardSequenceQuestion first = screen->question();
    leave();
    windows().resumeCardSequenceWindow(nullptr, saved.get(), nullptr, kTransitionOverlay);
    screen = running<CardSequence>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->question(), first);
    closePauseMenu(screen);
    // A resumed question starts with the memorising again, so the full wait is needed before
    // picking.
    memorise(screen);
    EXPECT_EQ(visibleOptionPictures(screen), 4);
    for (int picture : first.row)
        pick(screen, picture);
    // Saved right after the last pick, while the judged question is still up. The resume must not
    // ask it again: question 2 comes with the 30 points unchanged.
    auto judged = screen->savedRoundRecord();
    leave();
    windows().resumeCardSequenceWindow(nullptr, judged.get(), nullptr, kTransitionOverlay);
    screen = running<CardSequence>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->questionNo(), 2);
    EXPECT_EQ(screen->score(), 30);
}

}  // namespace
