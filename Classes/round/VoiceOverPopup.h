#pragma once
// The streak popup, read from the scene file "voice-over-popup": the voice word and the bonus, which it adds to the
// round's score after 1.3 s. It removes itself when its timeline ends; the timeline outlasts the bonus's delay.

#include <string_view>

#include "engine/render/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/AnimationManager.h"
#include "engine/scenefile/LayerLoader.h"
#include "engine/scenefile/SceneBindings.h"

class Category;

class VoiceOverPopup : public eng::Layer, public eng::MemberAssigner, public eng::AnimationManagerDelegate {
public:
    static constexpr float kBonusDelay = 1.3f;  // seconds
    static constexpr const char* kTimeline = "voice-timeline";
    static constexpr float kWordWidth = 420;  // points the word may take on its plaque

    static eng::Ref<VoiceOverPopup> create();
    /// None when the file cannot be read; the bonus is then paid at once.
    static eng::Ref<VoiceOverPopup> getVoiceOverPopupFromCCB(int word, int bonus, Category* category);
    void setVoiceOver(int word, int bonus, Category* category);
    void addBonusScore(float);

    bool assignMember(eng::Object* target, std::string_view name, eng::Node* node) override;
    void completedAnimationSequenceNamed(std::string_view name) override;
    void onExit() override;

    class Loader : public eng::ClassLoader<VoiceOverPopup, eng::LayerLoader> {};

private:
    VoiceOverPopup() = default;

    eng::Ref<eng::Sprite> m_word, m_score;
    eng::Ref<eng::LabelTTF> m_wordLabel;  // the voice word, in the player's language, over its plaque
    int m_bonus = 0;
    eng::Weak<Category> m_category;
};
