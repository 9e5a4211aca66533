// The bodies of the one-line instant actions.
#include "engine/actions/Hide.h"
#include "engine/actions/Place.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Show.h"
#include "engine/actions/ToggleVisibility.h"
#include "engine/scene/Node.h"

namespace eng {

void Show::update(float) {
    if (m_target) m_target->setVisible(true);
}
Ref<FiniteTimeAction> Show::reverse() const { return Hide::create(); }

void Hide::update(float) {
    if (m_target) m_target->setVisible(false);
}
Ref<FiniteTimeAction> Hide::reverse() const { return Show::create(); }

void ToggleVisibility::update(float) {
    if (m_target) m_target->setVisible(!m_target->isVisible());
}

void Place::update(float) {
    if (m_target) m_target->setPosition(m_position);
}

void RemoveSelf::update(float) {
    if (m_target) m_target->removeFromParentAndCleanup(true);
}

}  // namespace eng
