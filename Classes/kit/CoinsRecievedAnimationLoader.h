/*
 * Lets scene files create CoinsRecievedAnimation nodes with the ordinary layer loading.
 */
#pragma once

#include "engine/scenefile/LayerLoader.h"
#include "kit/CoinsRecievedAnimation.h"

class CoinsRecievedAnimationLoader : public eng::ClassLoader<CoinsRecievedAnimation, eng::LayerLoader> {};
