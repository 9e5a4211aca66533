/*
 * Pairs ControlButtonCustom with the control button loader, for use in scene files.
 */
#pragma once

#include "engine/scenefile/ControlButtonLoader.h"
#include "engine/scenefile/NodeLoaderLibrary.h"
#include "kit/ControlButtonCustom.h"

class ControlButtonCustomLoader : public eng::ClassLoader<ControlButtonCustom, eng::ControlButtonLoader> {};
