// The avatar choice when the avatar store cannot be loaded: one retry question at a time, gone with its "retry".

#include <gtest/gtest.h>

#include <vector>

#include "Classes/hub/MainMenuFixture.h"
#include "account/ProfilePicSelectionPopup.h"
#include "kit/BinaryOptionPopup.h"

namespace {

class ProfilePicSelectionPopupTest : public MainMenuFixture {
protected:
    /// The retry questions on the running scene that are not on their way out.
    static std::vector<BinaryOptionPopup*> openQuestions() {
        std::vector<BinaryOptionPopup*> open;
        for (const auto& child : eng::Director::shared().getRunningScene()->getChildren())
            if (auto* question = dynamic_cast<BinaryOptionPopup*>(child.get()); question && !question->isClosing())
                open.push_back(question);
        return open;
    }
};

TEST_F(ProfilePicSelectionPopupTest, TheRetryQuestionIsNeverStackedAndClosesOnRetry) {
    auto popup = ProfilePicSelectionPopup::getProfilePicSelectionPopupFromUIFile(nullptr, 1);
    ASSERT_TRUE(popup);
    eng::Director::shared().getRunningScene()->addChild(popup);
    popup->storeDownloadFailed(ProfilePicSelectionPopup::kAvatarStore);
    popup->storeDownloadFailed(ProfilePicSelectionPopup::kAvatarStore);
    ASSERT_EQ(openQuestions().size(), 1u) << "a second failure asks nothing more";
    eng::MenuItemImage* retry = openQuestions().front()->getButton(1);
    ASSERT_TRUE(retry);
    retry->activate();
    EXPECT_EQ(openQuestions().size(), 0u) << "the retry closes its question";
    popup->storeDownloadFailed(ProfilePicSelectionPopup::kAvatarStore);
    EXPECT_EQ(openQuestions().size(), 1u) << "a retry that fails again asks anew";
}

}  // namespace
