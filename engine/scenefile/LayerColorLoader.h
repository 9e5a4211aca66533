#pragma once
// "LayerColor": a layer filled with its "color" at its "opacity" (both handled by the base loader).

#include "engine/scenefile/LayerLoader.h"

namespace eng {

class LayerColorLoader : public ClassLoader<LayerColor, LayerLoader> {};

}  // namespace eng
