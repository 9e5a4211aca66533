// The gallery's layout rule on small screens built by hand: each case breaks the rule once, or not at all.
#include "tools/gallery/Layout.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/render/LabelTTF.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

using namespace eng;

namespace {

Ref<LabelTTF> text(Node* parent, const char* words, Vec2 at, float size = 30, Size box = {}) {
    Ref<LabelTTF> label = LabelTTF::create(words, "Grobold.ttf", size, box, TextAlignment::Center);
    label->setPosition(at);
    parent->addChild(label);
    return label;
}

Ref<LayerColor> panel(Node* parent, Rect rect, uint8_t opacity = 255) {
    Ref<LayerColor> layer = LayerColor::create({40, 80, 120, opacity}, rect.size.width, rect.size.height);
    layer->setPosition(rect.origin);
    parent->addChild(layer);
    return layer;
}

struct Case {
    const char* name;
    std::function<void(Node*)> build;
    const char* breaks;  // a part of the one line expected, or null for none
};

const Case kCases[] = {
    {"two texts apart",
     [](Node* s) {
         text(s, "Play", {200, 600});
         text(s, "Back", {440, 600});
     },
     nullptr},
    {"two texts written over each other",
     [](Node* s) {
         text(s, "Play", {300, 600});
         text(s, "Back", {320, 600});
     },
     "overlap"},
    {"a text under a shade that covers it wholly",
     [](Node* s) {
         text(s, "Play", {300, 600});
         panel(s, {0, 0, 640, 1136}, 200);
     },
     nullptr},
    {"a text with a picture over its end",
     [](Node* s) {
         text(s, "Random", {300, 600});
         panel(s, {320, 560, 200, 80});
     },
     "hidden under a picture"},
    {"a small text",
     [](Node* s) {
         text(s, "Next coin in", {300, 600}, 12);
     },
     "below 16"},
    {"a text taller than its box",
     [](Node* s) {
         text(s, "one two three four five six seven", {300, 600}, 30, {120, 40});
     },
     "past its box"},
    {"a text wider than the button under it",
     [](Node* s) {
         panel(s, {250, 570, 80, 60});
         text(s, "Resign now", {290, 600});
     },
     "past its panel"},
    {"a text cut by the screen's edge",
     [](Node* s) {
         text(s, "Leaderboard", {620, 600});
     },
     "past the screen"},
    {"a row scrolled half out of its list",
     [](Node* s) {
         Ref<ClippingNode> clip = ClippingNode::create({0, 0, 640, 600});
         s->addChild(clip);
         text(clip.get(), "Ada", {320, 600});
     },
     nullptr},
};

TEST(LayoutRule, EachCaseBreaksTheRuleOnceOrNotAtAll) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Ref<Scene> scene = Scene::create();
        c.build(scene.get());
        const std::vector<std::string> problems = gallery::checkLayout({scene.get()});
        if (!c.breaks) {
            EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems.front());
            continue;
        }
        ASSERT_EQ(problems.size(), 1u) << (problems.empty() ? "" : problems.back());
        EXPECT_NE(problems.front().find(c.breaks), std::string::npos) << problems.front();
    }
}

}  // namespace
