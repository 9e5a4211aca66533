#pragma once
// The "+ N" coins that rise over a screen when coins arrive: read from its scene file, it plays its entry, then its
// exit, then removes itself.

#include <string_view>

#include "engine/render/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/scenefile/AnimationManager.h"
#include "engine/scenefile/SceneBindings.h"

class CoinsRecievedAnimation : public eng::Layer,
                               public eng::MemberAssigner,
                               public eng::SelectorResolver,
                               public eng::NodeLoadedListener,
                               public eng::AnimationManagerDelegate {
public:
    static constexpr const char* kSceneFile = "coinsRecieved.ccbi";
    static constexpr const char* kEntryTimeline = "coinEntry";
    static constexpr const char* kExitTimeline = "coinExit";

    static eng::Ref<CoinsRecievedAnimation> create();
    /// Null when the file does not load.
    static eng::Ref<CoinsRecievedAnimation> getCoinsRecievedAnimationFromCCB(int coins);

    void setLayerData(int coins);
    eng::LabelTTF* getCoinsLabel() const { return m_coinsRecievedLabel.get(); }

    bool assignMember(eng::Object* target, std::string_view name, eng::Node* node) override;
    void onNodeLoaded(eng::Node* node, eng::NodeLoader* loader) override {}
    void completedAnimationSequenceNamed(std::string_view name) override;

protected:
    CoinsRecievedAnimation() = default;

private:
    eng::Ref<eng::LabelTTF> m_coinsRecievedLabel;
};
