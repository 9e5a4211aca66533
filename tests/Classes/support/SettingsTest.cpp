/*
 * Loads settings from JSON files and from text, then checks the typed getters, their fallbacks and
 * what a failed load leaves behind. A load either replaces the settings or returns false and keeps
 * the earlier ones.
 */
#include "support/Settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"

namespace {

// Files stay in the shared temporary folder and are overwritten by name, so tests need names of
// their own.
std::string writeFile(const std::string& name, const std::string& text) {
    const std::string path = ::testing::TempDir() + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

}  // namespace

TEST(SettingsTest, ReadsEverySettingOfTheFile) {
    Settings settings;
    ASSERT_TRUE(settings.load(writeFile("settings-good.json", R"({
        "serverBaseURL": "http://127.0.0.1:8080/game//", "signingConstant": "C-64", "tokenSalt": "S-1",
        "buildType": 2, "gameVersion": 1.02, "hiddenModeTaps": 7, "adsPlacements": {"banner": "b-1"}})")));
    // Slashes at the end are cut, however many there are: "game//" reads as "game".
    EXPECT_EQ(settings.serverBaseURL(), "http://127.0.0.1:8080/game");
    EXPECT_EQ(settings.signingConstant(), "C-64");
    EXPECT_EQ(settings.tokenSalt(), "S-1");
    EXPECT_EQ(settings.buildType(), 2);
    EXPECT_DOUBLE_EQ(settings.gameVersion(), 1.02);
    EXPECT_EQ(settings.intValue("hiddenModeTaps"), 7);
    EXPECT_EQ(settings.value("adsPlacements")["banner"], "b-1");
}

TEST(SettingsTest, MistypedOrMissingSettingsReadAsEmpty) {
    Settings settings;
    // A value of the wrong type is not converted: the number 5 does not become "5", and "seven"
    // reads as 0.
    ASSERT_TRUE(settings.loadFromText(R"({"serverBaseURL": 5, "hiddenModeTaps": "seven", "buildType": "x"})"));
    EXPECT_EQ(settings.serverBaseURL(), "");
    EXPECT_EQ(settings.intValue("hiddenModeTaps"), 0);
    EXPECT_EQ(settings.text("missing"), "");
    EXPECT_FALSE(settings.boolValue("missing"));
    EXPECT_EQ(settings.buildType(), 1);  // the development build unless told otherwise
    EXPECT_DOUBLE_EQ(settings.gameVersion(), 1.01);
}

TEST(SettingsTest, AFileThatCannotBeReadKeepsTheEarlierSettingsAndLogsNoSecret) {
    std::vector<std::string> lines;
    eng::setLogQuiet(true);
    // The sink writes to a local list, so it is removed before the list goes away.
    eng::setLogSink([&](std::string_view line) { lines.emplace_back(line); });

    Settings settings;
    ASSERT_TRUE(settings.loadFromText(R"({"signingConstant": "kept-constant"})"));
    // The cases are a cut-off object, an array at the top, text after a complete object, and
    // arrays nested 200 deep.
    const std::string broken[] = {
        R"({"signingConstant": "new-secret", "tokenSalt": "new-salt")",  // cut short
        R"(["signingConstant", "new-secret"])",
        R"({"signingConstant": "new-secret"} trailing)",
        std::string(200, '[') + std::string(200, ']'),
    };
    for (size_t i = 0; i < std::size(broken); ++i)
        EXPECT_FALSE(settings.load(writeFile("settings-bad-" + std::to_string(i) + ".json", broken[i]))) << broken[i];
    EXPECT_FALSE(settings.load(::testing::TempDir() + "no-such-settings.json"));
    EXPECT_EQ(settings.signingConstant(), "kept-constant");

    eng::setLogSink({});
    eng::setLogQuiet(false);
    // Each failed load logs exactly one line: four broken files and one missing file make five.
    EXPECT_EQ(lines.size(), std::size(broken) + 1);
    for (const auto& line : lines) {
        // The broken texts contain "new-secret" and "new-salt", so a message quoting the file
        // would be caught here.
        EXPECT_EQ(line.find("secret"), std::string::npos) << line;
        EXPECT_EQ(line.find("salt"), std::string::npos) << line;
    }
}
