#pragma once
// What the game server decided for this player at the last full sync: prices, limits, versions, refresh intervals,
// switches, flags, the random games being played, and the coin balance with the clock that regenerates it. Every
// time is seconds since 1970 on the server's clock: local time plus the offset taken at construction.

#include <string>

#include "engine/core/Scheduler.h"
#include "engine/core/Values.h"

class GameState : public eng::Object {
public:
    /// Built from the sync reply's "other-data"; null stands for an empty one.
    static eng::Ref<GameState> create(const eng::Dictionary* otherData);

    // Coins.
    /// The balance, first brought up to date.
    unsigned getCoins();
    bool isCoinBalanceFull() const { return m_coins >= static_cast<unsigned>(m_maxCoins); }
    /// Seconds to the next coin; -1 when the balance is full or nothing regenerates.
    double getCoinGenerationTime();
    /// False and no change when n exceeds the stored balance.
    bool decreaseCoins(int n);
    /// A reply's "coinCount" and "coinGenTs", taken as they are.
    void setCoinAndCoinGenTime(unsigned coins, double lastCoinTime);
    /// A reply's "coinCount" (below 0 reads as 0) and "coinGenTs"; without "coinGenTs" the coin clock keeps its last
    /// start, since a clock started at 0 would fill the balance. False, and no change, without "coinCount".
    bool takeCoinReply(const eng::Dictionary* reply);
    void addCoins(int n) { m_coins += static_cast<unsigned>(n); }
    /// Takes n coins for a round whose upload the server charges them with (false and no change, as
    /// decreaseCoins); until a balance from the server arrives, the server's is higher by getCoinsSetAside().
    bool setAsideCoins(int n);
    /// Gives back coins set aside for a round that did not begin.
    void returnSetAside(int n);
    int getCoinsSetAside() const { return m_coinsSetAside; }
    void dedectCoins(int n) { m_coins -= static_cast<unsigned>(n); }
    void calculateTimeAndCoin();
    double getLastCoinGeneratedTime() const { return m_lastCoinTime; }

    // Clock.
    double getCurrentTime() const;
    double getCurrentLocalTime() const;
    double getServerTimeDifference() const { return m_serverTimeOffset; }

    // Refresh.
    bool isReSyncRequired() const;
    void setReSyncRequired(bool required);
    bool isUpdateRequired() const;
    void setUpdateRequired();
    double getLastSyncTime() const { return m_lastSyncTime; }
    double getLastUpdateTime() const { return m_lastUpdateTime; }
    void setLastUpdateTime(double time) { m_lastUpdateTime = time; }

    // Versions.
    bool isNewVersion() const;
    bool isForceUpgrade() const { return isNewVersion() && m_forceUpdate; }
    bool getForceUpdate() const { return m_forceUpdate; }
    float getGameVersion() const { return m_gameVersion; }
    float getCrossPromoVersion() const { return m_crossPromoVersion; }
    float getNewsVersion() const { return m_newsVersion; }
    float getInAppVersion() const { return m_inAppVersion; }
    eng::Dictionary* getStoreVersion() const { return m_storeVersions.get(); }

    // Intervals and switches.
    float getChatRefreshTime() const { return m_chatRefreshTime; }
    float getServerReSyncTime() const { return m_reSyncInterval; }
    float getTimeTillNextNudge() const { return m_timeTillNextNudge; }
    float getRefreshTime() const { return m_updateInterval; }
    bool getChatEnabled() const { return m_chatEnabled; }
    bool getNewsEnabled() const { return m_newsEnabled; }
    bool getMoreGamesEnabled() const { return m_moreGamesEnabled; }
    bool getFirstHintFree() const { return m_firstHintFree; }
    bool getEnableTapjoy() const { return m_offersEnabled; }
    /// "Daily", "Weekly" or "Overall".
    std::string getLeaderboradType() const;
    /// The ads bridge's settings text, as the server gave it.
    const std::string& getAdsSettings() const { return m_adsSettings; }

    // Prices and limits.
    int getMaxAutoAccept() const { return m_maxAutoAccept; }
    int getMaxSinglePlayerGames() const { return m_maxSinglePlayerGames; }
    /// Seconds.
    int getTimeTillNextGift() const { return m_timeTillNextGift; }
    int getCurrentRandomCount() const { return m_currentRandomCount; }
    void setCurrentRandomCount(int count) { m_currentRandomCount = count; }
    int getMoreRandomGamesCost() const { return m_moreRandomGamesCost; }
    int getMaxFbGamesCount() const { return m_maxFbGames; }
    int getHintCost() const { return m_hintCost; }
    int getFreeze1Cost() const { return m_freezeOneCost; }
    int getFreeze2Cost() const { return m_freezeTwoCost; }
    int getMaxCoins() const { return m_maxCoins; }
    int getCoinRequiredToStartAGame() const { return m_coinsToStart; }
    int getMaxActiveGamesAllowed() const { return m_maxActiveGames; }
    int getfbFriendInvitedCoins() const { return m_friendInviteCoins; }
    int getMaxHintPerRound() const { return m_maxHintsPerRound; }
    int getMaxPauseGamesCount() const { return m_maxPausedGames; }
    double getFbLeaderboardResetTime() const { return m_friendsBoardReset; }
    void setFbLeaderboardResetTime(double time) { m_friendsBoardReset = time; }

    // Flags.
    eng::Dictionary* getFlags() const { return m_flags.get(); }
    bool getFlagValueForKey(std::string_view key) const;
    void setFlagValueForKey(std::string_view key, bool value);

    // Random games being played.
    void addCurrentRandomGamesBeingPlayed(const eng::String* gameId);
    void removeCurrentRandomGamesBeingPlayed(const eng::String* gameId);
    void removeAllCurrentRandomGamesBeingPlayed();
    int getCurrentRandomGamesBeingPlayedCount() const;

    // Timers in the manner of a node, with the record as their target; nothing in the game schedules on it. They
    // run on the engine's scheduler, and end with the record.
    /// The director's scheduler; null without a director.
    static eng::Scheduler* getScheduler();
    template <class T>
    void schedule(void (T::*method)(float)) {
        schedule(method, 0);
    }
    template <class T>
    void schedule(void (T::*method)(float), float interval) {
        schedule(method, interval, eng::Scheduler::kRepeatForever, 0);
    }
    template <class T>
    void schedule(void (T::*method)(float), float interval, unsigned repeat, float delay) {
        if (eng::Scheduler* scheduler = getScheduler())
            scheduler->schedule(this, eng::SelectorKey(method),
                                eng::Handler<void(float)>(static_cast<T*>(this), method), interval, repeat, delay,
                                m_schedulerPaused);
    }
    template <class T>
    void scheduleOnce(void (T::*method)(float), float delay) {
        schedule(method, 0, 0, delay);
    }
    template <class T>
    void unschedule(void (T::*method)(float)) {
        if (eng::Scheduler* scheduler = getScheduler()) scheduler->unschedule(this, eng::SelectorKey(method));
    }
    /// `update` once a frame.
    void scheduleUpdate() { scheduleUpdateWithPriority(0); }
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    void unscheduleAllSelectors();
    void pauseScheduler();
    void resumeScheduler();
    virtual void update(float) {}

    ~GameState() override;

private:
    GameState() = default;
    void read(const eng::Dictionary& other);

    bool m_schedulerPaused = false;
    double m_serverTime = 0;
    double m_serverTimeOffset = 0;
    double m_lastCoinTime = 0;
    unsigned m_coins = 0;
    int m_coinsSetAside = 0;  // taken here, not yet charged by the server; 0 again with each balance it sends
    int m_coinPeriod = 0;
    std::string m_leaderboardType;
    std::string m_adsSettings;
    double m_lastSyncTime = 0;
    double m_lastUpdateTime = 0;
    bool m_forceUpdate = false;
    float m_gameVersion = 0;
    float m_crossPromoVersion = 0;
    float m_newsVersion = 0;
    float m_inAppVersion = 0;
    float m_chatRefreshTime = 0;
    float m_reSyncInterval = 0;
    float m_timeTillNextNudge = 0;
    float m_updateInterval = 0;
    bool m_chatEnabled = false;
    bool m_newsEnabled = false;
    bool m_moreGamesEnabled = false;
    eng::Ref<eng::Dictionary> m_storeVersions;
    eng::Ref<eng::Dictionary> m_flags;
    int m_maxAutoAccept = 0;
    int m_maxSinglePlayerGames = 0;
    int m_timeTillNextGift = 0;
    int m_currentRandomCount = 0;
    int m_moreRandomGamesCost = 0;
    int m_maxFbGames = 0;
    int m_hintCost = 0;
    int m_freezeOneCost = 0;
    int m_freezeTwoCost = 0;
    int m_maxCoins = 0;
    int m_coinsToStart = 0;
    int m_maxActiveGames = 0;
    int m_friendInviteCoins = 0;
    bool m_firstHintFree = false;
    bool m_offersEnabled = false;
    int m_maxHintsPerRound = 0;
    int m_maxPausedGames = 0;
    double m_friendsBoardReset = 0;
    eng::Ref<eng::Array> m_randomGames;
};
