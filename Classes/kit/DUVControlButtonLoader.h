/*
 * Pairs DUVControlButton with the control button loader, for use in scene files.
 */
#pragma once

#include "engine/scenefile/ControlButtonLoader.h"
#include "engine/scenefile/NodeLoaderLibrary.h"
#include "kit/DUVControlButton.h"

class DUVControlButtonLoader : public eng::ClassLoader<DUVControlButton, eng::ControlButtonLoader> {};
