/*
 * Turns a sprite in fixed steps through a scheduled method that runs from startAnimating until
 * stopAnimating.
 */
#include "kit/ActivityIndicator.h"

#include <cmath>

#include "engine/render/TextureCache.h"

eng::Ref<ActivityIndicator> ActivityIndicator::activityIndicatorWithFile(std::string_view file) {
    eng::Ref<eng::Texture> texture = eng::TextureCache::shared().addImage(file);
    if (!texture) return nullptr;
    eng::Ref<ActivityIndicator> indicator{new ActivityIndicator};
    return indicator->initWithTexture(texture, eng::Rect{{0, 0}, texture->contentSize()}) ? indicator : nullptr;
}

void ActivityIndicator::startAnimating() {
    m_animating = true;
    setVisible(true);
    schedule(&ActivityIndicator::spin, kSpinInterval);
}

void ActivityIndicator::stopAnimating() {
    m_animating = false;
    unschedule(&ActivityIndicator::spin);
    if (m_hidesWhenStopped) setVisible(false);
}

// While spinning, the change waits for stopAnimating; passing false does not show an indicator
// already hidden.
void ActivityIndicator::setHidesWhenStopped(bool hides) {
    m_hidesWhenStopped = hides;
    if (hides && !m_animating) setVisible(false);
}

// The remainder keeps the angle below a full turn: 330 + 30 becomes 0.
void ActivityIndicator::spin(float) { setRotation(std::fmod(getRotation() + kSpinStep, 360.0f)); }
