/*
 * Pairs ScrollableMenu with the menu loader for use in scene files.
 */
#pragma once

#include "engine/scenefile/MenuLoader.h"
#include "kit/ScrollableMenu.h"

class ScrollableMenuLoader : public eng::ClassLoader<ScrollableMenu, eng::MenuLoader> {};
