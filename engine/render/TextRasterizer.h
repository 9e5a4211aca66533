#pragma once
// Text to pictures, on Pango and Cairo: shaping and bidirectional order, wrapping by words, font fallback and colour
// emoji. Main thread only.

#include "engine/render/TextRequest.h"
#include "engine/render/Texture.h"

namespace eng {

struct RenderedText {
    Ref<Texture> texture;  // straight-alpha RGBA; null when nothing shows
    Size contentSize;      // design points: the box, or the text's own extent where the box leaves it open
    /// Where the content's top-left corner lies in the picture, in pixels from its top left. The picture reaches
    /// beyond the content by the outline, the shadow and, where the box leaves a side open, overhanging glyphs.
    Vec2 contentOrigin;
};

class TextRasterizer {
public:
    /// The content size alone, without drawing.
    static Size measure(const TextRequest& request);
    static RenderedText render(const TextRequest& request);

    /// Longer pictures are cut off; the content size still tells the whole extent.
    static constexpr int kMaxTextureSide = 4096;
    static constexpr float kMaxFontSize = 512;
};

}  // namespace eng
