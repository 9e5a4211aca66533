// The first-game tutorial popup: read for every type, continue reaches the delegate, which removes it.

#include "round/CategorySelectionTutorial.h"
#include "round/GameTutorialPopup.h"

#include <cstdlib>

#include "Classes/round/CategoryFixture.h"
#include "app/AppLinks.h"
#include "engine/render/Screenshot.h"
#include "model/GameTutorialManager.h"

namespace {

// Puts real popups on the category fixture's running scene and drives them with taps at the
// continue button's place. A listener stands in as the delegate: it counts each call and takes the
// popup off the scene, so the count shows how many taps got through.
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
    // Two taps for each of five types could give ten calls; the final count of 5 holds only if the
    // second tap finds no popup.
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
        // The local reference keeps the popup alive after the listener has removed it, so its
        // parent can still be read.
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
    // Skipping hides the button but leaves it in the tree, so the lookup by tag still finds it.
    EXPECT_FALSE(overlay->getChildByTag(GameTutorial::kSkipButtonTag)->isVisible());
}

}  // namespace
