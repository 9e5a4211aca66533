#pragma once
// What the two reward-video screens share: a layer over the whole screen that takes every touch, plays a video behind
// an invisible blocker with itself as the ads delegate, and goes back by popping its scene.

#include "bridges/AdsDelegate.h"
#include "engine/scene/Layer.h"
#include "engine/scenefile/SceneBindings.h"
#include "kit/BlockerOwner.h"

class FreeVideosWindow : public eng::Layer,
                         public eng::MemberAssigner,
                         public eng::SelectorResolver,
                         public eng::NodeLoadedListener,
                         public AdsDelegate {
public:
    static constexpr int kBackTag = 101;
    /// The video's blocker: this screen alone raises and lowers it.
    static constexpr BlockerOwner kVideoBlocker{0, "free video"};

    bool init() override;
    bool touchBegan(eng::Touch*) override { return isVisible(); }
    void keyBackClicked() override;
    void onExit() override;
    /// A video that cannot play leaves no blocker behind.
    void adDidFailed() override { removeBlocker(0); }

protected:
    FreeVideosWindow() = default;
    /// The invisible blocker goes up and this screen becomes the ads delegate before the video of that
    /// `GameManager::showAds` kind starts.
    void playVideo(int adsKind);
    /// The blocker comes down 0.1 s after the video, once the touch that closed it has passed.
    void removeBlockerSoon();
    void removeBlocker(float);
    /// "oops" with the text of the key, over the running scene while this screen is in it.
    void showAlert(const char* messageKey);
};
