#pragma once
// The bookkeeping of rewarded videos: poke videos watched and not yet spent, the cost of a free poke in flight (given
// back if sending fails), the coin-boost video count and end time, and the request tokens the server checks for a
// free poke and a gift boost. Counters live in the user defaults and every change is flushed. Main thread only.

#include <string>

#include "engine/core/Object.h"

class FreeVideoManager : public eng::Object {
public:
    static constexpr const char* kPokeVideoCountKey = "free_poke_video_count";
    static constexpr const char* kCachedPokeCostKey = "cached_free_burn_video";
    static constexpr const char* kBoostVideoCountKey = "free_boost_video_count";

    static FreeVideoManager* sharedManager();
    static void destorySharedInstance();

    void incrementFreeBurnVideoWatchCount();
    int getFreeBurnVideoWatchCount() const;
    bool isPokeFree(int price) const { return getFreeBurnVideoWatchCount() >= price; }
    /// Spends up to n videos, never below 0; a count of 0 is left untouched. Answers how many were spent.
    int deccrementFreeBurnVideoWatchCount(int n);
    /// Remembers the cost of the free poke being sent, to give it back if sending fails. Only videos that the last
    /// spending took are reserved, so a refund never returns more than was spent.
    void cachedFreeBurnVideoCost(int n);
    void flushFreeBurnVideoCost();
    /// Gives the reserved videos back (the reservation itself stays).
    void restoreFreeBurnVideoCost();
    int getCachedFreeBurnVideoCost() const;

    int getFreeBoostVideoCount() const;
    void incrementFreeBoostVideoCount();
    void resetFreeBoostVideoCount();

    /// Seconds on the server clock; memory only.
    void saveBoostEndTimestamp(unsigned seconds) { m_boostEnd = seconds; }
    unsigned getBoostEndTimestamp() const { return m_boostEnd; }
    /// Negative once the boost is over.
    long long getBoostTimeRemaining() const;

    /// The SHA-512 token of "<user id>_<item id>_<client time>".
    std::string getFreePokeToken(const std::string& itemId, const std::string& clientTime) const;
    /// The SHA-512 token of "<user id>_<client time>".
    std::string getGiftBoostToken(const std::string& clientTime) const;

private:
    FreeVideoManager() = default;

    unsigned m_boostEnd = 0;
    int m_lastSpent = 0;  // videos taken by the last spending and not yet reserved
};
