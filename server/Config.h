#pragma once
// The game's rules as this server sets them: prices, limits and intervals sent with every sync.

#include <json/json.h>

namespace gameserver {

struct Config {
    int coinPeriodSeconds = 300;  // one coin regenerates per period, up to maxCoins
    int maxCoins = 15;
    int coinsToStartGame = 1;
    int maxRandomGamesCount = 5;  // random games before each further one costs moreRandomGamesCoins
    int moreRandomGamesCoins = 2;
    int maxSimultaneousSinglePlayerGames = 5;
    int giftWindowMinutes = 1440;
    int maxFBGamesCount = 3;
    int hintCoins = 1;
    int freezeOneCoins = 1;
    int freezeTwoCoins = 2;
    int maxActiveGamesAllowed = 20;
    int coinAwardForFbInvite = 10;
    int maxPausedGames = 3;
    int maxHintsInATurn = 3;
    bool firstHintFree = true;
    int pageLikeReward = 5;
    int nudgeIntervalSeconds = 300;
    int chatRefreshSeconds = 15;
    int reSyncSeconds = 300;
    int updateDelaySeconds = 30;
    int boostMinutes = 60;

    /// The sync reply's "versionsAndCounters": every key the client reads, with whole-number versions.
    Json::Value versionsAndCounters(const Json::Value& storeVersions) const;
};

}  // namespace gameserver
