/*
 * Exercises menus and their items by sending touches to a live scene and reading back selection,
 * layout and a log of callbacks. The fixture puts one item in one menu at the window's centre, and
 * its callbacks append to a shared log, so a test can tell which items acted and in what order.
 * Some tests send touches through the dispatcher, which brings in priority and swallowing; others
 * call the menu's touchBegan directly to read whether it claims the touch.
 */
#include <functional>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/MenuItemLabel.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/MenuItemToggle.h"
#include "engine/ui/ScrollView.h"

using namespace eng;
using eng::testing::UiTest;

namespace {
// A plain picture stand-in: a tintable node of a given size.
struct Picture : Node, TintState {
    static Ref<Picture> create(float w, float h) {
        Ref<Picture> p{new Picture};
        p->setContentSize({w, h});
        return p;
    }
};

class MenuTest : public UiTest {
protected:
    // A 100 x 50 item, centred at the window's centre (320, 568) inside a new menu.
    void SetUp() override {
        UiTest::SetUp();
        // In window coordinates the item covers x 270 to 370 and y 543 to 593, which the touch
        // points below rely on. The sender is compared when the callback runs, after item has been
        // assigned; any other sender logs "?".
        item = MenuItemSprite::create(Picture::create(100, 50), Picture::create(100, 50),
                                      [this](Object* sender) { log.push_back(sender == item.get() ? "A" : "?"); });
        menu = Menu::create({item.get()});
        scene->addChild(menu);
    }
    std::vector<std::string> log;
    Ref<MenuItemSprite> item;
    Ref<Menu> menu;
};
}  // namespace

TEST_F(MenuTest, SitsAtTheWindowCentreAndAlignsByScaledSizes) {
    // The menu's origin is the window's centre, so item positions are offsets from (320, 568).
    EXPECT_EQ(menu->convertToWorldSpace({0, 0}), (Vec2{320, 568}));
    EXPECT_EQ(menu->getContentSize(), (Size{640, 1136}));
    auto wide = MenuItem::create();
    wide->setContentSize({100, 20});
    wide->setScale(2);  // counts as 200 x 40
    menu->addChild(wide);
    // The row is 100 + 10 + 200 = 310 wide and starts at -155, which puts the centres at -155 + 50
    // = -105 and -155 + 110 + 100 = 55.
    menu->alignItemsHorizontallyWithPadding(10);
    EXPECT_EQ(item->getPosition(), (Vec2{-105, 0}));
    EXPECT_EQ(wide->getPosition(), (Vec2{55, 0}));
    // The expected centres imply a default gap of 5: 50 + 5 + 40 = 95, so the top is 47.5 and the
    // centres are 47.5 - 25 = 22.5 and 47.5 - 55 - 20 = -27.5.
    menu->alignItemsVertically();
    EXPECT_EQ(item->getPosition(), (Vec2{0, 22.5f}));
    EXPECT_EQ(wide->getPosition(), (Vec2{0, -27.5f}));

    // A keypad of four rows of three reads 1 2 3 from the top.
    auto keypad = Menu::create();
    std::vector<Ref<MenuItem>> keys;
    for (int i = 0; i < 12; ++i) {
        keys.push_back(MenuItem::create());
        keys.back()->setContentSize({80, 60});
        keypad->addChild(keys.back());
    }
    // Three columns divide the 640 width into quarters, hence x of -160, 0 and 160. Four rows of
    // 60 with gaps of 5 make 255, so the first row's centre is 127.5 - 30 = 97.5.
    keypad->alignItemsInColumns({3, 3, 3, 3});
    EXPECT_EQ(keys[0]->getPosition(), (Vec2{-160, 97.5f}));
    EXPECT_EQ(keys[2]->getPosition(), (Vec2{160, 97.5f}));
    EXPECT_EQ(keys[11]->getPosition(), (Vec2{160, -97.5f}));
    // Here the counts are items per column: keys 0 and 1 run down the first column and key 2
    // starts the next one.
    keypad->alignItemsInRows({2, 2});
    EXPECT_LT(keys[0]->getPosition().x, keys[2]->getPosition().x);
    EXPECT_GT(keys[0]->getPosition().y, keys[1]->getPosition().y);
}

TEST_F(MenuTest, ClaimsOnlyTouchesOnAVisibleEnabledItem) {
    auto parent = Layer::create();
    scene->addChild(parent);
    menu->removeFromParentAndCleanup(false);
    parent->addChild(menu);
    auto other = MenuItem::create();
    const std::vector<std::pair<std::string, std::function<void(bool)>>> rules = {
        {"ancestor hidden", [&](bool on) { parent->setVisible(!on); }},
        {"menu hidden", [&](bool on) { menu->setVisible(!on); }},
        {"menu disabled", [&](bool on) { menu->setEnabled(!on); }},
        {"item disabled", [&](bool on) { item->setEnabled(!on); }},
        {"item hidden", [&](bool on) { item->setVisible(!on); }},
    };
    // 40 right of and 12 above the item's centre, within its half size of 50 by 25, so a refusal
    // comes from the rule and not from the position.
    const Vec2 onItem{360, 580};
    for (const auto& [name, apply] : rules) {
        apply(true);
        EXPECT_FALSE(menu->touchBegan(make<Touch>(1, onItem))) << name;
        // Undone before the next rule, so that each is tried alone.
        apply(false);
    }
    // One point past the item's right edge at 370.
    EXPECT_FALSE(menu->touchBegan(make<Touch>(1, Vec2{371, 568}))) << "outside the item";
    // Clipped away by a scroll view that the menu sits in.
    auto view = ScrollView::create({640, 100});
    view->setPosition(0, 0);
    scene->addChild(view);
    menu->removeFromParentAndCleanup(false);
    view->getContainer()->addChild(menu);
    EXPECT_FALSE(menu->touchBegan(make<Touch>(1, onItem))) << "clipped";
    // The same point is now claimed, which shows that the view's 100-point height alone caused the
    // refusal.
    view->setViewSize({640, 1136});
    EXPECT_TRUE(menu->touchBegan(make<Touch>(1, onItem)));
}

TEST_F(MenuTest, TracksTheItemUnderTheFingerAndActivatesOnLift) {
    auto second = MenuItemSprite::create(Picture::create(100, 50), nullptr, [this](Object*) { log.push_back("B"); });
    // Covers y 643 to 693 in the window, leaving a gap above the first item, which ends at 593.
    second->setPosition(0, 100);
    menu->addChild(second);
    auto touch = down({320, 568});
    EXPECT_EQ(menu->getSelectedItem(), item.get());
    EXPECT_TRUE(item->getSelectedImage()->isVisible());
    EXPECT_FALSE(item->getNormalImage()->isVisible());
    move(touch, {320, 700});  // off both
    EXPECT_EQ(menu->getSelectedItem(), nullptr);
    EXPECT_TRUE(item->getNormalImage()->isVisible());
    move(touch, {320, 668});  // onto the second
    EXPECT_TRUE(second->isSelected());
    up(touch);
    up(touch);  // a repeated end does nothing
    EXPECT_EQ(log, (std::vector<std::string>{"B"}));
    EXPECT_FALSE(second->isSelected());

    // Cancelled: nothing. A lost end: the next touch still works.
    touch = down({320, 568});
    dispatcher().touchCancelled(touch);
    EXPECT_FALSE(item->isSelected());
    auto lost = make<Touch>(5, Vec2{320, 568});
    EXPECT_TRUE(menu->touchBegan(lost));
    // Frees the touch without an end or a cancel, so the menu is left in mid-press when the tap
    // arrives.
    lost.reset();
    tap({320, 568});
    EXPECT_EQ(log, (std::vector<std::string>{"B", "A"}));
}

TEST_F(MenuTest, AnItemMayRemoveItsOwnMenuFromItsCallback) {
    int calls = 0;
    // The callback drops the fixture's references to both menu and item while the item is still
    // activating, so the activation must not depend on them.
    item->setCallback([&](Object*) {
        ++calls;
        menu->removeFromParentAndCleanup(true);
        menu.reset();
        item.reset();
    });
    tap({320, 568});
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(menu, nullptr);
    tap({320, 568});
    EXPECT_EQ(calls, 1);
}

TEST_F(MenuTest, PriorityComesFromTheInitialiserAndTheMenuSwallows) {
    auto first = MenuItem::create([this](Object*) { log.push_back("front"); });
    first->setContentSize({100, 50});
    // A null array gives an empty menu. Its item lies over the fixture's at the window's centre,
    // so a log without "A" shows that the tap stopped at the front menu.
    auto front = Menu::createWithArray(nullptr, -200);
    front->addChild(first);
    scene->addChild(front);
    EXPECT_EQ(front->getTouchPriority(), -200);
    EXPECT_EQ(menu->getTouchPriority(), Menu::kDefaultTouchPriority);
    tap({320, 568});
    EXPECT_EQ(log, (std::vector<std::string>{"front"}));
}

TEST_F(MenuTest, PictureLabelAndToggleItems) {
    // A tint reaches every picture; a disabled item shows its disabled picture and does not act.
    auto disabled = Picture::create(100, 50);
    item->setDisabledImage(disabled);
    item->setColor({10, 20, 30});
    item->setOpacity(128);
    EXPECT_EQ(dynamic_cast<Picture*>(item->getSelectedImage())->getColor(), (Color3B{10, 20, 30}));
    EXPECT_EQ(disabled->getOpacity(), 128);
    // The item stays disabled from here on; otherwise it would claim the touch at the window's
    // centre that is meant to probe the missing picture's item.
    item->setEnabled(false);
    EXPECT_TRUE(disabled->isVisible());
    EXPECT_FALSE(item->getNormalImage()->isVisible());
    item->activate();
    EXPECT_TRUE(log.empty());

    // Missing picture files leave an item of no size that takes no taps.
    auto missing = MenuItemImage::create("no-such-picture.png", "no-such-picture-p.png");
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->getNormalImage(), nullptr);
    EXPECT_EQ(missing->getContentSize(), (Size{}));
    menu->addChild(missing);
    EXPECT_FALSE(menu->touchBegan(make<Touch>(3, Vec2{320, 568})));

    // A label item zooms while pressed and greys when disabled.
    auto text = Picture::create(80, 30);
    text->setColor({200, 0, 0});
    auto label = MenuItemLabel::create(text, [this](Object*) { log.push_back("label"); });
    label->setPosition(0, -200);
    menu->addChild(label);
    auto touch = down({320, 368});
    // The zoom is animated, so frames must run before the scale reaches 1.2. Lifting restores 1 at
    // once, with no frame in between.
    frames(0.2f);
    EXPECT_FLOAT_EQ(label->getScale(), 1.2f);
    up(touch);
    EXPECT_FLOAT_EQ(label->getScale(), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"label"}));
    label->setEnabled(false);
    EXPECT_EQ(text->getColor(), label->getDisabledColor());
    label->setEnabled(true);
    EXPECT_EQ(text->getColor(), (Color3B{200, 0, 0}));

    // A toggle moves to its next state before its callback runs.
    auto on = MenuItem::create(), off = MenuItem::create();
    on->setContentSize({40, 40});
    off->setContentSize({40, 40});
    // Declared before it is created because the callback captures it by reference and reads it
    // only once activated.
    Ref<MenuItemToggle> toggle;
    int seen = -1;
    toggle = MenuItemToggle::create({on.get(), off.get()}, [&](Object*) { seen = toggle->getSelectedIndex(); });
    EXPECT_EQ(toggle->selectedItem(), on.get());
    toggle->activate();
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(off->getParent(), toggle.get());
    EXPECT_EQ(on->getParent(), nullptr);
    toggle->activate();
    EXPECT_EQ(seen, 0);
    // Out of range, so ignored. Clamping to the last state would have given 1, not 0.
    toggle->setSelectedIndex(7);
    EXPECT_EQ(toggle->getSelectedIndex(), 0);
}

TEST_F(MenuTest, ADragOfTheScrollViewBeneathIsNoTap) {
    // A menu that does not swallow, inside a scroll view that drags with the same touch.
    auto view = ScrollView::create({640, 1136});
    view->setContentSize({640, 3000});
    scene->addChild(view);
    menu->removeFromParentAndCleanup(false);
    // Without this the menu would keep the touch and the scroll view beneath would not see the
    // drag.
    menu->setSwallowsTouches(false);
    view->getContainer()->addChild(menu);
    menu->setPosition(320, 568);
    auto touch = down({320, 568});
    EXPECT_TRUE(item->isSelected());
    // The content follows the finger, so the item can still be under it at the lift; the empty log
    // shows that the drag itself ends the press.
    drag(touch, {320, 640});
    up(touch);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(item->isSelected());
    // Lets the scroll settle. The tap then converts the item's own centre, (50, 25), to the
    // window, so it hits wherever the content came to rest.
    frames(1);
    tap(item->convertToWorldSpace({50, 25}));
    EXPECT_EQ(log, (std::vector<std::string>{"A"}));
}
