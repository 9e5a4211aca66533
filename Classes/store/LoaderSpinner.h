#pragma once
// The turning spinner that the picture loaders show while a picture is on its way: 30 degrees every 0.1 s, hidden
// while stopped.

#include <string_view>

#include "engine/scene/Sprite.h"

class LoaderSpinner : public eng::Sprite {
public:
    /// Null when the picture cannot be loaded.
    static eng::Ref<LoaderSpinner> create(std::string_view file);

    void startAnimating();
    void stopAnimating();
    bool isAnimating() const { return m_animating; }

private:
    LoaderSpinner() = default;
    void turn(float dt);

    bool m_animating = false;
};
