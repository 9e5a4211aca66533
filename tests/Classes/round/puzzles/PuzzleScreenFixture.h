#pragma once
// A puzzle screen opened through its WindowManager operation on a running scene, with a match under way.

#include <string>
#include <vector>

#include "Classes/round/CategoryFixture.h"
#include "kit/WindowManager.h"

class PuzzleScreenTest : public CategoryTest {
protected:
    void SetUp() override {
        CategoryTest::SetUp();
        startMatch();
        // The screens show no text keys of their own; the pause menu's are its own.
        eng::FileUtils::shared().setMissingListener([this](std::string_view kind, std::string_view name) {
            if (kind != "text key") missing.push_back(std::string(kind) + " " + std::string(name));
        });
    }
    void TearDown() override {
        eng::FileUtils::shared().setMissingListener(nullptr);
        EXPECT_TRUE(missing.empty()) << "missing: " << ::testing::PrintToString(missing);
        CategoryTest::TearDown();
    }
    std::vector<std::string> missing;  // pictures and sounds asked for and not found

    static WindowManager& windows() { return *WindowManager::sharedWindowManager(); }

    /// The round on the scene.
    template <class Screen>
    Screen* running() {
        return scene->getChildByTag<Screen>(Category::kTag);
    }
    /// The round on the scene once its start overlay has gone.
    template <class Screen>
    Screen* pastRoundStart() {
        Screen* screen = running<Screen>();
        for (int frame = 0; screen && screen->getChildByTag(Category::kRoundStartTag) && frame < 600; ++frame)
            this->frame();
        frames(0.05f);
        return screen;
    }
    /// A resumed round opens under the pause menu; the back key closes it.
    void closePauseMenu(Category* screen) {
        screen->keyBackClicked();
        frames(0.5f);
    }
    /// Takes the round off the scene, as leaving it for the main menu does.
    void leave() {
        if (auto* round = scene->getChildByTag(Category::kTag)) round->removeFromParent();
        frames(0.1f);
    }

    static std::string text(const eng::Dictionary* record, const char* key) {
        auto* value = record ? record->get<eng::String>(key) : nullptr;
        return value ? value->value() : "(none)";
    }
    static std::vector<std::string> texts(const eng::Dictionary* record, const char* key) {
        std::vector<std::string> out;
        if (const eng::Array* array = record ? record->arrayForKey(key) : nullptr)
            for (size_t i = 0; i < array->count(); ++i)
                if (auto* s = array->at<eng::String>(i)) out.push_back(s->value());
        return out;
    }
    static std::vector<std::string> decimal(const std::vector<int>& values) {
        std::vector<std::string> out;
        for (int v : values)
            out.push_back(std::to_string(v));
        return out;
    }
    /// The opponent's list of {"question", "ans"} records.
    static eng::Ref<eng::Array> opponent(const std::vector<eng::Ref<eng::Dictionary>>& questions) {
        auto list = eng::Array::create();
        for (const auto& q : questions) {
            auto entry = eng::Dictionary::create();
            entry->setObject(q, "question");
            entry->setObject(eng::Dictionary::create(), "ans");
            list->addObject(entry);
        }
        return list;
    }
};
