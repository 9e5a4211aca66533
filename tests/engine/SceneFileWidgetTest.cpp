/*
 * Loads one file with a menu, a button, a scroll view and a stretched picture, and checks that
 * each widget received what the file gave it. The pictures are written before the read, so an
 * empty `missing` at the end means that the lookups succeeded. A `Panel` at the root resolves the
 * selectors, and the test sets them off by hand instead of sending touches.
 */
#include <gtest/gtest.h>

#include "SceneFileFixture.h"
#include "engine/render/LabelTTF.h"
#include "engine/scene/NinePatch.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/ScrollView.h"

using namespace eng;

namespace {
// Resolves two kinds of selector: a menu's handler gets the sender alone, a control's also gets
// the event. They are asked for through separate functions, so each knows just its own name.
struct Panel : Node, SelectorResolver {
    static Ref<Panel> create() { return Ref<Panel>(new Panel); }
    Handler<void(Object*)> resolveMenuSelector(Object* target, std::string_view name) override {
        if (target == this && name == "menuAction") return {this, &Panel::menuAction};
        return {};
    }
    ControlHandler resolveControlSelector(Object* target, std::string_view name) override {
        if (target == this && name == "controlCallback") return {this, &Panel::controlCallback};
        return {};
    }
    void menuAction(Object* sender) { menuSender = sender; }
    // The event is kept and the sender dropped, as the test asks which events got through.
    void controlCallback(Object* sender, ControlEvent event) { events.push_back(event); }
    Object* menuSender = nullptr;
    std::vector<ControlEvent> events;
};
}  // namespace

TEST_F(SceneFileTest, WidgetsTakeTheirPicturesTitlesAndSelectors) {
    picture("zx-button-orange.png", 90, 60);
    picture("zx-button-orange-p.png", 90, 60);
    picture("zx-popup.png", 90, 90);
    write("widgets", R"({"root": {"class": "Panel", "children": [
        {"class": "Menu", "tag": 1, "position": [0, 0], "children": [
            {"class": "MenuItemImage", "tag": 302, "normal": "zx-button-orange.png",
             "selected": "zx-button-orange-p.png", "selector": "menuAction"}]},
        {"class": "ControlButton", "tag": 2, "background": "zx-popup.png", "insets": [30, 30, 30, 30],
         "title": {"normal": "play", "highlighted": "go"}, "titleColor": "#12527f", "font": "Grobold.ttf",
         "preferredSize": [200, 80], "selector": {"name": "controlCallback", "events": ["touchDown", "touchUpInside"]}},
        {"class": "ScrollView", "tag": 3, "viewSize": [300, 200], "size": [300, 600], "direction": "vertical",
         "children": [{"class": "Node", "tag": 31, "position": [0, 450]}]},
        {"class": "NinePatch", "tag": 4, "picture": "zx-popup.png", "insets": [30, 30, 30, 30], "size": [400, 300]}
    ]}})");
    Ref<NodeLoaderLibrary> library = NodeLoaderLibrary::createWithDefaults();
    library->registerLoader("Panel", make<ClassLoader<Panel>>());
    // The reader is a temporary and ends with this statement; the returned reference is what keeps
    // the tree.
    auto panel = cast<Panel>(SceneReader::create(library)->readNodeGraphFromFile("widgets"));
    ASSERT_TRUE(panel);

    // A lookup by tag sees direct children only, so the item is reached through its menu.
    auto* item = panel->getChildByTag(1)->getChildByTag<MenuItemImage>(302);
    ASSERT_TRUE(item);
    // The file gives the item no size, so it takes that of its 90 by 60 picture.
    EXPECT_EQ(item->getContentSize(), (Size{90, 60}));
    ASSERT_TRUE(item->getSelectedImage());
    item->activate();
    EXPECT_EQ(panel->menuSender, item);

    auto* button = panel->getChildByTag<ControlButton>(2);
    ASSERT_TRUE(button);
    EXPECT_EQ(button->getTitleForState(ControlState::Highlighted), "go");
    EXPECT_EQ(button->getCurrentTitle(), "play");
    // The button hands out its label through a base type, and the cast gives null if the title
    // were drawn by another kind of label.
    auto* label = dynamic_cast<LabelTTF*>(button->getTitleLabel());
    ASSERT_TRUE(label);
    EXPECT_EQ(label->getFontName(), "Grobold.ttf");
    EXPECT_EQ(label->getColor(), (Color3B{0x12, 0x52, 0x7f}));
    auto* background = dynamic_cast<NinePatch*>(button->getBackground());
    ASSERT_TRUE(background);
    EXPECT_EQ(background->getCapInsets(), (Rect{30, 30, 30, 30}));
    // The preferred size decides here, over the 90 by 90 background and the size of the title.
    EXPECT_EQ(button->getContentSize(), (Size{200, 80}));
    button->sendActionsForControlEvents(ControlEvent::TouchDown);
    // The file lists `touchDown` and `touchUpInside`, so this event must not reach the panel.
    button->sendActionsForControlEvents(ControlEvent::TouchUpOutside);
    EXPECT_EQ(panel->events, (std::vector<ControlEvent>{ControlEvent::TouchDown}));

    auto* view = panel->getChildByTag<ScrollView>(3);
    ASSERT_TRUE(view);
    // The window onto the content is 300 by 200, while the content itself is 600 high, hence the
    // vertical scrolling.
    EXPECT_EQ(view->getViewSize(), (Size{300, 200}));
    EXPECT_EQ(view->getContentSize(), (Size{300, 600}));
    EXPECT_EQ(view->getDirection(), ScrollDirection::Vertical);
    ASSERT_TRUE(view->getContainer()->getChildByTag(31));  // children go into the container

    auto* patch = panel->getChildByTag<NinePatch>(4);
    ASSERT_TRUE(patch && patch->getTexture());
    // The texture keeps its 90 pixels; stretching to 400 by 300 concerns the node alone.
    EXPECT_EQ(patch->getTexture()->pixelWidth(), 90);
    EXPECT_EQ(patch->getContentSize(), (Size{400, 300}));
    EXPECT_EQ(patch->getCapInsets(), (Rect{30, 30, 30, 30}));
    EXPECT_TRUE(missing.empty());
}
