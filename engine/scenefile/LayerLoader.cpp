#include "engine/scenefile/LayerLoader.h"

#include "engine/scenefile/NodeLoaderLibrary.h"

namespace eng {
namespace {
const DefaultLoader<LayerLoader> kLayer{"Layer"};
}  // namespace
}  // namespace eng
