/*
 * Keeps a plain pointer to the supplied screens without owning them.
 */
#include "score/ScoreScreens.h"

namespace {
ScoreScreens* g_screens = nullptr;
}

ScoreScreens* ScoreScreens::shared() { return g_screens; }

void ScoreScreens::setShared(ScoreScreens* screens) { g_screens = screens; }
