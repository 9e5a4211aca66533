#pragma once
// Reading single pixels of a drawn frame in the render tests.

#include <cstdint>
#include <ostream>
#include <vector>

#include "engine/core/Geometry.h"

namespace eng {
inline std::ostream& operator<<(std::ostream& out, const Color4B& c) {
    return out << '(' << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ')';
}
}  // namespace eng

namespace eng::testing {

/// RGBA rows top first, as renderers and textures hold them.
struct Pixels {
    std::vector<uint8_t> data;
    int width = 0;

    /// The pixel in column x of row y counted from the top; transparent black outside.
    Color4B at(int x, int y) const {
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
        if (x < 0 || y < 0 || x >= width || i + 3 >= data.size()) return {0, 0, 0, 0};
        return {data[i], data[i + 1], data[i + 2], data[i + 3]};
    }
};

}  // namespace eng::testing
