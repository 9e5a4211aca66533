#pragma once
// The round-start overlay: the round number and the category, read from the scene file "round-start-screen". While
// it shows, it takes every touch, so the puzzle underneath waits for it.

#include <string>

#include "engine/render/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/LayerLoader.h"
#include "engine/scenefile/SceneBindings.h"

class RoundLoadingLayer : public eng::Layer, public eng::MemberAssigner {
public:
    static constexpr const char* kTimeline = "round-timeline";
    static constexpr int kTouchPriority = -128;
    // Points the words may take on the round's plaque and the category's tile.
    static constexpr float kPlaqueWidth = 340;
    static constexpr float kTileWidth = 250;

    static eng::Ref<RoundLoadingLayer> create();
    bool init() override;

    /// Round 1-3 and category 1-4; starts the overlay's timeline.
    void setRoundData(int round, int category);
    /// The picture of a category's banner; empty for an unknown one.
    static std::string getTextureNameForCategory(int category);
    int round() const { return m_round; }

    bool assignMember(eng::Object* target, std::string_view name, eng::Node* node) override;
    void registerWithTouchDispatcher() override;
    bool touchBegan(eng::Touch* touch) override;
    void onExit() override;

    class Loader : public eng::ClassLoader<RoundLoadingLayer, eng::LayerLoader> {};

private:
    RoundLoadingLayer() = default;

    eng::Ref<eng::Sprite> m_roundSp, m_categorySp;
    eng::Ref<eng::LabelTTF> m_roundLabel, m_categoryLabel;  // the words over the two pictures
    int m_round = 0;
};
