#pragma once
// Where a test taps a bubble of the bubbles puzzle.

#include <cmath>
#include <optional>
#include <string>

#include "engine/core/Geometry.h"
#include "round/puzzles/bubbles/NumberOrder.h"

namespace bubbletest {

/// A point where the bubble showing `text` alone is hit; none when it is covered whole. Bubbles drawn over one
/// another part only a point a frame, and a tap goes to the first bubble that holds it, so the centre of one may
/// belong to another for a moment: the search goes from the centre outwards, within the bubble's circle.
inline std::optional<eng::Vec2> soleSpotOf(NumberOrder& screen, const std::string& text) {
    eng::Sprite* bubble = screen.bubbleFor(text);
    if (!bubble) return std::nullopt;
    const auto holds = [](const eng::Sprite& b, eng::Vec2 at) {
        const eng::Vec2 local = b.convertToNodeSpace(at);
        const eng::Size size = b.getContentSize();
        return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
    };
    const eng::Size size = bubble->getContentSize();
    for (float radius = 0; radius < size.width / 2; radius += 8)
        for (int step = 0; step < 16; ++step) {
            const float angle = static_cast<float>(step) * 3.14159265f / 8;
            const eng::Vec2 at = bubble->convertToWorldSpace(
                {size.width / 2 + radius * std::cos(angle), size.height / 2 + radius * std::sin(angle)});
            for (const auto& b : screen.bubbles())
                if (holds(*b.node, at)) {
                    if (b.node.get() == bubble) return at;
                    break;
                }
        }
    return std::nullopt;
}

}  // namespace bubbletest
