/*
 * Shows a sprite and turns it by a timer while it animates. Starting or stopping twice does no
 * harm, since m_animating lets only the first call schedule or unschedule the turn.
 */
#include "store/LoaderSpinner.h"

#include "engine/render/TextureCache.h"

eng::Ref<LoaderSpinner> LoaderSpinner::create(std::string_view file) {
    eng::Ref<eng::Texture> texture = eng::TextureCache::shared().addImage(file);
    if (!texture) return nullptr;
    eng::Ref<LoaderSpinner> spinner{new LoaderSpinner};
    if (!spinner->initWithTexture(texture, eng::Rect{{0, 0}, texture->contentSize()})) return nullptr;
    spinner->setVisible(false);
    return spinner;
}

void LoaderSpinner::startAnimating() {
    setVisible(true);
    if (m_animating) return;
    m_animating = true;
    schedule(&LoaderSpinner::turn, 0.1f);
}

void LoaderSpinner::stopAnimating() {
    setVisible(false);
    if (!m_animating) return;
    m_animating = false;
    unschedule(&LoaderSpinner::turn);
}

// Twelve ticks of 0.1 s make a full turn, so one takes about 1.2 s.
void LoaderSpinner::turn(float) { setRotation(getRotation() + 30.0f); }
