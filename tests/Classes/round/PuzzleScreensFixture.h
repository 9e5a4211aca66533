#pragma once
// A round of one of the weights and maths puzzles, opened through its window operation over the running scene, and
// played by taps on its buttons.

#include <cstdlib>
#include <string>

#include "Classes/round/CategoryFixture.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Menu.h"
#include "kit/WindowManager.h"
#include "round/puzzles/ChoiceScreen.h"

class PuzzleScreensTest : public CategoryTest {
protected:
    void SetUp() override {
        CategoryTest::SetUp();
        startMatch();
        // Texts are not loaded here; the journeys check them.
        eng::FileUtils::shared().setMissingListener([this](std::string_view kind, std::string_view name) {
            if (kind != "text key") m_missing += std::string(kind) + " " + std::string(name) + "\n";
        });
    }
    void TearDown() override {
        eng::FileUtils::shared().setMissingListener(nullptr);
        EXPECT_EQ(m_missing, "") << "every picture and sound the round asks for is there";
        CategoryTest::TearDown();
    }

    /// The round on the running scene, once its start overlay has gone.
    template <class Round>
    Round* opened() {
        frames(0.2f);  // the overlay comes a moment after the round
        Round* round = nullptr;
        for (const auto& child : scene->getChildren())
            if (auto* found = dynamic_cast<Round*>(child.get())) round = found;
        // The round-start overlay takes every touch until its timeline ends.
        for (float waited = 0; round && round->getChildByTag(Category::kRoundStartTag) && waited < 10; waited += 0.1f)
            frames(0.1f);
        return round;
    }
    /// Taps the centre of an item of a menu.
    void tapItem(eng::Menu* menu, int tag) {
        ASSERT_NE(menu, nullptr);
        auto* item = menu->getChildByTag<eng::MenuItem>(tag);
        ASSERT_NE(item, nullptr) << "no item " << tag;
        tap(menu->convertToWorldSpace(item->getPosition()));
        frame();
    }
    static std::string answerText(const ChoiceScreen& round, const char* key) {
        const eng::Dictionary* answer = round.answerData();
        const eng::String* text = answer ? answer->stringForKey(key) : nullptr;
        return text ? text->value() : std::string();
    }
    static std::string questionText(const ChoiceScreen& round, const char* key) {
        const eng::String* text = round.questionData()->stringForKey(key);
        return text ? text->value() : std::string();
    }
    /// The enabled items of a menu.
    static int enabledItems(const eng::Menu* menu) {
        int n = 0;
        for (const auto& child : menu->getChildren())
            if (auto* item = dynamic_cast<eng::MenuItem*>(child.get()); item && item->isEnabled()) ++n;
        return n;
    }
    /// A picture of the screen where DEXAMORA_SHOTS names a folder, to look at.
    void shot(const std::string& name) {
        frame();
        if (const char* folder = std::getenv("DEXAMORA_SHOTS"))
            eng::saveScreenshot(std::string(folder) + "/" + name + ".png");
    }
    /// The save of a round paused now, taken off the screen, and the same round resumed from it.
    template <class Round>
    Round* resumedFrom(Round* round, void (WindowManager::*resume)(const eng::Array*, const eng::Dictionary*,
                                                                   const eng::Array*, kTransitionType)) {
        eng::Ref<eng::Dictionary> saved = round->savedRoundRecord();
        round->removeFromParent();
        frame();
        (WindowManager::sharedWindowManager()->*resume)(nullptr, saved.get(), nullptr, kTransitionOverlay);
        frame();
        for (const auto& child : scene->getChildren())
            if (auto* resumed = dynamic_cast<Round*>(child.get())) return resumed;
        return nullptr;
    }
    /// Resume on the pause menu that a resumed round opens with.
    static void closePauseMenu(Category& round) {
        eng::Ref<eng::MenuItem> resume = eng::MenuItem::create();
        resume->setTag(15);
        round.pauseMenuCallBack(resume.get());
    }
    static void useHint(Category& round) {
        round.powerUpSelected(round.powerUpMenu()->getChildByTag<eng::MenuItem>(Category::kHintButtonTag));
    }

    std::string m_missing;
};
