/*
 * Holds the one shared MatchWindowScreens pointer, null until set and not owned.
 */
#include "round/MatchWindowScreens.h"

namespace {
MatchWindowScreens* s_screens = nullptr;
}

MatchWindowScreens* MatchWindowScreens::shared() { return s_screens; }

void MatchWindowScreens::setShared(MatchWindowScreens* screens) { s_screens = screens; }
