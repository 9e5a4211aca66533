#include "Journey.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/storage/UserDefault.h"
#include "support/LocalizationManager.h"

namespace journey {

namespace fs = std::filesystem;

std::string freshFolder(const std::string& name) {
    const fs::path folder = fs::temp_directory_path() / ("dexamora-journey-" + std::to_string(::getpid())) / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder.string();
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
    eng::setLogSink([log = m_log](std::string_view line) { log->emplace_back(line); });
    eng::setLogQuiet(true);
    EXPECT_TRUE(m_setup.prepare());
    m_game = std::make_unique<drive::GameLaunch>(m_setup);
    EXPECT_TRUE(m_game->ok());
    m_driver = std::make_unique<drive::Driver>(m_game->hooks());
    m_driver->start();
}

Journey::~Journey() {
    m_game->shutdown();
    m_driver.reset();
    m_game.reset();
    eng::UserDefault::purgeShared();
    eng::setLogSink(nullptr);
    eng::setLogQuiet(false);
}

std::vector<Json::Value> Journey::find(const std::function<bool(const Json::Value&)>& match) const {
    std::vector<Json::Value> found;
    std::function<void(const Json::Value&)> visit = [&](const Json::Value& node) {
        if (!node["visible"].asBool()) return;
        if (match(node)) found.push_back(node);
        for (const auto& child : node["children"])
            visit(child);
    };
    visit(tree());
    return found;
}

std::optional<Json::Value> Journey::findText(const std::string& key) const { return findShown(text(key)); }

std::optional<Json::Value> Journey::findShown(const std::string& shown) const {
    auto found =
        find([&](const Json::Value& node) { return node.isMember("text") && node["text"].asString() == shown; });
    if (found.empty()) return std::nullopt;
    return found.back();  // the front-most of equals
}

std::vector<Json::Value> Journey::findClass(const std::string& className) const {
    return find([&](const Json::Value& node) { return node["class"].asString() == className; });
}

bool Journey::tapNode(const std::optional<Json::Value>& node) {
    if (!node) return false;
    const Json::Value& box = (*node)["box"];
    m_driver->tap(box[0].asFloat() + box[2].asFloat() / 2, box[1].asFloat() + box[3].asFloat() / 2);
    return true;
}

bool Journey::passIntro(bool guide) {
    const bool intro = showsClass("IntroWindow");
    if (intro) {
        tapText("lets_start");
        wait(1);
    }
    // The guide shows on every launch until the player has a finished match.
    if (guide) passMenuGuide();
    return intro;
}

bool Journey::passMenuGuide() {
    const std::vector<Json::Value> guides = findClass("MainMenuGameTutorial");
    if (guides.empty()) return false;
    const auto inGuide = [&](const std::string& picture) -> std::optional<Json::Value> {
        std::optional<Json::Value> found;
        std::function<void(const Json::Value&)> visit = [&](const Json::Value& node) {
            if (!found && node["visible"].asBool() && node["image"].asString() == picture) found = node;
            for (const auto& child : node["children"])
                visit(child);
        };
        visit(guides.front());
        return found;
    };
    // Start, then the random opponent: the first match opens.
    tapNode(inGuide("zx-startgame-button.png"));
    wait(1.2);
    tapNode(inGuide("zx-mainmenu-random-b.png"));
    wait(2);
    if (!showsClass("ScoreLayer")) return false;
    // The first score screen explains the three rounds and keeps a new player on the road to the round; the
    // tutorial's skip leads back to the menu.
    passTutorialBox();
    if (!skipTutorialArrow()) return false;
    wait(2);
    return showsClass("MainMenuLayer") && !showsClass("MainMenuGameTutorial");
}

bool Journey::skipTutorialArrow() {
    const std::vector<Json::Value> arrows = findClass("CategorySelectionTutorial");
    if (arrows.empty()) return false;
    std::optional<Json::Value> skip;
    std::function<void(const Json::Value&)> visit = [&](const Json::Value& node) {
        if (!skip && node["visible"].asBool() && node["enabled"].asBool()) skip = node;
        for (const auto& child : node["children"])
            visit(child);
    };
    visit(arrows.front());
    return tapNode(skip);
}

bool Journey::passTutorialBox() {
    if (!showsClass("GameTutorialPopup")) return false;
    tapText("continue");
    wait(0.5);
    return true;
}

void Journey::typeInto(const Json::Value& box, const std::string& text) {
    tapNode(box);
    m_driver->run("type " + text);
}

void Journey::shot(const std::string& name) {
    const char* folder = std::getenv("DEXAMORA_JOURNEY_SHOTS");
    if (!folder || !*folder) return;
    fs::create_directories(folder);
    m_driver->run("shot " + (fs::path(folder) / (name + ".png")).string());
}

std::string Journey::text(const std::string& key) {
    return LocalizationManager::getInstance()->getLocalizedString(key);
}

}  // namespace journey
