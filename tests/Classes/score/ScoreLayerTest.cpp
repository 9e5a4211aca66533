/*
 * Puts the score screen on a live scene and checks what it shows and which screens, popups and
 * poke records follow from it. A test builds a match, hands it to the layer, then calls the
 * layer's button handlers and reply callbacks directly, so no server takes part. Results are read
 * from the layer's getters or from the children of the running scene, after enough frames for a
 * transition to end. The director, the managers and the Java bridge are shared between tests, so
 * whatever a test sets in them has to be put back. The later tutorial tests use a derived fixture
 * that adds links, a small poke store and the tutorial's steps.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "../bridges/BridgeFixture.h"
#include "../model/ModelFixture.h"
#include "../store/CatalogueBuilder.h"
#include "app/AppLinks.h"
#include "bridges/FacebookManager.h"
#include "engine/UiTestSupport.h"
#include "engine/core/MessageBox.h"
#include "engine/net/HttpResponse.h"
#include "kit/BinaryOptionPopup.h"
#include "kit/FacebookConnectPopup.h"
#include "model/GameTutorialManager.h"
#include "round/CategorySelectionLayer.h"
#include "round/GameTutorialPopup.h"
#include "score/ScoreLayer.h"
#include "score/ScoreLayerPokeCell.h"
#include "score/ScoreRules.h"
#include "store/StoreManager.h"
#include "support/LocalizationManager.h"

using namespace model_test;

namespace {

// A received poke whose item is unknown: it cannot be shown, so it leads straight on, as Play asked.
class UnknownPokeLayer : public ScoreLayer {
public:
    // Builds the derived type, so that its override is the one Play reaches; a failed init gives
    // null.
    static eng::Ref<UnknownPokeLayer> create() {
        eng::Ref<UnknownPokeLayer> layer{new UnknownPokeLayer};
        return layer->init() ? layer : nullptr;
    }
    // Moves on by itself and still returns false, because no poke was shown. A caller that also
    // moved on at false would open the next window twice, which the Play test would see as two
    // category screens.
    bool showReceivedPoke() override {
        if (getMoveOnAfterPoke()) moveToNextWindow();
        return false;
    }
};

// The defaults describe a request that succeeded with code 200. Tests pass an empty body with
// succeeded set to false, and -1 or 500 as the code, for a failed one; errors sent inside a good
// reply go in the body instead.
eng::Ref<eng::HttpResponse> reply(std::string body, bool succeeded = true, long code = 200) {
    auto request = eng::HttpRequest::create();
    request->setRequestType(eng::HttpRequest::Type::Post);
    return eng::HttpResponse::create(request, succeeded, code, std::move(body));
}

eng::Ref<eng::Array> scores(std::initializer_list<std::string> items) { return texts(items); }

class ScoreLayerTest : public ModelFixture {
protected:
    // The model fixture comes first because manager() is used below. The frame of zero seconds
    // lets the director run once without advancing any timed action.
    void SetUp() override {
        ModelFixture::SetUp();
        // Without the variable the resource root stays as it was, so a test that needs built
        // pictures must cope with their absence, as the invitation test does by skipping.
        if (const char* res = std::getenv("DEXAMORA_RES"))
            eng::FileUtils::shared().setResourceRoot(std::string(res) + "/");
        eng::Director::shared().runWithScene(eng::Scene::create());
        eng::Director::shared().mainLoop(0);
        // A synced player, so that the screens the score screen opens find their coins.
        SyncBuilder builder;
        builder.user("me");
        manager().setData(builder.build().get());
    }
    // Undoes SetUp in reverse: the director goes down while the model its screens refer to still
    // exists.
    void TearDown() override {
        eng::Director::shared().shutdown();
        ModelFixture::TearDown();
    }
    // The player "me" is always the initiater here; a test that needs the invited side calls
    // Game::create with the ids swapped. Status 1 is a running match, 2 a finished and 3 a
    // resigned one, as the window state table below shows. A score list may be shorter than three,
    // which stands for rounds not yet played.
    eng::Ref<Game> game(int turnCount, int status, std::initializer_list<std::string> mine,
                        std::initializer_list<std::string> theirs) {
        auto g = Game::create(gameDict("g1", "me", "them", turnCount, status));
        g->setInitiaterScore(scores(mine));
        g->setInvitedScore(scores(theirs));
        return g;
    }
    // The match is set before the layer joins the scene, since entering builds what depends on it.
    // Entering a running scene already ends the transition, so the explicit call takes the layer
    // through that step a second time; tests that must see it happen once add the layer
    // themselves. A layer that could not be loaded is recorded as a failure and returned as null,
    // so callers assert before using it.
    template <class Layer = ScoreLayer>
    eng::Ref<Layer> open(Game* g) {
        auto layer = ScoreLayer::getScoreLayerFromCCB<Layer>();
        EXPECT_TRUE(layer);
        if (!layer) return layer;
        layer->setWindowForData(g, ScoreLayer::kWindowOther, false, false, false, false);
        eng::Director::shared().getRunningScene()->addChild(layer);
        layer->onEnterTransitionDidFinish();
        return layer;
    }
    /// The layers of a class on screen once a transition would have ended.
    template <class T>
    std::vector<T*> shown() {
        // Thirty frames of 1/60 s make half a second. The running scene is fetched only
        // afterwards, because a transition may have put another one in its place.
        for (int frame = 0; frame < 30; ++frame)
            eng::Director::shared().mainLoop(1 / 60.0f);
        // Only direct children of the scene are searched, and a derived class counts as its base.
        // The pointers are borrowed from the scene: a test that runs more frames or closes a layer
        // must hold its own reference to go on using it.
        std::vector<T*> found;
        if (eng::Scene* running = eng::Director::shared().getRunningScene())
            for (const auto& child : running->getChildren())
                if (auto* layer = dynamic_cast<T*>(child.get())) found.push_back(layer);
        return found;
    }
};

// The same turn and status read differently from each side. With turn 2 and status 1 the initiater
// waits while the invited player is to move, and with turn 1 and a pending request the invited
// player sees an invitation where the initiater sees the other's turn. Turns 0 and 3 belong to the
// initiater. Six turns with status 1 give no state, since it is the status that marks a match as
// over.
TEST_F(ScoreLayerTest, WindowStatesAsThePlayerSeesThem) {
    struct Case {
        int turn, status;
        bool initiater;
        const char* request;
        ScoreWindowState expected;
    } cases[] = {
        {1, 1, false, "00-PENDING", kScoreStateInvitation},
        {1, 1, true, "00-PENDING", kScoreStateTheirTurn},
        {2, 1, true, "02-REGECTED", kScoreStateRejected},
        {0, 1, true, "", kScoreStateYourTurn},
        {3, 1, true, "", kScoreStateYourTurn},
        {2, 1, true, "", kScoreStateTheirTurn},
        {2, 1, false, "", kScoreStateYourTurn},
        {6, 3, true, "", kScoreStateResigned},
        {6, 2, true, "", kScoreStateGameOver},
        {6, 1, true, "", kScoreStateNone},
    };
    for (const Case& c : cases) {
        auto g =
            Game::create(gameDict("g", c.initiater ? "me" : "them", c.initiater ? "them" : "me", c.turn, c.status));
        // An empty request leaves the status unset, which is not the same as setting an empty
        // string.
        if (*c.request) g->setGameRequestStatus(eng::String::create(c.request));
        EXPECT_EQ(score_rules::windowState(*g), c.expected) << c.turn << "/" << c.status << "/" << c.initiater;
    }
}

// assignMember returns true even for a node of the wrong kind: the result says that the name was
// recognised, while the mismatch is reported through the message box.
TEST_F(ScoreLayerTest, AMemberOfTheWrongKindIsReportedWhereItWasBound) {
    std::vector<std::string> boxes;
    eng::MessageBox::setPresenter([&](std::string_view title, std::string_view message) {
        boxes.push_back(std::string(title) + ": " + std::string(message));
    });
    auto layer = ScoreLayer::create();
    ASSERT_TRUE(layer);
    auto picture = eng::Sprite::create();
    EXPECT_TRUE(layer->assignMember(layer.get(), "m_turnLabel", eng::LabelTTF::create("", "Arial", 12).get()));
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(layer->assignMember(layer.get(), "m_initiaterScore[3]", picture.get()));
    // This picture is bound over the proper label from above. The member ends up null instead of
    // keeping the earlier label, so later code cannot go on with an outdated one.
    EXPECT_TRUE(layer->assignMember(layer.get(), "m_turnLabel", picture.get()));
    // The presenter holds a reference to the local vector, so it must be gone before the test
    // function returns.
    eng::MessageBox::setPresenter(nullptr);
    EXPECT_FALSE(layer->getTurnLabel()) << "the member stays empty";
    ASSERT_EQ(boxes.size(), 2u);
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // message begins with the given text.
    EXPECT_EQ(boxes[0].rfind("Assert error: Classes/score/ScoreLayer.cpp function:", 0), 0u) << boxes[0];
}

// On leaving, the layer clears the shared delegate only if it is the delegate itself. Clearing
// without that comparison would cut off the screen that has just taken over.
TEST_F(ScoreLayerTest, LeavingCutsOnlyItsOwnLinkToTheSocialNetwork) {
    FacebookManager& social = *FacebookManager::sharedFacebookManager();
    auto layer = open(game(2, 1, {"5"}, {"1"}).get());
    ASSERT_TRUE(layer);
    social.setDelegate(layer.get());
    layer->removeFromParent();
    EXPECT_EQ(social.getDelegate(), nullptr);

    // A screen sliding in enters before the score screen leaves, and may have become the delegate meanwhile.
    auto again = open(game(2, 1, {"5"}, {"1"}).get());
    auto next = ScoreLayer::create();
    social.setDelegate(next.get());
    again->removeFromParent();
    EXPECT_EQ(social.getDelegate(), static_cast<FacebookDelegate*>(next.get()));
    // The layer "next" was never on the scene, so it does not leave one and clear the link itself.
    // The shared manager outlives it and would keep a dangling pointer.
    social.setDelegate(nullptr);
}

// Here 100 + 200 + 300 gives 600 and the fourth score, 900, is ignored. A round without a score is
// shown as "-".
TEST_F(ScoreLayerTest, TotalsAreSummedFromZeroOverAtMostThreeScores) {
    auto column = score_rules::allScores(scores({"100", "200", "300", "900"}));
    EXPECT_EQ(column.total, 600);
    EXPECT_EQ(score_rules::allScores(scores({"7"})).texts[1], "-");

    // At turn 3 the player has one score and the opponent two. The opponent's second score, 60,
    // stays hidden and out of the total until the player has played that round, so the total shows
    // 80 at first.
    auto g = game(3, 1, {"100"}, {"80", "60"});
    auto layer = open(g.get());
    EXPECT_EQ(layer->scoreLabel(false, 1)->getString(), "Hidden");  // the opponent is a round ahead
    EXPECT_EQ(layer->getInvitedTotal(), 80);
    // A resignation ends the match, so nothing is hidden any more and the opponent's total becomes
    // 80 + 60 = 140. Adding to the 80 already shown would give 220. Rows are counted from 0 in
    // scoreLabel, and index 3 is the total.
    layer->onResign(nullptr, reply("{}"));
    EXPECT_EQ(layer->getWindowState(), kScoreStateResigned);
    EXPECT_EQ(layer->getInitiaterTotal(), 100);
    EXPECT_EQ(layer->getInvitedTotal(), 140) << "the resignation shows the totals once, not added again";
    EXPECT_EQ(layer->scoreLabel(false, 3)->getString(), "140");
    EXPECT_EQ(layer->getTurnLabel(), nullptr);
    layer->onResign(nullptr, reply("{}"));  // a repeated reply finds no label to release again
    EXPECT_EQ(layer->getInvitedTotal(), 140);
}

// Several sub-categories share one category: "2" and "3" both read MEMORY, "6" and "0" both read
// PUZZLE. The colour has to follow the category and not the sub-category's number, so equal words
// are compared for equal colours across both matches.
TEST_F(ScoreLayerTest, EachRoundRowNamesItsCategoryInThatCategorysColour) {
    // The rows of a finished match whose player played these sub-categories: their words and colours.
    auto rows = [&](std::initializer_list<std::string> played) {
        auto g = game(6, 2, {"10", "20", "30"}, {"5", "6", "7"});
        auto mine = eng::Dictionary::create();
        mine->setObject(texts(played), "catPlayed");
        auto other = eng::Dictionary::create();
        // The categories played are filed under the player's id, so each side has its own list.
        other->setObject(mine, "me");
        g->setOtherData(other);
        auto layer = open(g.get());
        // The text and colour are copied out, so they can be compared after the lambda has
        // returned. Inside it this name hides the fixture's shown().
        std::vector<std::pair<std::string, eng::Color3B>> shown;
        for (int i = 0; i < 3; ++i)
            shown.emplace_back(layer->playedCategoryLabel(i)->getString(), layer->playedCategoryLabel(i)->getColor());
        return shown;
    };
    const auto first = rows({"2", "5", "8"});
    const auto second = rows({"6", "0", "3"});
    EXPECT_EQ(first[0].first, "MEMORY");
    EXPECT_EQ(first[1].first, "LOGIC");
    EXPECT_EQ(first[2].first, "MATH");
    EXPECT_EQ(second[0].first, "PUZZLE");
    EXPECT_EQ(second[1].first, "PUZZLE");
    EXPECT_EQ(second[2].first, "MEMORY");
    EXPECT_NE(first[0].second, first[1].second);
    EXPECT_NE(first[1].second, first[2].second);
    EXPECT_NE(first[0].second, first[2].second);
    EXPECT_NE(second[0].second, first[2].second);
    EXPECT_EQ(second[0].second, second[1].second) << "one word, one colour";
    EXPECT_EQ(second[2].second, first[0].second);
}

// The player's total is 600, so the count takes 600 / 500 = 1.2 s after the 0.8 s timeline, 2 s in
// all. The 150 frames last 2.5 s and leave half a second to spare.
TEST_F(ScoreLayerTest, AfterTheBattleTimelineTheTotalsCountUpAndTheResultFollowsOnce) {
    auto g = game(6, 2, {"300", "200", "100"}, {"100", "100", "100"});
    auto layer = open(g.get());
    ASSERT_TRUE(layer);
    EXPECT_FALSE(layer->isCountFinished());
    for (int frame = 0; frame < 150; ++frame)
        eng::Director::shared().mainLoop(1 / 60.0f);  // the 0.8 s timeline, then 600 points at 500 a second
    EXPECT_TRUE(layer->isCountFinished());
    EXPECT_EQ(layer->scoreLabel(true, 3)->getString(), "600");
    EXPECT_EQ(layer->scoreLabel(false, 3)->getString(), "300");
    auto* share = dynamic_cast<eng::MenuItem*>(layer->getBottomMenu()->getChildByTag(ScoreLayer::kShareTag));
    ASSERT_TRUE(share);
    EXPECT_TRUE(share->isEnabled()) << "sharing waits for the count-up";
    // showResult has already run at the end of the count. Calling it again must add nothing, which
    // the unchanged number of children shows.
    const size_t children = layer->getChildren().size();
    layer->showResult();
    EXPECT_EQ(layer->getChildren().size(), children) << "one result picture";
}

// Round 0 is a tie at 100, round 1 goes to the opponent with 60 against 50, and round 2 goes to
// the player with 10 against a missing score. A match that is still running shows no tick, even
// though the player has a score and the opponent has none.
TEST_F(ScoreLayerTest, RoundTicksGoToTheWinnerAndBothOnATie) {
    auto g = game(6, 2, {"100", "50", "10"}, {"100", "60"});
    auto layer = open(g.get());
    EXPECT_TRUE(layer->tickShown(true, 0));
    EXPECT_TRUE(layer->tickShown(false, 0));
    EXPECT_FALSE(layer->tickShown(true, 1));
    EXPECT_TRUE(layer->tickShown(false, 1));
    EXPECT_TRUE(layer->tickShown(true, 2));  // a missing score counts 0
    auto unfinished = open(game(1, 1, {"10"}, {}).get());
    EXPECT_FALSE(unfinished->tickShown(true, 0));
}

TEST_F(ScoreLayerTest, OnePressOfPlayMovesOnOnceEvenThroughAnUnknownPoke) {
    auto g = game(0, 1, {}, {});
    auto layer = open<UnknownPokeLayer>(g.get());
    auto play = eng::Node::create();
    // The handler tells the buttons apart by the sender's tag, so a plain node with that tag
    // stands for the real one. The other bottom menu tests press buttons in the same way.
    play->setTag(ScoreLayer::kPlayTag);
    layer->bottomMenuSelected(play.get());
    EXPECT_EQ(shown<CategorySelectionLayer>().size(), 1u);
    // The request to move on holds for one press; left set, it would carry over to the next poke
    // that is received.
    EXPECT_FALSE(layer->getMoveOnAfterPoke());
}

TEST_F(ScoreLayerTest, AnErrorReplyToTheReloadIsAFailureAndAGoodOneReplacesTheStaleCopy) {
    auto g = game(6, 2, {"1"}, {"2"});
    auto layer = open(g.get());
    // The request itself succeeded here and only the body reports an error, while the next reply
    // failed in transport. Both must count as failures, so checking the HTTP result alone is not
    // enough.
    layer->onGameData(nullptr, reply(R"({"errors":[{"code":1}]})"));
    layer->onGameData(nullptr, reply("", false, -1));
    EXPECT_EQ(shown<ScoreLayer>().size(), 1u) << "no screen for no match: the first stays alone";

    // The old copy is placed in the manager first, so that the reload finds a match with the same
    // id to replace. Afterwards "g1" must still be listed there.
    manager().setGameData(g.get());
    layer->onGameData(nullptr, reply(R"({"gameData":{"id":"g1","gameStatus":"2","turnCount":"6",
        "initiaterID":"me","invitedID":"them","initiaterScore":["5"],"invitedScore":["9"]}})"));
    const auto screens = shown<ScoreLayer>();
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_NE(screens.front(), layer.get()) << "a new score screen replaced the old one";
    EXPECT_NE(screens.front()->getGame(), g.get()) << "the fresh copy is shown";
    EXPECT_GE(manager().getGameIndex(eng::String::create("g1").get(), false), 0);
}

// This match has no social ids, so the rematch starts without asking for a friends list, unlike in
// the next test. The new match starts at turn 0 with the player to move, and the opponent's id is
// carried over in its opponent data.
TEST_F(ScoreLayerTest, ReplayStartsANewMatchWithTheSameOpponentOnItsOwnScoreScreen) {
    auto g = game(6, 2, {"5", "5", "5"}, {"9", "9", "9"});
    auto layer = open(g.get());
    ASSERT_TRUE(layer);
    auto replay = eng::Node::create();
    replay->setTag(ScoreLayer::kReplayTag);
    layer->bottomMenuSelected(replay.get());
    const auto screens = shown<ScoreLayer>();
    ASSERT_EQ(screens.size(), 1u);
    Game* rematch = screens.front()->getGame();
    ASSERT_TRUE(rematch);
    EXPECT_NE(rematch, g.get());
    EXPECT_EQ(rematch->getTurnCount(), 0);
    EXPECT_EQ(screens.front()->getWindowState(), kScoreStateYourTurn);
    const eng::Ref<eng::Dictionary> opponent = rematch->getOpponentData();
    ASSERT_TRUE(opponent);
    EXPECT_EQ(opponent->text("invitedID"), "them");
}

TEST_F(ScoreLayerTest, ARematchOfSocialFriendsWaitsForTheFriendsListAndStartsAtOnceWithoutTheOpponentInIt) {
    auto g = game(6, 2, {"5", "5", "5"}, {"9", "9", "9"});
    // Social ids on both sides are what make Replay wait for the friends list.
    g->setInitiaterFBID(eng::String::create("fb-me"));
    g->setInvitedFBID(eng::String::create("fb-them"));
    auto layer = open(g.get());
    ASSERT_TRUE(layer);
    auto replay = eng::Node::create();
    replay->setTag(ScoreLayer::kReplayTag);
    layer->bottomMenuSelected(replay.get());
    EXPECT_EQ(shown<ScoreLayer>().front(), layer.get()) << "the rematch waits for the friends list";
    auto friends = eng::Array::create();
    // The list holds only "fb-someone", so the opponent "fb-them" is not found in it.
    friends->addObject(dict({{"uid", "fb-someone"}}));
    layer->fbFriendsListSuccess(friends.get());
    const auto screens = shown<ScoreLayer>();
    ASSERT_EQ(screens.size(), 1u);
    ASSERT_TRUE(screens.front()->getGame());
    EXPECT_EQ(screens.front()->getGame()->getTurnCount(), 0) << "started at once, with no limit check";
}

TEST_F(ScoreLayerTest, AFailedAnswerToAnInvitationOffersItAgain) {
    // The player is the invited side at turn 1 with a pending request, which the state table above
    // reads as an invitation.
    auto g = Game::create(gameDict("g1", "them", "me", 1, 1));
    g->setGameRequestStatus(eng::String::create("00-PENDING"));
    auto layer = open(g.get());
    if (!layer->getActivePopup()) GTEST_SKIP() << "the popup's pictures are not built";
    // Answering takes the popup down before the server has replied, so a failed reply has to bring
    // it back or the player could not answer any more.
    layer->acceptGame(nullptr);
    EXPECT_FALSE(layer->getActivePopup());
    layer->onRequestStatus(nullptr, reply("", false, 500));
    EXPECT_TRUE(layer->getActivePopup()) << "the invitation is offered again";
    layer->rejectGame(nullptr);
    // The status in the reply decides, not the button pressed: Reject was chosen, yet the reply
    // says accepted and the screen goes to the player's turn.
    layer->onRequestStatus(nullptr, reply(R"({"gameRequestStatus":"01-ACCEPTED"})"));
    EXPECT_EQ(layer->getWindowState(), kScoreStateYourTurn);
}

TEST_F(ScoreLayerTest, ShareAsksAPlayerWhoIsNotLoggedInToConnectFirst) {
    auto layer = open(game(6, 2, {"5", "5", "5"}, {"1", "1", "1"}).get());
    ASSERT_TRUE(layer);
    auto share = eng::Node::create();
    share->setTag(ScoreLayer::kShareTag);
    layer->bottomMenuSelected(share.get());
    EXPECT_EQ(shown<FacebookConnectPopup>().size(), 1u);
}

TEST_F(ScoreLayerTest, ThePokeShareFlagIsClearedWhenItsPostFails) {
    auto layer = open(game(2, 1, {"1"}, {"1"}).get());
    // The flag is set by hand in place of a running upload. Left standing after a failure, it
    // would make a later upload look like the poke's.
    layer->setPokeShareUpload(true);
    layer->fbUploadPhotoUnsuccessfull();
    EXPECT_FALSE(layer->getPokeShareUpload());
}

TEST_F(ScoreLayerTest, TheSentPokesShareQuestionStaysUntilThereIsSomeoneToPostTo) {
    auto java = std::make_shared<RecordingJava>();
    // The share question needs a player who is logged in, and the login state is asked through the
    // Java bridge, so the bridge's answer is set here.
    java->answers["isLoggedIn"] = true;
    eng::java::setBridge(java);
    auto g = game(2, 1, {"1"}, {"1"});
    auto layer = open(g.get());
    ASSERT_TRUE(layer);
    layer->burnSentPopupClosed(dict({{"pokeId", "p-1"}, {"msg", "hi"}}).get());
    const auto questions = shown<BinaryOptionPopup>();
    ASSERT_EQ(questions.size(), 1u);
    // The second press takes the popup off the scene, and this reference keeps it alive while its
    // button is still being handled.
    eng::Ref<BinaryOptionPopup> question{questions.front()};
    question->getButton(BinaryOptionPopup::kCancellation)->activate();  // "yes"
    EXPECT_EQ(shown<BinaryOptionPopup>().size(), 1u) << "the opponent has no social id to tag: the question stays";

    // The ids are set on the match the layer already shows. They are looked up at each press, so
    // the same question succeeds without being opened again.
    g->setInitiaterFBID(eng::String::create("fb-1"));
    g->setInvitedFBID(eng::String::create("fb-2"));
    question->getButton(BinaryOptionPopup::kCancellation)->activate();
    EXPECT_TRUE(shown<BinaryOptionPopup>().empty());
    // The bridge is global; left in place it would report a logged-in player to the tests that
    // follow.
    eng::java::setBridge(nullptr);
}

// The opponent's poke for a round, pending in the match's stash.
void stashTheirPoke(Game& g, const std::string& item, int round) {
    // A stash is filed by player id, then by list name. extraInfo is JSON text inside the record
    // and not a nested dictionary, so round 1 is written as {"pokeRound":1} in a string.
    auto stashed = eng::Array::create();
    stashed->addObject(dict({{"virtualItemId", item},
                             {"stashedTs", "77"},
                             {"extraInfo", "{\"pokeRound\":" + std::to_string(round) + "}"}}));
    auto theirs = eng::Dictionary::create();
    theirs->setObject(stashed, "stashed");
    auto stash = eng::Dictionary::create();
    stash->setObject(theirs, "them");
    g.addStashData(stash);
}

TEST_F(ScoreLayerTest, TheOpponentsPendingPokeOfTheRoundIsFoundAndConsumingMovesItToMine) {
    auto none = game(0, 1, {}, {});
    stashTheirPoke(*none, "p-unknown", 1);
    auto first = open(none.get());
    EXPECT_FALSE(first->checkRecievedPoke());  // turn count 0 asks for round 0 only
    EXPECT_EQ(first->getCurrentPoke(), nullptr);
    first->removeFromParent();

    // The invited player at turn count 1 finds the initiator's poke of round 1.
    auto g = Game::create(gameDict("g2", "them", "me", 1, 1));
    stashTheirPoke(*g, "p-unknown", 1);
    auto layer = open(g.get());
    // False means only that nothing could be shown. The poke found is still kept as the current
    // one, which the checks below rely on.
    EXPECT_FALSE(layer->checkRecievedPoke());  // its item is unknown: the poke store is fetched again
    ASSERT_NE(layer->getCurrentPoke(), nullptr);
    EXPECT_EQ(layer->getCurrentPoke()->text("virtualItemId"), "p-unknown");
    const auto view = layer->getCurrentPokeMsgAndData();
    EXPECT_EQ(view->text("pokeRecieved"), "1");
    EXPECT_EQ(view->text("pokeRound"), "1");

    // Consuming takes the poke out of the opponent's "stashed" list and puts it in the player's
    // "consumed" list at once, before any reply. In getPokeForRound the second argument picks the
    // player's own side and the third the stashed list.
    layer->consumeCurrentPoke();
    EXPECT_EQ(g->getPokeForRound(1, false, true), nullptr);
    ASSERT_NE(g->getPokeForRound(1, true, false), nullptr);  // now in the player's own "consumed" list
    layer->onPokeConsumed(nullptr, reply("", false).get());  // a failed mark keeps the local change
    EXPECT_NE(g->getPokeForRound(1, true, false), nullptr);
    layer->onPokeConsumed(nullptr, reply(R"({"stash": {"me": {"consumed": []}}})").get());
    EXPECT_EQ(g->getPokeForRound(1, true, false), nullptr);  // the server's stash replaces it
}

}  // namespace

namespace {

// Counts direct children only; each comparison adds 1 or 0.
int itemsTagged(eng::Node* menu, int tag) {
    int count = 0;
    for (const auto& child : menu->getChildren())
        count += child->getTag() == tag;
    return count;
}

TEST_F(ScoreLayerTest, ThePokeButtonIsReplacedNotStackedAndARowWithoutSendingSendsNothing) {
    auto layer = open(game(6, 2, {"5", "5", "5"}, {"1", "1", "1"}).get());
    ASSERT_TRUE(layer);
    EXPECT_EQ(itemsTagged(layer->getBottomMenu(), ScoreLayer::kPokeTag), 1) << "a finished match offers pokes";
    // The second argument says whether the row offers sending. Each call builds the Poke button
    // anew, so the earlier one has to be removed first or the menu would hold two.
    layer->showSuggestedPoke(1, true, true);
    layer->showSuggestedPoke(1, false, true);
    EXPECT_EQ(itemsTagged(layer->getBottomMenu(), ScoreLayer::kPokeTag), 1) << "one Poke button, however often built";
    EXPECT_TRUE(layer->isPokeViewOnly());
    auto record = eng::Dictionary::create();
    record->setText("p-1", "id");
    record->setText("0", "price");
    auto item = VItem::create(record.get());
    ASSERT_TRUE(item);
    // The row is view-only now, and a set item to send is the sign that a send has begun. Once
    // sending is offered again, the same item is accepted.
    layer->sendPoke(item.get());
    EXPECT_EQ(layer->getItemToSend(), nullptr) << "the video player's send reaches a row that offers no sending";
    layer->showSuggestedPoke(1, true, true);
    layer->sendPoke(item.get());
    EXPECT_EQ(layer->getItemToSend(), item.get());
}

// A poke sent puts Finish in place of Replay, except on a match that is over or resigned; a rejected invitation is
// neither.
TEST_F(ScoreLayerTest, APokeSentFromARejectedMatchLeavesByFinishWhileAFinishedOneKeepsReplay) {
    auto record = eng::Dictionary::create();
    record->setText("p-1", "id");
    record->setText("0", "price");
    auto item = VItem::create(record.get());
    ASSERT_TRUE(item);
    // The first pass is a rejected invitation at turn 2, the second a finished match at turn 6.
    // Both offer Replay at first, and only the sent poke tells them apart.
    for (const bool rejected : {true, false}) {
        auto g = game(rejected ? 2 : 6, rejected ? 1 : 2, {"5", "5", "5"}, {"1", "1", "1"});
        if (rejected) g->setGameRequestStatus(eng::String::create("02-REGECTED"));
        // Entering the running scene builds the bar once.
        auto layer = ScoreLayer::getScoreLayerFromCCB<ScoreLayer>();
        ASSERT_TRUE(layer);
        layer->setWindowForData(g.get(), ScoreLayer::kWindowOther, false, false, false, false);
        eng::Director::shared().getRunningScene()->addChild(layer);
        ASSERT_EQ(itemsTagged(layer->getBottomMenu(), ScoreLayer::kReplayTag), 1);
        layer->sendPoke(item.get());
        ASSERT_EQ(layer->getItemToSend(), item.get());
        layer->onPokeSendRequestCompleted(nullptr, reply(R"({"coinsUsed": 0, "stash": {}})").get());
        EXPECT_TRUE(layer->isPokeViewOnly()) << rejected;
        EXPECT_EQ(itemsTagged(layer->getBottomMenu(), ScoreLayer::kFinishTag), rejected ? 1 : 0) << rejected;
        EXPECT_EQ(itemsTagged(layer->getBottomMenu(), ScoreLayer::kReplayTag), rejected ? 0 : 1) << rejected;
        // Empties the scene, so that the second pass does not start with the first pass's layer
        // still on it.
        eng::Director::shared().getRunningScene()->removeAllChildren();
    }
}

TEST_F(ScoreLayerTest, OnlyTheFreeCellsPokeWarnsThatClosingItsVideoLosesIt) {
    auto layer = open(game(6, 2, {"5", "5", "5"}, {"1", "1", "1"}).get());
    ASSERT_TRUE(layer);
    EXPECT_FALSE(layer->getCurrentPokeMsgAndData()->contains("pokeCloseWarningMessage"));
    layer->freePokeCellButtonPressed();  // the store has no free poke: the alert says so, the flags are set
    ASSERT_TRUE(layer->isFreePoke());
    // The view is built from the layer's current flags: the warning appears only once the free
    // poke is set, and "0" marks a poke that was not received.
    const auto view = layer->getCurrentPokeMsgAndData();
    EXPECT_EQ(view->text("pokeCloseWarningMessage"),
              LocalizationManager::getInstance()->getLocalizedString("free_burn_lost"));
    EXPECT_EQ(view->text("pokeRecieved"), "0");
}

TEST_F(ScoreLayerTest, TheOpponentsPictureShowsAndHidesTheMessageOfTheirPoke) {
    auto g = game(6, 2, {"5", "5", "5"}, {"1", "1", "1"});  // the player started the match: the opponent is tag 98
    auto stashed = eng::Array::create();
    // Filed under "consumed", this poke has been seen already, so the picture and not the arrival
    // of a poke brings its message back.
    stashed->addObject(dict(
        {{"virtualItemId", "dummy-poke"}, {"stashedTs", "9"}, {"extraInfo", R"({"pokeMsg":"aGk=","pokeRound":"3"})"}}));
    auto theirs = eng::Dictionary::create();
    theirs->setObject(stashed, "consumed");
    auto stash = eng::Dictionary::create();
    stash->setObject(theirs, "them");
    g->addStashData(stash);
    auto layer = open(g.get());
    ASSERT_TRUE(layer);
    auto picture = [](int tag) {
        auto node = eng::Node::create();
        node->setTag(tag);
        return node;
    };
    layer->profilePicPressed(picture(ScoreLayer::kInitiaterPictureTag).get());
    EXPECT_EQ(layer->getChildByTag(ScoreLayer::kMessageBubbleTag), nullptr) << "the player's own picture";
    layer->profilePicPressed(picture(ScoreLayer::kInvitedPictureTag).get());
    eng::Node* bubble = layer->getChildByTag(ScoreLayer::kMessageBubbleTag);
    ASSERT_NE(bubble, nullptr) << "a seen message shows again";
    // Each label overwrites the answer, so the message has to be the last label in the bubble for
    // this to hold.
    bool saysHi = false;
    for (const auto& child : bubble->getChildren())
        if (auto* label = dynamic_cast<eng::LabelTTF*>(child.get())) saysHi = label->getString() == "hi";
    EXPECT_TRUE(saysHi);
    layer->profilePicPressed(picture(ScoreLayer::kInvitedPictureTag).get());
    EXPECT_EQ(layer->getChildByTag(ScoreLayer::kMessageBubbleTag), nullptr) << "a second tap hides it";
}

}  // namespace

namespace {

// A new player's score screens, with the app's links so that the tutorial's popups and windows are made.
class ScoreTutorialTest : public ScoreLayerTest {
protected:
    // The links go in after the base SetUp, which prepares the manager that takes them.
    void SetUp() override {
        ScoreLayerTest::SetUp();
        manager().setLinks(std::make_shared<AppLinks>());
    }
    // The store manager is shared, so a stock filled by one test would otherwise give the next one
    // a poke row; the test without a row depends on an empty store.
    void TearDown() override {
        StoreManager::purgeSharedManager();
        ScoreLayerTest::TearDown();
    }
    static void stockNeutralPokes() {
        store_test::CatalogueBuilder catalogue(ScoreLayer::kPokeStore);
        catalogue.group("pokes", 1, {ScoreLayer::kPokeStore});
        for (const char* id : {"31", "32"})
            catalogue.item(id, 1, {"pokes"}, [](Json::Value& r) { r["itemType"] = "02-NEUTRAL"; });
        // The catalogue's body wraps the store in one outer member. Its first member is unwrapped
        // here, because the manager is handed the store's content and its name separately.
        const Json::Value body = eng::json::parseOrNull(catalogue.body());
        StoreManager::sharedManager()->setCompleteStoreData(
            ScoreLayer::kPokeStore, eng::json::toDictionary(body[body.getMemberNames().front()]));
    }
    // The first flag is true only for the window that follows the player's own round. The
    // transition's end is not called by hand as in open(), so each tutorial step is met once.
    eng::Ref<ScoreLayer> openAs(Game* g, int windowType) {
        auto layer = ScoreLayer::getScoreLayerFromCCB();
        if (!layer) return layer;
        layer->setWindowForData(g, windowType, windowType == ScoreLayer::kWindowAfterOwnRound, false, false, false);
        eng::Director::shared().getRunningScene()->addChild(layer);  // entering the running scene ends its transition
        return layer;
    }
    // A missing item is recorded as a failure as well as returned as false; otherwise the checks
    // that Back and Chat are off would pass with no item there.
    static bool answers(ScoreLayer& layer, int tag) {
        eng::MenuItem* item = layer.getTopMenuItem(tag);
        EXPECT_TRUE(item) << "item " << tag;
        return item && item->isEnabled();
    }
    // Tutorial boxes hang on the running scene and not on the score layer, so they are looked up
    // there.
    static eng::Node* popupTagged(int tag) { return eng::Director::shared().getRunningScene()->getChildByTag(tag); }
    static GameTutorialManager& steps() { return *GameManager::sharedManager()->getTutorialMGR(); }
    static eng::Ref<eng::Node> button(int tag) {
        auto node = eng::Node::create();
        node->setTag(tag);
        return node;
    }
};

// The match has an empty id and turn 0, as one does before its first round. Back is ignored while
// the box is open, and closing the box hands over to the arrow at Play.
TEST_F(ScoreTutorialTest, BeforeTheFirstRoundTheRoundsBoxLeadsToPlayAndBackWaits) {
    auto first = Game::create(gameDict("", "me", "them", 0, 1));
    auto layer = openAs(first.get(), ScoreLayer::kWindowOther);
    ASSERT_TRUE(layer);
    // Pressing the button takes the box off the scene; this reference keeps it alive so that its
    // missing parent can be checked.
    eng::Ref<eng::Node> box{popupTagged(1)};
    ASSERT_TRUE(dynamic_cast<GameTutorialPopup*>(box.get())) << "the three-rounds box";
    layer->goBack();
    EXPECT_EQ(shown<ScoreLayer>().size(), 1u) << "back waits for the first round";
    layer->popupBtnPressed(box.get(), button(1).get());
    EXPECT_FALSE(box->getParent());
    auto* arrow = dynamic_cast<GameTutorial*>(steps().getCurrentWindow());
    ASSERT_TRUE(arrow) << "the arrow at Play";
    EXPECT_EQ(arrow->getParent(), layer.get());
    EXPECT_TRUE(steps().getArrowShowing());
}

TEST_F(ScoreTutorialTest, AfterTheFirstRoundThePokeRowIsLitUntilACellIsTappedThenThePokeButtonIsShown) {
    stockNeutralPokes();
    auto g = game(1, 1, {"50"}, {});  // the player started the match and has played round 1
    auto layer = openAs(g.get(), ScoreLayer::kWindowAfterOwnRound);
    ASSERT_TRUE(layer);
    ASSERT_FALSE(layer->getPokeCells().empty());
    EXPECT_TRUE(layer->isHighlightMode());
    EXPECT_TRUE(layer->getChildByTag(ScoreLayer::kDimLayerTag));
    // The step counts as done as soon as it is shown, not when the player has finished it, so it
    // does not return on the next screen.
    EXPECT_FALSE(steps().isTutorialValidForStep(13));
    EXPECT_FALSE(answers(*layer, MatchWindow::kBackTag));
    EXPECT_FALSE(answers(*layer, MatchWindow::kChatTag));
    eng::Node* box = popupTagged(5);
    ASSERT_TRUE(dynamic_cast<GameTutorialPopup*>(box)) << "the poke box";
    layer->popupBtnPressed(box, button(1).get());
    EXPECT_TRUE(steps().getArrowShowing()) << "the arrow at the row";

    // Under the highlight a cell's send button previews instead of sending, and lets everything go.
    layer->pokeCellButtonPressed(layer->getPokeCells().back().get(), button(ScoreLayerPokeCell::kSendTag).get());
    EXPECT_EQ(layer->getItemToSend(), nullptr);
    EXPECT_FALSE(layer->isHighlightMode());
    EXPECT_FALSE(layer->getChildByTag(ScoreLayer::kDimLayerTag));
    EXPECT_FALSE(steps().getArrowShowing());
    EXPECT_TRUE(answers(*layer, MatchWindow::kBackTag));
    EXPECT_TRUE(answers(*layer, MatchWindow::kChatTag));
    layer->removeFromParent();

    // Back on the opponent's turn, the arrow points at the Poke button once.
    auto again = openAs(g.get(), ScoreLayer::kWindowOther);
    EXPECT_FALSE(steps().isTutorialValidForStep(15));
    EXPECT_TRUE(steps().getArrowShowing());
    EXPECT_TRUE(again->getBottomMenu()->getChildByTag(ScoreLayer::kPokeTag));
    // The arrow points at a button that the resignation removes, so both have to go together.
    again->onResign(nullptr, reply("{}"));
    EXPECT_FALSE(steps().getArrowShowing()) << "a resignation takes the arrow away with the Poke button";
    EXPECT_TRUE(answers(*again, MatchWindow::kBackTag));
}

// With no cell to tap, the highlight could never be lifted and Back and Chat would stay locked.
// The step is therefore marked as done without dimming the screen or opening its box.
TEST_F(ScoreTutorialTest, APokeStepWithoutARowIsCompletedAndLeavesBackAndChatWorking) {
    auto g = game(1, 1, {"50"}, {});  // no poke store: the row has no cell
    auto layer = openAs(g.get(), ScoreLayer::kWindowAfterOwnRound);
    ASSERT_TRUE(layer);
    EXPECT_TRUE(layer->getPokeCells().empty());
    EXPECT_FALSE(steps().isTutorialValidForStep(13));
    EXPECT_FALSE(layer->isHighlightMode());
    EXPECT_FALSE(layer->getChildByTag(ScoreLayer::kDimLayerTag));
    EXPECT_FALSE(popupTagged(5));
    EXPECT_TRUE(answers(*layer, MatchWindow::kBackTag));
    EXPECT_TRUE(answers(*layer, MatchWindow::kChatTag));
    layer->goBack();
    EXPECT_TRUE(shown<ScoreLayer>().empty()) << "back leads to the main menu";
}

}  // namespace
