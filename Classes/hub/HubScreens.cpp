/*
 * Keeps one process-wide pointer, which setShared replaces without taking ownership.
 */
#include "hub/HubScreens.h"

namespace {
HubScreens* g_screens = nullptr;
}

HubScreens* HubScreens::shared() { return g_screens; }
void HubScreens::setShared(HubScreens* screens) { g_screens = screens; }
