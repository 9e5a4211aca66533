// The Utility helpers that build screens, which only the app knows.
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scenefile/SceneReader.h"
#include "kit/WindowManager.h"
#include "model/Game.h"
#include "model/GameManager.h"
#include "support/Utility.h"

eng::Ref<eng::Node> Utility::getSplashScreen() {
    return eng::SceneReader::create()->readNodeGraphFromFile("splash-screen.ccbi");
}

void Utility::preLoadAllCCBs() {
    // pending: the main screens (main menu, leaderboard, poke shop, account, connect popup) are warmed up here as they
    // land; each is built once from its file and dropped.
}

// The friend picker chose an opponent: the new match opens on its score screen.
void Utility::startGameAndroid(std::string_view socialId, std::string_view name) {
    eng::Director::shared().resume();
    eng::Ref<eng::Dictionary> opponent = eng::Dictionary::create();
    opponent->setText("", "invitedID");
    if (!socialId.empty()) opponent->setText(std::string(socialId), "invitedFbid");
    if (!name.empty()) opponent->setText(std::string(name), "invitedNick");
    const eng::Ref<Game> game = GameManager::sharedManager()->startGame(opponent, false, nullptr, 0, false);
    if (!game) return;
    WindowManager::sharedWindowManager()->showScoreWindow(game, 27008, kTransitionSlideFromRight, false, false, false,
                                                          false, false);
}
