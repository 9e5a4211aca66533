#pragma once
// Free coins for ads: one button plays an ad, the other a rewarded video. It credits nothing itself: the coins come
// from the server once the ad network reports the view. Nothing in the game opens it. Built from the scene file
// "InAppCoinEarn".

#include "bridges/AdsDelegate.h"
#include "engine/scene/Layer.h"
#include "engine/scenefile/LayerLoader.h"
#include "engine/scenefile/SceneBindings.h"

class InAppCoinEarn : public eng::Layer,
                      public eng::MemberAssigner,
                      public eng::SelectorResolver,
                      public eng::NodeLoadedListener,
                      public AdsDelegate {
public:
    static constexpr int kAdKind = 3, kRewardedVideoKind = 6;  // GameManager::showAds kinds

    static eng::Ref<InAppCoinEarn> getInAppCoinEarnUIFile();
    static eng::Ref<InAppCoinEarn> create();

    bool assignMember(eng::Object* target, std::string_view name, eng::Node* node) override;
    eng::Handler<void(eng::Object*)> resolveMenuSelector(eng::Object* target, std::string_view name) override;
    void onNodeLoaded(eng::Node* node, eng::NodeLoader* loader) override;
    void onExit() override;

    void EarnCoinsCallback(eng::Object* sender);
    void WatchVideoEarnCoinsCallback(eng::Object* sender);

    // Whatever the ad does, the blocker goes.
    void adWillAppear() override { removeBlocker(); }
    void adWillDisappear() override { removeBlocker(); }
    void adDidSuccess() override { removeBlocker(); }
    void adDidFailed() override { removeBlocker(); }

private:
    InAppCoinEarn() = default;
    void showAd(int kind);
    static void removeBlocker();

    eng::Ref<eng::Node> m_earnCoins, m_earnCoinsButton, m_earnCoinsSprite, m_coinsFor, m_video, m_watchVideoSprite;
};

class InAppCoinEarnLoader : public eng::ClassLoader<InAppCoinEarn, eng::LayerLoader> {};
