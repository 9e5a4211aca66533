#pragma once
// The coin booster for videos: four videos watched turn the booster on through the server. Nothing in the game opens
// it. Built from the scene file "boost-free-videos": the watch button plays a rewarded video, the start button turns
// the booster on at once.

#include "engine/net/HttpClient.h"
#include "engine/net/HttpResponse.h"
#include "engine/render/LabelTTF.h"
#include "engine/scenefile/LayerLoader.h"
#include "engine/ui/MenuItem.h"
#include "extras/FreeVideosWindow.h"

class FreeCoinBoostVideos : public FreeVideosWindow {
public:
    static constexpr int kBoostTag = 1, kWatchTag = 2;
    static constexpr int kVideosForBoost = 4;

    static eng::Ref<FreeCoinBoostVideos> getFreeCoinBoostVideosFromUIFile();
    static eng::Ref<FreeCoinBoostVideos> create();

    bool assignMember(eng::Object* target, std::string_view name, eng::Node* node) override;
    eng::Handler<void(eng::Object*)> resolveMenuSelector(eng::Object* target, std::string_view name) override;
    void onNodeLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    void adDidDisappear() override;
    void menuCallback(eng::Object* sender);

private:
    FreeCoinBoostVideos() = default;
    void refresh(float);
    void startBoost();
    void watchVideo();
    void boostResponse(eng::HttpClient* client, eng::HttpResponse* response);

    eng::Ref<eng::LabelTTF> m_currentCount, m_endTime;
    eng::Ref<eng::MenuItem> m_watchBtn;
    bool m_boostSeen = false;     // a booster ran while the screen was open
    bool m_boostPending = false;  // the server is asked to turn one on
};

class FreeCoinBoostVideosLoader : public eng::ClassLoader<FreeCoinBoostVideos, eng::LayerLoader> {};
