#pragma once
// The rod of a balance. Its children stay upright while it tilts.

#include <string_view>

#include "engine/scene/Sprite.h"

class ScaleBar : public eng::Sprite {
public:
    /// Null when the picture cannot be loaded.
    static eng::Ref<ScaleBar> create(std::string_view file);
    void setRotation(float degrees) override;

protected:
    ScaleBar() = default;
};
