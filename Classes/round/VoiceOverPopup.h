#pragma once
// The streak popup: the voice word and the bonus, which it adds to the round's score after 1.3 s.

#include "engine/scene/Layer.h"

class Category;

class VoiceOverPopup : public eng::Layer {
public:
    static constexpr float kBonusDelay = 1.3f;  // seconds
    static constexpr float kTimeline = 2.0f;    // seconds the popup shows

    static eng::Ref<VoiceOverPopup> create(int word, int bonus, Category* category);
    void addBonusScore(float);
    void timelineEnded();

private:
    VoiceOverPopup() = default;
    using eng::Layer::init;
    bool init(int word, int bonus, Category* category);

    int m_bonus = 0;
    eng::Weak<Category> m_category;
};
