#pragma once
// A spinning picture for work in progress: it turns 30 degrees every tenth of a second while animating, and hides
// when stopped unless told otherwise.

#include <string_view>

#include "engine/scene/Sprite.h"

class ActivityIndicator : public eng::Sprite {
public:
    static constexpr float kSpinInterval = 0.1f;  // seconds
    static constexpr float kSpinStep = 30;        // degrees

    /// Null when the picture is missing.
    static eng::Ref<ActivityIndicator> activityIndicatorWithFile(std::string_view file);

    void startAnimating();
    void stopAnimating();
    bool isAnimating() const { return m_animating; }
    /// Set while stopped, it hides the indicator at once.
    void setHidesWhenStopped(bool hides);
    bool getHidesWhenStopped() const { return m_hidesWhenStopped; }

protected:
    ActivityIndicator() = default;

private:
    void spin(float dt);

    bool m_hidesWhenStopped = true;
    bool m_animating = false;
};
