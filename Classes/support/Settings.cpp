/*
 * Holds one parsed JSON object in memory and looks each setting up in it on every call. load reads
 * the file and hands its text to loadFromText, which replaces the object; the typed getters all go
 * through value. Before a successful load the object is empty, so the getters answer their
 * fallbacks.
 */
#include "support/Settings.h"

#include "engine/core/Log.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/Json.h"

namespace {
constexpr int kDefaultBuildType = 1;
constexpr double kDefaultGameVersion = 1.01;
}  // namespace

Settings& Settings::shared() {
    static Settings instance;
    return instance;
}

bool Settings::load(std::string_view path) {
    const auto text = eng::FileUtils::shared().readFile(path);
    if (!text) {
        eng::log("Settings file {} could not be read", path);
        return false;
    }
    if (!loadFromText(*text)) {
        eng::log("Settings file {} holds no JSON object", path);
        return false;
    }
    return true;
}

bool Settings::loadFromText(std::string_view text) {
    auto parsed = eng::json::parse(text);
    if (!parsed || !parsed->isObject()) return false;
    // Reached only after both checks, so bad text leaves the old values in place. A reference
    // obtained earlier from value() may point into the replaced tree, so don't keep one across a
    // load.
    m_values = std::move(*parsed);
    return true;
}

std::string Settings::serverBaseURL() const {
    std::string url = text("serverBaseURL");
    // "host/api//" becomes "host/api". The empty test comes first because back() on an empty
    // string is undefined.
    while (!url.empty() && url.back() == '/')
        url.pop_back();
    return url;
}

// The numeric test tells a missing setting from a real 0, which is itself a valid build type.
int Settings::buildType() const { return value("buildType").isNumeric() ? intValue("buildType") : kDefaultBuildType; }

double Settings::gameVersion() const {
    return value("gameVersion").isNumeric() ? doubleValue("gameVersion") : kDefaultGameVersion;
}

const Json::Value& Settings::value(std::string_view key) const { return eng::json::member(m_values, key); }
std::string Settings::text(std::string_view key) const { return eng::json::asText(value(key)); }
int Settings::intValue(std::string_view key) const { return eng::json::asInt(value(key)); }
double Settings::doubleValue(std::string_view key) const { return eng::json::asDouble(value(key)); }
bool Settings::boolValue(std::string_view key) const { return eng::json::asBool(value(key)); }
