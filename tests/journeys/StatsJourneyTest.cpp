// The player's statistics as a player opens them: from the profile, by its statistics button, and back again.

#include <algorithm>

#include "Journey.h"
#include "kit/WindowManager.h"

using journey::Journey;

namespace {

std::optional<Json::Value> image(const Journey& game, const std::string& picture) {
    auto found = game.find([&](const Json::Value& n) { return n.get("image", "").asString() == picture; });
    if (found.empty()) return std::nullopt;
    return found.front();
}

bool shows(const Journey& game, const std::string& text) {
    return !game.find([&](const Json::Value& n) { return n.get("text", "").asString() == text; }).empty();
}

}  // namespace

TEST(StatsJourneyTest, TheProfileOpensTheStatisticsAndTheBackButtonReturnsToIt) {
    Journey game(journey::freshFolder("stats"));
    game.wait(1.0);
    ASSERT_TRUE(game.tapText("play_now_sign_later"));
    game.wait(2);
    game.passIntro();
    ASSERT_TRUE(game.showsClass("MainMenuLayer"));
    WindowManager::sharedWindowManager()->showAccountSettingsWindow(kTransitionSlideFromRight);
    game.wait(0.5);
    ASSERT_TRUE(game.showsClass("AccountSettings"));
    // An unsaved nick, typed before the visit into the topmost box.
    auto boxes = game.findClass("EditBox");
    ASSERT_FALSE(boxes.empty());
    std::sort(boxes.begin(), boxes.end(),
              [](const Json::Value& a, const Json::Value& b) { return a["box"][1].asFloat() > b["box"][1].asFloat(); });
    game.typeInto(boxes.front(), "Zed");
    const auto typed = [&] {
        return !game.find([](const Json::Value& n) { return n.get("text", "").asString().ends_with("Zed"); }).empty();
    };
    ASSERT_TRUE(typed());

    ASSERT_TRUE(game.tapNode(image(game, "zx-profile-stats.png")));
    game.wait(2);
    ASSERT_TRUE(game.showsClass("UserStatsWindow"));
    // A new player's record: the overall figures, all nought, under the carousel's first category.
    EXPECT_TRUE(game.showsText("overall"));
    EXPECT_TRUE(game.showsText("wins"));
    EXPECT_TRUE(shows(game, "0"));
    EXPECT_FALSE(game.showsText("getting_stats"));
    game.shot("stats-overall");

    ASSERT_TRUE(game.tapNode(image(game, "green-back-arrow.png")));
    game.wait(1);
    EXPECT_FALSE(game.showsClass("UserStatsWindow"));
    EXPECT_TRUE(game.showsClass("AccountSettings"));
    EXPECT_TRUE(typed()) << "the entry survives the visit";
}
