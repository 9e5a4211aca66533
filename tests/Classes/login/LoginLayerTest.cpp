// The login screen's own decisions: what a popup's buttons send, how it answers the server's errors, and when the
// guest option takes taps.
#include <algorithm>

#include "LoginFixture.h"
#include "engine/input/Touch.h"
#include "engine/storage/Json.h"
#include "engine/ui/MenuItemLabel.h"
#include "hub/MainMenuLayer.h"
#include "kit/BlockingLayer.h"
#include "kit/WindowManager.h"
#include "login/EmailLoginPopup.h"
#include "login/InCorrectPasswordPopup.h"
#include "login/LoginLayer.h"
#include "login/LoginUserNotFoundPopup.h"

using login_test::LoginFixture;

namespace {

// Runs the login screen on top of the fixture. Popup buttons are mostly pressed by calling the
// layer's handler directly, so the tests cover its decisions rather than where the buttons lie.
class LoginLayerTest : public LoginFixture {
protected:
    void SetUp() override {
        LoginFixture::SetUp();
        WindowManager::sharedWindowManager()->showLoginWindow(kTransitionReplace);
        // Two frames are enough to put the login scene in place but only about 0.03 s long, so the
        // entry animation is still running when a test begins.
        deliver(2);
        m_layer = find<LoginLayer>(eng::Director::shared().getRunningScene());
        ASSERT_TRUE(m_layer);
    }

    template <class T>
    static T* find(eng::Node* node) {
        if (!node) return nullptr;
        // Searches depth first, starting with the node itself, and returns the first match. With
        // several popups open it therefore finds one of them, and null means that none is left.
        if (auto* found = dynamic_cast<T*>(node)) return found;
        for (const auto& child : node->getChildren())
            if (auto* found = find<T>(child.get())) return found;
        return nullptr;
    }

    /// Opens the e-mail popup, fills it in and presses the item with the tag.
    template <class Popup>
    void press(Popup* popup, const std::string& email, const std::string& password, int itemTag) {
        // A failed assertion in a helper leaves only the helper; the test that called it goes on.
        ASSERT_TRUE(popup);
        popup->getEmailBox()->setText(email);
        popup->getPasswordBox()->setText(password);
        // A plain node stands in for the button, since the tag is what tells the handler which
        // item was pressed.
        auto item = eng::Node::create();
        item->setTag(itemTag);
        m_layer->popupBtnPressed(popup, item);
        deliver();
    }

    /// The passwords the server received, in order.
    std::vector<std::string> sentPasswords() {
        // Bodies that do not parse or hold no password, such as those of other requests, are
        // passed over.
        std::vector<std::string> out;
        for (const auto& body : m_server.bodies()) {
            const auto parsed = eng::json::parseOrNull(body);
            if (parsed.isMember("password")) out.push_back(parsed["password"].asString());
        }
        return out;
    }

    void tapAt(eng::Vec2 point) {
        // The touch begins and ends at one point with no frame between, which makes it a tap; the
        // frame afterwards lets its effects happen.
        auto touch = eng::make<eng::Touch>(1, point);
        eng::Director::shared().touchDispatcher().touchBegan(touch);
        eng::Director::shared().touchDispatcher().touchEnded(touch);
        deliver(1);
    }

    // Not owned: the running scene keeps the layer alive, so the pointer must be fetched again
    // after the scene has been rebuilt.
    LoginLayer* m_layer = nullptr;
};

}  // namespace

TEST_F(LoginLayerTest, APasswordOfSevenCharactersIsRefusedBeforeAnyRequestAndEightAreSent) {
    m_server.reply("/login", R"({"errors": [[31, "x"]]})");
    struct Case {
        const char* password;
        // The accented rows show that characters are counted, not bytes: seven of them take 14
        // bytes in UTF-8 and must be refused, eight take 16 and are sent.
        bool sent;
    } const cases[] = {{"1234567", false}, {"ééééééé", false}, {"12345678", true}, {"éééééééé", true}};
    for (const auto& c : cases) {
        m_layer->loginWithEmail(nullptr);
        auto* popup = find<EmailLoginPopup>(m_layer);
        press(popup, "ann@example.com", c.password, LoginLayer::kLogInItem);
        const auto sent = sentPasswords();
        // The server's list grows from case to case, so the password is searched for by value;
        // each case uses a different one.
        EXPECT_EQ(std::find(sent.begin(), sent.end(), c.password) != sent.end(), c.sent) << c.password;
        // A refused password leaves the popup open for another try, while a sent one closes it.
        EXPECT_EQ(find<EmailLoginPopup>(m_layer) != nullptr, !c.sent) << c.password;
        if (!c.sent) {
            EXPECT_TRUE(showsText("incorrect_pass_try_again_correct"));
        }
        // Repeated until none is found, as more than one may be open. A popup left over would be
        // the one that find() returns in the next case.
        while (auto* open = find<EmailLoginPopup>(m_layer))
            open->removeFromParent();
        // Error 31 opens this popup after the passwords that were sent, so it has to be cleared as
        // well.
        while (auto* open = find<InCorrectPasswordPopup>(m_layer))
            open->removeFromParent();
    }
}

TEST_F(LoginLayerTest, MissingTextsSendNothingAndRegistrationSendsAShortPasswordUnchanged) {
    m_server.reply("/login", R"({"errors": [[31, "x"]]})");
    m_layer->loginWithEmail(nullptr);
    // The refused press leaves the popup open, so the next line can use the same one with the
    // other text missing.
    press(find<EmailLoginPopup>(m_layer), "", "long-enough-password", LoginLayer::kLogInItem);
    press(find<EmailLoginPopup>(m_layer), "ann@example.com", "", LoginLayer::kLogInItem);
    EXPECT_TRUE(m_server.paths().empty());

    press(find<EmailLoginPopup>(m_layer), "ann@example.com", "long-enough-password", LoginLayer::kLogInItem);
    auto* wrong = find<InCorrectPasswordPopup>(m_layer);
    ASSERT_TRUE(wrong) << "error 31 opens the wrong-password popup";
    m_server.reply("/registerwithemail", R"({"errors": [[11, "x"]]})");
    // Three characters are too few for a log-in, but the length rule does not hold for
    // registration: the password goes out as typed and the server decides.
    press(wrong, "ann@example.com", "abc", LoginLayer::kRegisterItem);
    EXPECT_EQ(sentPasswords().back(), "abc");
    EXPECT_TRUE(showsText("email_not_valid"));
}

TEST_F(LoginLayerTest, ServerErrorsShowTheirAlertsAnd35ShowsNothing) {
    struct Case {
        int error;
        const char* message;
    } const cases[] = {{32, "email_not_exists"},
                       {36, "email_not_exists"},
                       {11, "email_not_valid"},
                       {-1, "server_unreachable_try_again_later"},
                       {100, "server_unreachable_try_again_later"}};
    for (const auto& c : cases) {
        m_layer->loginFailed(c.error);
        deliver();
        EXPECT_TRUE(showsText(c.message)) << c.error;
        // Rebuilds everything between cases. Errors 32 and 36 share a text, as do -1 and 100, so
        // an alert left open would let the next case pass without one of its own. SetUp also
        // fetches the new layer.
        LoginFixture::TearDown();
        LoginLayerTest::SetUp();
    }
    m_layer->loginFailed(35);
    deliver();
    EXPECT_FALSE(showsText("log_in_failed"));
    EXPECT_FALSE(showsText("oops"));
}

TEST_F(LoginLayerTest, AnUnknownSocialAccountIsRegisteredWithoutAnAlert) {
    m_server.reply("/registerwithfacebook", login_test::kProfile);
    m_server.reply("/serversync", login_test::kSync);
    // Code 34 makes the layer send the registration itself. The 40 frames cover that request, the
    // sync that follows and the change to the main menu.
    m_layer->loginFailed(34);
    deliver(40);
    const auto paths = m_server.paths();
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "/registerwithfacebook"), 1);
    EXPECT_FALSE(showsText("log_in_failed"));
    EXPECT_TRUE(shows<MainMenuLayer>());
}

TEST_F(LoginLayerTest, TheGuestOptionTakesTapsOnlyAfterTheEntryAnimation) {
    // The option's menu item does not exist while the entry animation runs, so there is nothing to
    // tap; 60 more frames, one second, bring it in.
    EXPECT_FALSE(find<eng::MenuItemLabel>(m_layer));
    deliver(60);
    ASSERT_TRUE(find<eng::MenuItemLabel>(m_layer));
}

TEST_F(LoginLayerTest, AnOpenPopupTakesEveryTouchAndTheBackKeyClosesOnlyIt) {
    // The guest option must be there before the popup opens, or the tap below would have no target
    // to miss.
    deliver(60);
    m_layer->loginWithEmail(nullptr);
    deliver();
    ASSERT_TRUE(find<EmailLoginPopup>(m_layer));
    // The guest option lies outside the popup's panel.
    auto* guest = find<eng::MenuItemLabel>(m_layer);
    ASSERT_TRUE(guest);
    // Turns the middle of the label from its own coordinates into the world's, which the touch
    // dispatcher works with.
    tapAt(guest->convertToWorldSpace({guest->getContentSize().width / 2, guest->getContentSize().height / 2}));
    // An empty list shows that the tap did not reach the guest option, which would have sent a
    // request.
    EXPECT_TRUE(m_server.paths().empty());
    EXPECT_TRUE(find<EmailLoginPopup>(m_layer));

    eng::Director::shared().keypadDispatcher().dispatchBack();
    deliver();
    EXPECT_FALSE(find<EmailLoginPopup>(m_layer));
    EXPECT_FALSE(eng::Director::shared().isEnding());
    // The same key has a second meaning once the popup is gone, so a single press must never do
    // both.
    eng::Director::shared().keypadDispatcher().dispatchBack();
    EXPECT_TRUE(eng::Director::shared().isEnding()) << "the back key on the login screen closes the app";
}

TEST_F(LoginLayerTest, TheUnknownPlayerPopupShowsItsTextsAndHidesItsNoticeOnRequest) {
    auto popup = LoginUserNotFoundPopup::getLoginUserNotFoundPopupFromCCB(m_layer, true);
    ASSERT_TRUE(popup);
    m_layer->addChild(popup, 10);
    deliver();
    for (const char* key : {"login_with_email", "user_not_exist", "please_reg", "or", "Register", "Login"})
        EXPECT_TRUE(showsText(key)) << key;
    ASSERT_TRUE(popup->getEmailBox() && popup->getPasswordBox());
    EXPECT_EQ(popup->getEmailBox()->getPlaceHolder(),
              LocalizationManager::getInstance()->getLocalizedString("email_placeholder"));
    // The flag that was true on creation now hides the notice; showsText() skips invisible nodes,
    // so the label need not be removed.
    popup->setWindowData(false);
    EXPECT_FALSE(showsText("user_not_exist"));
}

TEST_F(LoginLayerTest, AFailedFriendsRequestFreesTheLoginScreenButLiftsNoOtherScreensBlocker) {
    m_layer->loginWithFB(nullptr);
    ASSERT_TRUE(BlockingLayer::current());
    m_layer->fbFriendRequestFailed();
    // Checked before deliver(), so the blocker must be gone as soon as the call returns, not some
    // frames later.
    EXPECT_FALSE(BlockingLayer::current()) << "the screen takes taps again";
    deliver();
    EXPECT_TRUE(showsText("server_unreachable_try_again_later"));

    // The menu's wait for its friends carries the tag 8, which the login screen's handler once lowered.
    ASSERT_TRUE(BlockingLayer::addBlockingLayerWithText("loading", MainMenuLayer::kFriendsBlocker));
    m_layer->fbFriendRequestFailed();
    // The shared handler has a failure path of its own, so both are tried against a blocker that
    // neither of them put up.
    LoginHandler::sharedHandler()->fbFriendRequestFailed();
    EXPECT_TRUE(BlockingLayer::current());
}
