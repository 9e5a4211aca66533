#pragma once
// "Layer": a window-sized layer placed by its corner; the properties of every node.

#include "engine/scene/Layer.h"
#include "engine/scenefile/NodeLoader.h"

namespace eng {

class LayerLoader : public ClassLoader<Layer> {};

}  // namespace eng
