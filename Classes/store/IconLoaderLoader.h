#pragma once
// "IconLoader" in scene files: a colour layer with the properties of any.

#include "engine/scenefile/LayerColorLoader.h"
#include "store/IconLoader.h"

class IconLoaderLoader : public eng::ClassLoader<IconLoader, eng::LayerColorLoader> {};
