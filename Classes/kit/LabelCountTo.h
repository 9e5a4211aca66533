#pragma once
// Counts an integer label from its current number to a target, playing the tally sound on every step unless told
// not to. On any other node it does nothing.

#include "engine/actions/Action.h"

class IntegerLabelTTFProtocol;

class LabelCountTo : public eng::ActionInterval {
public:
    static constexpr int kActionTag = 11;
    static constexpr const char* kTallySound = "sfx_score_tally_1";

    static eng::Ref<LabelCountTo> create(float duration, int target);

    virtual bool getSound() const { return m_sound; }
    virtual void setSound(bool sound) { m_sound = sound; }

    void startWithTarget(eng::Node* target) override;
    void update(float t) override;
    eng::Ref<eng::FiniteTimeAction> clone() const override;

protected:
    LabelCountTo(float duration, int target);

private:
    IntegerLabelTTFProtocol* m_label = nullptr;
    int m_targetValue;
    int m_start = 0;
    bool m_sound = true;
};
