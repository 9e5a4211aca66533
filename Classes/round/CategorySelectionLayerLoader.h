/*
 * Names the scene-file loader that builds a CategorySelectionLayer.
 */
#pragma once

#include "engine/scenefile/LayerLoader.h"
#include "round/CategorySelectionLayer.h"

class CategorySelectionLayerLoader : public eng::ClassLoader<CategorySelectionLayer, eng::LayerLoader> {};
