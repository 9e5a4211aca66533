#pragma once
// A running scene with the game's pictures, frames, touches, the back key and the sounds asked for.

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/UiTestSupport.h"
#include "engine/audio/AudioEngine.h"
#include "engine/render/LabelTTF.h"
#include "engine/storage/FileUtils.h"
#include "kit/EmptyListNote.h"

/// The text of the line that an empty list under `root` shows, or empty text when none shows.
inline std::string emptyNote(const eng::Node* root) {
    if (!root || !root->isVisible()) return {};
    if (const auto* label = dynamic_cast<const eng::LabelTTF*>(root);
        label && root->getTag() == kit_list::kEmptyNoteTag)
        return label->getString();
    for (const auto& child : root->getChildren())
        if (std::string text = emptyNote(child.get()); !text.empty()) return text;
    return {};
}

class KitTest : public eng::testing::UiTest {
protected:
    void SetUp() override {
        if (const char* res = std::getenv("DEXAMORA_RES"))
            eng::FileUtils::shared().setResourceRoot(std::string(res) + "/");
        eng::AudioEngine::setDeviceAllowed(false);
        eng::AudioEngine::shared().setPlayListener([this](std::string_view name) { sounds.emplace_back(name); });
        UiTest::SetUp();
    }
    void TearDown() override {
        eng::AudioEngine::shared().setPlayListener(nullptr);
        UiTest::TearDown();
    }

    /// The centre of a node, on screen.
    static eng::Vec2 centreOf(const eng::Node* node) {
        const eng::Size s = node->getContentSize();
        return node->convertToWorldSpace({s.width / 2, s.height / 2});
    }
    void back() { eng::Director::shared().keypadDispatcher().dispatchBack(); }

    std::vector<std::string> sounds;
};
