/*
 * Finds the label's number interface when the action starts, and from then on turns the action's
 * progress into whole numbers written to that label.
 */
#include "kit/LabelCountTo.h"

#include "engine/scene/Node.h"
#include "kit/IntegerLabelTTFProtocol.h"
#include "kit/PendingServices.h"

eng::Ref<LabelCountTo> LabelCountTo::create(float duration, int target) {
    return eng::Ref<LabelCountTo>{new LabelCountTo(duration, target)};
}

LabelCountTo::LabelCountTo(float duration, int target) : eng::ActionInterval(duration), m_targetValue(target) {
    setTag(kActionTag);
}

void LabelCountTo::startWithTarget(eng::Node* target) {
    eng::ActionInterval::startWithTarget(target);
    m_label = dynamic_cast<IntegerLabelTTFProtocol*>(target);
    // The count begins at what the label shows now, not at what it showed when the action was
    // created.
    if (m_label) m_start = m_label->getInteger();
}

void LabelCountTo::update(float t) {
    if (!m_target || !m_label) return;
    // Doubles keep the difference of two far-apart ints from overflowing. The cast below drops the
    // fraction: from 10 to 20 at t = 0.25 the step is 2.5 and the label shows 12.
    const double step = static_cast<double>(t) * (static_cast<double>(m_targetValue) - m_start);
    m_label->setInteger(static_cast<int>(m_start + static_cast<long long>(step)));
    if (m_sound) SoundManager::sharedSoundManager()->playSoundFile(kTallySound);
}

eng::Ref<eng::FiniteTimeAction> LabelCountTo::clone() const { return create(m_duration, m_targetValue); }
