/*
 * Checks that the popup's sound switch changes the shared sound manager, the label and the picture
 * together. The label names what the next press will do, so it reads "Sound Off" while sound is
 * on.
 */
#include "hub/GameSettingsMenuPopup.h"

#include <gtest/gtest.h>

#include "Classes/kit/KitFixture.h"
#include "engine/render/LabelBMFont.h"
#include "support/SoundManager.h"

namespace {

class GameSettingsMenuPopupTest : public KitTest {
protected:
    // The mute flag lives in a singleton, so it is reset here even when an assertion leaves the
    // test halfway.
    void TearDown() override {
        SoundManager::sharedSoundManager()->setMute(false);
        KitTest::TearDown();
    }
    // A missing label, or a node of another kind under its tag, gives an empty string and so a
    // failed comparison instead of a crash.
    std::string soundLabel(GameSettingsMenuPopup& popup) const {
        auto* label =
            dynamic_cast<eng::LabelBMFont*>(popup.getChildByTagFromPopup(GameSettingsMenuPopup::kSoundLabelTag));
        return label ? label->getString() : "";
    }
};

TEST_F(GameSettingsMenuPopupTest, TheSoundSwitchMutesAndComesBackWithItsLabelAndPicture) {
    SoundManager::sharedSoundManager()->setMute(false);
    int presses = 0;
    auto popup = GameSettingsMenuPopup::create({[&](eng::Object*) { ++presses; }});
    ASSERT_TRUE(popup);
    scene->addChild(popup);
    EXPECT_EQ(soundLabel(*popup), "Sound Off");
    EXPECT_FALSE(popup->showsSoundOff());
    popup->toggleSound(nullptr);
    EXPECT_TRUE(SoundManager::sharedSoundManager()->isMute());
    EXPECT_EQ(soundLabel(*popup), "Sound On");
    EXPECT_TRUE(popup->showsSoundOff());
    popup->toggleSound(nullptr);
    EXPECT_FALSE(SoundManager::sharedSoundManager()->isMute());
    EXPECT_EQ(soundLabel(*popup), "Sound Off");
    EXPECT_EQ(presses, 0) << "toggling is the opener's to ask for";
}

}  // namespace
