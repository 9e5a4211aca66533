#include "Walk.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "Layout.h"
#include "engine/scene/Director.h"
#include "engine/storage/Json.h"

#include "engine/core/Log.h"
#include "engine/storage/UserDefault.h"
#include "model/GameManager.h"
#include "model/User.h"
#include "support/LocalizationManager.h"
#include "tools/driver/TreeSearch.h"

namespace gallery {

namespace {
desktop::LaunchOptions launchOptions(const std::string& dataDir, const std::string& language,
                                     const std::string& serverUrl) {
    desktop::LaunchOptions options;
    options.dataDir = dataDir;
    options.language = language;
    options.serverUrl = serverUrl;
    options.seed = 1;
    return options;
}
}  // namespace

Walk::Walk(const std::string& dataDir, const std::string& language, const std::string& serverUrl)
    : m_setup(launchOptions(dataDir, language, serverUrl)) {
    m_ok = m_setup.prepare();
    if (m_ok) m_game = std::make_unique<drive::GameLaunch>(m_setup);
    m_ok = m_ok && m_game->ok();
    m_driver = std::make_unique<drive::Driver>(m_game ? m_game->hooks() : drive::Hooks{});
    if (m_ok) m_driver->start();
}

Walk::~Walk() {
    if (m_game) m_game->shutdown();
    m_driver.reset();
    m_game.reset();
    eng::UserDefault::purgeShared();
}

void Walk::open(const std::function<void()>& show) {
    if (!m_ok) return;
    show();
    m_driver->wait(1);
}

std::vector<Json::Value> Walk::find(const std::function<bool(const Json::Value&)>& match) const {
    return drive::findVisible(m_driver->tree(), match);
}

std::optional<Json::Value> Walk::findText(const std::string& key) const {
    return findShown(LocalizationManager::getInstance()->getLocalizedString(key));
}

std::optional<Json::Value> Walk::findShown(const std::string& shown) const {
    auto found = find([&](const Json::Value& node) { return node.get("text", "").asString() == shown; });
    if (found.empty()) return std::nullopt;
    return found.back();
}

std::vector<Json::Value> Walk::findClass(const std::string& className) const {
    return find([&](const Json::Value& node) { return node["class"].asString() == className; });
}

bool Walk::tap(const std::optional<Json::Value>& node) {
    if (!node) return false;
    const Json::Value& box = (*node)["box"];
    m_driver->tap(box[0].asFloat() + box[2].asFloat() / 2, box[1].asFloat() + box[3].asFloat() / 2);
    return true;
}

void Walk::type(const std::string& text) { m_driver->run("type " + text); }

bool Walk::shot(const std::string& path) { return m_driver->run("shot " + path)["ok"].asBool(); }

std::vector<std::string> Walk::checkLayout() const {
    eng::Director& director = eng::Director::shared();
    return gallery::checkLayout({director.getRunningSceneRoot(), director.overlay()});
}

}  // namespace gallery

namespace gallery {

std::string Album::dataFolder(const std::string& name) const {
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(m_work) / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder.string();
}

void Album::take(Walk& walk, const std::string& name, const std::string& caption) {
    for (const auto& item : walk.takeMissing()) {
        const std::string line = item["kind"].asString() + ": " + item["name"].asString();
        if (std::find(m_missing.begin(), m_missing.end(), line) == m_missing.end()) m_missing.push_back(line);
    }
    const std::string path = (std::filesystem::path(m_folder) / (name + ".png")).string();
    if (!walk.shot(path)) {
        eng::log("The gallery could not write {}", path);
        return;
    }
    m_screens.push_back({name, caption});
    std::ofstream(std::filesystem::path(m_folder) / (name + ".json")) << eng::json::write(walk.tree()) << '\n';
    for (const std::string& problem : walk.checkLayout())
        m_layout.push_back(name + ": " + problem);
}

std::string signInNewGuest(const std::string& dataDir, const std::string& language) {
    Walk walk(dataDir, language);
    if (!walk.ok()) return {};
    walk.signInAsGuest();
    const User* user = GameManager::sharedManager()->getUser();
    return user && user->getUserID() ? user->getUserID()->value() : std::string{};
}

void Walk::signInAsGuest(bool guide) {
    wait(1);
    tapText("play_now_sign_later");
    wait(2);
    passIntro(guide);
}

void Walk::passIntro(bool guide) {
    if (!findClass("IntroWindow").empty()) {
        tapText("lets_start");
        wait(1);
    }
    if (guide) passMenuGuide();
}

std::optional<Json::Value> Walk::findPicture(const std::string& picture) const {
    auto found = find([&](const Json::Value& node) { return node["image"].asString() == picture; });
    if (found.empty()) return std::nullopt;
    return found.front();
}

std::optional<Json::Value> Walk::findPictureIn(const std::string& className, const std::string& picture) const {
    const auto holders = findClass(className);
    if (holders.empty()) return std::nullopt;
    return drive::firstWithin(holders.front(), [&](const Json::Value& node) {
        return node["visible"].asBool() && node["image"].asString() == picture;
    });
}

bool Walk::passTutorialBox() {
    if (findClass("GameTutorialPopup").empty()) return false;
    tapText("continue");
    wait(0.5);
    return true;
}

void Walk::passMenuGuide() {
    if (findClass("MainMenuGameTutorial").empty()) return;
    tap(findPictureIn("MainMenuGameTutorial", "zx-startgame-button.png"));
    wait(1.2);
    tap(findPictureIn("MainMenuGameTutorial", "zx-mainmenu-random-b.png"));
    wait(2);
    if (findClass("ScoreLayer").empty()) return;
    // The first score screen explains the three rounds and keeps a new player on the road to the round; the
    // tutorial's skip leads back to the menu.
    passTutorialBox();
    const auto arrows = findClass("CategorySelectionTutorial");
    if (arrows.empty()) return;
    const std::optional<Json::Value> skip = drive::firstWithin(
        arrows.front(), [&](const Json::Value& node) { return node["visible"].asBool() && node["enabled"].asBool(); });
    tap(skip);
    wait(2);
}

}  // namespace gallery
