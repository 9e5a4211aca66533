#include "Screen.h"

#include <cstdlib>
#include <filesystem>

#include "support/LocalizationManager.h"

namespace journey {

namespace fs = std::filesystem;

std::vector<Json::Value> Screen::find(const std::function<bool(const Json::Value&)>& match) const {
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

std::optional<Json::Value> Screen::findText(const std::string& key) const { return findShown(text(key)); }

std::optional<Json::Value> Screen::findShown(const std::string& shown) const {
    auto found =
        find([&](const Json::Value& node) { return node.isMember("text") && node["text"].asString() == shown; });
    if (found.empty()) return std::nullopt;
    return found.back();  // the front-most of equals
}

std::vector<Json::Value> Screen::findClass(const std::string& className) const {
    return find([&](const Json::Value& node) { return node["class"].asString() == className; });
}

bool Screen::tapNode(const std::optional<Json::Value>& node) {
    if (!node) return false;
    const Json::Value& box = (*node)["box"];
    tap(box[0].asFloat() + box[2].asFloat() / 2, box[1].asFloat() + box[3].asFloat() / 2);
    return true;
}

bool Screen::passIntro() {
    if (!showsClass("IntroWindow")) return false;
    tapText("lets_start");
    wait(1);
    return true;
}

void Screen::typeInto(const Json::Value& box, const std::string& text) {
    tapNode(box);
    command("type " + text);
}

void Screen::shot(const std::string& name) {
    const char* folder = std::getenv("DEXAMORA_JOURNEY_SHOTS");
    if (!folder || !*folder) return;
    fs::create_directories(folder);
    command("shot " + (fs::path(folder) / (name + ".png")).string());
}

std::string Screen::text(const std::string& key) { return LocalizationManager::getInstance()->getLocalizedString(key); }

}  // namespace journey
