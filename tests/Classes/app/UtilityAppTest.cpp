// The start-up warm-up of the main screens: their scene files are read before the player opens them.
#include <string>
#include <vector>

#include "../login/LoginFixture.h"
#include "account/AccountSettings.h"
#include "engine/scenefile/SceneFileCache.h"
#include "hub/MainMenuLayer.h"
#include "kit/FacebookConnectPopup.h"
#include "practice/PracticeScoreWindow.h"
#include "practice/PracticeWindow.h"
#include "round/CategorySelectionLayer.h"
#include "social/LeaderBoardWindow.h"
#include "social/PokeShop.h"
#include "support/Utility.h"

using login_test::LoginFixture;

using WarmUpTest = LoginFixture;

TEST_F(WarmUpTest, TheMainScreensOpenTheFirstTimeWithoutParsingTheirFiles) {
    std::vector<std::string> missing;
    // Collects whatever is reported missing, text keys excepted, during the warm-up and the
    // opening of the screens.
    eng::FileUtils::shared().setMissingListener([&](std::string_view kind, std::string_view name) {
        if (kind != "text key") missing.push_back(std::string(kind) + " " + std::string(name));
    });
    // Files parsed earlier in this process would not be parsed again, and the count of 9 would
    // then fall short.
    eng::SceneFileCache::shared().clear();

    Utility::preLoadAllCCBs();
    const size_t parsed = eng::SceneFileCache::shared().parseCount();
    EXPECT_EQ(parsed, 9u) << "one file for each screen";

    auto account = AccountSettings::getAccountSettingsFromUIFile();
    ASSERT_TRUE(account);
    eng::Director::shared().getRunningScene()->addChild(account);  // its body is read on entering
    const std::vector<eng::Ref<eng::Node>> screens = {MainMenuLayer::getMainMenuLayar(),
                                                      FacebookConnectPopup::getFacebookConnectPopupFromUIFile(),
                                                      LeaderBoardWindow::getLeaderBoardWindowFromUIFile(),
                                                      PracticeScoreWindow::getPracticeScoreWindowFromUIFile(),
                                                      CategorySelectionLayer::getCategorySelectionLayerFromCCB(),
                                                      PokeShop::getPokeShopFromUIFile(),
                                                      PracticeWindow::getPracticeWindowFromUIFile()};
    for (const auto& screen : screens)
        EXPECT_TRUE(screen);
    // Opening the screens may take files only from the cache: one that the warm-up left out would
    // raise the count from 9 to 10.
    EXPECT_EQ(eng::SceneFileCache::shared().parseCount(), parsed);
    account->removeFromParentAndCleanup(true);
    // The listener refers to the local list, so it is replaced before the list goes out of scope.
    eng::FileUtils::shared().setMissingListener({});
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(missing.empty()) << missing.front();
}
