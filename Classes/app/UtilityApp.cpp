// The Utility helpers that build screens, which only the app knows.
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scenefile/SceneFileCache.h"
#include "engine/scenefile/SceneReader.h"
#include "engine/storage/FileUtils.h"
#include "hub/MainMenuLayer.h"
#include "kit/WindowManager.h"
#include "model/Game.h"
#include "model/GameManager.h"
#include "round/CategorySelectionLayer.h"
#include "support/ScreenNumbers.h"
#include "support/Utility.h"

eng::Ref<eng::Node> Utility::getSplashScreen() {
    return eng::SceneReader::create()->readNodeGraphFromFile("splash-screen.ccbi");
}

namespace {
// The scene files of the screens a player meets first after the login road, each named as its screen reads it.
std::vector<std::string> warmUpScenes() {
    return {Utility::getUIFileName(MainMenuLayer::kSceneFile),
            Utility::getUIFileName("profile"),
            "profile-container",
            "fb-connect-popup.ccbi",
            "leaderboard.ccbi",
            Utility::getUIFileName("practice-result"),
            Utility::getCCBFileName(CategorySelectionLayer::kSceneFile),
            Utility::getUIFileName("pokeshop"),
            Utility::getUIFileName("practice-screen")};
}
}  // namespace

// Nothing is built here: a screen's own start-up (pushed gifts and coins, requests, the blocker) belongs to the
// screen that is really shown. Each file is parsed into the scene-file cache, so that the first opening of its screen
// reads and parses nothing. The pictures are left to their screens: decoded all at once they would add about 9 MiB
// to the main menu's memory.
void Utility::preLoadAllCCBs() {
    const eng::FileUtils& files = eng::FileUtils::shared();
    for (const std::string& name : warmUpScenes()) {
        const std::string path = files.fullPathForFilename(eng::SceneReader::sourceName(name));
        if (path.empty()) {
            files.reportMissing("scene file", name);
            continue;
        }
        std::string why;
        if (!eng::SceneFileCache::shared().document(path, why))
            eng::log("Scene file {} is not read ahead: {}", name, why);
    }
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
    WindowManager::sharedWindowManager()->showScoreWindow(game, kScreenMainMenu, kTransitionSlideFromRight, false,
                                                          false, false, false, false);
}
