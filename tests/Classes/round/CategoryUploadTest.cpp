// A round's upload against the loopback server: the score and power-ups sent, retries and the local save, leaving
// and returning in every phase, and the replies that end the round elsewhere. The model reaches the server only
// through the app's links, so each test binds them as the game does at start-up.

#include <json/json.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "Classes/bridges/BridgeFixture.h"
#include "Classes/round/CategoryFixture.h"
#include "app/AppLinks.h"
#include "engine/scene/Director.h"
#include "hub/MainMenuLayer.h"
#include "kit/BlockingLayer.h"
#include "model/GameState.h"
#include "score/ScoreLayer.h"

namespace {

// Adds to the round fixture what an upload needs: links from the model to the server, a fixed coin
// balance, and helpers that read what was sent, saved and shown. Replies are lined up in advance,
// and nothing comes back until deliver() runs, so a test can look at the state while a request is
// still open.
class CategoryUploadTest : public CategoryTest {
protected:
    void SetUp() override {
        CategoryTest::SetUp();
        GameManager::sharedManager()->setLinks(std::make_shared<AppLinks>());
        economy(100, false, 3, 0);  // no coins regenerate: a balance read back is the one last set
    }

    /// The clock runs out (with room for a freeze), the time-up overlay ends and the reply arrives.
    void playOut() {
        frames(75);
        deliver();
        frames(1);
    }
    /// Lets a screen change and its transition finish.
    void settle() {
        frames(0.5f);
        deliver();
        frames(0.1f);
    }
    // Searches depth first, the node itself included, and returns the first match or null. It
    // works at any depth, which matters because a screen can be nested below the running scene.
    template <class T>
    static T* find(eng::Node* node) {
        if (!node) return nullptr;
        if (auto* found = dynamic_cast<T*>(node)) return found;
        for (auto& child : node->getChildren())
            if (T* found = find<T>(child.get())) return found;
        return nullptr;
    }
    template <class T>
    static T* shown() {
        return find<T>(eng::Director::shared().getRunningScene());
    }
    // Also used on text taken out of an upload: "score" and "gameJsonData" are strings that hold
    // JSON themselves, so they need a second pass to be read.
    static Json::Value parse(const std::string& text) {
        Json::Value value;
        Json::Reader().parse(text, value);
        return value;
    }
    // At least one upload must have arrived, since back() on an empty list is undefined. The tests
    // check uploads() beforehand.
    Json::Value lastUpload() { return parse(m_server.bodiesTo("/gameplay").back()); }
    // Returns null when there is no save for the match. The pointer is borrowed from the manager's
    // data, so tests that go on to remove or replace things put it in a Ref first.
    eng::Dictionary* savedRound() {
        eng::Dictionary* entry = GameManager::sharedManager()->getLocalSavedData(eng::String::create("g-1").get());
        return entry ? entry->dictForKey("otherData") : nullptr;
    }
    // Builds the server's error form: code 201 becomes {"errors":[[201,{"message":"no"}]]}.
    // Further fields go in after the array, so the extra text has to begin with its own comma.
    static std::string errorReply(int code, const std::string& extra = "") {
        return R"({"errors":[[)" + std::to_string(code) + R"(,{"message":"no"}]])" + extra + "}";
    }
};

TEST_F(CategoryUploadTest, ATimedRoundGoesUpOnceWithItsScoreAndPowerUps) {
    startMatch();
    startRound();
    m_server.lineUp({{200, R"({"coinCount":7,"coinGenTs":0})"}});
    for (int i = 0; i < 3; ++i)
        puzzle->correctAnswer();  // 3 x 10 points, and the streak of 3 pays 5 more a little later
    puzzle->powerUpSelected(puzzle->powerUpMenu()->getChildByTag(Category::kFreezeButtonTag));
    frames(1);
    puzzle->powerUpSelected(puzzle->powerUpMenu()->getChildByTag(Category::kHintButtonTag));
    playOut();

    ASSERT_EQ(uploads(), 1);
    const Json::Value body = lastUpload();
    // The score travels as an object keyed by the turn's index, so the first turn's 30 points plus
    // 5 arrive under "0".
    EXPECT_EQ(body["score"].asString(), R"({"0":35})");
    const Json::Value game = parse(body["gameJsonData"].asString());
    const Json::Value used = game["u-1"]["powerUpsUsed"][0];
    ASSERT_EQ(used.size(), 3u);
    EXPECT_EQ(used[0].asString(), "1");
    EXPECT_EQ(used[1].asString(), "0");
    EXPECT_EQ(used[2].asString(), "2");
    // The reply's balance replaces the local one outright: the player started with 100 coins and
    // is left with the 7 the server names, whatever the power-ups cost.
    EXPECT_EQ(GameManager::sharedManager()->getGameState()->getCoins(), 7u) << "the balance the reply gives";
    settle();
    EXPECT_NE(shown<ScoreLayer>(), nullptr);
    EXPECT_FALSE(hasSave());
}

// A new match carries a provisional id until the first upload's reply names the real one. Whatever
// was stored under the old id has to move with it, so the test reads the records file and expects
// "g-9" in it and no trace of "local-".
TEST_F(CategoryUploadTest, AFirstTurnKeepsItsNudgeTimeUnderTheServersId) {
    auto game = Game::createNewGame(model_test::dict({{"invitedID", "u-2"}, {"invitedNick", "Bob"}}).get(), false,
                                    nullptr, 0, false);
    GameManager::sharedManager()->setCurrentGame(game);
    // Searching backwards from position 0 can only match at the very start, which makes this a
    // test for the prefix.
    ASSERT_NE(game->getGameID()->value().rfind("local-", 0), std::string::npos) << "a new match's own id";
    startRound();
    m_server.lineUp({{200, R"({"coinCount":7,"coinGenTs":0,"gameId":"g-9"})"}});
    playOut();
    ASSERT_EQ(uploads(), 1);
    EXPECT_EQ(game->getGameID()->value(), "g-9");
    std::ifstream file(m_dir + "/" + GameManager::kChatRecordsFile);
    const std::string records{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    EXPECT_NE(records.find("\"g-9\""), std::string::npos) << "the nudge time is kept under the server's id";
    EXPECT_EQ(records.find("local-"), std::string::npos) << records;
}

// Replaces the Java bridge with one that records its calls, then sorts the analytics events by
// name. One right and one wrong answer must give two answer events and a single event for the
// round, with score 10, two answered and one correct.
TEST_F(CategoryUploadTest, EachAnswerAndTheEndedRoundAreReportedOnce) {
    auto java = std::make_shared<RecordingJava>();
    eng::java::setBridge(java);
    startMatch();
    startRound();
    m_server.lineUp({{200, R"({"coinCount":7,"coinGenTs":0})"}});
    puzzle->correctAnswer();
    puzzle->wrongAnswer();
    playOut();
    puzzle->pauseBtnPressed(nullptr);  // a late pause ends nothing a second time
    std::map<std::string, std::vector<std::map<std::string, std::string>>> events;
    for (const auto& call : java->calls) {
        // Only calls with exactly two arguments, the second of them a map, are events with
        // parameters. Other calls made through the bridge are passed over here.
        const auto* map = call.args.size() == 2 ? std::get_if<eng::java::TextMap>(&call.args[1]) : nullptr;
        if (call.method == "logFlurryEvent" && map)
            events[std::get<std::string>(call.args[0])].emplace_back(map->begin(), map->end());
    }
    // The bridge is taken out before the first ASSERT, because a failing one leaves the test at
    // once and would leave the recorder in place for the tests that follow.
    eng::java::setBridge(nullptr);
    const auto& answers = events["FLURRY_EVENT_QUESTION_ANSWERED"];
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].at("FLURRY_EVENT_QUESTION_ANSWERED_PARAMETER_CORRECT"), "Yes");
    EXPECT_EQ(answers[1].at("FLURRY_EVENT_QUESTION_ANSWERED_PARAMETER_CORRECT"), "No");
    EXPECT_EQ(answers[0].at("FLURRY_EVENT_QUESTION_ANSWERED_PARAMETER_DIFFICULTY"), "0");
    const auto& ended = events["FLURRY_EVENT_ROUND_ENDED"];
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].at("FLURRY_EVENT_ROUND_ENDED_PARAMETER_SCORE"), "10");
    EXPECT_EQ(ended[0].at("FLURRY_EVENT_ROUND_ENDED_PARAMETER_TOTAL_ANSWERED"), "2");
    EXPECT_EQ(ended[0].at("FLURRY_EVENT_ROUND_ENDED_PARAMETER_CORRECT_ANSWERED"), "1");
    EXPECT_EQ(ended[0].count("FLURRY_EVENT_ROUND_ENDED_PARAMETER_CATEGORY"), 1u);
}

// The end of the clock sends the first upload, and the buttons of the first three alerts send the
// second to fourth. The fourth alert's button saves the round and leaves for the main menu. The
// fifth reply in the line is for the resumed round.
TEST_F(CategoryUploadTest, FourFailuresSaveTheRoundWhichThenGoesUpOnce) {
    startMatch();
    startRound();
    puzzle->correctAnswer();
    m_server.lineUp({{500, "{}"}, {500, "{}"}, {500, "{}"}, {500, "{}"}, {}});
    playOut();
    for (int failure = 1; failure <= 4; ++failure) {
        ASSERT_EQ(uploads(), failure);
        ASSERT_EQ(alerts().size(), 1u) << "failure " << failure;
        pressOk(alerts().back());
    }
    EXPECT_EQ(uploads(), 4) << "the fourth alert's button saves instead of sending";
    ASSERT_TRUE(hasSave());
    settle();
    EXPECT_NE(shown<MainMenuLayer>(), nullptr);

    // Resumed from the game list, the spent save goes up at once, and only once.
    eng::Ref<eng::Dictionary> saved{savedRound()};
    ASSERT_TRUE(saved);
    auto resumed = TestPuzzle::create();
    resumed->resumeGameFromData(nullptr, nullptr, saved.get());
    // Restoring the data must not send anything by itself. The upload waits until the puzzle has
    // joined a running scene.
    EXPECT_EQ(uploads(), 4) << "nothing goes up before the round's scene runs";
    eng::Director::shared().getRunningScene()->addChild(resumed.get());
    frames(0.2f);
    deliver();
    frames(1);
    EXPECT_EQ(uploads(), 5);
    EXPECT_EQ(lastUpload()["score"].asString(), R"({"0":10})");
    EXPECT_FALSE(hasSave());
    const Json::Value mine = parse(lastUpload()["gameJsonData"].asString())["u-1"];
    // The round was sent five times and went through a save in between. Recording its category on
    // each attempt, or again on resuming, would leave more than one entry.
    EXPECT_EQ(mine["catPlayed"].size(), 1u) << "the round's category and power-ups are recorded once";
    EXPECT_EQ(mine["powerUpsUsed"].size(), 1u);
}

// The score is fixed at the moment the round ends. It goes up as 30, the late bonus then raises
// the display to 35, and the retry after the failure must still send 30. The match's own record
// has to agree with the server, so 30 is booked there too.
TEST_F(CategoryUploadTest, ABonusThatLandsAfterTheRoundEndedIsNeitherSentNorBooked) {
    // Holds the match for the whole test, because its scores are read after the round has ended
    // and the screen has changed.
    const eng::Ref<Game> game{startMatch()};
    startRound();
    m_server.lineUp({{500, "{}"}, {}});
    for (int i = 0; i < 3; ++i)
        puzzle->correctAnswer();  // 30 points; the streak's 5 come 1.3 s later
    puzzle->gameOver(true);       // the pause menu's "Quit Round"
    deliver();
    frames(2);
    EXPECT_EQ(puzzle->score(), 35) << "the bonus still shows";
    ASSERT_EQ(alerts().size(), 1u);
    pressOk(alerts().back());  // the retry goes up with the score first sent
    settle();
    EXPECT_EQ(lastUpload()["score"].asString(), R"({"0":30})");
    ASSERT_NE(game->getInitiaterScore(), nullptr);
    ASSERT_GE(game->getInitiaterScore()->count(), 1u);
    EXPECT_EQ(game->getInitiaterScore()->at<eng::String>(0)->value(), "30") << "the score booked is the one sent";
}

// Leaves and returns at four moments, and expects one upload each time whether or not the pause
// menu opened. The last moment lies after the reply, where returning must neither send the round
// again nor write a new save.
TEST_F(CategoryUploadTest, LeavingAndReturningInEveryPhaseUploadsOnce) {
    // Seconds into the round when the app leaves: the round-start overlay, the clock, the time-up overlay, after
    // the upload.
    for (float leaveAt : {-1.0f, 10.0f, 60.5f, 80.0f}) {
        SCOPED_TRACE(leaveAt);
        // Tears down and sets up by hand, so that each moment gets a fresh fixture inside a single
        // test. The SetUp() that runs before the loop and the TearDown() after it pair up with
        // these calls.
        TearDown();
        SetUp();
        const int before = uploads();  // the server outlives the loop's rounds
        startMatch();
        // The round is started step by step, not through startRound(), so the test can stop while
        // the opening overlay is still showing.
        puzzle = TestPuzzle::create();
        scene->addChild(puzzle.get());
        puzzle->setQuestions(nullptr, nullptr);
        puzzle->runRoundStartAnimation();
        // The clock starts about 2.3 s after the overlay begins. A leave time of 10 therefore
        // means 12.3 s of frames, 60.5 means 62.8 and 80 means 82.3, while the negative value
        // stops after 0.5 s, inside the overlay.
        frames(leaveAt < 0 ? 0.5f : 2.3f + leaveAt);
        deliver();
        GameManager::sharedManager()->pauseGameIfAvailable();
        GameManager::sharedManager()->resumeGameIfAvailable();
        puzzle->keyBackClicked();  // closes a pause menu if one opened
        playOut();
        EXPECT_EQ(uploads() - before, 1);
        settle();
        EXPECT_FALSE(hasSave()) << "a save after the upload would bring the round back";
    }
}

// The save is made after the clock reached zero but before the upload was sent. The resumed round
// has no time left to play, and must still notice that it is over and send its 10 points, or the
// turn would be lost.
TEST_F(CategoryUploadTest, ARoundSavedAsItsTimeRanOutEndsOnceResumed) {
    startMatch();
    startRound();
    puzzle->correctAnswer();
    frames(60.5f);  // the time-up overlay is up: the app goes to the background and is killed there
    GameManager::sharedManager()->pauseGameIfAvailable();
    eng::Ref<eng::Dictionary> saved{savedRound()};
    ASSERT_TRUE(saved);
    scene->removeChild(puzzle.get(), true);
    ASSERT_EQ(uploads(), 0);

    puzzle = TestPuzzle::create();
    puzzle->resumeGameFromData(nullptr, nullptr, saved.get());
    scene->addChild(puzzle.get());
    puzzle->keyBackClicked();  // Resume
    playOut();
    EXPECT_EQ(uploads(), 1) << "the clock that had run out ends the round";
    EXPECT_EQ(lastUpload()["score"].asString(), R"({"0":10})");
}

// The upload is answered with error 201, which makes the game fetch the match again and show it as
// ended. The save must go, and the match must be filed among the played games with its names,
// score and resigner read correctly from the reply.
TEST_F(CategoryUploadTest, AnOpponentWhoResignedLeadsToTheScoreScreenWithoutTheSave) {
    startMatch();
    startRound();
    // A save is made first, so that finding none at the end proves it was removed.
    puzzle->saveGameLocally();
    // The reply as the server sends it: the match beside its players' records; true names the invited player.
    const std::string game =
        R"({"gameData":{"id":"g-1","status":"02-RESIGNED","resignedBy":true,"gameusers":["u-1","u-2"],)"
        R"("turnUser":"u-2","turnCount":1,"score1":[10],"modifiedTs":0},)"
        R"("gameusersInfo":[{"id":"u-2","nick":"Bob"},{"id":"u-1","nick":"Ann"}]})";
    m_server.lineUp({{200, errorReply(201)}, {200, game}});
    playOut();
    EXPECT_EQ(m_server.bodiesTo("/gamedata").size(), 1u) << "the match is fetched again";
    settle();
    ScoreLayer* score = shown<ScoreLayer>();
    ASSERT_NE(score, nullptr);
    EXPECT_NE(find<AlertMessagePopup>(score), nullptr) << "the notice that the other player resigned";
    EXPECT_FALSE(hasSave());
    auto* manager = GameManager::sharedManager();
    ASSERT_EQ(manager->getPlayedGames()->count(), 1u) << "the ended match, and no empty row beside it";
    Game* ended = manager->getPlayedGames()->at<Game>(0);
    ASSERT_TRUE(ended->getGameID() && ended->getInitiaterNick() && ended->getInvitedNick());
    EXPECT_EQ(ended->getGameID()->value(), "g-1");
    EXPECT_EQ(ended->getInitiaterNick()->value(), "Ann");
    EXPECT_EQ(ended->getInvitedNick()->value(), "Bob");
    EXPECT_FALSE(ended->getIsSinglePlayer());
    EXPECT_EQ(ended->getTotalScore(true), 10);
    // u-2 is the invited player, and the reply says the invited player resigned. For u-1, who
    // plays here, resignedByMe() must therefore be false.
    EXPECT_FALSE(ended->resignedByMe()) << "the opponent resigned: this player won";
}

// If the second request fails as well, there is no match to show. The alert stays over the round
// until its button is pressed, and the main menu may appear only after that.
TEST_F(CategoryUploadTest, AFailedRefetchAfterAResignationAlertsAndThenShowsTheMainMenu) {
    startMatch();
    startRound();
    m_server.lineUp({{200, errorReply(201)}, {500, "{}"}});
    playOut();
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_EQ(shown<MainMenuLayer>(), nullptr);
    pressOk(alerts().back());
    settle();
    EXPECT_NE(shown<MainMenuLayer>(), nullptr);
}

// Error 301 brings the correct balance along with the refusal. It is taken over, the 100 coins
// becoming 12, and the player is led to the main menu without an alert.
TEST_F(CategoryUploadTest, ShortOfCoinsTheServerSetsTheBalanceAndTheMainMenuFollowsSilently) {
    startMatch();
    startRound();
    m_server.lineUp({{200, errorReply(301, R"(,"coinCount":12,"coinGenTs":0)")}});
    playOut();
    EXPECT_EQ(GameManager::sharedManager()->getGameState()->getCoins(), 12u);
    EXPECT_TRUE(alerts().empty());
    settle();
    EXPECT_NE(shown<MainMenuLayer>(), nullptr);
}

TEST_F(CategoryUploadTest, AFourthPauseEndsTheRoundWhichGoesUpOnce) {
    startMatch();
    startRound();
    // Three pauses are allowed, each one closed again with the back key. Any alert has to be
    // dismissed as well before the next pause.
    for (int pause = 1; pause <= 3; ++pause) {
        puzzle->pauseBtnPressed();
        ASSERT_EQ(puzzle->pauseCount(), pause);
        puzzle->keyBackClicked();
        for (AlertMessagePopup* alert : alerts())
            pressOk(alert);  // the third pause warns that a fourth ends the round
        frames(1);
    }
    EXPECT_EQ(uploads(), 0);
    puzzle->pauseBtnPressed();
    deliver();
    EXPECT_TRUE(puzzle->endedByPauses());
    EXPECT_EQ(uploads(), 1);
    // The frames run on past the time at which the clock would have ended the round by itself. The
    // upload made for the fourth pause must remain the only one.
    playOut();
    EXPECT_EQ(uploads(), 1) << "the clock's end asks for no second upload";
    settle();
    EXPECT_NE(shown<ScoreLayer>(), nullptr);
}

// Resigning goes to its own address and replaces the upload. The save written just before has to
// be deleted when the server confirms, or the resigned match could be taken up again from it.
TEST_F(CategoryUploadTest, AConfirmedResignationEndsTheMatchWithoutAnUploadOrASave) {
    startMatch();
    startRound();
    puzzle->pauseBtnPressed();
    puzzle->saveGameLocally();
    m_server.lineUp({{200, R"({"status":"ok"})"}});
    puzzle->resign(nullptr);
    deliver();
    EXPECT_EQ(m_server.bodiesTo("/gameresign").size(), 1u);
    EXPECT_TRUE(puzzle->getHUDLayer()->isPaused()) << "the clock stays stopped once the resignation is confirmed";
    EXPECT_FALSE(hasSave());
    settle();
    EXPECT_NE(shown<ScoreLayer>(), nullptr);
    EXPECT_EQ(uploads(), 0);
}

TEST_F(CategoryUploadTest, AResignedPracticeGameLeavesForAMainMenuThatRereadsTheServer) {
    auto game = Game::createSinglePlayer(model_test::gameDict("g-1", "u-1", "", 2).get());
    GameManager::sharedManager()->setCurrentGame(game);
    startRound();
    // The flag is static and may be left over from an earlier screen. Clearing it first proves
    // that the resignation is what sets it.
    MainMenuLayer::setServerFetch(false);
    m_server.lineUp({{200, R"({"status":"ok"})"}});
    puzzle->resign(nullptr);
    deliver();
    EXPECT_EQ(m_server.bodiesTo("/singlePlayerGameResign").size(), 1u);
    EXPECT_TRUE(MainMenuLayer::getServerFetch());
    settle();
    EXPECT_NE(shown<MainMenuLayer>(), nullptr);
    EXPECT_EQ(uploads(), 0);
}

}  // namespace

// The layer shown during an upload belongs to the round that raised it. A request to lower it
// under the number 0 is refused and returns false; only the arrival of the reply takes it away, so
// the screen stays blocked for as long as the upload is open.
TEST_F(CategoryUploadTest, TheUploadsWaitingLayerIsTheRoundsToLower) {
    startMatch();
    startRound();
    m_server.lineUp({{200, R"({"coinCount":7,"coinGenTs":0})"}});
    puzzle->gameOver(true);
    ASSERT_NE(BlockingLayer::current(), nullptr);
    EXPECT_FALSE(BlockingLayer::removeBlockingLayer(0)) << "another screen's lowering leaves the round's layer up";
    EXPECT_NE(BlockingLayer::current(), nullptr);
    deliver();
    EXPECT_EQ(BlockingLayer::current(), nullptr) << "the upload's reply lowers it";
}
