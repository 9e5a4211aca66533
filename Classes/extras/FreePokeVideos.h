#pragma once
// Free burns for videos: counts the videos watched towards a free burn. Nothing in the game opens it. Built from the
// scene file "poke-free-videos".

#include "engine/render/LabelTTF.h"
#include "engine/scenefile/LayerLoader.h"
#include "engine/ui/MenuItem.h"
#include "extras/FreeVideosWindow.h"

class FreePokeVideos : public FreeVideosWindow {
public:
    static constexpr int kWatchTag = 1;

    static eng::Ref<FreePokeVideos> getFreePokeVideosFromUIFile();
    static eng::Ref<FreePokeVideos> create();

    bool assignMember(eng::Object* target, std::string_view name, eng::Node* node) override;
    eng::Handler<void(eng::Object*)> resolveMenuSelector(eng::Object* target, std::string_view name) override;
    void onNodeLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    void adDidDisappear() override;
    void menuCallback(eng::Object* sender);

private:
    FreePokeVideos() = default;
    void refreshCount();

    eng::Ref<eng::LabelTTF> m_currentCount;
    eng::Ref<eng::MenuItem> m_watchBtn;
};

class FreePokeVideosLoader : public eng::ClassLoader<FreePokeVideos, eng::LayerLoader> {};
