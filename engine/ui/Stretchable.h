#pragma once
// A node that can be drawn at any size without distortion of its borders, such as a nine-patch panel. Buttons and
// edit boxes stretch a background that offers this; any other background keeps its own size and is centred.

#include "engine/core/Geometry.h"

namespace eng {

class Stretchable {
public:
    virtual ~Stretchable() = default;
    virtual void setPreferredSize(const Size& size) = 0;
    virtual Size getPreferredSize() const = 0;
};

}  // namespace eng
