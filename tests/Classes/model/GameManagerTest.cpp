/*
 * Each test feeds the manager a server sync, acts on the matches made from it and checks the
 * lists, the saves or the recorded link calls. restart() and a second sync stand for closing and
 * opening the app: the lists come from the new sync, the saves from the files written before. Many
 * tests turn on what happens when these two disagree about a match.
 */
#include <fstream>

#include "FakeLinks.h"
#include "ModelFixture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "model/GameTutorialManager.h"
#include "model/RunningRound.h"
#include "support/ScreenNumbers.h"

using namespace model_test;

namespace {
class GameManagerTest : public ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        m_links = std::make_shared<FakeLinks>();
        manager().setLinks(m_links);
    }
    // The links are set before the data, so that requests made while the data is read are recorded
    // too, also in the first sync after restart().
    void sync(const SyncBuilder& builder) {
        manager().setLinks(m_links);
        manager().setData(builder.build());
    }
    static eng::Ref<eng::String> id(const char* text) { return eng::String::create(text); }
    // Keeps the order of the list, so comparisons also check sorting. A null list gives an empty
    // vector, but each item has to be a Game with an id, as the cast result is used directly.
    std::vector<std::string> ids(const eng::Array* list) {
        std::vector<std::string> out;
        if (list)
            for (const auto& item : *list)
                out.push_back(eng::cast<Game>(item.get())->getGameID()->value());
        return out;
    }
    // The temporary stream truncates the old file and closes at the end of the statement, so the
    // content is written out before the next line runs.
    void writeFile(const std::string& name, const std::string& content) { std::ofstream(path(name)) << content; }

    std::shared_ptr<FakeLinks> m_links;
};

TEST_F(GameManagerTest, PausedRoundSurvivesARestart) {
    const SyncBuilder server = SyncBuilder{}.user("me").add("curr-games", gameDict("g1", "me", "them", 3));
    sync(server);
    Game* game = manager().getCurrentGames()->at<Game>(0);
    // This move exists only on the device, so finding it again after the restart shows that the
    // round data came from the save and not from the sync.
    game->addRoundData(dict({{"q", "1"}}), dict({{"a", "2"}}));
    manager().saveGameDataLocally(game, dict({{"subCatId", "5"}, {"timeRemaining", "31"}}));

    restart();
    sync(server);
    const auto* save = manager().getLocalSavedData(id("g1"));
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->dictForKey("otherData")->text("timeRemaining"), "31");
    Game* saved = save->get<Game>("gameData");
    EXPECT_TRUE(saved->getIsLocallySaved());
    EXPECT_EQ(saved->getTurnCount(), 3);
    EXPECT_EQ(saved->getRoundData()->at<eng::Dictionary>(1)->arrayForKey("me")->count(), 1u);
    // Compares pointers: the list holds the very object of the save in place of the server's copy,
    // so playing on from the list continues the paused round.
    EXPECT_EQ(manager().getMyTurnGames()->at<Game>(0), saved);
}

TEST_F(GameManagerTest, FailedWriteIsReportedAndLeavesTheOldFile) {
    sync(SyncBuilder{}.user("me").add("curr-games", gameDict("g1", "me", "them", 0)));
    Game* game = manager().getCurrentGames()->at<Game>(0);
    manager().saveGameDataLocally(game, nullptr);
    const std::string before = readFile(GameManager::kSavedGamesFile);
    ASSERT_NE(before.find("\"g1\""), std::string::npos);

    // The failure is armed for one write only, which is the one made by the removal.
    eng::FileUtils::shared().failWriteNumber(1);
    manager().removeLocallySavedData(id("g1"));
    EXPECT_EQ(readFile(GameManager::kSavedGamesFile), before);
    // Memory has already lost the save although its removal could not be written. The next write
    // is made to fail as well and is reported as false; the one after it succeeds and leaves an
    // empty file, since no save remains.
    eng::FileUtils::shared().failWriteNumber(1);
    EXPECT_FALSE(manager().saveDataLocally());
    EXPECT_TRUE(manager().saveDataLocally());
    EXPECT_EQ(readFile(GameManager::kSavedGamesFile), "");
}

// A save is only good while the server's match stands at the same turn. "moved" was saved at turn
// 3 and comes back at 4, "ended" comes back among the played games, and "same" is still at 3. The
// fourth save belongs to a match that was started on the device and has only a local id.
TEST_F(GameManagerTest, SavesOfFinishedOrMovedOnMatchesAreDropped) {
    const SyncBuilder before = SyncBuilder{}
                                   .user("me")
                                   .add("curr-games", gameDict("moved", "me", "them", 3))
                                   .add("curr-games", gameDict("same", "me", "them", 3))
                                   .add("curr-games", gameDict("ended", "me", "them", 4));
    sync(before);
    for (int i = 0; i < 3; ++i)
        manager().saveGameDataLocally(manager().getCurrentGames()->at<Game>(i), dict({{"subCatId", "1"}}));
    auto fresh = manager().startGame(dict({{"invitedID", "x"}}), false, nullptr, 0, false);
    manager().saveGameDataLocally(fresh, dict({{"subCatId", "1"}}));
    EXPECT_TRUE(manager().isLocalSavedGameLimitExceed());

    restart();
    sync(SyncBuilder{}
             .user("me")
             .add("curr-games", gameDict("moved", "me", "them", 4))
             .add("curr-games", gameDict("same", "me", "them", 3))
             .add("played-games", gameDict("ended", "me", "them", 6, 2)));
    // Of the four saves, "same" and the local match are left, which also brings the count back
    // under the limit.
    EXPECT_EQ(manager().getSavedGamesCount(), 2);
    EXPECT_EQ(manager().getLocalSavedData(id("moved")), nullptr);
    EXPECT_NE(manager().getLocalSavedData(id("same")), nullptr);
    EXPECT_FALSE(manager().isLocalSavedGameLimitExceed());
    // "moved" is listed from the server's copy, now at turn 4. The local match is in no sync, so
    // its place at the end comes from the save alone.
    EXPECT_EQ(ids(manager().getMyTurnGames()), (std::vector<std::string>{"moved", "same", "local-1.00"}));
    EXPECT_EQ(manager().getMyTurnGames()->at<Game>(0)->getTurnCount(), 4);

    restart();
    sync(SyncBuilder{}.user("me").add("curr-games", gameDict("same", "me", "them", 3)));
    EXPECT_EQ(manager().getSavedGamesCount(), 2);
    // Finishing the match takes its save away, so after another restart the count goes from 2 to
    // 1. The save left is the local match, which stays through all three restarts though the
    // server never lists it.
    manager().setGameFinished(manager().getCurrentGames()->at<Game>(0));
    restart();
    sync(SyncBuilder{}.user("me"));
    EXPECT_EQ(manager().getSavedGamesCount(), 1);
}

// A save is taken as given when it is made and checked later, on reading the file and on an
// update. subCatId 9 passes, while 10, 0 and a save with no state at all are dropped.
TEST_F(GameManagerTest, SavesThatCannotBeResumedAreDroppedWhenTheSavesAreReadAndAfterAnUpdate) {
    const SyncBuilder server = SyncBuilder{}
                                   .user("me")
                                   .add("curr-games", gameDict("good", "me", "them", 3))
                                   .add("curr-games", gameDict("bare", "me", "them", 3))
                                   .add("curr-games", gameDict("odd", "me", "them", 3))
                                   .add("curr-games", gameDict("late", "me", "them", 3));
    sync(server);
    // Looks the match up again on each call, because the sync after restart() makes new objects
    // and a pointer kept from before would no longer be the listed one.
    const auto game = [&](size_t i) { return manager().getCurrentGames()->at<Game>(i); };
    manager().saveGameDataLocally(game(0), dict({{"subCatId", "9"}}));
    manager().saveGameDataLocally(game(1), nullptr);
    manager().saveGameDataLocally(game(2), dict({{"subCatId", "10"}}));
    // All three saves count towards the limit here, including the two that the next read will
    // drop.
    EXPECT_TRUE(manager().isLocalSavedGameLimitExceed());

    restart();
    sync(server);
    EXPECT_EQ(manager().getSavedGamesCount(), 1);
    EXPECT_NE(manager().getLocalSavedData(id("good")), nullptr);
    EXPECT_FALSE(manager().isLocalSavedGameLimitExceed());
    EXPECT_EQ(readFile(GameManager::kSavedGamesFile).find("\"odd\""), std::string::npos) << "gone from the file too";

    manager().saveGameDataLocally(game(3), dict({{"subCatId", "0"}}));
    // The update is empty and names no match, yet it still checks the saves, so "late" with its
    // subCatId of 0 goes and "good" stays.
    manager().setPartialDataFromData(eng::Dictionary::create());
    EXPECT_EQ(manager().getLocalSavedData(id("late")), nullptr);
    EXPECT_EQ(manager().getSavedGamesCount(), 1);
}

// A new match has a client id made on the device. When a server match carries the same
// clientGameId, the first turn has arrived and the save would only show the match a second time.
// The second match, which no server entry names, is the control.
TEST_F(GameManagerTest, AFirstTurnTheServerHoldsDropsTheLocalSaveItCameFrom) {
    sync(SyncBuilder{}.user("me"));
    auto fresh = manager().startGame(dict({{"invitedID", "them"}}), false, nullptr, 0, false);
    manager().saveGameDataLocally(fresh, dict({{"subCatId", "3"}}));
    const std::string made = fresh->getClientGameId()->value();
    auto other = manager().startGame(dict({{"invitedID", "them"}}), false, nullptr, 0, false);
    manager().saveGameDataLocally(other, dict({{"subCatId", "3"}}));

    // The upload reached the server, its answer never reached the device.
    restart();
    // The server's match has its own id "s1", so only clientGameId ties it to the save.
    auto served = gameDict("s1", "me", "them", 1);
    served->setText(made, "clientGameId");
    sync(SyncBuilder{}.user("me").add("curr-games", served));
    EXPECT_EQ(manager().getLocalSavedData(fresh->getGameID()), nullptr) << "the server holds that turn";
    EXPECT_NE(manager().getLocalSavedData(other->getGameID()), nullptr) << "a match the server never saw stays";
    // The served match stands at turn 1 with this player as the one who began it, so it waits for
    // the opponent.
    EXPECT_EQ(ids(manager().getTheirTurnGames(0)), (std::vector<std::string>{"s1"}));
    EXPECT_EQ(ids(manager().getMyTurnGames()), (std::vector<std::string>{other->getGameID()->value()}))
        << "no paused ghost of the uploaded match";
    EXPECT_EQ(readFile(GameManager::kSavedGamesFile).find(made), std::string::npos);
}

TEST_F(GameManagerTest, APracticeFirstTurnCarriesItsClientIdAndTheServersMatchDropsTheSave) {
    sync(SyncBuilder{}.user("me"));
    auto practice = manager().startGame(dict({{"invitedID", "computer"}}), true, nullptr, 0, false);
    practice->setIsSinglePlayer(true);
    // singlePlayerRoundEnded is given no match and works on the current one, so this has to be set
    // first.
    manager().setCurrentGame(practice);
    manager().saveGameDataLocally(practice, dict({{"subCatId", "3"}}));
    const std::string made = practice->getClientGameId()->value();
    // The fake runs no Reply, so the manager does not learn the id "p1" before the restart and
    // must match the two by client id afterwards.
    manager().singlePlayerRoundEnded(40, 3, nullptr, nullptr, nullptr);
    ASSERT_EQ(m_links->uploads.size(), 1u);
    EXPECT_EQ(m_links->uploads[0].fields->text("clientGameId"), made);
    EXPECT_FALSE(m_links->uploads[0].fields->contains("gameID")) << "a first turn has no id yet";

    // The server made its match from that turn; the answer never reached the device.
    restart();
    sync(SyncBuilder{}.user("me").add(
        "single-active", dict({{"gameID", "p1"}, {"initiaterID", "me"}, {"turnCount", "1"}, {"clientGameId", made}})));
    EXPECT_EQ(manager().getSavedGamesCount(), 0);
    // The practice match is listed as the player's own turn at turn 1, and once only.
    EXPECT_EQ(ids(manager().getMyTurnGames()), (std::vector<std::string>{"p1"})) << "no paused ghost";
}

// Both players' saves share one file, and each player sees only their own. In the end the file
// holds three: "g1" and a local match of "old", and a local match of "new", so the counts are 2
// and 1.
TEST_F(GameManagerTest, SavesBelongToThePlayerWhoMadeThem) {
    sync(SyncBuilder{}.user("old").add("curr-games", gameDict("g1", "old", "them", 3)));
    manager().saveGameDataLocally(manager().getCurrentGames()->at<Game>(0), dict({{"subCatId", "2"}}));
    auto mine = manager().startGame(dict({{"invitedID", "them"}}), false, nullptr, 0, false);
    manager().saveGameDataLocally(mine, dict({{"subCatId", "2"}}));
    const std::string localId = mine->getGameID()->value();

    // The settings store could not be read: a new guest on the same device, with the id counter started again.
    restart();
    // With the counter back at 0 the next local id would be the one "old" already has. The manager
    // has to look at the ids in the file too, also those hidden from the present player, or the
    // new save would overwrite the old one.
    eng::UserDefault::shared().setDoubleForKey("localSavedID", 0);
    sync(SyncBuilder{}.user("new").add("curr-games", gameDict("g2", "them", "new", 1)));
    // The saves of "old" are hidden here and not deleted, or the later sign-in could not find them
    // again. Nor do they count towards the limit of "new".
    EXPECT_EQ(manager().getSavedGamesCount(), 0);
    EXPECT_EQ(ids(manager().getMyTurnGames()), (std::vector<std::string>{"g2"})) << "no other player's paused match";
    EXPECT_FALSE(manager().isLocalSavedGameLimitExceed());
    auto theirs = manager().startGame(dict({{"invitedID", "them"}}), false, nullptr, 0, false);
    manager().saveGameDataLocally(theirs, dict({{"subCatId", "4"}}));
    EXPECT_NE(theirs->getGameID()->value(), localId) << "a local id in use is not given again";

    // The first player signs in again: the saves were kept for them, and the new one stays the new guest's.
    restart();
    sync(SyncBuilder{}.user("old").add("curr-games", gameDict("g1", "old", "them", 3)));
    EXPECT_EQ(manager().getSavedGamesCount(), 2);
    EXPECT_NE(manager().getLocalSavedData(id("g1")), nullptr);
    EXPECT_NE(manager().getLocalSavedData(id(localId.c_str())), nullptr);
    restart();
    sync(SyncBuilder{}.user("new"));
    EXPECT_EQ(manager().getSavedGamesCount(), 1);
    EXPECT_NE(manager().getLocalSavedData(theirs->getGameID()), nullptr);
}

TEST_F(GameManagerTest, UpdateReplacesServerCopiesSkipsMistypedEntriesAndDropsStaleSaves) {
    sync(SyncBuilder{}.user("me").add("curr-games", gameDict("g1", "me", "them", 0)));
    Game* old = manager().getCurrentGames()->at<Game>(0);
    old->setMessageCount(2);
    manager().saveGameDataLocally(old, nullptr);

    auto update = eng::Dictionary::create();
    auto current = eng::Array::create();
    // A text among the matches and, below, a text where a list belongs: both are skipped without
    // losing the valid entry that follows.
    current->addObject(eng::String::create("not a game"));
    current->addObject(gameDict("g1", "me", "them", 1));
    update->setObject(current, "curr-games");
    update->setText("not a list", "played-games");
    manager().setPartialDataFromData(update);

    ASSERT_EQ(manager().getCurrentGames()->count(), 1u);
    Game* fresh = manager().getCurrentGames()->at<Game>(0);
    EXPECT_NE(fresh, old);
    // The message count was set on the old object only, so the update must have carried it over to
    // the object that replaces it.
    EXPECT_EQ(fresh->getMessageCount(), 2);
    // The save was made at turn 0 and the server now reports turn 1, so it is dropped and the file
    // is written again without it.
    EXPECT_EQ(manager().getSavedGamesCount(), 0);
    EXPECT_EQ(readFile(GameManager::kSavedGamesFile), "");
}

TEST_F(GameManagerTest, AnUpdateThatEndsRandomMatchesFreesTheirPlaces) {
    SyncBuilder builder;
    auto random = eng::Array::create();
    for (const char* id : {"r1", "r2"})
        random->addObject(eng::String::create(id));
    builder.other->setObject(random, "random-games-list");
    sync(builder.user("me")
             .add("curr-games", gameDict("r1", "me", "them", 1))
             .add("curr-games", gameDict("r2", "me", "them", 1)));
    ASSERT_EQ(manager().getGameState()->getCurrentRandomGamesBeingPlayedCount(), 2);

    // The update holds only played-games and no new list of random matches. Finding "r1" among the
    // ended ones has to be enough to free its place, which takes the count from 2 to 1.
    auto update = eng::Dictionary::create();
    auto played = eng::Array::create();
    played->addObject(gameDict("r1", "me", "them", 6, kGameStatusCompleted));
    update->setObject(played, "played-games");
    manager().setPartialDataFromData(update);
    EXPECT_EQ(ids(manager().getPlayedGames()), (std::vector<std::string>{"r1"}));
    EXPECT_EQ(manager().getGameState()->getCurrentRandomGamesBeingPlayedCount(), 1);
}

// Five contents are tried: an object cut off in the middle, a list, a text, brackets nested 300
// deep, and a proper object whose entries have the wrong types. In each case the manager must
// still start, with no saves and with the match from the sync.
TEST_F(GameManagerTest, UnreadableSaveFilesGiveNoSavesAndAreKeptAside) {
    const std::string deep = std::string(300, '[') + std::string(300, ']');
    for (const std::string& content :
         {std::string("{\"g1\":{\"gameData\":{\"gameID\":\"g1\""), std::string("[]"), std::string("\"text\""), deep,
          std::string("{\"g1\":5,\"g2\":{\"gameData\":[]}}")}) {
        SCOPED_TRACE(content.substr(0, 40));
        // Both files are written before restart(), so that the manager meets them when it next
        // reads its files.
        writeFile(GameManager::kSavedGamesFile, content);
        writeFile(GameManager::kChatRecordsFile, content);
        restart();
        sync(SyncBuilder{}.user("me").add("curr-games", gameDict("g1", "me", "them", 0)));
        EXPECT_EQ(manager().getSavedGamesCount(), 0);
        EXPECT_EQ(manager().getCurrentGames()->count(), 1u);
        // Tells the whole object from the rest by its first and last character: the cut-off text
        // begins with a brace but ends with a quote. The copy with the added ".damaged" is
        // expected for the four contents that are no object; for the last one only the entries are
        // skipped.
        const bool isObject = content.front() == '{' && content.back() == '}';
        if (!isObject) {
            EXPECT_EQ(readFile(std::string(GameManager::kSavedGamesFile) + ".damaged"), content);
        }
    }
}

// The one who began a match plays turns 0, 3 and 4, the invited one plays 1, 2 and 5. So
// "mine-invited" at turn 2 is this player's, "theirs-old" at 1 and "theirs-new" at 3 are the
// opponent's. "resigned" would be the opponent's at turn 1, but its status 3 puts it in the
// player's own list.
TEST_F(GameManagerTest, ListsByTurnForBothRoles) {
    sync(SyncBuilder{}
             .user("me")
             .add("curr-games", gameDict("mine-invited", "them", "me", 2, 1, 10))
             .add("curr-games", gameDict("theirs-old", "me", "them", 1, 1, 20))
             .add("curr-games", gameDict("theirs-new", "them", "me", 3, 1, 30))
             .add("curr-games", gameDict("resigned", "me", "them", 1, 3, 40))
             .add("single-active", dict({{"gameID", "practice"}, {"turnCount", "1"}})));
    EXPECT_EQ(ids(manager().getMyTurnGames()), (std::vector<std::string>{"mine-invited", "resigned", "practice"}));
    // The newest comes first, 30 before 20. The argument is the longest list wanted, and 0 sets no
    // limit.
    EXPECT_EQ(ids(manager().getTheirTurnGames(0)), (std::vector<std::string>{"theirs-new", "theirs-old"}));
    EXPECT_EQ(ids(manager().getTheirTurnGames(1)), (std::vector<std::string>{"theirs-new"}));
    // Counts only the matches that wait for the opponent, while the total takes in the four
    // current ones and the practice match.
    EXPECT_EQ(manager().getActiveGamesCount(), 2);
    EXPECT_EQ(manager().getTotalActiveGamesCount(), 5);
}

TEST_F(GameManagerTest, PlayedTurnsMoveTheMatchOn) {
    sync(SyncBuilder{}
             .user("me")
             .add("curr-games", gameDict("g1", "them", "me", 4))
             .add("curr-games", gameDict("g2", "them", "me", 5)));
    Game* g1 = manager().getCurrentGames()->at<Game>(0);
    Game* g2 = manager().getCurrentGames()->at<Game>(1);
    manager().saveGameDataLocally(g2, nullptr);

    // Turn 4 becomes 5, which also belongs to the invited player, so the turn stays with "me" and
    // the match stays in its list. The nudge time is set to the clock's present value.
    manager().setGamePlayed(g1, 30);
    EXPECT_EQ(g1->getTurnCount(), 5);
    EXPECT_EQ(manager().getCurrentGames()->at<Game>(0), g1);
    EXPECT_EQ(g1->getTurnUser()->value(), "me");
    EXPECT_DOUBLE_EQ(g1->getNudgeTime(), 1000000);
    EXPECT_EQ(m_links->calls, (std::vector<std::string>{"rate"}));

    // Turns run from 0 to 5, so going from 5 to 6 ends the match: it gets the completed status,
    // moves to the played games and loses its save.
    manager().setGamePlayed(g2, 40);
    EXPECT_EQ(g2->getGameStatus(), kGameStatusCompleted);
    EXPECT_EQ(ids(manager().getPlayedGames()), (std::vector<std::string>{"g2"}));
    EXPECT_EQ(manager().getSavedGamesCount(), 0);
    EXPECT_EQ(readFile(GameManager::kSavedGamesFile), "");
    EXPECT_NE(readFile(GameManager::kChatRecordsFile).find("\"g1\""), std::string::npos);
}

TEST_F(GameManagerTest, PracticeTurnsSkipAndLeaveTheListAtTheEnd) {
    sync(SyncBuilder{}.user("me").add("single-active", dict({{"gameID", "p1"}, {"turnCount", "3"}})));
    // Held by a Ref because the call below takes the match out of its list, and a plain pointer
    // might then refer to a freed object.
    const eng::Ref<Game> practice(manager().getSinglePlayerActiveGames()->at<Game>(0));
    manager().setSinglePlayerGamePlayeed(practice, 12);
    // One call takes the count from 3 to 5, as the computer's turn is skipped, and at 5 the
    // practice match leaves the active list.
    EXPECT_EQ(practice->getTurnCount(), 5);
    EXPECT_EQ(manager().getSinglePlayerActiveGames()->count(), 0u);
}

// It is a node as well as a running round, so it can be put in a scene under RunningRound::kTag,
// where the manager finds it. The two flags are set by the test, and the counters show how often
// the manager saved or paused.
struct FakeRound : eng::Node, RunningRound {
    bool over = false, accepted = false;
    int saves = 0, pauses = 0;
    int runningRoundNumber() const override { return 1; }
    bool isRoundOver() const override { return over; }
    bool isUploadAccepted() const override { return accepted; }
    void saveGameLocally() override { ++saves; }
    void pauseBtnPressed() override { ++pauses; }
};

TEST_F(GameManagerTest, LeavingAndReturningLeaveAnEndedRoundAlone) {
    auto scene = eng::Scene::create();
    eng::Ref<FakeRound> round{new FakeRound};
    scene->addChild(round, 0, RunningRound::kTag);
    eng::Director::shared().runWithScene(scene);
    eng::Director::shared().mainLoop(0);

    // While the round is running, leaving and returning together save it once and press pause
    // once.
    manager().pauseGameIfAvailable();
    EXPECT_TRUE(manager().resumeGameIfAvailable());
    EXPECT_EQ(round->saves, 1);
    EXPECT_EQ(round->pauses, 1);

    // Once the round is over and its upload accepted, a save would bring back a match that has
    // moved on. Both counters therefore stay at 1, and resuming reports that there was nothing to
    // resume.
    round->over = round->accepted = true;
    manager().pauseGameIfAvailable();
    EXPECT_FALSE(manager().resumeGameIfAvailable());
    EXPECT_EQ(round->saves, 1);
    EXPECT_EQ(round->pauses, 1);

    manager().checkRefresh();
    EXPECT_EQ(m_links->calls, (std::vector<std::string>{"serverFetch"}));
    // The director is shared by the tests, so the scene must be gone before the next one runs.
    eng::Director::shutdown();
}

TEST_F(GameManagerTest, HandOverSlotIsReadOnceByItsTag) {
    auto data = dict({{"gameID", "g1"}});
    manager().setTempData(data, 1);
    // Asking with another tag gives null and leaves the slot filled, which is why the next line
    // can still read it. Reading with the right tag empties it.
    EXPECT_EQ(manager().getTempData(kScreenCategorySelection), nullptr);
    EXPECT_EQ(manager().getTempData(1), data);
    // The tag is also written into the handed-over dictionary itself, as text.
    EXPECT_EQ(data->text("data-Tag"), "1");
    EXPECT_EQ(manager().getTempData(1), nullptr);
}

TEST_F(GameManagerTest, AdsPolicyShowsOnlyAskedForVideos) {
    for (int kind : {0, 1, 5, 6, 8, 12})
        manager().showAds(kind);
    // The log is compared whole and in order, so an ad call that was not expected fails the test
    // as well. The six kinds leave five entries.
    EXPECT_EQ(m_links->calls,
              (std::vector<std::string>{"removeAds", "banner off", "rewarded", "power-up video", "removeAds"}));
}

TEST_F(GameManagerTest, GameEndPlacementsAtTheSixthAndEleventhMatch) {
    manager().setGameEndPlacementIds("first", "second");
    // Eleven calls leave two entries, so the other nine post nothing.
    for (int i = 0; i < 11; ++i)
        manager().postTapJoyGameEndPlacement();
    EXPECT_EQ(m_links->calls, (std::vector<std::string>{"placement first", "placement second"}));
}

TEST_F(GameManagerTest, AGiftPushShowsOnlyCoinsAndLeavesTheBalance) {
    auto scene = eng::Scene::create();
    eng::Director::shared().runWithScene(scene);
    eng::Director::shared().mainLoop(0);
    sync(SyncBuilder{}.user("me"));
    const size_t children = scene->getChildrenCount();

    manager().receivedNewGift(dict({{"rewardType", "1"}, {"amount", "5"}}));
    EXPECT_TRUE(manager().getRecievedNewGift());
    // A missing rewardType must not be read as 0, since 0 stands for coins and would start the
    // animation.
    manager().receivedNewGift(dict({{"amount", "5"}}));
    EXPECT_TRUE(m_links->calls.empty());
    EXPECT_EQ(scene->getChildrenCount(), children);

    manager().receivedNewGift(dict({{"rewardType", "0"}, {"amount", "5"}}));
    EXPECT_EQ(m_links->calls, (std::vector<std::string>{"coins 5"}));
    EXPECT_EQ(scene->getChildrenCount(), children + 1);
    // The push only shows the coins: the balance stays 10 and does not become 15.
    EXPECT_EQ(manager().getGameState()->getCoins(), 10u);

    // An empty push clears the flag that the earlier gifts had set.
    manager().receivedNewGift(nullptr);
    EXPECT_FALSE(manager().getRecievedNewGift());
    eng::Director::shutdown();
}

// Hints used in a paused round are noted in its save, and the matching gifts must go from the
// user's list so that they cannot be spent twice. A gift matches by sender and time, and only if
// it was accepted.
TEST_F(GameManagerTest, HintsSpentInPausedRoundsLeaveTheAcceptedGiftsOnly) {
    SyncBuilder server = SyncBuilder{}.user("me").add("curr-games", gameDict("g1", "me", "them", 0));
    server.other->dictForKey("userProfile")
        ->setText(R"({"00-HINT":{"received":[)"
                  R"({"senderId":"a","receivedTime":"5","giftStatus":"00-PENDING"},)"
                  R"({"senderId":"a","receivedTime":"5","giftStatus":"01-ACCEPTED"},)"
                  R"({"senderId":"a","receivedTime":"5","giftStatus":"01-ACCEPTED"},)"
                  R"({"senderId":"b","receivedTime":"5","giftStatus":"01-ACCEPTED"}]}})",
                  "giftJson");
    sync(server);
    auto state = dict({{"timeRemaining", "31"}});
    auto spent = eng::Array::create();
    // One spent hint removes one gift. Two accepted gifts from "a" have the same time, so one of
    // them stays, and so does the pending one: four gifts become three.
    spent->addObject(dict({{"senderId", "a"}, {"receivedTime", "5"}}));
    state->setObject(spent, "freeHintsConsumed");
    manager().saveGameDataLocally(manager().getCurrentGames()->at<Game>(0), state);

    manager().removeLocallSavedGamesGifts();
    std::vector<std::string> left;
    for (const auto& item : *manager().getUser()->getAllReceivedHintGifts()) {
        const auto* gift = eng::cast<eng::Dictionary>(item.get());
        left.push_back(gift->text("senderId") + " " + gift->text("giftStatus"));
    }
    EXPECT_EQ(left, (std::vector<std::string>{"a 00-PENDING", "a 01-ACCEPTED", "b 01-ACCEPTED"}));
}

TEST_F(GameManagerTest, CountsForMenusAndTheSavesLimit) {
    sync(SyncBuilder{}
             .user("me")
             .add("curr-games", gameDict("g1", "me", "them", 1))
             .add("curr-games", gameDict("g2", "me", "them", 3))
             .add("curr-games", gameDict("g3", "me", "them", 1, 3))
             .add("single-active", dict({{"gameID", "p1"}, {"initiaterID", "me"}, {"turnCount", "1"}})));
    EXPECT_EQ(manager().getActiveGamesCount(), 1);  // only g1 waits for the opponent; g3 has ended
    EXPECT_TRUE(manager().isTutorialAlreadyPlayed());
    EXPECT_EQ(manager().getTotalActiveGamesCount(), 4);
    EXPECT_FALSE(manager().isLocalSavedGameLimitExceed());
    for (size_t i = 0; i < 3; ++i)
        manager().saveGameDataLocally(manager().getCurrentGames()->at<Game>(i), dict({{"roundCoinUsed", "2"}}));
    // Three saves reach the limit; two do not, as the tests above show.
    EXPECT_TRUE(manager().isLocalSavedGameLimitExceed());
    EXPECT_EQ(manager().getSavedGamesCount(), 3);
    // Adds up roundCoinUsed over the saves: 3 times 2 coins is 6.
    EXPECT_EQ(manager().getLocallySavedGamesCost(), 6);
}

TEST_F(GameManagerTest, TutorialStepsOnlyGrowAndEndWithTheFirstFinishedMatch) {
    sync(SyncBuilder{}.user("me"));
    GameTutorialManager* tutorial = manager().getTutorialMGR();
    EXPECT_EQ(tutorial->getCurrentStep(), 1);
    EXPECT_TRUE(tutorial->isTutorialValidForStep(1));
    tutorial->setTutorialStepCompleted(4, true);
    // Step 3 comes after step 4 and must not set the tutorial back, so the current step is 4 + 1 =
    // 5.
    tutorial->setTutorialStepCompleted(3, true);
    EXPECT_EQ(tutorial->getCurrentStep(), 5);
    restart();
    // The store keeps the last completed step, which is one less than the current step.
    EXPECT_EQ(eng::UserDefault::shared().getIntegerForKey(GameTutorialManager::kStoredStep), 4);
    // A finished match among the played games ends the tutorial, whatever step was stored.
    sync(SyncBuilder{}.user("me").add("played-games", gameDict("g1", "me", "them", 6, 2)));
    EXPECT_FALSE(manager().getTutorialMGR()->isTutorialValidForStep(9));
}
}  // namespace
