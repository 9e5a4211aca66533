// The gallery's layout rule on small screens built by hand: each case breaks the rule once, or not at all.
#include "tools/gallery/Layout.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/render/LabelTTF.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/MenuItem.h"

using namespace eng;

namespace {

// Adds a centred label. The default box is of zero size, and one case gives a real box to make the
// text outgrow it.
Ref<LabelTTF> text(Node* parent, const char* words, Vec2 at, float size = 30, Size box = {}) {
    Ref<LabelTTF> label = LabelTTF::create(words, "Grobold.ttf", size, box, TextAlignment::Center);
    label->setPosition(at);
    parent->addChild(label);
    return label;
}

// Adds a coloured rectangle that stands in for a picture. Its position is the rectangle's corner,
// not its centre. Later children are drawn over earlier ones, so whether a case calls this before
// or after text() decides which covers the other.
Ref<LayerColor> panel(Node* parent, Rect rect, uint8_t opacity = 255) {
    Ref<LayerColor> layer = LayerColor::create({40, 80, 120, opacity}, rect.size.width, rect.size.height);
    layer->setPosition(rect.origin);
    parent->addChild(layer);
    return layer;
}

/// A button of a bar: a picture of `size` centred on `at` with `words` under it, as the score screen's are.
Ref<MenuItem> button(Node* parent, Vec2 at, Size size, const char* words) {
    Ref<MenuItem> item = MenuItem::create();
    item->setContentSize(size);
    item->setPosition(at);
    parent->addChild(item);
    // Children are placed from the item's own corner, so the picture fills the item from 0,0, and
    // the caption is centred 14 points below its lower edge.
    panel(item.get(), {0, 0, size.width, size.height});
    text(item.get(), words, {size.width / 2, -14}, 20);
    return item;
}

/// A text whose glyphs end `past` points beyond the screen's right edge.
void textPastTheRight(Node* parent, const char* words, float past) {
    // Placed at x 0 at first, just to be measured. The glyphs can end short of the label's edge,
    // so the measure is the ink and not the label's width. If the label is 200 wide and its ink
    // ends at 196, inkRight is 96. With `past` 1.5 the centre goes to 545.5 and the ink ends at
    // 641.5.
    Ref<LabelTTF> label = text(parent, words, {0, 600});
    const PlacedText placed = placeText(label->getTextRequest());
    const float inkRight = static_cast<float>(placed.inkX1) - label->getContentSize().width / 2;
    label->setPosition({640 + past - inkRight, 600});
}

// One small screen: how to build it and which complaint it should bring.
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
         // Covers the whole 640 by 1136 screen but lets the text show through, as the shade behind
         // a dialog does, so it is not counted as hiding the text.
         panel(s, {0, 0, 640, 1136}, 200);
     },
     nullptr},
    {"a text with a picture over its end",
     [](Node* s) {
         text(s, "Random", {300, 600});
         // Added after the text and reaching from x 320 to 520, so it lies over the right end of a
         // word centred on 300.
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
         // The panel is 80 wide, from 250 to 330, and centred on the same point as the text. It
         // comes first, so the text is on top and the one fault is its width.
         panel(s, {250, 570, 80, 60});
         text(s, "Resign now", {290, 600});
     },
     "past its panel"},
    {"a text cut by the screen's edge",
     [](Node* s) {
         // Centred 20 points from the right edge, so most of its right half falls outside.
         text(s, "Leaderboard", {620, 600});
     },
     "past the screen"},
    {"a text a point past the screen's edge", [](Node* s) { textPastTheRight(s, "Leaderboard", 1.5f); },
     "past the screen"},
    {"a text that ends at the screen's edge", [](Node* s) { textPastTheRight(s, "Leaderboard", -1); }, nullptr},
    {"a button's caption against its neighbour's picture",
     [](Node* s) {
         // The pictures reach from 268 to 332 and from 344 to 408, so they do not touch. The gap
         // is 12 points, and the first caption is wide enough to cross it.
         button(s, {300, 600}, {64, 64}, "Share it now");
         button(s, {376, 600}, {64, 64}, "Burns");
     },
     "runs into the button"},
    {"bar buttons whose captions keep apart",
     [](Node* s) {
         // With centres 100 points apart the gap is 36, and the short captions stay clear of each
         // other.
         button(s, {300, 600}, {64, 64}, "Share");
         button(s, {400, 600}, {64, 64}, "Burns");
     },
     nullptr},
    {"a row scrolled half out of its list",
     [](Node* s) {
         // The list ends at y 600, which is the middle of the row. A text cut by its list is
         // normal scrolling and breaks no rule.
         Ref<ClippingNode> clip = ClippingNode::create({0, 0, 640, 600});
         s->addChild(clip);
         text(clip.get(), "Ada", {320, 600});
     },
     nullptr},
};

TEST(LayoutRule, EachCaseBreaksTheRuleOnceOrNotAtAll) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // A new scene for each case, so nothing is left over from the one before.
        Ref<Scene> scene = Scene::create();
        c.build(scene.get());
        const std::vector<std::string> problems = gallery::checkLayout({scene.get()});
        if (!c.breaks) {
            EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems.front());
            continue;
        }
        // Exactly one line: the fault has to be found, reported once, and not bring a second
        // complaint with it. The message checks for an empty list because the count may be wrong
        // by being 0.
        ASSERT_EQ(problems.size(), 1u) << (problems.empty() ? "" : problems.back());
        EXPECT_NE(problems.front().find(c.breaks), std::string::npos) << problems.front();
    }
}

}  // namespace
