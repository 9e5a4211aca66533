/*
 * Ties MenuCustom to the engine's layer loader, adding no behaviour of its own.
 */
#pragma once

#include "engine/scenefile/LayerLoader.h"
#include "engine/scenefile/NodeLoaderLibrary.h"
#include "kit/MenuCustom.h"

class MenuCustomLoader : public eng::ClassLoader<MenuCustom, eng::LayerLoader> {};
