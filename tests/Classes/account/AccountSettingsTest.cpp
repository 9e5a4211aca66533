// The profile screen's answer to a save that the server refused or that did not arrive.

#include <gtest/gtest.h>

#include "Classes/hub/MainMenuFixture.h"
#include "account/AccountSettings.h"
#include "engine/net/HttpResponse.h"
#include "kit/AlertMessagePopup.h"
#include "support/LocalizationManager.h"

namespace {

class AccountSettingsTest : public MainMenuFixture {};

// Hands each reply straight to updateResponse, so no server takes part, and reads the text of the
// alert that the screen puts on the running scene.
TEST_F(AccountSettingsTest, ARefusedSaveShowsTheServersMessageOrTheRightGeneralOne) {
    sync(0, 0);
    const auto loc = [](const char* key) { return LocalizationManager::getInstance()->getLocalizedString(key); };
    struct Case {
        bool succeeded;
        const char* body;
        std::string message;
    };
    // The shape of the error entry decides the text: a second element without a message gives the
    // "unreachable" text, while an entry with no second element, an empty list or a body that is
    // not JSON gives the "server error" one. A request that failed outright counts as unreachable.
    const Case cases[] = {
        {true, R"({"errors": [[21, {"message": "That nick is taken"}]]})", "That nick is taken"},
        {true, R"({"errors": [[21, {}]]})", loc("server_unreachable_try_again_later")},
        {true, R"({"errors": [[21]]})", loc("server_error_try_again_later")},
        {true, R"({"errors": []})", loc("server_error_try_again_later")},
        {true, "not json", loc("server_error_try_again_later")},
        {false, "", loc("server_unreachable_try_again_later")},
    };
    eng::Scene* scene = eng::Director::shared().getRunningScene();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        // Removes the previous case's screen and alert, so that the text found below can come only
        // from this case.
        scene->removeAllChildren();
        auto screen = AccountSettings::getAccountSettingsFromUIFile();
        ASSERT_TRUE(screen);
        scene->addChild(screen);
        eng::Director::shared().mainLoop(1 / 60.0f);
        auto request = eng::HttpRequest::create();
        request->setRequestType(eng::HttpRequest::Type::Post);
        screen->updateResponse(nullptr,
                               eng::HttpResponse::create(request, c.succeeded, c.succeeded ? 200 : -1, c.body).get());
        std::string shown;
        // With no alert on the scene, shown stays empty and the comparison reports the missing
        // message.
        for (const auto& child : scene->getChildren())
            if (auto* alert = dynamic_cast<AlertMessagePopup*>(child.get()); alert && alert->getMessageLabel())
                shown = alert->getMessageLabel()->getString();
        EXPECT_EQ(shown, c.message);
        EXPECT_TRUE(screen->isRunning()) << "the screen stays for another try";
    }
}

}  // namespace
