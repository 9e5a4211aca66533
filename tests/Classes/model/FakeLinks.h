/*
 * Each override appends to a list instead of reaching a server, a screen or a bridge, so a test
 * compares that list with what it expects. Turn uploads go to one list with their fields, other
 * requests go to a second one as short texts, in call order. No Reply is run, so to the model an
 * upload stays unanswered.
 */
#pragma once
// Links that record what the model asked of the server, the screens and the bridges.

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "model/ModelLinks.h"

namespace model_test {

struct FakeLinks : ModelLinks {
    struct Upload {
        std::string kind;
        eng::Ref<eng::Dictionary> fields;
        std::string roundData, otherData;
    };
    std::vector<Upload> uploads;
    std::vector<std::string> calls;

    void startGame(bool, eng::Dictionary* fields, const std::string& round, const std::string& other, Reply) override {
        uploads.push_back({"start", eng::Ref<eng::Dictionary>(fields), round, other});
    }
    void doTurn(bool, eng::Dictionary* fields, const std::string& round, const std::string& other, Reply) override {
        uploads.push_back({"turn", eng::Ref<eng::Dictionary>(fields), round, other});
    }
    void doTurnForSinglePlayer(eng::Dictionary* fields, const std::string& other, Reply) override {
        // A practice turn has no round text, so roundData stays empty.
        uploads.push_back({"practice", eng::Ref<eng::Dictionary>(fields), {}, other});
    }
    void rateThisApp() override { calls.push_back("rate"); }
    void setMainMenuServerFetch() override { calls.push_back("serverFetch"); }
    void postTapjoyCompletionPlacement(const std::string& id) override { calls.push_back("placement " + id); }
    void removeAds() override { calls.push_back("removeAds"); }
    void showBannerAd(bool, bool) override { calls.push_back("banner off"); }
    void showRewardedVideoAds() override { calls.push_back("rewarded"); }
    void showVideoAdsForFreePowerUps() override { calls.push_back("power-up video"); }
    // Gives back a real node, because the caller adds the result to the scene.
    eng::Ref<eng::Node> makeCoinsReceivedAnimation(int amount) override {
        calls.push_back("coins " + std::to_string(amount));
        return eng::Node::create();
    }
};

}  // namespace model_test
