#include "engine/scenefile/LayerColorLoader.h"

#include "engine/scenefile/NodeLoaderLibrary.h"

namespace eng {
namespace {
const DefaultLoader<LayerColorLoader> kLayerColor{"LayerColor"};
}  // namespace
}  // namespace eng
