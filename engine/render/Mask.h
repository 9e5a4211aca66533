#pragma once
// Cutting a picture to a shape on the CPU, since SDL's renderers have no blend mode that writes one picture's alpha
// through another's.

#include "engine/render/Texture.h"

namespace eng {

/// A picture of the mask's size showing `picture` where the mask is opaque: each pixel keeps the picture's colour,
/// and its alpha is the product of both alphas. The two are aligned at their bottom-left corners; where the picture
/// does not reach, the result is transparent.
Ref<Texture> cutWithMask(const Texture& picture, const Texture& mask);

}  // namespace eng
