#pragma once
// Free burns for videos: counts the videos watched towards a free burn. Nothing in the game opens it. Built from the
// scene file "poke-free-videos".

#include "bridges/AdsDelegate.h"
#include "engine/render/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/scenefile/LayerLoader.h"
#include "engine/scenefile/SceneBindings.h"
#include "engine/ui/MenuItem.h"

class FreePokeVideos : public eng::Layer,
                       public eng::MemberAssigner,
                       public eng::SelectorResolver,
                       public eng::NodeLoadedListener,
                       public AdsDelegate {
public:
    static constexpr int kWatchTag = 1, kBackTag = 101;

    static eng::Ref<FreePokeVideos> getFreePokeVideosFromUIFile();
    static eng::Ref<FreePokeVideos> create();
    bool init() override;

    bool assignMember(eng::Object* target, std::string_view name, eng::Node* node) override;
    eng::Handler<void(eng::Object*)> resolveMenuSelector(eng::Object* target, std::string_view name) override;
    void onNodeLoaded(eng::Node* node, eng::NodeLoader* loader) override;
    bool touchBegan(eng::Touch*) override { return isVisible(); }
    void keyBackClicked() override;
    void onExit() override;

    void adDidDisappear() override;
    /// A video that cannot play leaves no blocker behind.
    void adDidFailed() override { removeBlocker(0); }
    void menuCallback(eng::Object* sender);

private:
    FreePokeVideos() = default;
    void refreshCount();
    void removeBlocker(float);

    eng::Ref<eng::LabelTTF> m_currentCount;
    eng::Ref<eng::MenuItem> m_watchBtn;
};

class FreePokeVideosLoader : public eng::ClassLoader<FreePokeVideos, eng::LayerLoader> {};
