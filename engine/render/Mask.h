#pragma once
// Cutting a picture to a shape on the CPU, since SDL's renderers have no blend mode that writes one picture's alpha
// through another's.

#include "engine/render/Texture.h"

namespace eng {

/// A picture of the mask's size showing `picture` where the mask is opaque: each pixel keeps the picture's colour,
/// and its alpha is the product of both alphas. The two are aligned at their bottom-left corners; where the picture
/// does not reach, the result is transparent.
/// With `negative`, the picture shows where the mask is transparent instead (alpha times one minus the mask's).
Ref<Texture> cutWithMask(const Texture& picture, const Texture& mask, bool negative = false);

/// `above` drawn over `below` (source over), aligned at their bottom-left corners, in a picture of `below`'s size.
Ref<Texture> drawOver(const Texture& below, const Texture& above);

/// A white picture of width x height whose alpha is one minus the shape's, the shape centred on it.
Ref<Texture> negativeOfShape(const Texture& shape, int width, int height);

}  // namespace eng
