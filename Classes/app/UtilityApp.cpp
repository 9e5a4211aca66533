// The Utility helpers that build screens or choose what the app loads at launch.
#include "engine/scene/Node.h"
#include "engine/scenefile/SceneReader.h"
#include "support/LocalizationManager.h"
#include "support/Utility.h"

eng::Ref<eng::Node> Utility::getSplashScreen() {
    return eng::SceneReader::create()->readNodeGraphFromFile("splash-screen.ccbi");
}

void Utility::preLoadAllCCBs() {
    // pending: the main screens (main menu, leaderboard, poke shop, account, connect popup) are warmed up here as they
    // land; each is built once from its file and dropped.
}
