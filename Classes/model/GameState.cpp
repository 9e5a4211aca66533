/*
 * Holds the player's coins, a server-adjusted clock and the settings that read() takes from one
 * dictionary. Coins are not counted by a timer: calculateTimeAndCoin works out from m_lastCoinTime
 * how many periods have passed whenever a balance is asked for or spent. That arithmetic and the
 * re-sync and update checks use getCurrentTime, the local clock plus an offset, so read() has to
 * set the offset before it computes coins. Marking a re-sync or update as due just moves its last
 * time back by one interval.
 */
#include "model/GameState.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Clock.h"
#include "engine/scene/Director.h"

namespace {
/// Whole seconds toward zero, held to the int range.
int wholeSeconds(double seconds) {
    // Converting NaN or an out-of-range double to int is undefined in C++, so these cases are
    // settled before the cast. 59.9 gives 59 and -0.5 gives 0.
    if (std::isnan(seconds)) return 0;
    if (seconds >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (seconds <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(seconds);
}

// The version of this build; the server's is newer when above it.
constexpr float kOwnGameVersion = 1.01f;
}  // namespace

// Null without a director, which lets the scheduling methods and the destructor do nothing then.
eng::Scheduler* GameState::getScheduler() {
    return eng::Director::exists() ? &eng::Director::shared().scheduler() : nullptr;
}

// The scheduler's handler points at this object, so it must be removed before the object is gone.
GameState::~GameState() { unscheduleAllSelectors(); }

// Passes on the remembered pause, so an update registered while paused starts out paused.
void GameState::scheduleUpdateWithPriority(int priority) {
    if (eng::Scheduler* scheduler = getScheduler())
        scheduler->scheduleUpdate(this, priority, eng::Handler<void(float)>(this, &GameState::update),
                                  m_schedulerPaused);
}

void GameState::unscheduleUpdate() {
    if (eng::Scheduler* scheduler = getScheduler()) scheduler->unscheduleUpdate(this);
}

void GameState::unscheduleAllSelectors() {
    if (eng::Scheduler* scheduler = getScheduler()) scheduler->unscheduleAllForTarget(this);
}

// The flag is kept even without a scheduler, for a later scheduleUpdateWithPriority.
void GameState::pauseScheduler() {
    m_schedulerPaused = true;
    if (eng::Scheduler* scheduler = getScheduler()) scheduler->pauseTarget(this);
}

void GameState::resumeScheduler() {
    m_schedulerPaused = false;
    if (eng::Scheduler* scheduler = getScheduler()) scheduler->resumeTarget(this);
}

// Takes over a balance sent by the server. Returns false, with nothing changed, for a null reply
// or one without "coinCount".
bool GameState::takeCoinReply(const eng::Dictionary* reply) {
    if (!reply || !reply->contains("coinCount")) return false;
    const long long coins = reply->longValue("coinCount");
    // A reply without its own coin clock keeps the current one, so the running period goes on.
    const double clock = reply->contains("coinGenTs") ? reply->doubleValue("coinGenTs") : m_lastCoinTime;
    // Clamped before the cast: -5 becomes 0 instead of wrapping round to a huge unsigned balance.
    setCoinAndCoinGenTime(static_cast<unsigned>(std::clamp<long long>(coins, 0, std::numeric_limits<unsigned>::max())),
                          clock);
    return true;
}

// Null data is read as an empty dictionary, so the fields still go through read() and its
// defaults.
eng::Ref<GameState> GameState::create(const eng::Dictionary* otherData) {
    eng::Ref<GameState> state{new GameState};
    const auto empty = eng::Dictionary::create();
    state->read(otherData ? *otherData : *empty);
    return state;
}

void GameState::read(const eng::Dictionary& other) {
    m_coins = static_cast<unsigned>(other.intValue("coin-count"));
    m_serverTime = other.doubleValue("server-time");
    // With a server time of 1000 and a local clock of 940 the offset is 60; when the local clock
    // shows 950, getCurrentTime gives 1010.
    m_serverTimeOffset = m_serverTime - getCurrentLocalTime();
    m_lastCoinTime = other.doubleValue("coin-gen-time");
    m_coinPeriod = other.intValue("coinGenTime");
    m_leaderboardType = other.text("lbType");
    m_forceUpdate = other.intValue("force-update") != 0;
    m_gameVersion = other.floatValue("game-version");
    m_crossPromoVersion = other.floatValue("cross-p-v");
    m_newsVersion = other.floatValue("news-v");
    m_inAppVersion = other.floatValue("inapp-v");
    m_chatRefreshTime = other.floatValue("chatRefreshTime");
    m_reSyncInterval = other.floatValue("serverReSyncTime");
    m_timeTillNextNudge = other.floatValue("timeTillNextNudge");
    m_updateInterval = other.floatValue("updateDelaySec");
    m_chatEnabled = other.intValue("enableChat") != 0;
    m_newsEnabled = other.intValue("enableNews") != 0;
    m_moreGamesEnabled = other.intValue("enableMoreGames") != 0;
    m_storeVersions = other.dictForKey("game-store-version");
    m_flags = other.dictForKey("flags");
    m_maxAutoAccept = other.intValue("maxRandomCount");
    m_maxSinglePlayerGames = other.intValue("maxSimultaneousSinglePlayerGames");
    // Zero is replaced by a limit of 5 practice matches.
    if (m_maxSinglePlayerGames == 0) m_maxSinglePlayerGames = 5;
    // Minutes to seconds, multiplied as double so that a large value can't overflow int;
    // wholeSeconds then holds it to the range.
    m_timeTillNextGift = wholeSeconds(other.intValue("timeTillNextGift") * 60.0);
    m_currentRandomCount = other.intValue("random-games-count");
    m_moreRandomGamesCost = other.intValue("moreRandomGamesCoins");
    m_maxFbGames = other.intValue("maxFBGamesCount");
    m_hintCost = other.intValue("hintCoins");
    m_freezeOneCost = other.intValue("freezeOneCoins");
    m_freezeTwoCost = other.intValue("freezeTwoCoins");
    m_maxCoins = other.intValue("maxCoins");
    m_coinsToStart = other.intValue("coinsToStartGame");
    m_maxActiveGames = other.intValue("maxActiveGamesAllowed");
    m_friendInviteCoins = other.intValue("coinAwardForFbInvite");
    m_firstHintFree = other.boolValue("firstHintFree");
    m_maxHintsPerRound = other.intValue("maxHintsInATurn");
    m_maxPausedGames = other.intValue("maxPausedGames");
    m_friendsBoardReset = other.doubleValue("resetFbFriendsLb");
    m_adsSettings = other.text("adsSettings");

    // Starts from a new list; adding through the method leaves out duplicates and entries that are
    // not strings.
    m_randomGames = eng::Array::create();
    if (const auto* list = other.arrayForKey("random-games-list"))
        for (const auto& id : *list)
            addCurrentRandomGamesBeingPlayed(eng::cast<eng::String>(id.get()));

    // Needs the offset, coin clock, period and maximum read above; it credits the coins that came
    // due since "coin-gen-time".
    calculateTimeAndCoin();
    m_lastUpdateTime = m_lastSyncTime = getCurrentTime();
    // Offers are always on, whatever the server says.
    m_offersEnabled = true;
}

double GameState::getCurrentLocalTime() const { return std::floor(eng::clock().wallTime()); }

double GameState::getCurrentTime() const { return getCurrentLocalTime() + m_serverTimeOffset; }

// Not const, because coins that have come due are credited before the balance is returned.
unsigned GameState::getCoins() {
    calculateTimeAndCoin();
    return m_coins;
}

// Credits one coin per full period since m_lastCoinTime, up to the maximum.
void GameState::calculateTimeAndCoin() {
    const double now = getCurrentTime();
    if (isCoinBalanceFull()) {
        // While the balance is full the clock moves along with the present, so no periods pile up
        // to be paid out after spending.
        m_lastCoinTime = now;
        return;
    }
    // A period of 0 or less would divide by zero; it regenerates nothing.
    if (m_coinPeriod <= 0) return;
    const int elapsed = wholeSeconds(now - m_lastCoinTime);
    // Also covers a clock that went backwards: a negative elapsed time changes nothing.
    if (elapsed < m_coinPeriod) return;
    m_coins += static_cast<unsigned>(elapsed / m_coinPeriod);
    if (!isCoinBalanceFull()) {
        // The started period is kept. With a period of 600 and 1500 seconds elapsed, two coins are
        // added and the clock is set 300 seconds back from now.
        m_lastCoinTime = now - elapsed % m_coinPeriod;
    } else {
        // Coins above the maximum are cut off, and the time left over goes with them.
        m_coins = static_cast<unsigned>(m_maxCoins);
        m_lastCoinTime = now;
    }
}

// Seconds until the next coin, or -1 when none is due to come. With a period of 600 and 250
// seconds elapsed it gives 350.
double GameState::getCoinGenerationTime() {
    if (isCoinBalanceFull()) return -1;
    calculateTimeAndCoin();
    // Fullness is tested again because the calculation may just have filled the balance.
    if (isCoinBalanceFull() || m_coinPeriod <= 0) return -1;
    return static_cast<double>(m_coinPeriod) - wholeSeconds(getCurrentTime() - m_lastCoinTime);
}

// Spends n coins, or returns false and changes nothing. The check uses m_coins as last worked out;
// coins due since then are credited only after the subtraction. A negative n is refused, as it
// would add coins.
bool GameState::decreaseCoins(int n) {
    if (n < 0 || static_cast<unsigned>(n) > m_coins) return false;
    // A full balance starts a fresh period.
    if (isCoinBalanceFull()) m_lastCoinTime = getCurrentTime();
    m_coins -= static_cast<unsigned>(n);
    calculateTimeAndCoin();
    return true;
}

// Replaces balance and clock together and forgets what was set aside under the old balance.
void GameState::setCoinAndCoinGenTime(unsigned coins, double lastCoinTime) {
    m_coins = coins;
    m_lastCoinTime = lastCoinTime;
    m_coinsSetAside = 0;
}

// The count of coins set aside grows only if the balance could pay for them.
bool GameState::setAsideCoins(int n) {
    if (!decreaseCoins(n)) return false;
    m_coinsSetAside += n;
    return true;
}

void GameState::returnSetAside(int n) {
    addCoins(n);
    // Held at zero when more is returned than is set aside: 3 set aside and 5 returned leaves 0.
    m_coinsSetAside = std::max(0, m_coinsSetAside - n);
}

bool GameState::isReSyncRequired() const {
    return static_cast<float>(wholeSeconds(getCurrentTime() - m_lastSyncTime)) >= m_reSyncInterval;
}

// True moves the last sync back by the whole interval, so isReSyncRequired holds at once; false
// starts a new wait from now.
void GameState::setReSyncRequired(bool required) {
    m_lastSyncTime = required ? getCurrentTime() - m_reSyncInterval : getCurrentTime();
}

bool GameState::isUpdateRequired() const {
    return static_cast<float>(wholeSeconds(getCurrentTime() - m_lastUpdateTime)) >= m_updateInterval;
}

// Same backdating as setReSyncRequired, for the update interval.
void GameState::setUpdateRequired() { m_lastUpdateTime = getCurrentTime() - m_updateInterval; }

bool GameState::isNewVersion() const { return m_gameVersion > kOwnGameVersion; }

// Types other than the two tested, an empty one included, count as "Weekly".
std::string GameState::getLeaderboradType() const {
    if (m_leaderboardType == "00-DAILY") return "Daily";
    if (m_leaderboardType == "02-OVERALL") return "Overall";
    return "Weekly";
}

// A key that is not set, or no flags at all, reads as false.
bool GameState::getFlagValueForKey(std::string_view key) const { return m_flags && m_flags->intValue(key) != 0; }

// Stored as text, which getFlagValueForKey reads back through intValue.
void GameState::setFlagValueForKey(std::string_view key, bool value) {
    if (!m_flags) m_flags = eng::Dictionary::create();
    m_flags->setText(value ? "1" : "0", key);
}

// Keeps each id once and stores a new string, so the list does not depend on the caller's object.
void GameState::addCurrentRandomGamesBeingPlayed(const eng::String* gameId) {
    if (!m_randomGames || !gameId) return;
    for (const auto& entry : *m_randomGames)
        if (const auto* text = eng::cast<eng::String>(entry.get()); text && text->value() == gameId->value()) return;
    m_randomGames->addObject(eng::String::create(gameId->value()));
}

void GameState::removeCurrentRandomGamesBeingPlayed(const eng::String* gameId) {
    if (!m_randomGames || !gameId) return;
    for (size_t i = 0; i < m_randomGames->count(); ++i) {
        const auto* text = m_randomGames->at<eng::String>(i);
        // One removal is enough, since adding keeps ids unique, and returning here avoids going on
        // with shifted indexes.
        if (text && text->value() == gameId->value()) return m_randomGames->removeObjectAtIndex(i);
    }
}

// Empties the list but keeps the array, because adding does nothing while m_randomGames is null.
void GameState::removeAllCurrentRandomGamesBeingPlayed() {
    if (m_randomGames) m_randomGames->removeAllObjects();
}

int GameState::getCurrentRandomGamesBeingPlayedCount() const {
    return m_randomGames ? static_cast<int>(m_randomGames->count()) : 0;
}
