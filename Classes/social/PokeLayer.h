#pragma once
// An empty screen of a scene file of the caller's choosing; nothing in the game opens one.

#include "engine/scene/Layer.h"
#include "engine/scenefile/AnimationManager.h"
#include "engine/scenefile/LayerLoader.h"
#include "engine/scenefile/SceneBindings.h"

class PokeLayer : public eng::Layer,
                  public eng::MemberAssigner,
                  public eng::SelectorResolver,
                  public eng::NodeLoadedListener,
                  public eng::AnimationManagerDelegate {
public:
    static eng::Ref<PokeLayer> create();
    /// The file read with this class's loader; null when it cannot be read or its root is another class.
    static eng::Ref<PokeLayer> getPokeLayerFromUIFile(const std::string& file);

    bool assignMember(eng::Object*, std::string_view, eng::Node*) override { return false; }
    eng::Handler<void(eng::Object*)> resolveMenuSelector(eng::Object*, std::string_view) override { return {}; }
    void onNodeLoaded(eng::Node*, eng::NodeLoader*) override {}
    void completedAnimationSequenceNamed(std::string_view) override {}
    void onExit() override;

protected:
    PokeLayer() = default;
};
