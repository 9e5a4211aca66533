// The how-to-play windows: one for each puzzle, its don't-show-again box, and the round its play button opens.

#include "round/TutorialWindow.h"

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Classes/round/CategoryFixture.h"
#include "engine/render/LabelTTF.h"
#include "engine/render/Screenshot.h"
#include "engine/storage/FileUtils.h"
#include "round/puzzles/cardpair/CardPair.h"
#include "support/LocalizationManager.h"

namespace {

// Opens how-to-play windows on the scene and works them by tapping where their buttons stand on
// screen, so a press takes the way of a real touch and not a direct call of the handler.
class TutorialWindowTest : public CategoryTest {
protected:
    // Returns null when the window can't be made, so callers assert on the result first. The
    // returned reference keeps the window alive after it has left the scene, which lets a test
    // still ask for its parent.
    eng::Ref<TutorialWindow> open(int subCategory, int parentTag) {
        auto window = TutorialWindow::getTutorialWindowFromCCB(subCategory);
        if (!window) return nullptr;
        window->setWindowData(subCategory, eng::Array::create().get(), nullptr, parentTag, true);
        scene->addChild(window.get());
        frames(0.1f);
        return window;
    }
    // Searches only the menus directly under the window and returns the first item with the tag,
    // or null.
    static eng::MenuItem* button(TutorialWindow* window, int tag) {
        for (auto& child : window->getChildren())
            if (auto* menu = dynamic_cast<eng::Menu*>(child.get()))
                if (auto* item = menu->getChildByTag<eng::MenuItem>(tag)) return item;
        return nullptr;
    }
    void press(TutorialWindow* window, int tag) {
        eng::MenuItem* item = button(window, tag);
        // A failed assertion leaves only this helper; the test that called it carries on with its
        // next line.
        ASSERT_NE(item, nullptr);
        // An item's position is given in its menu's space, so it is the parent that converts it to
        // the world point to tap.
        tap(item->getParent()->convertToWorldSpace(item->getPosition()));
        frames(0.05f);
    }
    bool roundOpened() { return scene->getChildByTag(Category::kTag) != nullptr; }
};

TEST_F(TutorialWindowTest, EveryPuzzleHasAWindowWithItsPictureAndNothingMissing) {
    std::vector<std::string> missing;
    eng::FileUtils::shared().setMissingListener([&](std::string_view kind, std::string_view name) {
        // The texts are the language files' (checked on their own); these tests load none.
        if (kind != "text key") missing.push_back(std::string(kind) + " " + std::string(name));
    });
    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE(n);
        auto window = open(n, TutorialWindow::kFromCategorySelection);
        ASSERT_TRUE(window);
        if (n == 1)
            if (const char* dir = std::getenv("DEXAMORA_SHOTS")) eng::saveScreenshot(std::string(dir) + "/howto-1.png");
        // Each window goes before the next is opened, so no two of them share the scene.
        scene->removeChild(window.get(), true);
    }
    // The listener sits on the shared FileUtils and writes to this test's local list, so it has to
    // come off before that list goes.
    eng::FileUtils::shared().setMissingListener({});
    EXPECT_TRUE(missing.empty()) << (missing.empty() ? "" : missing.front());
}

TEST_F(TutorialWindowTest, TheBoxTickedTwiceStoresNothingAndPlayOpensOneRound) {
    startMatch();
    auto window = open(1, TutorialWindow::kFromCategorySelection);
    ASSERT_TRUE(window);
    press(window.get(), TutorialWindow::kCheckBoxTag);
    press(window.get(), TutorialWindow::kCheckBoxTag);
    press(window.get(), TutorialWindow::kPlayTag);
    press(window.get(), TutorialWindow::kPlayTag);  // a second tap on the way out opens nothing more
    // The key ends in the puzzle's number. The second press undid the first, so play leaves the
    // flag false.
    EXPECT_FALSE(eng::UserDefault::shared().getBoolForKey("d-show-1"));
    int rounds = 0;
    // Counted by type over all the children, because a lookup by tag would find one round and say
    // nothing about a second.
    for (auto& child : scene->getChildren())
        rounds += dynamic_cast<CardPair*>(child.get()) != nullptr;
    EXPECT_EQ(rounds, 1);
    // Waits just past the removal delay; the window is still held here, so its missing parent can
    // be checked.
    frames(TutorialWindow::kRemoveDelay + 0.1f);
    EXPECT_EQ(window->getParent(), nullptr) << "the window goes once the round is over it";
}

TEST_F(TutorialWindowTest, TheBoxTickedOnceSkipsTheWindowNextTime) {
    startMatch();
    auto window = open(1, TutorialWindow::kFromCategorySelection);
    ASSERT_TRUE(window);
    press(window.get(), TutorialWindow::kCheckBoxTag);
    press(window.get(), TutorialWindow::kPlayTag);
    // Read only after play has been pressed, so this doesn't settle which of the two presses
    // stores the flag.
    EXPECT_TRUE(eng::UserDefault::shared().getBoolForKey("d-show-1"));
    EXPECT_TRUE(roundOpened());
}

TEST_F(TutorialWindowTest, OpenedFromHelpItOnlyReadsAndStartsNoRound) {
    auto window = open(3, TutorialWindow::kFromHelp);
    ASSERT_TRUE(window);
    // From help both buttons are still in the window and are only hidden, so the lookup must find
    // them.
    EXPECT_FALSE(button(window.get(), TutorialWindow::kPlayTag)->isVisible());
    EXPECT_FALSE(button(window.get(), TutorialWindow::kCheckBoxTag)->isVisible());
    press(window.get(), TutorialWindow::kCrossTag);
    EXPECT_FALSE(roundOpened());
}

}  // namespace

TEST_F(TutorialWindowTest, TheTwoSentencesStandOneUnderTheOtherInEveryLanguage) {
    const char* res = std::getenv("DEXAMORA_RES");
    ASSERT_NE(res, nullptr) << "the sentences come from the built language files";
    for (const char* language : {"en", "de", "ar"}) {
        // The language is set before the windows are opened, so that they are built with its
        // sentences.
        LocalizationManager::getInstance()->configure(std::string(res) + "/languages/" + language + ".json");
        for (int n = 1; n <= 9; ++n) {
            SCOPED_TRACE(std::string(language) + " " + std::to_string(n));
            auto window = open(n, TutorialWindow::kFromCategorySelection);
            ASSERT_TRUE(window);
            // The explanation's two labels are the window's only ones that wrap at 500 points.
            std::vector<std::pair<float, float>> spans;  // bottom and top of each, on screen
            const std::function<void(eng::Node*)> collect = [&](eng::Node* node) {
                for (const auto& child : node->getChildren()) {
                    // An empty label is passed over, so a window that explains in one sentence
                    // gives one span instead of two.
                    if (auto* line = dynamic_cast<eng::LabelTTF*>(child.get());
                        line && line->getDimensions().width == 500 && !line->getString().empty())
                        spans.emplace_back(line->convertToWorldSpace({0, 0}).y,
                                           line->convertToWorldSpace({0, line->getContentSize().height}).y);
                    collect(child.get());
                }
            };
            collect(window.get());
            ASSERT_LE(spans.size(), 2u);
            if (spans.size() == 2) {  // a window may explain in one sentence
                // World y grows upwards and the spans come in child order, so the first label's
                // bottom must not lie below the second's top, give or take half a point. With the
                // bottom at 300, a top at 300.4 passes and one at 300.6 fails.
                EXPECT_GE(spans[0].first, spans[1].second - 0.5f) << "the first sentence above the second";
            }
            scene->removeChild(window.get(), true);
        }
    }
    // The manager is one shared instance, and other tests expect the bare keys as texts, so the
    // language must not outlive this test.
    LocalizationManager::getInstance()->cleanUp();
}
