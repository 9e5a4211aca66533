// A scene file's node bound to a screen's member: the right kind fills it; the wrong kind leaves it empty and says
// where, in the box every screen shows for it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/MessageBox.h"
#include "engine/render/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "kit/SceneMember.h"

namespace {

TEST(SceneMember, ANodeOfTheMembersKindFillsItAndAnotherKindIsReportedWhereItWasBound) {
    std::vector<std::string> boxes;
    eng::MessageBox::setPresenter([&](std::string_view title, std::string_view message) {
        boxes.push_back(std::string(title) + ": " + std::string(message));
    });

    eng::Ref<eng::LabelTTF> label;
    auto text = eng::LabelTTF::create("Hi", "Arial", 12);
    EXPECT_TRUE(kit_scene::bindMember(label, text.get()));
    EXPECT_EQ(label.get(), text.get());
    EXPECT_TRUE(boxes.empty());

    auto picture = eng::Sprite::create();
    EXPECT_TRUE(kit_scene::bindMember(label, picture.get()));  // the name was the screen's all the same
    EXPECT_EQ(label.get(), nullptr);
    EXPECT_TRUE(kit_scene::bindMember(label, nullptr));
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].rfind("Assert error: tests/Classes/kit/SceneMemberTest.cpp function:TestBody line:", 0), 0u)
        << boxes[0];
    eng::MessageBox::setPresenter(nullptr);
}

}  // namespace
