#pragma once
// "ResourceIconLoader" in scene files: a layer with the properties of any.

#include "engine/scenefile/LayerLoader.h"
#include "store/ResourceIconLoader.h"

class ResourceIconLoaderLoader : public eng::ClassLoader<ResourceIconLoader, eng::LayerLoader> {};
