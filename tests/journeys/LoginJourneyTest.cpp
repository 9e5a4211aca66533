// The login road played as a player plays it: what shows after each tap, from an empty data folder to the main
// menu, by every way in, and back again after a relaunch or a server that was down.

#include <algorithm>
#include <filesystem>

#include "Journey.h"
#include "server/GameServer.h"
#include "server/Settings.h"

using journey::Journey;

namespace {

constexpr const char* kMainMenu = "MainMenuLayer";

/// Waits until the login screen's entry animation is over, so the guest option takes taps.
void waitForLoginScreen(Journey& game) {
    game.wait(1.0);
    ASSERT_TRUE(game.showsClass("LoginLayer"));
}

/// The e-mail and password boxes of the popup in front, top to bottom.
std::vector<Json::Value> boxes(const Journey& game) {
    auto found = game.findClass("EditBox");
    std::sort(found.begin(), found.end(),
              [](const Json::Value& a, const Json::Value& b) { return a["box"][1].asFloat() > b["box"][1].asFloat(); });
    return found;
}

void fillIn(Journey& game, const std::string& email, const std::string& password) {
    auto fields = boxes(game);
    ASSERT_EQ(fields.size(), 2u);
    game.typeInto(fields[0], email);
    game.typeInto(fields[1], password);
}

bool logHolds(const Journey& game, const std::string& text) {
    return std::any_of(game.log().begin(), game.log().end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

}  // namespace

TEST(LoginJourneyTest, AFirstLaunchShowsTheSplashThenTheLoginScreenAndAGuestReachesTheMenu) {
    const std::string data = journey::freshFolder("guest");
    {
        Journey game(data);
        EXPECT_TRUE(game.showsClass("MainLoadingWindow"));
        game.shot("splash");
        waitForLoginScreen(game);
        EXPECT_FALSE(game.showsClass("MainLoadingWindow"));
        game.shot("login-screen");
        ASSERT_TRUE(game.tapText("play_now_sign_later"));
        game.wait(2);
        // A new player learns how to play first.
        EXPECT_TRUE(game.showsClass("IntroWindow"));
        game.shot("intro");
        EXPECT_TRUE(game.passIntro());
        EXPECT_TRUE(game.showsClass(kMainMenu));
        EXPECT_FALSE(
            game.find([](const Json::Value& n) { return n.get("text", "").asString() == "Start Game"; }).empty());
    }
    // A relaunch with the same data folder skips the login screen and the intro.
    Journey again(data);
    again.wait(2);
    EXPECT_TRUE(again.showsClass(kMainMenu));
    EXPECT_FALSE(again.showsClass("IntroWindow"));
    EXPECT_FALSE(again.showsClass("LoginLayer"));
}

TEST(LoginJourneyTest, AnUnknownEmailOffersRegistrationWhichSignsThePlayerIn) {
    const std::string password = "correct-horse-9";
    Journey game(journey::freshFolder("email"));
    waitForLoginScreen(game);
    ASSERT_TRUE(game.tapText("login_email"));
    game.wait(0.3);
    game.shot("email-login-popup");
    fillIn(game, "ann@example.com", "short");
    ASSERT_TRUE(game.tapNode(game.findShown("Sign In")));
    game.wait(0.5);
    // Too short a password is refused before any request, and the popup stays.
    EXPECT_TRUE(game.showsText("incorrect_pass_try_again_correct"));
    game.shot("password-too-short-alert");
    ASSERT_TRUE(game.tapText("ok"));
    game.wait(0.5);

    auto fields = boxes(game);
    ASSERT_EQ(fields.size(), 2u);
    game.typeInto(fields[1], "-long-enough");
    ASSERT_TRUE(game.tapNode(game.findShown("Sign In")));
    game.wait(1);
    ASSERT_TRUE(game.showsText("incorrect_password"));
    game.shot("wrong-password-popup");

    fillIn(game, "ann@example.com", password);
    ASSERT_TRUE(game.tapText("register"));
    game.wait(2);
    game.passIntro();
    EXPECT_TRUE(game.showsClass(kMainMenu));
    EXPECT_FALSE(logHolds(game, password));
    EXPECT_FALSE(logHolds(game, "short-long-enough"));
}

TEST(LoginJourneyTest, WithTheServerDownTheRetryAlertAppearsAndRetryWorksOnceItIsUp) {
    const std::string data = journey::freshFolder("down");
    gameserver::GameServer::Options options;
    options.dataDir = data + "/server";
    options.contentDir = desktop::programFolder() + "/../res/content";
    std::string error;
    const auto settings =
        gameserver::readSettings(desktop::programFolder() + "/../../../resources/settings.json", &error);
    ASSERT_TRUE(settings) << error;
    options.signingConstant = settings->signingConstant;
    options.tokenSalt = settings->tokenSalt;
    options.logRequests = false;
    options.botTickSeconds = 0;

    auto server = std::make_unique<gameserver::GameServer>(options);
    ASSERT_TRUE(server->start());
    options.port = server->port();
    const std::string address = server->baseUrl();
    {
        Journey first(data, address);
        waitForLoginScreen(first);
        ASSERT_TRUE(first.tapText("play_now_sign_later"));
        first.wait(2);
        first.passIntro();
        ASSERT_TRUE(first.showsClass(kMainMenu));
    }
    server.reset();

    // The stored player's sync finds nobody listening.
    Journey game(data, address);
    game.wait(1);
    EXPECT_TRUE(game.showsText("log_in_failed"));
    EXPECT_TRUE(game.showsText("server_unreachable_try_again"));
    game.shot("login-failed-alert");
    EXPECT_FALSE(game.showsClass("ActivityIndicator")) << "the loading spinner stops under the failure alert";
    ASSERT_TRUE(game.tapText("retry"));
    game.wait(1);
    ASSERT_TRUE(game.showsText("log_in_failed")) << "still down: the alert comes back";
    EXPECT_FALSE(game.showsClass("ActivityIndicator"));

    server = std::make_unique<gameserver::GameServer>(options);
    ASSERT_TRUE(server->start());
    ASSERT_TRUE(game.tapText("retry"));
    game.wait(2);
    EXPECT_TRUE(game.showsClass(kMainMenu));
    EXPECT_FALSE(game.showsText("log_in_failed"));
}

TEST(LoginJourneyTest, TheSocialNetworkLogsANewPlayerInAndRegistersThemOnTheWay) {
    Journey game(journey::freshFolder("social"));
    waitForLoginScreen(game);
    ASSERT_TRUE(game.tapText("login_facebook"));
    game.wait(0.5);
    // The desktop's own social network asks first; a cancel brings the player back with an alert.
    game.shot("social-network-sheet");
    ASSERT_TRUE(game.tapNode(game.findShown("Cancel")));
    game.wait(0.5);
    EXPECT_TRUE(game.showsText("fb_login_failed_try_later"));
    ASSERT_TRUE(game.tapText("ok"));
    game.wait(0.5);

    ASSERT_TRUE(game.tapText("login_facebook"));
    game.wait(0.5);
    ASSERT_TRUE(game.tapNode(game.findShown("Log in")));
    game.wait(2);
    // A social player's session is opened again once the stores have loaded: logged in already, the network
    // answers at once, as a phone's does, and puts no second sheet over the game.
    EXPECT_FALSE(game.findShown("Log in"));
    game.wait(1);
    EXPECT_TRUE(game.passIntro());
    EXPECT_TRUE(game.showsClass(kMainMenu));
    EXPECT_FALSE(game.showsText("log_in_failed"));
}
