// The round review: every page opened through its WindowManager operation from both players' records, records a
// page cannot show, a player with no answer, a hidden opponent, moving between questions, going back and sharing.
#include <gtest/gtest.h>

#include <filesystem>

#include "ReviewFixture.h"
#include "hub/MainMenuLayer.h"
#include "kit/BlockingLayer.h"
#include "kit/FacebookConnectPopup.h"
#include "net/GameParser.h"
#include "practice/PracticeScoreWindow.h"
#include "round/ReviewQuestionTypeA.h"
#include "round/ReviewQuestionTypeB.h"
#include "round/puzzles/bubbles/NumberOrderReviewWindow.h"
#include "round/puzzles/maths/MissingAnsReviewWindow.h"
#include "score/ScoreLayer.h"
#include "support/ScreenNumbers.h"

using namespace review_test;

namespace {
// Builds a match from a list of plays, opens its review through WindowManager and inspects the
// resulting node tree: which pictures and texts show, where they stand and which question was
// loaded last. Most cases go through the fixture's match() and open(), then call the review
// directly or send drags through the touch dispatcher. The sharing case scripts replies from the
// Java bridge and the server instead, and its steps build on one another. Two helpers work below
// the window: a probe that exposes the equation layout, and a search that gives pictures' places
// in world space.
constexpr const char* kTick = "zx-review-tick.png";
constexpr const char* kCross = "zx-review-cross.png";
// What no puzzle can play: out of every range at once.
constexpr const char* kBroken =
    R"({"type": "?", "cards": ["99", "99"], "correctoptions": ["0"], "path": ["16", "40"], "numbers": ["x"],
        "puzzle_id": "99", "scales": [], "equation": ["1", "_"], "answer": "x", "options": []})";

// My list gets two records and my opponent's gets three, because match() adds a record only for a
// side that played. Index 2 therefore exists in the opponent's list alone.
const std::vector<Played> kRound = {
    {true, true, true, false},  // both played: I was right, my opponent wrong
    {true, true, true, true, kBroken},
    {false, true, false, true},  // only my opponent reached the last one
};

/// Which layout draws each page (0 for the missing-answer page, which has neither).
std::string text(const char* key) { return LocalizationManager::getInstance()->getLocalizedString(key); }

// The result is used in two ways. '-' turns off the checks on ticks, crosses and picture boxes,
// and 'A' allows a hidden opponent's label 560.5 points of width where the others get 280.5.
char layoutOf(int subCategory) {
    switch (subCategory) {
        case 2:
        case 5:
        case 8:
        case 9:
            return 'A';
        case 7:
            return '-';
        default:
            return 'B';
    }
}

class ReviewWindowTest : public ReviewFixture {};
}  // namespace

TEST_F(ReviewWindowTest, EveryPageShowsBothPlayersAnswersAndSkipsWhatItCannotShow) {
    for (int sub = 1; sub <= 9; ++sub) {
        SCOPED_TRACE(sub);
        // The set gathers names for the whole test, so it is emptied here to report a missing
        // resource under the kind that asked for it.
        m_missing.clear();
        auto game = match(sub, kRound);
        ReviewWindow* review = open(sub, game.get());
        ASSERT_TRUE(review);
        EXPECT_EQ(review->getSubCategory(), sub);
        // My own list holds only two records, so a count of 3 shows that the opponent's longer
        // list is taken into account.
        EXPECT_EQ(review->questionCount(), 3);
        EXPECT_EQ(review->getLastLoaded(), 0);
        shot("review-" + std::to_string(sub) + "-both");
        // The multiset keeps one entry for each time a picture shows, so a tick drawn twice would
        // give a count of 2 and fail.
        const auto shown = images(*review->getPage());
        if (layoutOf(sub) != '-') {
            EXPECT_EQ(shown.count(kTick), 1u) << "my right answer";
            EXPECT_EQ(shown.count(kCross), 1u) << "my opponent's wrong one";
            EXPECT_EQ(shown.count("zx-review-display-picture-box.png"), 2u);
        } else {
            EXPECT_EQ(shown.count(kTick) + shown.count(kCross), 0u) << "the typed answers are not kept";
            const auto* page = dynamic_cast<MissingAnsReviewWindow*>(review);
            EXPECT_TRUE(page && page->getAnswerLabel()) << "the answer stands in its box";
        }

        review->loadQuestion(2);
        shot("review-" + std::to_string(sub) + "-opponent-only");
        const auto onlyTheirs = images(*review->getPage());
        if (layoutOf(sub) != '-') {
            EXPECT_EQ(onlyTheirs.count("zx-review-display-picture-box.png"), 1u) << "only the side that played";
            EXPECT_EQ(onlyTheirs.count(kTick), 1u);
        }

        review->loadQuestion(1);
        // The index still moves to 1 although the record cannot be drawn, so the player can go on
        // past it.
        EXPECT_EQ(review->getLastLoaded(), 1) << "a question no puzzle can play is skipped, not a crash";
        review->loadQuestion(9);
        // With three questions the last index is 2, so a request for 9 ends there.
        EXPECT_EQ(review->getLastLoaded(), 2) << "clamped to the last question";

        for (const std::string& missing : m_missing) {
            EXPECT_EQ(missing.rfind("text:", 0), std::string::npos) << missing;
            // The search covers the whole "kind:name" entry, so any missing resource with "review"
            // in its name fails. Other missing pictures or sounds are let through.
            EXPECT_EQ(missing.find("review"), std::string::npos) << missing;
        }
    }
}

TEST_F(ReviewWindowTest, ABubblesQuestionShowsEachValueOnceInOrderWhateverItsRecordHolds) {
    // From another device: the same value as a word and as digits, out of order.
    auto game = match(5, {{true, true, true, false, R"({"numbers": ["eight", "8", "3", "-5"]})"}});
    auto* page = dynamic_cast<NumberOrderReviewWindow*>(open(5, game.get()));
    ASSERT_TRUE(page);
    // Reading only this row leaves out the numbers drawn for the players' answers, which would
    // otherwise mix with the question's own.
    eng::Node* row = page->getQuestionLayer()->getChildByTag(NumberOrderReviewWindow::kQuestionRowTag);
    ASSERT_TRUE(row) << "the question's row is shown";
    std::vector<std::string> texts;
    eachShown(*row, [&](const eng::NodeFacts& facts) {
        if (facts.hasText) texts.push_back(facts.text);
    });
    // "eight" and "8" are one value, and the spelling that comes first in the record is the one
    // expected. Sorted by value, the four entries become -5, 3 and 8, with 8 shown as the word.
    EXPECT_EQ(texts, (std::vector<std::string>{"-5", "3", "eight"}));
}

TEST_F(ReviewWindowTest, TheFramesAreTintedByTheVerdictAndLongNamesAreCut) {
    auto game = match(3, kRound);
    auto* review = dynamic_cast<ReviewQuestionTypeB*>(open(3, game.get()));
    ASSERT_TRUE(review);
    std::vector<eng::Color3B> frames;
    std::function<void(const eng::Node&)> visit = [&](const eng::Node& n) {
        // Frames are gathered parent first and then in child order, so the two colours below also
        // fix which side is drawn first.
        if (auto* sprite = dynamic_cast<const eng::Sprite*>(&n);
            sprite && sprite->getTexture() && sprite->getTexture()->name() == "zx-review-display-picture-box.png")
            frames.push_back(sprite->getColor());
        for (const auto& child : n.getChildren())
            visit(*child);
    };
    visit(*review->getPage());
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0], (eng::Color3B{0, 255, 0}));
    EXPECT_EQ(frames[1], (eng::Color3B{255, 0, 0}));

    game->setInitiaterNick(eng::String::create("Maximiliana Montgomery"));
    // The page was built with the old nick, so the data is set again to draw it with the new one.
    // That nick has 22 characters and the label may keep at most 15.
    review->setQuestionData(game.get(), 0, false, kScreenRound);
    const auto shown = texts(*review->getPage());
    // A shortened name no longer equals the nick, so it is found by its first letters.
    const auto name =
        std::find_if(shown.begin(), shown.end(), [](const std::string& t) { return t.starts_with("Max"); });
    ASSERT_NE(name, shown.end());
    EXPECT_LE(name->size(), 15u) << *name;
}

TEST_F(ReviewWindowTest, AHiddenOpponentIsMarkedUnavailableAndNeverRead) {
    // In the language whose words for it are the longest.
    if (const char* res = std::getenv("DEXAMORA_RES"))
        LocalizationManager::getInstance()->configure(std::string(res) + "/languages/it.json");
    // Read after the language is set, since labels are recognised below by comparing their text
    // with these words.
    const std::string words[] = {text("opponent_review_unavailable"), text("opponent_review"), text("unavailable")};
    for (int sub = 1; sub <= 9; ++sub) {
        SCOPED_TRACE(sub);
        auto game = Game::create(model_test::dict({{"gameID", "g2"},
                                                   {"turnCount", "6"},
                                                   {"gameStatus", "2"},
                                                   {"initiaterID", "me"},
                                                   {"invitedID", "them"},
                                                   {"enableRoundReview", "0"}}));
        auto played = match(sub, {{true, true, true, true}});
        game->setRoundData(model_test::dict({}).get());
        auto rounds = eng::Dictionary::create();
        // The fixture's match has no enableRoundReview entry, so this game is made by hand and
        // only borrows the played round, put back under the key that match() uses.
        rounds->setObject(played->getRoundData()->objectAtIndex(0), "round1Data");
        game->setRoundData(rounds.get());
        ReviewWindow* review = open(sub, game.get());
        ASSERT_TRUE(review);
        EXPECT_FALSE(review->getShowInvited());
        // The borrowed round does hold the opponent's answers, so the null comes from the game's
        // setting and not from an empty record.
        EXPECT_EQ(review->getAnswerData(false), nullptr) << "the opponent's answers are not read";
        // A page may say it with one combined text or with two separate ones; either form counts.
        const bool marked =
            holdsText(*review->getPage(), "opponent_review_unavailable") ||
            (holdsText(*review->getPage(), "opponent_review") && holdsText(*review->getPage(), "unavailable"));
        EXPECT_EQ(marked, sub != 7) << "the missing-answer page shows no players' sides";
        std::function<void(const eng::Node&)> fits = [&](const eng::Node& n) {
            if (const auto* label = dynamic_cast<const eng::LabelTTF*>(&n);
                label && std::find(std::begin(words), std::end(words), label->getString()) != std::end(words)) {
                // The content size is the width before scaling, so it is multiplied by the scale
                // to get the width the label takes up. A label 700 points wide at 0.8 takes 560
                // and passes on layout A.
                EXPECT_LE(label->getContentSize().width * label->getScale(), layoutOf(sub) == 'A' ? 560.5f : 280.5f)
                    << label->getString();
            }
            for (const auto& child : n.getChildren())
                fits(*child);
        };
        fits(*review->getPage());
        if (sub == 4 || sub == 1) shot("review-" + std::to_string(sub) + "-hidden");
    }
}

TEST_F(ReviewWindowTest, ABotMatchListsTheInitiatersAnswersWhoeverThePlayerIs) {
    // The last argument makes "them" the initiater and "me" the invited player, so a review that
    // simply put the player first would show the wrong side.
    auto game = match(2, {{true, true}, {true, true}}, false);
    game->setBotId(eng::String::create("bot-1"));
    ReviewWindow* review = open(2, game.get());
    ASSERT_TRUE(review);
    EXPECT_TRUE(review->getShowInitiater());
    EXPECT_FALSE(review->getShowInvited());
    EXPECT_NE(review->getAnswerData(true), nullptr);
    // Both plays hold answers from both sides, so the invited list exists in the data and is left
    // out on account of the bot.
    EXPECT_EQ(review->getAnswerData(false), nullptr);
}

TEST_F(ReviewWindowTest, APracticeRoundReviewNeedsItsPlayedKindAndOtherwiseLeadsToTheMainMenu) {
    struct Case {
        const char* otherData;  // the player's own record of the match; none when empty
        bool reviews;
    };
    // Only a numeric kind leads to the review. The other three cases are no record at all, a
    // record without catPlayed, and one whose entry is not a number.
    const Case cases[] = {{R"({"me": {"catPlayed": ["4"]}})", true},
                          {"", false},
                          {R"({"me": {}})", false},
                          {R"({"me": {"catPlayed": ["x"]}})", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.otherData);
        auto game = match(4, {{true, true}});
        // The match comes from a helper that always names two players; clearing the invited one
        // leaves the player alone, as in practice.
        game->setInvitedID(nullptr);
        // An empty string means the match gets no such record at all, which is a different case
        // from the empty object further down the list.
        if (*c.otherData) game->setOtherData(GameParser::getDictFromJSON(c.otherData));
        WindowManager::sharedWindowManager()->showPracticeScoreWindow(game.get(), kTransitionReplace, false, false);
        deliver(30);
        const eng::Scene* scene = eng::Director::shared().getRunningScene();
        PracticeScoreWindow* result = nullptr;
        for (const auto& child : scene->getChildren())
            if (auto* found = dynamic_cast<PracticeScoreWindow*>(child.get())) result = found;
        ASSERT_TRUE(result);
        result->reviewRound(0);
        deliver(40);
        EXPECT_EQ(shows<ReviewWindow>(), c.reviews);
        // Together with the line before, this asks for exactly one of the two screens, so a button
        // press that leads nowhere also fails.
        EXPECT_EQ(shows<MainMenuLayer>(), !c.reviews);
    }
}

TEST_F(ReviewWindowTest, APracticeReviewShowsThePlayerAloneAndGoesBackToItsResults) {
    // The second flag is false in both plays, so the round holds a list for "me" and no entry for
    // "them".
    auto game = match(5, {{true, false}, {true, false}});
    game->setInvitedID(nullptr);
    ReviewWindow* review = open(5, game.get(), true, ReviewWindow::kPracticeFromTag);
    ASSERT_TRUE(review);
    EXPECT_TRUE(review->getShowInvited()) << "the other side may be shown but has no list";
    EXPECT_FALSE(holdsText(*review->getPage(), "opponent_review_unavailable"));
    // One box is the player's own; an opponent without a list gets no empty box.
    EXPECT_EQ(images(*review->getPage()).count("zx-review-display-picture-box.png"), 1u);
    review->backBtnPressed(nullptr);
    deliver(30);
    EXPECT_TRUE(shows<PracticeScoreWindow>()) << "back to the practice results";
    EXPECT_NE(std::find(m_sounds.begin(), m_sounds.end(), "sfx_play_button.ogg"), m_sounds.end());

    // Here the review is opened outside practice and with another origin, so the same way back has
    // to end on a different screen.
    auto played = match(5, {{true, true}});
    ASSERT_TRUE(open(5, played.get(), false, kScreenMainMenu));
    // The review is looked up again on the running scene, since the earlier one was left by its
    // back button.
    window()->keyBackClicked();
    deliver(40);
    EXPECT_TRUE(shows<ScoreLayer>()) << "back to the score screen";
}

TEST_F(ReviewWindowTest, ARoundWithoutQuestionsSaysSoAndHasNoStrip) {
    // With no plays neither player's list is stored, so the first round exists but is empty.
    auto game = match(1, {});
    ReviewWindow* review = open(1, game.get());
    ASSERT_TRUE(review);
    EXPECT_EQ(review->questionCount(), 0);
    EXPECT_EQ(review->getStrip(), nullptr);
    EXPECT_TRUE(showsText("no_question_attemped"));
    // A drag of 400 points turns the page when there are questions; here the index and the page's
    // position must stay as they were.
    drag(500, 600, 100, 600);
    EXPECT_EQ(review->getCurrentIndex(), 0);
    EXPECT_EQ(review->getPage()->getPosition(), (eng::Vec2{0, 0}));

    review->setQuestionData(match(1, {{true, true}}).get(), 0, false, kScreenRound);
    EXPECT_EQ(review->questionCount(), 1);
    EXPECT_FALSE(showsText("no_question_attemped")) << "new data replaces the notice";
    EXPECT_TRUE(review->getStrip());
    // Index 2 asks for the third round, while the match holds only round1Data.
    review->setQuestionData(match(1, {{true, true}}).get(), 2, false, kScreenRound);
    EXPECT_EQ(review->questionCount(), 0) << "a round that has not been played";
    // The question drawn just before must be gone too, or an unplayed round would show another
    // round's content.
    EXPECT_TRUE(review->getPage()->getChildren().empty());
}

TEST_F(ReviewWindowTest, NumbersAndSwipesMoveBetweenQuestionsAndBounceAtTheEnds) {
    auto game = match(8, {{true, true}, {true, true}, {true, true}, {true, true}});
    ReviewWindow* review = open(8, game.get());
    ASSERT_TRUE(review && review->getNumbers());
    // The item's position is relative to its parent, so the parent converts it. It is worked out
    // when called because the strip scrolls as questions change.
    const auto numberAt = [&](int index) {
        const eng::Node* item = review->getNumbers()->getChildByTag(index);
        return item->getParent()->convertToWorldSpace(item->getPosition());
    };
    const eng::Vec2 second = numberAt(1);
    tap(second.x, second.y);
    EXPECT_EQ(review->getCurrentIndex(), 1);
    EXPECT_EQ(review->getLastLoaded(), 1) << "a tapped number loads at once";
    EXPECT_EQ(review->getStrip()->centredItemIndex(), 1);

    // On a page 640 points wide a quarter is 160, so this drag of 100 falls short and the next one
    // of 300 turns the page.
    drag(500, 700, 400, 700);  // less than a quarter of the page
    EXPECT_EQ(review->getCurrentIndex(), 1);
    drag(500, 700, 200, 700);
    EXPECT_EQ(review->getCurrentIndex(), 2);
    EXPECT_EQ(review->getLastLoaded(), 2);
    EXPECT_EQ(review->getStrip()->centredItemIndex(), 2) << "the strip follows the page";
    EXPECT_EQ(review->getPage()->getPosition(), (eng::Vec2{0, 0}));

    // Ten points would be far too short on the page itself; the low start at y 40 puts the finger
    // on the strip.
    drag(135, 40, 125, 40);  // inside the strip, any movement turns the page
    EXPECT_EQ(review->getCurrentIndex(), 3);
    drag(500, 700, 100, 700);
    EXPECT_EQ(review->getCurrentIndex(), 3) << "the last page bounces back";
    EXPECT_EQ(review->getPage()->getPosition(), (eng::Vec2{0, 0}));
    // From index 3 three drags reach 0, and the fourth meets the first page and has to bounce.
    for (int i = 0; i < 4; ++i)
        drag(100, 700, 500, 700);
    EXPECT_EQ(review->getCurrentIndex(), 0);
    EXPECT_EQ(review->getLastLoaded(), 0);
}

TEST_F(ReviewWindowTest, SharingUploadsAPictureOfTheReviewOnceTheAccountIsThePlayers) {
    auto game = match(1, {{true, true}});
    ReviewWindow* review = open(1, game.get());
    ASSERT_TRUE(review);
    // Acts as the share button does: menuAction gets a node with the share tag, and frames then
    // run so that the work it starts can finish.
    const auto share = [&] {
        auto button = eng::Node::create();
        button->setTag(ReviewWindow::kShareTag);
        review->menuAction(button.get());
        deliver();
    };
    // Counts the upload calls since the test began. It is not reset, so the expected value climbs
    // from 1 to 3, and an unchanged value means that the step uploaded nothing.
    const auto uploads = [&] {
        const auto methods = m_java->methods();
        return std::count(methods.begin(), methods.end(), "uploadPhotoOnWall");
    };
    m_java->answers["isLoggedIn"] = true;
    share();
    EXPECT_EQ(uploads(), 1);
    EXPECT_TRUE(std::filesystem::exists(m_folder / ReviewWindow::kScreenshotName));
    // The upload's success is reported by hand here, and the review answers with its notice.
    review->fbUploadPhotoSuccessfull();
    deliver();
    EXPECT_TRUE(showsText("photo_uplaoded"));

    // Not logged in: the connect popup comes first, and its success shares.
    m_java->answers["isLoggedIn"] = false;
    share();
    EXPECT_TRUE(shows<FacebookConnectPopup>());
    // Still the first upload: asking for the connection must not share anything yet.
    EXPECT_EQ(uploads(), 1);
    review->shareOnFacebook();
    deliver();
    // The bridge still answers that nobody is logged in, so this call uploads without asking
    // again.
    EXPECT_EQ(uploads(), 2);

    // A login while the review waits on the social network: one that names no account uploads nothing.
    review->fbLoginSuccessfull();
    deliver();
    EXPECT_EQ(uploads(), 2);
    // A blocking layer left behind would keep the player from using the review after the failed
    // login.
    EXPECT_EQ(BlockingLayer::current(), nullptr);

    // A player without a social account links this one; a refusal without a code is a plain failure.
    m_java->answers["getUserFbID"] = std::string("fb-1");
    m_java->answers["getUserFullName"] = std::string("Ann Social");
    // The error entry is an empty object, so there is no code to choose a message by and the
    // general one is expected.
    m_server.reply("/updateprofile", R"({"errors": [{}]})");
    review->fbLoginSuccessfull();
    deliver();
    EXPECT_TRUE(showsText("server_unreachable_try_again_later"));
    EXPECT_EQ(uploads(), 2);
    // The same refusal with code 30 has a message of its own, about an account that belongs to
    // another user.
    m_server.reply("/updateprofile", R"({"errors": [[30, {"message": "taken"}]]})");
    review->fbLoginSuccessfull();
    deliver();
    EXPECT_TRUE(showsText("fb_account_reg_with_other_user"));
    m_server.reply("/updateprofile", R"({"id": "me", "nick": "Ann Social", "facebookId": "fb-1"})");
    review->fbLoginSuccessfull();
    deliver();
    EXPECT_EQ(uploads(), 3);
    // The accepted link is stored on the user. The next step needs this, because "fb-9" is a
    // foreign account only when compared with "fb-1".
    EXPECT_EQ(GameManager::sharedManager()->getUser()->getUserFBID()->value(), "fb-1");

    // Another account than the player's own, already another player's: nothing is uploaded.
    m_java->answers["getUserFbID"] = std::string("fb-9");
    m_server.reply("/checkifuserexists", R"({"id": "someone-else"})");
    review->fbLoginSuccessfull();
    deliver();
    EXPECT_EQ(uploads(), 3);
    const auto methods = m_java->methods();
    // The foreign account is also logged out, so that it does not stay connected under this
    // player.
    EXPECT_NE(std::find(methods.begin(), methods.end(), "logout"), methods.end());
    EXPECT_EQ(BlockingLayer::current(), nullptr);
}

namespace {
/// Layout A's shared drawing, on an empty page.
class LayoutProbe : public ReviewQuestionTypeA {
public:
    static eng::Ref<LayoutProbe> create() {
        eng::Ref<LayoutProbe> probe{new LayoutProbe};
        // A failed init gives an empty reference instead of a half-built page.
        return probe->init() ? probe : nullptr;
    }
    // The records are ignored and only the frame common to the layout is built, so the equation
    // test can pass null for all three and add its own tokens.
    void setQuestionData(const eng::Dictionary*, const eng::Dictionary*, const eng::Dictionary*) override {
        setSkeleton(false, false);
    }
    void setAnswers(const eng::Dictionary*, const eng::Dictionary*, const eng::Dictionary*) override {}
    using ReviewQuestionTypeA::alignEquation;
};
}  // namespace

TEST_F(ReviewWindowTest, RowsAndEquationsWiderThanTheirRoomAreScaledToFitWithoutOverlapping) {
    struct Case {
        int items;
        float width, usual, scale, start;
    } cases[] = {
        {8, 110, 1, 620.0f / 880, 10},             // eight cards: fitted from 10 in
        {3, 110, 1, 1, (640 - 330) / 2.0f},        // three: centred at full size
        {4, 150, 0.8f, 0.8f, (640 - 480) / 2.0f},  // the question's bubbles at 0.8
        {5, 150, 0.8f, 620.0f / 750, 10},          // wider than the room at full size
    };
    for (const Case& c : cases) {
        // The room is 640 less 10 on each side, or 620. Eight cards of 110 take 880 and shrink to
        // 620/880, about 0.70. Five bubbles of 150 take 750 at full size, so they are fitted at
        // about 0.83, although at their usual 0.8 they would take only 600.
        const auto row = ReviewQuestionTypeA::fitRow(c.items, c.width, c.usual, 640);
        EXPECT_FLOAT_EQ(row.scale, c.scale) << c.items;
        EXPECT_FLOAT_EQ(row.startX, c.start) << c.items;
    }

    auto probe = LayoutProbe::create();
    probe->loadQuestion(0);
    probe->setQuestionData(nullptr, nullptr, nullptr);
    auto box = eng::Sprite::create();
    box->setContentSize({100, 40});
    // Anchored at its left edge, the box of width 100 at x 50 spans 50 to 150, the limits checked
    // at the end.
    box->setAnchorPoint({0, 0.5f});
    box->setPosition(50, 500);
    probe->getQuestionLayer()->addChild(box);
    std::vector<eng::Ref<eng::LabelTTF>> tokens;
    for (const char* text : {"(12", "+", "34)"}) {
        tokens.push_back(eng::LabelTTF::create(text, "Grobold.ttf", 55));
        // All three tokens carry tag 1, the one tag handed to alignEquation, which finds its
        // tokens by it.
        probe->getQuestionLayer()->addChild(tokens.back(), 0, 1);
    }
    probe->alignEquation(box.get(), {1});
    float right = 50;
    for (const auto& token : tokens) {
        // The small allowance absorbs float rounding where one token starts exactly at the end of
        // the one before.
        EXPECT_GE(token->getPositionX() + 0.01f, right) << "no token starts inside the one before";
        // A token's position counts as its left edge, so its end is that position plus its scaled
        // width.
        right = token->getPositionX() + token->getContentSize().width * token->getScale();
    }
    EXPECT_NEAR(right, 150, 0.5f) << "the row fills the box exactly";
}

namespace {
/// Where each visible picture of that name stands on screen.
std::vector<eng::Rect> placesOf(const eng::Node& root, const std::string& image) {
    std::vector<eng::Rect> out;
    std::function<void(const eng::Node&)> visit = [&](const eng::Node& n) {
        // A hidden node ends the search below it as well, since its children do not show either.
        if (!n.isVisible()) return;
        eng::NodeFacts facts;
        n.describe(facts);
        if (facts.hasImage && facts.image == image) {
            const eng::Vec2 a = n.convertToWorldSpace({0, 0});
            const eng::Vec2 b = n.convertToWorldSpace({n.getContentSize().width, n.getContentSize().height});
            // Taking the smaller corner and the absolute size keeps the rectangle valid for a
            // mirrored node: corners at x 300 and 200 give a start of 200 and a width of 100.
            out.push_back({std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)});
        }
        for (const auto& child : n.getChildren())
            visit(*child);
    };
    visit(root);
    return out;
}
}  // namespace

TEST_F(ReviewWindowTest, AChosenObjectStandsBesideItsMarkAndTheOperatorRowWithinItsCard) {
    ReviewWindow* weights = open(4, match(4, kRound).get());
    ASSERT_TRUE(weights);
    const auto marks = placesOf(*weights->getPage(), kTick), crosses = placesOf(*weights->getPage(), kCross);
    // Two marks in total, one for each player; the checks further down settle that they are one
    // tick and one cross.
    ASSERT_EQ(marks.size() + crosses.size(), 2u);
    const auto chosen =
        placesOf(*static_cast<ReviewQuestionTypeB*>(weights)->getAnswerLayer(true), "zx_ingame_weight-answer_bg.png");
    ASSERT_EQ(chosen.size(), 1u) << "my chosen object, copied";
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_FALSE(chosen.front().intersectsRect(marks.front())) << "the tick leaves the object in sight";
    const auto theirs =
        placesOf(*static_cast<ReviewQuestionTypeB*>(weights)->getAnswerLayer(false), "zx_ingame_weight-answer_bg.png");
    ASSERT_EQ(theirs.size(), 1u);
    ASSERT_EQ(crosses.size(), 1u);
    EXPECT_FALSE(theirs.front().intersectsRect(crosses.front())) << "and so does the cross";

    ReviewWindow* operators = open(8, match(8, kRound).get());
    ASSERT_TRUE(operators);
    const auto cards = placesOf(*operators->getPage(), "zx-review-question-longbox.png");
    const auto results = placesOf(*operators->getPage(), "zx_ingame_math_questionbg02.png");
    const auto questions = placesOf(*operators->getPage(), "zx_ingame_math_questionbg01.png");
    ASSERT_EQ(cards.size(), 1u);
    ASSERT_EQ(results.size(), 1u);
    ASSERT_EQ(questions.size(), 1u);
    // Both gaps are measured in world space from the card's edges to the outermost boxes: the
    // question box on the left, the result box on the right.
    const float leftRoom = questions.front().minX() - cards.front().minX();
    const float rightRoom = cards.front().maxX() - results.front().maxX();
    EXPECT_GE(rightRoom, 10) << "the result box keeps clear of the card's edge";
    // Gaps of 20 and 20.5 pass, while 20 and 22 fail. The line before is needed as well, since a
    // row could be centred and still touch or overrun both edges.
    EXPECT_NEAR(leftRoom, rightRoom, 1) << "the row is centred on its card";
}
