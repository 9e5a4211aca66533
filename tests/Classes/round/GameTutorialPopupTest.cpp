// The first-game tutorial popup: read for every type, continue reaches the delegate, which removes it.

#include "round/CategorySelectionTutorial.h"
#include "round/GameTutorialPopup.h"
#include "round/MainMenuGameTutorial.h"

#include <cstdlib>

#include "Classes/round/CategoryFixture.h"
#include "app/AppLinks.h"
#include "engine/render/Screenshot.h"
#include "model/GameTutorialManager.h"

namespace {

class Listener : public TutorialPopupDelegate {
public:
    void popupBtnPressed(eng::Node* popup, eng::Object*) override {
        ++presses;
        popup->removeFromParentAndCleanup(true);
    }
    int presses = 0;
};

class GameTutorialPopupTest : public CategoryTest {};

TEST_F(GameTutorialPopupTest, EachTypeReadsAndContinueReachesTheDelegateOnce) {
    Listener listener;
    for (int type = 1; type <= 5; ++type) {
        SCOPED_TRACE(type);
        auto popup = GameTutorialPopup::getGameTutorialPopupFromCCB(type, &listener, true);
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->getTag(), type);
        scene->addChild(popup.get());
        frames(0.5f);
        if (const char* dir = std::getenv("DEXAMORA_SHOTS"); dir && type == 1)
            eng::saveScreenshot(std::string(dir) + "/tutorial-popup.png");
        tap({320, 568 - 170});  // the continue button
        frames(0.1f);
        tap({320, 568 - 170});  // the popup has gone: nothing more
        EXPECT_EQ(popup->getParent(), nullptr);
    }
    EXPECT_EQ(listener.presses, 5);
}

TEST_F(GameTutorialPopupTest, WithoutADelegateContinueDoesNothingAndThePopupStays) {
    auto popup = GameTutorialPopup::getGameTutorialPopupFromCCB(3, nullptr, false);
    ASSERT_TRUE(popup);
    scene->addChild(popup.get());
    frames(0.5f);
    tap({320, 568 - 170});
    EXPECT_NE(popup->getParent(), nullptr);
}

TEST_F(GameTutorialPopupTest, TheCategoryStepLetsTapsThroughAndItsSkipButtonGoes) {
    auto overlay = CategorySelectionTutorial::getCategorySelectionTutorialFromCCB();
    ASSERT_TRUE(overlay);
    scene->addChild(overlay.get());
    frames(0.5f);
    EXPECT_FALSE(overlay->isTouchEnabled()) << "the categories below take the taps";
    ASSERT_NE(overlay->getChildByTag(GameTutorial::kSkipButtonTag), nullptr);
    overlay->skipTutorial(nullptr);
    EXPECT_FALSE(overlay->getChildByTag(GameTutorial::kSkipButtonTag)->isVisible());
}

TEST_F(GameTutorialPopupTest, TheMainMenuStepSkippedBeforeALogInTurnsToItsNoLoginState) {
    GameManager::sharedManager()->setLinks(std::make_shared<AppLinks>());
    GameTutorialManager* tutorial = GameManager::sharedManager()->getTutorialMGR();
    ASSERT_EQ(tutorial->getCurrentStep(), 1);
    tutorial->showTutorialStep(1, scene.get());
    auto* overlay = dynamic_cast<MainMenuGameTutorial*>(tutorial->getCurrentWindow());
    ASSERT_NE(overlay, nullptr) << "the main menu's step has its overlay";
    EXPECT_EQ(overlay->step(), 1);
    frames(0.5f);
    EXPECT_FALSE(overlay->isTouchEnabled()) << "the menu below takes the taps";
    eng::Node* skip = overlay->getChildByTag(GameTutorial::kSkipButtonTag);
    ASSERT_NE(skip, nullptr);
    tap(skip->convertToWorldSpace(skip->getChildren().front()->getPosition()));
    frames(0.1f);
    EXPECT_FALSE(skip->isVisible());
    EXPECT_EQ(tutorial->getCurrentStep(), 4) << "steps up to 3 count as done, for this launch";
    EXPECT_TRUE(tutorial->getArrowShowing());
    const eng::Size w = eng::Director::shared().getWinSize();
    eng::Node* arrow = nullptr;
    for (const auto& child : overlay->getChildren())
        if (dynamic_cast<eng::Sprite*>(child.get())) arrow = child.get();
    ASSERT_NE(arrow, nullptr);
    // Under the button that starts a match, pointing up at it.
    EXPECT_NEAR(arrow->getPosition().x, w.width * 0.584f, 31);
    EXPECT_NEAR(arrow->getPosition().y, w.height * 0.488f - 40, 31);
    EXPECT_TRUE(dynamic_cast<eng::Sprite*>(arrow)->isFlipY());
    EXPECT_EQ(scene->getChildByTag(Category::kTag), nullptr) << "no round, no other screen: the menu stays";
}

}  // namespace
