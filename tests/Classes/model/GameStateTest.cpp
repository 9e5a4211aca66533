/*
 * Builds the state record from a dictionary of server texts and moves the fixture's clock by hand,
 * so that coins and due times come out as exact numbers. The balance follows from the last coin's
 * time and the clock: a read after the clock has moved gives the new coins with no call in
 * between. The last tests cover timers set on the record and coin replies that come in later.
 */
#include "ModelFixture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

using namespace model_test;

namespace {
class GameStateTest : public ModelFixture {
protected:
    // The defaults are 300 seconds per coin, at most 15 coins, and a server time equal to the
    // local clock, so the offset is 0. Texts in extra replace a default with the same key.
    eng::Ref<GameState> state(Texts extra) {
        auto other = dict({{"server-time", "1000000"}, {"coinGenTime", "300"}, {"maxCoins", "15"}});
        for (const auto& [key, value] : extra)
            other->setText(value, key);
        return GameState::create(other);
    }
};

// Times are in seconds. elapsed is the age of the last coin when the record is made, expectNext
// the wait for the next one, with -1 when none will come, and expectLastCoinAgo the part of a
// period carried over.
struct CoinCase {
    const char* name;
    int period, coins, elapsed;
    unsigned expectCoins;
    double expectNext;
    double expectLastCoinAgo;
};

TEST_F(GameStateTest, CoinClockRegeneratesWholePeriodsAndCarriesTheRest) {
    // In the first case 1000 / 300 gives 3 coins and a rest of 100, so the next is due in 200. In
    // the second 14 + 2 is cut to 15 and the rest is dropped. A period of 0 or less must never be
    // divided by. With the last coin 50 seconds in the future, the wait is 300 + 50.
    const CoinCase cases[] = {
        {"three periods and a third", 300, 10, 1000, 13, 200, 100},
        {"capped at the maximum", 300, 14, 700, 15, -1, 0},
        {"less than a period", 300, 10, 299, 10, 1, 299},
        {"period zero regenerates nothing", 0, 10, 100000, 10, -1, 100000},
        {"negative period regenerates nothing", -300, 10, 100000, 10, -1, 100000},
        {"clock running backwards", 300, 10, -50, 10, 350, -50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = state({{"coinGenTime", std::to_string(c.period)},
                        {"coin-count", std::to_string(c.coins)},
                        {"coin-gen-time", std::to_string(1000000 - c.elapsed)}});
        EXPECT_EQ(s->getCoins(), c.expectCoins);
        EXPECT_DOUBLE_EQ(s->getCoinGenerationTime(), c.expectNext);
        EXPECT_DOUBLE_EQ(s->getCurrentTime() - s->getLastCoinGeneratedTime(), c.expectLastCoinAgo);
    }
}

TEST_F(GameStateTest, ServerClockOffsetCarriesOverLocalTime) {
    auto s = state({{"server-time", "1005000"}, {"coin-count", "10"}, {"coin-gen-time", "1004700"}});
    EXPECT_DOUBLE_EQ(s->getServerTimeDifference(), 5000);
    EXPECT_DOUBLE_EQ(s->getCurrentTime(), 1005000);
    // The last coin is 300 seconds old by the server's clock, which gives one coin. By the local
    // clock it would lie in the future and give none.
    EXPECT_EQ(s->getCoins(), 11u);
    m_clock->advance(600);
    EXPECT_DOUBLE_EQ(s->getCurrentTime(), 1005600);
    // 600 seconds more are two whole periods, so 11 becomes 13 and a full period lies ahead.
    EXPECT_EQ(s->getCoins(), 13u);
    EXPECT_DOUBLE_EQ(s->getCoinGenerationTime(), 300);
}

TEST_F(GameStateTest, SpendingFromAFullBalanceStartsAFreshPeriod) {
    auto s = state({{"coin-count", "15"}, {"coin-gen-time", "1"}});
    m_clock->advance(120);
    EXPECT_TRUE(s->decreaseCoins(1));
    EXPECT_EQ(s->getCoins(), 14u);
    // The period starts at the moment of spending. Counted from the old coin time of 1, the coin
    // would be back at once and spending from a full balance would cost nothing.
    EXPECT_DOUBLE_EQ(s->getCoinGenerationTime(), 300);

    EXPECT_FALSE(s->decreaseCoins(15));
    // A negative amount is refused, as taking away -1 would add a coin.
    EXPECT_FALSE(s->decreaseCoins(-1));
    EXPECT_EQ(s->getCoins(), 14u);
    m_clock->advance(300);
    EXPECT_EQ(s->getCoins(), 15u);
}

TEST_F(GameStateTest, SettingsReadWithTheirRules) {
    auto s = state({{"game-version", "1.010000"},
                    {"force-update", "1"},
                    {"timeTillNextGift", "60"},
                    {"maxSimultaneousSinglePlayerGames", "0"},
                    {"lbType", "00-DAILY"},
                    {"enableTapjoy", "0"}});
    EXPECT_FALSE(s->isNewVersion());
    // force-update alone is not enough: 1.01 is not newer than the running version, while 1.02
    // below is.
    EXPECT_FALSE(s->isForceUpgrade());
    // The text is multiplied by 60, so 60 gives 3600. A limit of 0 falls back to 5, while the
    // limit of 2 further down is used as it is.
    EXPECT_EQ(s->getTimeTillNextGift(), 3600);
    EXPECT_EQ(s->getMaxSinglePlayerGames(), 5);
    EXPECT_EQ(s->getLeaderboradType(), "Daily");
    EXPECT_TRUE(s->getEnableTapjoy());

    auto newer = state({{"game-version", "1.020000"}, {"force-update", "1"}, {"lbType", "01-WEEKLY"}});
    EXPECT_TRUE(newer->isForceUpgrade());
    EXPECT_EQ(newer->getLeaderboradType(), "Weekly");
    EXPECT_EQ(state({{"maxSimultaneousSinglePlayerGames", "2"}})->getMaxSinglePlayerGames(), 2);
}

TEST_F(GameStateTest, ResyncIsDueAfterItsIntervalOrAtOnceWhenAsked) {
    auto s = state({{"serverReSyncTime", "60.000000"}});
    EXPECT_FALSE(s->isReSyncRequired());
    s->setReSyncRequired(true);
    EXPECT_TRUE(s->isReSyncRequired());
    // The request is withdrawn first, so that the checks below depend on the interval alone. It is
    // due at exactly 60 seconds, not only after them.
    s->setReSyncRequired(false);
    m_clock->advance(59);
    EXPECT_FALSE(s->isReSyncRequired());
    m_clock->advance(1);
    EXPECT_TRUE(s->isReSyncRequired());
}

TEST_F(GameStateTest, RandomGamesAndFlags) {
    auto other = dict({});
    other->setObject(texts({"g1", "g2", "g1"}), "random-games-list");
    auto s = GameState::create(other);
    // "g1" is in the list twice but counts once, so a single removal frees it completely. Adding
    // null changes nothing.
    EXPECT_EQ(s->getCurrentRandomGamesBeingPlayedCount(), 2);
    s->removeCurrentRandomGamesBeingPlayed(eng::String::create("g1"));
    s->addCurrentRandomGamesBeingPlayed(nullptr);
    EXPECT_EQ(s->getCurrentRandomGamesBeingPlayedCount(), 1);

    EXPECT_FALSE(s->getFlagValueForKey("fb"));
    s->setFlagValueForKey("fb", true);
    EXPECT_TRUE(s->getFlagValueForKey("fb"));
    EXPECT_EQ(s->getFlags()->text("fb"), "1");
}
}  // namespace

TEST_F(GameStateTest, TimersOnTheRecordEndWithIt) {
    eng::Director::shared().runWithScene(eng::Scene::create());
    eng::Scheduler& scheduler = eng::Director::shared().scheduler();
    eng::Ref<GameState> record = state({});
    // Kept only as a key for asking the scheduler. It must not be dereferenced after the record is
    // freed.
    GameState* raw = record.get();
    record->schedule(&GameState::update, 0.5f);
    record->scheduleUpdate();
    EXPECT_TRUE(scheduler.isScheduled(raw, eng::SelectorKey(&GameState::update)));
    record->pauseScheduler();
    EXPECT_TRUE(scheduler.isTargetPaused(raw));
    record->resumeScheduler();
    record = nullptr;  // a freed record leaves nothing behind for the scheduler to call
    EXPECT_FALSE(scheduler.isScheduled(raw, eng::SelectorKey(&GameState::update)));
    // One second is more than the 0.5 second interval, so a timer left behind would fire here on
    // the freed record.
    eng::Director::shared().mainLoop(1.0f);
    eng::Director::shutdown();
}

TEST_F(GameStateTest, ACoinReplyWithoutItsClockKeepsTheClocksStart) {
    eng::Ref<GameState> record = state({});
    record->setCoinAndCoinGenTime(4, 999'000);
    // Without coinCount the reply is refused as a whole, so its coinGenTs of 5 is not taken over
    // either.
    EXPECT_FALSE(record->takeCoinReply(dict({{"coinGenTs", "5"}})));
    EXPECT_EQ(record->getLastCoinGeneratedTime(), 999'000);
    EXPECT_TRUE(record->takeCoinReply(dict({{"coinCount", "7"}})));
    EXPECT_EQ(record->getLastCoinGeneratedTime(), 999'000) << "a clock from 0 would fill the balance at once";
    EXPECT_TRUE(record->takeCoinReply(dict({{"coinCount", "-3"}, {"coinGenTs", "999500"}})));
    EXPECT_EQ(record->getLastCoinGeneratedTime(), 999'500);
    EXPECT_FALSE(record->takeCoinReply(nullptr));
    // -3 counts as 0, and the 500 seconds since 999500 hold one whole period, so the balance is
    // far below the limit.
    EXPECT_LE(record->getCoins(), 15u) << "a balance below 0 reads as 0, not as a huge unsigned one";
}
