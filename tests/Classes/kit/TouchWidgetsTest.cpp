/*
 * Checks how several menus, buttons and a keyboard-aware layer share touches. Menu items append
 * their names to a log string, so the log shows who received a tap. Tests of the dispatch order
 * put widgets into the fixture's scene and send taps or drags through it, while the designer-file
 * test only asks the loader library and reads default priorities. The keyboard layer is watched
 * through a subclass that records its click reports.
 */
#include <gtest/gtest.h>

#include "KitFixture.h"
#include "engine/scenefile/NodeLoaderLibrary.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ScrollView.h"
#include "kit/ControlButtonCustom.h"
#include "kit/CustomTouchMenu.h"
#include "kit/DUVControlButton.h"
#include "kit/KeyboardNotificationLayer.h"
#include "kit/MenuCustom.h"
#include "kit/ScrollableMenu.h"

using namespace eng;

namespace {
// The callback captures the log by pointer, so the string has to outlive the item.
Ref<MenuItem> itemAt(Vec2 at, std::string* log, std::string name) {
    auto item = MenuItem::create([log, name](Object*) { *log += name; });
    item->setContentSize({100, 60});
    item->setPosition(at);
    return item;
}

struct Tracker : KeyboardNotificationLayer {
    static Ref<Tracker> create() {
        Ref<Tracker> t{new Tracker};
        t->init();
        return t;
    }
    // Nodes are kept as bare pointers, used only for comparison while the test still holds the
    // node.
    void onClickTrackNode(bool clicked, Node* node) override { heard.push_back({clicked, node}); }
    std::vector<std::pair<bool, Node*>> heard;
};

using TouchWidgetsTest = KitTest;
}  // namespace

TEST_F(TouchWidgetsTest, CustomTouchMenuTakesItsOwnPriority) {
    std::string log;
    auto plain = Menu::create({itemAt({0, 0}, &log, "plain").get()});
    auto custom = CustomTouchMenu::create();
    custom->addChild(itemAt({0, 0}, &log, "custom"));
    // Until a priority is set, the menu uses the common default.
    EXPECT_EQ(custom->effectivePriority(), Menu::kDefaultTouchPriority);
    custom->setTouchPriority(-200);
    EXPECT_EQ(custom->effectivePriority(), -200);
    scene->addChild(custom);
    scene->addChild(plain);  // newer, so first among equal priorities
    tap({320, 568});
    // Both items lie under the tap and the plain menu is newer, so only the priority of -200 can
    // put the custom one first. The single entry also shows that the touch went no further.
    EXPECT_EQ(log, "custom");
}

TEST_F(TouchWidgetsTest, ScrollableMenuLetsItsScrollViewDrag) {
    std::string log;
    auto view = ScrollView::create(Size{640, 400});
    view->setDirection(ScrollDirection::Vertical);
    // Content of 1200 in a view of 400 leaves room to scroll, without which the drag could not
    // move the offset.
    view->setContentSize({640, 1200});
    auto menu = ScrollableMenu::create();
    menu->addChild(itemAt({0, 0}, &log, "item"));
    menu->setPosition(320, 200);
    view->getContainer()->addChild(menu);
    scene->addChild(view);
    const Vec2 before = view->getContentOffset();
    const Vec2 onItem = menu->convertToWorldSpace({0, 0});
    auto touch = down(onItem);
    drag(touch, onItem + Vec2{0, 150});
    up(touch);
    EXPECT_NE(view->getContentOffset(), before);
    // The touch began on an item, yet becoming a drag cancels the item's action.
    EXPECT_EQ(log, "");
}

TEST_F(TouchWidgetsTest, ButtonsAndMenusOfTheDesignerFilesAreDefaults) {
    auto library = NodeLoaderLibrary::createWithDefaults();
    for (const char* name : {"ControlButtonCustom", "DUVControlButton", "MenuCustom"})
        EXPECT_TRUE(library->getLoader(name)) << name;
    // A registered name could still build a base class, so the created node's type is checked too.
    EXPECT_TRUE(
        dynamic_cast<ControlButtonCustom*>(library->getLoader("ControlButtonCustom")->createNode(nullptr).get()));
    EXPECT_EQ(ControlButtonCustom::create()->getTouchPriority(), -129);
    EXPECT_EQ(DUVControlButton::create()->getTouchPriority(), -100);
    auto menu = MenuCustom::create();
    EXPECT_EQ(menu->getTouchPriority(), 0);
    EXPECT_TRUE(menu->isSwallowsTouches());
}

TEST_F(TouchWidgetsTest, KeyboardLayerReportsClicksOnTrackedNodes) {
    auto layer = Tracker::create();
    auto field = Node::create();
    field->setContentSize({200, 60});
    field->setPosition(320, 300);  // covers x 220..420, y 270..330
    layer->addChild(field);
    layer->trackNode(field);
    scene->addChild(layer);

    // The last value is the running total of reports after the case, not the number the case adds.
    struct Case {
        Vec2 from, to;
        size_t heard;
    };
    // 5.9 points of movement are 5 after truncation: still a click; 6 are a drag.
    for (const Case& c : {Case{{300, 300}, {305.9f, 300}, 1}, Case{{300, 300}, {306, 300}, 1},
                          Case{{100, 100}, {100, 100}, 2}, Case{{100, 100}, {100, 100}, 2}}) {
        auto touch = down(c.from);
        move(touch, c.to);
        up(touch);
        // The first case clicks the field and the second is a drag, so the total stays at 1. The
        // third clicks outside and is reported once; the fourth repeats it and adds nothing.
        EXPECT_EQ(layer->heard.size(), c.heard);
    }
    EXPECT_EQ(layer->heard[0], (std::pair<bool, Node*>{true, field.get()}));
    // A click outside is reported with false and the node clicked before, so a listener knows
    // which one to leave.
    EXPECT_EQ(layer->heard[1], (std::pair<bool, Node*>{false, field.get()}));

    // The keyboard moves the content up only when it covers a tracked node.
    layer->keyboardWillShow(KeyboardInfo{{}, Rect{0, 0, 640, 200}, 0.25f});
    // The keyboard's top at 200 stays below the field's lower edge at 270.
    EXPECT_EQ(field->getPositionY(), 300);
    layer->keyboardWillShow(KeyboardInfo{{}, Rect{0, 0, 640, 400}, 0.25f});
    // The top at 400 covers 130 points of the field, and it rises by just that much, to 430.
    EXPECT_EQ(field->getPositionY(), 300 + (400 - 270));
}
