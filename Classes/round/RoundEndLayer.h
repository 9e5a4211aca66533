#pragma once
// The time-up overlay, read from the scene file "timeup". Its timeline starts as the file is read; the round hears
// its end and uploads the round. While it shows, it takes every touch.

#include "engine/render/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/scenefile/AnimationManager.h"
#include "engine/scenefile/LayerLoader.h"
#include "engine/scenefile/SceneBindings.h"

class RoundEndLayer : public eng::Layer, public eng::MemberAssigner {
public:
    static constexpr const char* kTimeline = "timeup-timeline";
    static constexpr int kTouchPriority = -129;
    static constexpr float kWordWidth = 420;  // points the word may take on its plaque

    static eng::Ref<RoundEndLayer> create();
    bool init() override;
    /// None when the file cannot be read.
    static eng::Ref<RoundEndLayer> getRoundEndLayerFromCCB(eng::AnimationManagerDelegate* delegate);

    bool assignMember(eng::Object* target, std::string_view name, eng::Node* node) override;
    void registerWithTouchDispatcher() override;
    bool touchBegan(eng::Touch* touch) override { return isVisible(); }
    void onExit() override;

    class Loader : public eng::ClassLoader<RoundEndLayer, eng::LayerLoader> {};

private:
    RoundEndLayer() = default;

    eng::Ref<eng::LabelTTF> m_wordLabel;  // "time's up", in the player's language, over its plaque
};
