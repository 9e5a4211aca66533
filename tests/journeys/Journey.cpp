/*
 * Runs the game inside the test process and holds the sign-in steps that journeys share. The
 * constructor hooks the log, prepares the setup, launches the game and starts a driver on its
 * hooks; the destructor takes these down again. The player helpers read the shared GameManager, so
 * they answer for the launch that is running now.
 */
#include "Journey.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/storage/UserDefault.h"
#include "model/GameManager.h"
#include "model/User.h"

namespace journey {

namespace fs = std::filesystem;

std::string freshFolder(const std::string& name) {
    // The process id keeps test processes that run side by side apart. A second call with the same
    // name wipes the folder, so a relaunch must reuse the returned path.
    const fs::path folder = fs::temp_directory_path() / ("dexamora-journey-" + std::to_string(::getpid())) / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder.string();
}

void reachMenuAsGuest(Screen& game, bool guide) {
    game.wait(1.0);
    ASSERT_TRUE(game.tapText("play_now_sign_later"));
    game.wait(2);
    game.passIntro(guide);
    ASSERT_TRUE(game.showsClass("MainMenuLayer"));
}

void connectThroughPopup(Screen& game, double settle) {
    ASSERT_TRUE(game.tapText("connect"));
    game.wait(0.5);
    ASSERT_TRUE(game.tapNode(game.findShown("Log in")));
    game.wait(settle);
}

std::string playerId() {
    const User* user = GameManager::sharedManager()->getUser();
    return user && user->getUserID() ? user->getUserID()->value() : std::string{};
}

std::string playerNick() {
    const User* user = GameManager::sharedManager()->getUser();
    return user && user->getUserNick() ? user->getUserNick()->value() : std::string{};
}

void reachMenu(Screen& game) {
    game.wait(1.0);
    if (game.showsText("play_now_sign_later")) game.tapText("play_now_sign_later");
    game.wait(2);
    game.passIntro();
    ASSERT_TRUE(game.showsClass("MainMenuLayer"));
}

namespace {
desktop::LaunchOptions options(const std::string& dataDir, const std::string& serverUrl) {
    desktop::LaunchOptions result;
    result.dataDir = dataDir;
    result.serverUrl = serverUrl;
    result.language = "en";
    result.seed = 7;
    return result;
}
}  // namespace

Journey::Journey(const std::string& dataDir, const std::string& serverUrl) : m_setup(options(dataDir, serverUrl)) {
    // Set before prepare(), so the setup's own lines are kept too. The sink shares ownership of
    // the list.
    eng::setLogSink([log = m_log](std::string_view line) { log->emplace_back(line); });
    eng::setLogQuiet(true);
    EXPECT_TRUE(m_setup.prepare());
    m_game = std::make_unique<drive::GameLaunch>(m_setup);
    EXPECT_TRUE(m_game->ok());
    m_driver = std::make_unique<drive::Driver>(m_game->hooks());
    m_driver->start();
}

Journey::~Journey() {
    // The driver was built on the launch's hooks, so it goes before the launch does.
    m_game->shutdown();
    m_driver.reset();
    m_game.reset();
    eng::UserDefault::purgeShared();
    eng::setLogSink(nullptr);
    eng::setLogQuiet(false);
}

}  // namespace journey
