/*
 * Binds the game's services together and carries the app through launch, background, foreground
 * and shutdown. The settings load first, because the ad placements and the support address are
 * read from them, and the server, the game manager and the social link then get lambdas that look
 * up shared objects when called. Launching sets up the display, runs a scene and opens the loading
 * window on it. The background and foreground calls mirror each other, and shutdown purges the
 * shared objects that the lambdas rely on.
 */
#include "app/GameApplication.h"

#include <memory>

#include "app/AppLinks.h"
#include "bridges/FreeVideoManager.h"
#include "bridges/InAppManager.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "kit/SocialAccountLink.h"
#include "login/LoginHandler.h"
#include "login/MainLoadingWindow.h"
#include "model/GameManager.h"
#include "model/User.h"
#include "net/Server.h"
#include "support/LocalizationManager.h"
#include "support/Settings.h"
#include "support/SoundManager.h"
#include "support/Utility.h"

namespace {
constexpr float kDesignWidth = 640, kDesignHeight = 1136;
}

// The instance is built on the first call and lives until the process's static objects are
// destroyed.
GameApplication& GameApplication::shared() {
    static GameApplication application;
    return application;
}

// A failed load returns before anything is bound, so after false no hooks, links or placements
// have been set.
bool GameApplication::configure(const Config& config) {
    if (!Settings::shared().load(config.settingsFile)) return false;
    Server* server = Server::sharedServer();
    Server::Hooks hooks;
    // The user is looked up on each call instead of being captured, so a player who logs in later
    // is seen. No user, or a user without an ID, gives an empty string.
    hooks.playerId = [] {
        const User* user = GameManager::sharedManager()->getUser();
        return user && user->getUserID() ? user->getUserID()->value() : std::string();
    };
    hooks.appId = [] { return Utility::getAppId().value_or(""); };
    hooks.logEvent = [](const std::string& name) { Utility::logFlurryEvent(name); };
    hooks.freePokeToken = [](const std::string& itemId, const std::string& clientTs) {
        return FreeVideoManager::sharedManager()->getFreePokeToken(itemId, clientTs);
    };
    hooks.giftBoostToken = [](const std::string& clientTs) {
        return FreeVideoManager::sharedManager()->getGiftBoostToken(clientTs);
    };
    server->setHooks(std::move(hooks));
    server->setServerBaseURL(config.serverUrl);

    GameManager* manager = GameManager::sharedManager();
    manager->setLinks(std::make_shared<AppLinks>());
    // A null ID becomes nullopt, which keeps "no linked account" apart from an ID that is present.
    SocialAccountLink::setOtherSocialIdSource([]() -> std::optional<std::string> {
        const eng::String* id = LoginHandler::sharedHandler()->getOtherFbId();
        return id ? std::optional<std::string>(id->value()) : std::nullopt;
    });
    SocialAccountLink::setOtherSocialIdSink(
        [](const std::string& id) { LoginHandler::sharedHandler()->setOtherFbId(eng::String::create(id)); });
    const Json::Value& placements = Settings::shared().value("gameEndPlacementIds");
    // Gives an empty string for a missing list, an index past its end or an entry that is not
    // text. With a list holding one string, placement(0) is that string and placement(1) is empty.
    const auto placement = [&](Json::ArrayIndex i) {
        return placements.isArray() && i < placements.size() && placements[i].isString() ? placements[i].asString()
                                                                                         : std::string();
    };
    manager->setGameEndPlacementIds(placement(0), placement(1));
    Utility::setSupportEmail(Settings::shared().text("supportEmail"));
    Utility::setDeviceLanguageSource(config.deviceLanguage);
    return true;
}

bool GameApplication::applicationDidFinishLaunching() {
    eng::Director& director = eng::Director::shared();
    const eng::Size frame = director.getFrameSize();
    Utility::GLog("%.2f and %.2f is Frame size\n", frame.width, frame.height);
    director.setDesignSize({kDesignWidth, kDesignHeight});
    Utility::initDeviceInfo();
    director.setAnimationInterval(1.0 / 60);

    auto scene = eng::Scene::create();
    // The scene has to be running before the loading window is put on it below.
    director.runWithScene(scene);
    SoundManager::sharedSoundManager()->preLoadCommonEffects();
    Server::sharedServer()->setPushToken(eng::UserDefault::shared().getStringForKey("pushToken"));
    MainLoadingWindow::showMainLoadingWindow(scene);

    eng::FileUtils& files = eng::FileUtils::shared();
    eng::log("Writable path {}", files.getWritablePath());
    // The writable folder joins the search paths before the language is configured, so a lookup
    // made there can already find files in it.
    files.addSearchPath(files.getWritablePath());
    LocalizationManager::getInstance()->configure(Utility::getStringJsonFile());
    return true;
}

void GameApplication::didEnterBackground() {
    eng::log("The app enters the background");
    eng::Director& director = eng::Director::shared();
    director.stopAnimation();
    director.pause();
    GameManager::sharedManager()->pauseGameIfAvailable();
    SoundManager::sharedSoundManager()->pauseBackgroundMusic();
    // Flushing comes last, so it also takes in whatever pausing the game stored. A mobile system
    // may end a background process without another callback.
    eng::UserDefault::shared().flush();
}

void GameApplication::willEnterForeground() {
    eng::log("The app returns to the foreground");
    eng::Director& director = eng::Director::shared();
    // Undoes the background steps in reverse: the director resumes before its animation starts.
    director.resume();
    director.startAnimation();
    eng::NotificationCenter::shared().postNotification("updateCoinUI");
    // Under the round's pause menu the music stays paused.
    const bool pauseMenuUp = GameManager::sharedManager()->resumeGameIfAvailable();
    // The pause menu's state was taken before this call, so what the refresh does to the screen
    // does not change the music decision below.
    GameManager::sharedManager()->checkRefresh();
    if (!pauseMenuUp) SoundManager::sharedSoundManager()->resumeBackgroundMusic();
}

// Belongs at the very end, since the lambdas bound in configure ask for the login handler and the
// game manager whenever they run.
void GameApplication::shutdown() {
    LoginHandler::purgeSharedHandler();
    GameManager::purgeSharedManager();
    InAppManager::purgeSharedManager();
}
