#pragma once
// A screen that nothing opens: it counts watched videos towards a gift booster, turns the booster on at the fourth
// and shows how long a running booster lasts. Built from "boost-free-videos"; back pops its scene.

#include "bridges/AdsDelegate.h"
#include "engine/render/LabelTTF.h"
#include "engine/scenefile/LayerLoader.h"
#include "engine/scenefile/SceneBindings.h"
#include "engine/ui/MenuItem.h"
#include "kit/UILayer.h"

namespace eng {
class HttpClient;
class HttpResponse;
}  // namespace eng

class FreeCoinBoostVideos : public UILayer,
                            public AdsDelegate,
                            public eng::MemberAssigner,
                            public eng::SelectorResolver,
                            public eng::NodeLoadedListener {
public:
    static constexpr int kWatchTag = 1, kBackTag = 101;
    static constexpr int kVideosForBoost = 4;

    static eng::Ref<FreeCoinBoostVideos> create();
    static eng::Ref<FreeCoinBoostVideos> getFreeCoinBoostVideosFromUIFile();

    void menuAction(eng::Object* sender);
    void adDidDisappear() override;
    void boostCompleted(eng::HttpClient* client, eng::HttpResponse* response);
    void update(float dt) override;
    void keyBackClicked() override;
    bool touchBegan(eng::Touch* touch) override { return isVisible(); }
    void onEnter() override;
    void onExit() override;

    bool assignMember(eng::Object* target, std::string_view name, eng::Node* node) override;
    eng::Handler<void(eng::Object*)> resolveMenuSelector(eng::Object* target, std::string_view name) override;
    void onNodeLoaded(eng::Node* node, eng::NodeLoader* loader) override {}

private:
    FreeCoinBoostVideos() = default;
    void startBoost();
    void lowerBlocker(float);

    eng::Ref<eng::LabelTTF> m_currentCount, m_endTime;
    eng::Ref<eng::MenuItem> m_watchBtn;
};
