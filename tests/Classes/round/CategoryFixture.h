#pragma once
// A round of a tiny puzzle on a running scene and a stepped clock, with a fresh model and a loopback game server
// whose replies the test lines up.

#include <gtest/gtest.h>
#include <httplib.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "Classes/model/ModelFixture.h"
#include "engine/UiTestSupport.h"
#include "engine/actions/DelayTime.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/MainThread.h"
#include "engine/core/Notifications.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "kit/AlertMessagePopup.h"
#include "model/Game.h"
#include "model/GameManager.h"
#include "net/Server.h"
#include "round/Category.h"
#include "round/HUDLayer.h"
#include "support/Settings.h"
#include "tests/support/LoopbackServer.h"

/// Answers each request with the next lined-up reply, then with the last one; a status other than 200 is a failure.
class RoundServer {
public:
    // The defaults describe a successful answer that carries a coin balance, so a test spells out
    // just what differs.
    struct Reply {
        int status = 200;
        std::string body = R"({"coinCount":"7","coinGenTs":"0"})";
    };

    RoundServer() {
        m_server.respond([this](const httplib::Request&) {
            // Requests are answered outside the test's own flow, so the lock keeps lineUp() from
            // changing the queue in the middle of an answer.
            std::lock_guard lock(m_mutex);
            const Reply reply = m_replies.front();
            // The last reply is never removed: after lining up A and B, the requests get A, B, B
            // and so on.
            if (m_replies.size() > 1) m_replies.pop_front();
            return test_support::Answer{reply.status, reply.body};
        });
    }
    std::string address() const { return m_server.address() + "/api/"; }
    // Replaces whatever is still waiting instead of adding to it. The list must hold at least one
    // reply, since the handler reads the front without checking.
    void lineUp(std::vector<Reply> replies) {
        std::lock_guard lock(m_mutex);
        m_replies.assign(replies.begin(), replies.end());
    }
    /// The bodies of the requests whose path ends with `path`, oldest first.
    std::vector<std::string> bodiesTo(const std::string& path) const {
        std::vector<std::string> found;
        // Compares the end of the path, so pass the leading slash: "/gameplay" does not match
        // "/singlePlayerGameplay".
        for (const test_support::SeenRequest& request : m_server.seen())
            if (request.path.ends_with(path)) found.push_back(request.body);
        return found;
    }

private:
    test_support::LoopbackServer m_server;
    std::mutex m_mutex;
    // Starts with one default reply, so a test that lines up nothing still gets an answer.
    std::deque<Reply> m_replies{Reply{}};
};

/// Questions that the test answers by hand; a verdict is the tagged pause on the game layer.
class TestPuzzle : public Category {
public:
    // The table choice is stored before init(), so the score hook sees it no matter when the base
    // class calls it. Returns null when init() fails.
    static eng::Ref<TestPuzzle> create(bool bonusTable = true) {
        eng::Ref<TestPuzzle> puzzle{new TestPuzzle};
        puzzle->m_withTable = bonusTable;
        return puzzle->init() ? puzzle : nullptr;
    }
    // Needs the game layer, so call it after the round has loaded or resumed. The pause lasts half
    // a second of stepped time.
    void startVerdict() {
        auto pause = eng::DelayTime::create(0.5f);
        pause->setTag(kNextQuestionActionTag);
        m_gameLayer->runAction(pause.get());
    }

    void setLevel(unsigned short level) { m_scoreLevel = level; }

    // The hooks below raise these counters, so a test can tell what Category asked for and how
    // often.
    int hintsShown = 0;
    int questionsShown = 0;
    int resumed = 0;

protected:
    void loadGameLayer() override {
        m_gameLayer = eng::Node::create();
        addChild(m_gameLayer.get(), 1);
    }
    void generateQuestionData() override {}
    void showQuestion() override { ++questionsShown; }
    void showHintPowerUp() override { ++hintsShown; }
    void resumeSavedGame() override {
        ++resumed;
        // A resumed round builds its layer here, so startVerdict() works for it as well.
        loadGameLayer();
    }
    void showQuestionAnimation() override {}
    void initQuestionScoreAndBonusPoints() override {
        // Without a table the base class keeps its own values, which lets a test play a round that
        // has no score table.
        if (!m_withTable) return;
        m_hasScoreTable = true;
        m_scoreTable = {10, 20, 30};
        m_streakBonusTable = {5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55};
    }

private:
    TestPuzzle() = default;
    bool m_withTable = true;
};

class CategoryTest : public eng::testing::UiTest {
protected:
    void SetUp() override {
        // A writable array, because mkdtemp() replaces the X characters in place with the name it
        // chose.
        char pattern[] = "/tmp/round-test-XXXXXX";
        m_dir = mkdtemp(pattern);
        eng::setLogQuiet(true);
        // The resource folder is optional: without the variable the root stays as it was.
        if (const char* res = std::getenv("DEXAMORA_RES"))
            eng::FileUtils::shared().setResourceRoot(std::string(res) + "/");
        // What a test saves lands in its own new directory, which TearDown() deletes.
        eng::FileUtils::shared().setWritablePath(m_dir);
        eng::AudioEngine::setDeviceAllowed(false);
        eng::UserDefault::purgeShared();
        GameManager::purgeSharedManager();
        ASSERT_TRUE(Settings::shared().loadFromText(
            R"({"serverBaseURL": "", "signingConstant": "c", "tokenSalt": "s", "buildType": 1, "gameVersion": 1.01})"));
        UiTest::SetUp();
        // Requests run synchronously here; TearDown() switches this back for the tests that
        // follow.
        eng::HttpClient::shared().setSynchronous(true);
        server().setServerBaseURL(m_server.address());
        // Fixed ids take the place of the real player and app, and are installed before launch()
        // so that it can use them.
        Server::Hooks hooks;
        hooks.playerId = [] { return std::string("u-1"); };
        hooks.appId = [] { return std::string("dexamora.test"); };
        server().setHooks(std::move(hooks));
        server().launch("dev-1", "phone", "android", "14", "9.9");
        economy(100);
    }

    /// The player's coins and the power-up prices, as a sync gives them.
    void economy(int coins, bool firstHintFree = false, int maxHints = 3, int coinPeriod = 300,
                 bool tutorialDone = true) {
        // Each call is a complete sync with the values as text, so an argument left out returns to
        // its default: economy(10) also restores three hints and a finished tutorial.
        model_test::SyncBuilder sync;
        sync.user("u-1");
        sync.other->dictForKey("userProfile")->setText(tutorialDone ? "1" : "0", "isTutorialDone");
        const std::pair<const char*, std::string> prices[] = {{"coin-count", std::to_string(coins)},
                                                              {"hintCoins", "4"},
                                                              {"freezeOneCoins", "3"},
                                                              {"freezeTwoCoins", "6"},
                                                              {"maxHintsInATurn", std::to_string(maxHints)},
                                                              {"firstHintFree", firstHintFree ? "1" : "0"},
                                                              {"coinGenTime", std::to_string(coinPeriod)}};
        for (const auto& [key, value] : prices)
            sync.other->setText(value, key);
        GameManager::sharedManager()->setData(sync.build());
    }
    void TearDown() override {
        // Late answers are delivered first, while the puzzle and the models they may touch still
        // exist. The puzzle goes before the scene is torn down, and the directory goes last, after
        // the purges.
        deliver();
        puzzle.reset();
        eng::HttpClient::shared().setSynchronous(false);
        server().setHooks({});
        server().setServerBaseURL({});
        UiTest::TearDown();
        GameManager::purgeSharedManager();
        eng::UserDefault::purgeShared();
        std::filesystem::remove_all(m_dir);
        eng::setLogQuiet(false);
    }

    static Server& server() { return *Server::sharedServer(); }
    static void deliver() {
        eng::HttpClient::shared().waitForIdle();
        // Repeats until a pass runs nothing, because a callback may queue more work.
        while (eng::drainMainThreadQueue() > 0) {
        }
    }

    /// A match in its first round, the player its initiater.
    Game* startMatch() {
        // The turn count of 0 puts the match in its first round.
        auto game = Game::create(model_test::gameDict("g-1", "u-1", "u-2", 0).get());
        GameManager::sharedManager()->setCurrentGame(game);
        return game.get();
    }
    /// The round on screen, past its start overlay, with its clock running.
    void startRound(bool bonusTable = true) {
        puzzle = TestPuzzle::create(bonusTable);
        scene->addChild(puzzle.get());
        puzzle->setQuestions(nullptr, nullptr);
        puzzle->runRoundStartAnimation();
        // The clock starts on the frame the overlay's timeline ends.
        for (int i = 0; i < 600 && puzzle->getChildByTag(Category::kRoundStartTag); ++i)
            frame();
    }
    /// Round uploads that reached the server: a match's turn or a practice round.
    int uploads() {
        return static_cast<int>(m_server.bodiesTo("/gameplay").size() +
                                m_server.bodiesTo("/singlePlayerGameplay").size());
    }
    /// The alerts on the running scene, newest last.
    std::vector<AlertMessagePopup*> alerts() {
        std::vector<AlertMessagePopup*> found;
        for (auto& child : scene->getChildren())
            if (auto* alert = dynamic_cast<AlertMessagePopup*>(child.get()); alert && !alert->isClosing())
                found.push_back(alert);
        return found;
    }
    void pressOk(AlertMessagePopup* alert) {
        alert->close(nullptr);
        // One frame lets the closing take effect, then deliver() completes the requests it may
        // have sent. Do not use the alert afterwards, as it may be gone.
        frames(1);
        deliver();
    }
    bool hasSave() { return GameManager::sharedManager()->getSavedGamesCount() > 0; }

    RoundServer m_server;
    std::string m_dir;
    // Holds the puzzle even if it leaves the scene, so a test can still read its counters.
    eng::Ref<TestPuzzle> puzzle;
};
