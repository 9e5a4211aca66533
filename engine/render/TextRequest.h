#pragma once
// Everything that decides how a piece of text looks once rasterised. Two equal requests give the same picture, so
// the text cache keys on all of it.

#include <string>

#include "engine/core/Geometry.h"

namespace eng {

enum class TextAlignment { Left, Center, Right };
enum class VerticalTextAlignment { Top, Center, Bottom };

struct TextRequest {
    std::string text;      // UTF-8; invalid bytes show as replacement marks
    std::string fontName;  // a name as the game gives it; the font table maps it to an installed face
    float fontSize = 12;   // design points (the em size)
    /// The box in design points; a width of 0 does not wrap, a height of 0 takes the text's own height.
    Size box;
    TextAlignment hAlignment = TextAlignment::Left;
    VerticalTextAlignment vAlignment = VerticalTextAlignment::Top;
    Color4B fill;

    bool stroke = false;
    Color4B strokeColor{0, 0, 0, 255};
    float strokeWidth = 0;  // design points outside the glyphs' edge

    bool shadow = false;
    Color4B shadowColor{0, 0, 0, 128};
    Vec2 shadowOffset;     // design points, y up
    float shadowBlur = 0;  // radius in design points

    bool operator==(const TextRequest&) const = default;
    /// A text that holds every field; equal keys mean equal requests.
    std::string key() const;
};

}  // namespace eng
