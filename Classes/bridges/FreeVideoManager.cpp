/*
 * Keeps three counters in the user defaults and builds hashed request tokens that start with the
 * player's id. A free poke follows a fixed order: deccrementFreeBurnVideoWatchCount() takes videos
 * and notes how many in m_lastSpent, cachedFreeBurnVideoCost() turns that into a stored
 * reservation, then restoreFreeBurnVideoCost() gives it back or flushFreeBurnVideoCost() clears
 * it. The counters outlive a restart, while m_lastSpent and the boost end time do not.
 */
#include "bridges/FreeVideoManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/storage/UserDefault.h"
#include "model/GameManager.h"
#include "model/GameState.h"
#include "model/User.h"
#include "support/Utility.h"

namespace {
eng::Ref<FreeVideoManager> g_manager;

int read(const char* key) { return eng::UserDefault::shared().getIntegerForKey(key, 0); }

void write(const char* key, int value) {
    eng::UserDefault& defaults = eng::UserDefault::shared();
    defaults.setIntegerForKey(key, value);
    defaults.flush();
}

std::string userId() {
    const User* user = GameManager::sharedManager()->getUser();
    return user && user->getUserID() ? user->getUserID()->value() : std::string();
}

double serverTime() {
    const GameState* state = GameManager::sharedManager()->getGameState();
    return state ? state->getCurrentTime() : 0;
}

std::string sha512(const std::string& text) { return Utility::generateSHA512HashFromString(text); }
}  // namespace

FreeVideoManager* FreeVideoManager::sharedManager() {
    if (!g_manager) g_manager = eng::Ref<FreeVideoManager>{new FreeVideoManager};
    return g_manager.get();
}

void FreeVideoManager::destorySharedInstance() { g_manager.reset(); }

void FreeVideoManager::incrementFreeBurnVideoWatchCount() { write(kPokeVideoCountKey, read(kPokeVideoCountKey) + 1); }

int FreeVideoManager::getFreeBurnVideoWatchCount() const { return read(kPokeVideoCountKey); }

int FreeVideoManager::deccrementFreeBurnVideoWatchCount(int n) {
    const int count = read(kPokeVideoCountKey);
    // Cleared before the early return, so a spending that takes nothing leaves nothing to reserve.
    m_lastSpent = 0;
    if (count == 0) return 0;
    // With 5 videos and n = 8 this spends 5 and leaves 0; a negative n spends 0. The inner max
    // keeps the upper bound from falling below the lower one, which std::clamp requires.
    const int spent = std::clamp(n, 0, std::max(count, 0));
    write(kPokeVideoCountKey, count - spent);
    m_lastSpent = spent;
    return spent;
}

void FreeVideoManager::cachedFreeBurnVideoCost(int n) {
    // If the last spending took 3, a cost of 5 reserves only 3. That number is then used up, so a
    // second call without a new spending stores 0.
    write(kCachedPokeCostKey, std::clamp(n, 0, m_lastSpent));
    m_lastSpent = 0;
}

void FreeVideoManager::flushFreeBurnVideoCost() { write(kCachedPokeCostKey, 0); }

void FreeVideoManager::restoreFreeBurnVideoCost() {
    write(kPokeVideoCountKey, read(kPokeVideoCountKey) + read(kCachedPokeCostKey));
}

int FreeVideoManager::getCachedFreeBurnVideoCost() const { return read(kCachedPokeCostKey); }

int FreeVideoManager::getFreeBoostVideoCount() const { return read(kBoostVideoCountKey); }

void FreeVideoManager::incrementFreeBoostVideoCount() { write(kBoostVideoCountKey, read(kBoostVideoCountKey) + 1); }

void FreeVideoManager::resetFreeBoostVideoCount() { write(kBoostVideoCountKey, 0); }

long long FreeVideoManager::getBoostTimeRemaining() const {
    // Both sides are widened to a signed type, since an unsigned difference would wrap once the
    // boost is over: end 100 at time 130.7 gives -30.
    return static_cast<long long>(m_boostEnd) - static_cast<long long>(static_cast<int>(serverTime()));
}

std::string FreeVideoManager::getFreePokeToken(const std::string& itemId, const std::string& clientTime) const {
    const std::string text = userId() + "_" + itemId + "_" + clientTime;
    eng::log("The string for tokenizer is : {}", text);
    return sha512(text);
}

std::string FreeVideoManager::getGiftBoostToken(const std::string& clientTime) const {
    return sha512(userId() + "_" + clientTime);
}
