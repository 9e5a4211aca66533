#pragma once
// Laying text out with Pango: the face and its fallbacks, the paragraph's direction, wrapping within the box and
// the place of the text in its box. For the rasteriser only; main thread only.

#include <pango/pango.h>

#include <memory>

#include "engine/render/TextRequest.h"

namespace eng {

struct GObjectUnref {
    void operator()(void* object) const {
        if (object) g_object_unref(object);
    }
};
using LayoutPtr = std::unique_ptr<PangoLayout, GObjectUnref>;

/// A laid-out text, placed in content space (pixels, origin top left, y down).
struct PlacedText {
    LayoutPtr layout;
    Size content;                     // as TextRasterizer::measure tells it
    double originX = 0, originY = 0;  // the layout's top-left corner
    double inkX0 = 0, inkY0 = 0, inkX1 = 0, inkY1 = 0;
    bool hasInk = false;
    float boxWidth = 0, boxHeight = 0;  // 0 where the box leaves a side open
};

PlacedText placeText(const TextRequest& request);
/// A box side that is finite, positive and within Pango's reach; else 0 (open).
float openBoxSide(float side);

}  // namespace eng
