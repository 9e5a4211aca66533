/*
 * Tests the push button with touches sent through the dispatcher and with simple nodes in place of
 * artwork. The fixture places one button in the scene and records the control events it sends, so
 * a test can compare a whole sequence of touches with a list. The rest covers how title, colour
 * and background are picked for the current state, how the button gets its size, and what happens
 * if a handler removes the button during the event.
 */
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/render/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Stretchable.h"

using namespace eng;
using eng::testing::UiTest;

namespace {
// A plain node with a tint, so it can serve as title or background and the colour the button gives
// it can be read back.
struct Box : Node, TintState {
    static Ref<Box> create(float w, float h) {
        Ref<Box> b{new Box};
        b->setContentSize({w, h});
        return b;
    }
};
// Takes the preferred size over as its content size, so the size the button asks for can be read
// directly.
struct Panel : Node, Stretchable {
    static Ref<Panel> create() { return Ref<Panel>(new Panel); }
    void setPreferredSize(const Size& size) override { setContentSize(size); }
    Size getPreferredSize() const override { return getContentSize(); }
};

class ControlButtonTest : public UiTest {
protected:
    // A 100 x 40 button centred at (300, 300).
    void SetUp() override {
        UiTest::SetUp();
        // The title comes first and the background second. The button takes its 100 by 40 from the
        // background.
        button = ControlButton::create(Box::create(60, 20), Box::create(100, 40));
        button->setPosition(300, 300);
        button->addTargetWithActionForControlEvents(
            [this](Object* sender, ControlEvent event) { events.push_back(event); },
            ControlEvent::TouchDown | ControlEvent::DragInside | ControlEvent::DragOutside |
                ControlEvent::TouchUpInside | ControlEvent::TouchUpOutside | ControlEvent::TouchCancel);
        scene->addChild(button);
    }
    Ref<ControlButton> button;
    std::vector<ControlEvent> events;
};
using E = ControlEvent;
}  // namespace

TEST_F(ControlButtonTest, ReportsEachPhaseOfATouch) {
    EXPECT_EQ(button->getContentSize(), (Size{100, 40}));
    EXPECT_EQ(button->getTouchPriority(), -128);
    EXPECT_TRUE(button->isSwallowsTouches());

    auto touch = down({300, 300});
    EXPECT_TRUE(button->isHighlighted());
    // Pressing enlarges the button gradually, so time has to pass before the scale reaches 1.1.
    frames(0.1f);
    EXPECT_FLOAT_EQ(button->getScale(), 1.1f);
    // The button covers x from 250 to 350 and y from 280 to 320. This point lies inside, and the
    // next one, at y = 400, outside.
    move(touch, {310, 305});
    move(touch, {300, 400});
    EXPECT_FALSE(button->isHighlighted());
    // The finger is lifted where it last moved to, outside the button, which gives TouchUpOutside
    // and not a press.
    up(touch);
    frames(0.1f);
    EXPECT_FLOAT_EQ(button->getScale(), 1);
    tap({280, 290});
    touch = down({300, 300});
    dispatcher().touchCancelled(touch);
    up(touch);  // an end after the cancel is not heard
    EXPECT_EQ(events, (std::vector<E>{E::TouchDown, E::DragInside, E::DragOutside, E::TouchUpOutside, E::TouchDown,
                                      E::TouchUpInside, E::TouchDown, E::TouchCancel}));
}

TEST_F(ControlButtonTest, RefusesHiddenDisabledOrMissedTouchesAndActsOnlyIfStillUsable) {
    auto parent = Layer::create();
    scene->addChild(parent);
    // The button is moved to another parent without cleanup; the fixture's reference keeps it
    // alive in between.
    button->removeFromParentAndCleanup(false);
    parent->addChild(button);
    parent->setVisible(false);
    // touchBegan is called directly so that the refusal can be read from its result. Here the
    // button itself is visible and its hidden parent is the reason.
    EXPECT_FALSE(button->touchBegan(make<Touch>(1, Vec2{300, 300})));
    parent->setVisible(true);
    button->setEnabled(false);
    EXPECT_FALSE(button->touchBegan(make<Touch>(1, Vec2{300, 300})));
    button->setEnabled(true);
    // The right edge is at 300 + 50 = 350, so this touch misses by one point.
    EXPECT_FALSE(button->touchBegan(make<Touch>(1, Vec2{351, 300})));

    auto touch = down({300, 300});
    // The button is disabled while held, so lifting the finger inside it sends no further event,
    // neither a press nor a cancel.
    button->setEnabled(false);
    up(touch);
    EXPECT_EQ(events, (std::vector<E>{E::TouchDown}));
}

TEST_F(ControlButtonTest, AHandlerMayRemoveTheButton) {
    int calls = 0;
    button->addTargetWithActionForControlEvents(
        [&](Object*, ControlEvent) {
            ++calls;
            button->removeFromParentAndCleanup(true);
            // This drops the test's last reference while the button is still sending the event, so
            // the button must be kept alive until the handler returns.
            button.reset();
        },
        E::TouchUpInside);
    tap({300, 300});
    EXPECT_EQ(calls, 1);
    // The button has left the scene, so a second tap at the same place reaches no handler.
    tap({300, 300});
    EXPECT_EQ(calls, 1);
}

TEST_F(ControlButtonTest, StatesFallBackToNormalAndStretchableBackgroundsFitTheTitle) {
    auto pressed = Box::create(100, 40);
    button->setBackgroundForState(pressed, ControlState::Highlighted);
    button->setTitleColorForState({255, 0, 0}, ControlState::Normal);
    button->setTitleColorForState({0, 255, 0}, ControlState::Highlighted);
    button->setTitleForState("Play", ControlState::Normal);
    // The title is the box given in the fixture's setup, and the cast gives access to its colour.
    auto label = dynamic_cast<Box*>(button->getTitleLabel());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getColor(), (Color3B{255, 0, 0}));
    EXPECT_FALSE(pressed->isVisible());
    button->setHighlighted(true);
    EXPECT_TRUE(pressed->isVisible());
    EXPECT_EQ(label->getColor(), (Color3B{0, 255, 0}));
    EXPECT_EQ(button->getCurrentTitle(), "Play");  // from the normal state
    button->setHighlighted(false);
    button->setEnabled(false);
    // Nothing was set for the disabled state, so background and colour both come from the normal
    // one.
    EXPECT_EQ(button->getBackground(), button->getBackgroundForState(ControlState::Normal));
    EXPECT_EQ(label->getColor(), (Color3B{255, 0, 0}));

    // A stretchable background takes the title's size plus margins, or the preferred size once set.
    auto panel = Panel::create();
    auto stretched = ControlButton::create(Box::create(60, 20), panel);
    // The title of 60 by 20 gains 48 in width and 24 in height, which makes 108 by 44.
    EXPECT_EQ(panel->getContentSize(), (Size{108, 44}));
    EXPECT_EQ(stretched->getContentSize(), (Size{108, 44}));
    stretched->setPreferredSize({200, 80});
    EXPECT_EQ(stretched->getContentSize(), (Size{200, 80}));
    // The title is centred in the new size: half of 200 by 80.
    EXPECT_EQ(stretched->getTitleLabel()->getPosition(), (Vec2{100, 40}));
}

TEST_F(ControlButtonTest, TextTitlesPerState) {
    auto text = ControlButton::create("Play", "Arial", 20);
    auto* normal = dynamic_cast<LabelTTF*>(text->getTitleLabel());
    ASSERT_NE(normal, nullptr);
    EXPECT_EQ(normal->getString(), "Play");  // the label's own text stands until a title is given
    // Without a background, the button is as large as its label.
    EXPECT_EQ(text->getContentSize(), normal->getContentSize());
    text->setTitleForState("Go", ControlState::Highlighted);
    text->setHighlighted(true);
    // Only the title was set for the highlighted state, so the same label is reused with another
    // text.
    EXPECT_EQ(normal->getString(), "Go");
    // A font size for one state gives that state a label of its own, and the normal label is
    // hidden while it shows.
    text->setTitleTTFSizeForState(30, ControlState::Highlighted);
    auto* big = dynamic_cast<LabelTTF*>(text->getTitleLabel());
    ASSERT_NE(big, nullptr);
    EXPECT_NE(big, normal);
    EXPECT_EQ(big->getString(), "Go");
    EXPECT_FLOAT_EQ(big->getFontSize(), 30);
    EXPECT_FALSE(normal->isVisible());
    text->setHighlighted(false);
    // The first text was never set as a title, so the button must have remembered it while the
    // label read "Go".
    EXPECT_EQ(normal->getString(), "Play");
    EXPECT_TRUE(normal->isVisible());
}
