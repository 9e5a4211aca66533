/*
 * Turns the rule fields of Config into the JSON object a sync hands to the client, next to
 * switches and version numbers that are fixed in the code. A changed field reaches the client only
 * through its line here; pageLikeReward and boostMinutes have none and stay on the server.
 */
#include "server/Config.h"

namespace gameserver {

Json::Value Config::versionsAndCounters(const Json::Value& storeVersions) const {
    Json::Value v{Json::objectValue};
    v["forceUpdate"] = false;
    v["crossPromoVersion"] = 1;
    v["newsVersion"] = 1;
    v["gameVersion"] = 1;
    v["inAppVersion"] = 1;
    v["chatRefreshTime"] = chatRefreshSeconds;
    v["serverReSyncTime"] = reSyncSeconds;
    v["timeTillNextNudge"] = nudgeIntervalSeconds;
    v["updateDelaySec"] = updateDelaySeconds;
    v["timeTillNextCoinGen"] = coinPeriodSeconds;
    v["maxRandomGamesCount"] = maxRandomGamesCount;
    v["maxSimultaneousSinglePlayerGames"] = maxSimultaneousSinglePlayerGames;
    // Counted in minutes, unlike the other intervals here, which are in seconds: the default 1440
    // is one day.
    v["timeTillNextGift"] = giftWindowMinutes;
    v["maxFBGamesCount"] = maxFBGamesCount;
    v["moreRandomGamesCoins"] = moreRandomGamesCoins;
    v["hintCoins"] = hintCoins;
    v["freezeOneCoins"] = freezeOneCoins;
    v["freezeTwoCoins"] = freezeTwoCoins;
    v["maxCoins"] = maxCoins;
    v["coinsToStartGame"] = coinsToStartGame;
    v["maxActiveGamesAllowed"] = maxActiveGamesAllowed;
    v["coinAwardForFbInvite"] = coinAwardForFbInvite;
    v["maxPausedGames"] = maxPausedGames;
    v["maxHintsInATurn"] = maxHintsInATurn;
    v["firstHintFree"] = firstHintFree;
    v["enableTapjoy"] = false;
    v["enableChat"] = true;
    v["enableNews"] = true;
    v["enableMoreGames"] = true;
    v["lbType"] = "01-WEEKLY";
    v["adsSettings"] = "0";
    // Handed in by the caller, since Config has no access to the content folder that
    // Content::storeVersions reads.
    v["virtualGoodsVersions"] = storeVersions;
    return v;
}

}  // namespace gameserver
