#pragma once
// The app's advertising and offer services, reached through static methods of the Java class AdsHandler, and the
// six video events that come back, passed on to one delegate at a time (the screen waiting for a video). Which ads
// show when is the game manager's policy; this is the transport. Main thread only.

#include <optional>
#include <string>

#include "bridges/AdsDelegate.h"
#include "bridges/WeakDelegate.h"
#include "engine/core/Object.h"

class AdsHandler : public eng::Object, public AdsDelegate {
public:
    static constexpr const char* kJavaClass = "com/ombrelune/zentrivox/adshandler/AdsHandler";

    static AdsHandler* sharedAdsHandler();
    static void destoryInstnace();

    // The events, forwarded to the delegate when one is set; dropped otherwise.
    void adWillAppear() override;
    void adWillDisappear() override;
    void adDidAppear() override;
    void adDidDisappear() override;
    void adDidSuccess() override;
    void adDidFailed() override;

    AdsDelegate* getdelegate() const { return m_delegate.get(); }
    /// The screen that receives the events; it sets itself before asking for a video and clears or replaces itself
    /// when it leaves. Watched, not owned.
    void setdelegate(AdsDelegate* delegate) { m_delegate.set(delegate); }

    // Calls into Java. A missing method is logged and does nothing; queries then answer false.
    static void performPostGameStateOperations();
    static void showBannerAd(bool on, bool second);
    static void removeAds();
    static bool isAdsEnable();
    /// Nothing is called for none.
    static void parseAdsSetting(const std::optional<std::string>& settings);
    static void postTapjoyCompletionPlacement(const std::optional<std::string>& placementId);
    static void showInterstitialAds();
    static bool isVideoAdsAvailable();
    static bool isNonRewardedVideoAdsAvailable();
    static void showRewardedVideoAds();
    static void showNonRewardedVideoAds();
    static void showVideoAdsForFreePowerUps();
    static bool isVideoAdsAvailableOnServer();

private:
    AdsHandler() = default;
    template <class F>
    void forward(F&& f) {
        m_delegate.call(f);
    }

    WeakDelegate<AdsDelegate> m_delegate;
};
