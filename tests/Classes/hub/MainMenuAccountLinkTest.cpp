// The menu's two roads that check the player's social account before going on, the friend choice and the page like,
// against a game server on a loopback port: an unreachable server says so and leaves the social session open.

#include <algorithm>

#include "../social/SocialFixture.h"
#include "hub/MainMenuLayer.h"
#include "support/LocalizationManager.h"

using namespace eng;

namespace {

class MainMenuAccountLinkTest : public SocialTest {
protected:
    bool recordsJava() const override { return true; }
    static void linkedTo(const char* socialId) {
        Ref<Dictionary> profile = Dictionary::create();
        profile->setText("u-1", "id");
        profile->setText("Me", "nick");
        profile->setText(socialId, "facebookId");
        profile->setText("1", "isFacebookLogin");
        GameManager::sharedManager()->setUserData(profile.get());
    }
};

TEST_F(MainMenuAccountLinkTest, AnUnreachableServerDuringTheAccountCheckKeepsTheSocialSession) {
    for (const bool friends : {true, false}) {
        SCOPED_TRACE(friends ? "friend choice" : "page like");
        linkedTo("fb-a");
        java->calls.clear();
        java->answers["getUserFbID"] = java::Value{std::string("fb-b")};  // another account than the linked one
        HttpClient::shared().injectFault(HttpClient::Fault::Refused, 1, "/checkifuserexists");
        Ref<MainMenuLayer> menu = MainMenuLayer::create();
        ASSERT_TRUE(menu);
        scene->addChild(menu);
        if (friends) {
            menu->fetchFreindsForTutorial();
            menu->fbFriendsListSuccess(Array::create());
        } else {
            menu->fbLoginSuccessfull();
        }
        settle();
        const auto methods = java->methods();
        EXPECT_EQ(std::count(methods.begin(), methods.end(), "logout"), 0);
        // The menu's own refresh on entry finds no sync on this server either and says so in its own alert.
        const auto alerts = alertTexts();
        EXPECT_EQ(
            std::count(alerts.begin(), alerts.end(),
                       LocalizationManager::getInstance()->getLocalizedString("server_unreachable_try_again_later")),
            1);
        EXPECT_FALSE(BlockingLayer::current());
        scene->removeAllChildren();
        settle();
    }
}

}  // namespace
