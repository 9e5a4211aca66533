/*
 * Lets scene files create CustomTouchMenu nodes with the ordinary menu loading.
 */
#pragma once

#include "engine/scenefile/MenuLoader.h"
#include "kit/CustomTouchMenu.h"

class CustomTouchMenuLoader : public eng::ClassLoader<CustomTouchMenu, eng::MenuLoader> {};
