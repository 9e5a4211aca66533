/*
 * Builds the whole window in init: background, header, three bands and a back button. Each band
 * comes from addBand, which stacks two colour strips and lays a scrolling row of buttons over
 * them. The buttons are plain sprites without a handler; only the back arrow acts, by asking the
 * window manager for the main menu.
 */
#include "extras/ShopWindow.h"

#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/ScrollView.h"
#include "kit/WindowManager.h"

using eng::Ref;

Ref<ShopWindow> ShopWindow::create() {
    Ref<ShopWindow> window{new ShopWindow};
    return window->init() ? window : nullptr;
}

bool ShopWindow::init() {
    if (!UILayer::init()) return false;
    const eng::Size win = eng::Director::shared().getWinSize();
    if (Ref<eng::Sprite> background = eng::Sprite::create("bg_score_game.png")) {
        background->setPosition(win.width / 2, win.height / 2);
        addChild(background);
    }
    if (Ref<eng::Sprite> header = eng::Sprite::create("header.png")) {
        header->setAnchorPoint({0.5f, 1});
        header->setPosition(win.width / 2, win.height);
        addChild(header, 1);
    }
    // Bands are a fifth of the height, with gaps of 20. At a height of 960 each is 192 high and
    // they start at 0, 212 and 424, so the top one ends at 616.
    const float band = win.height / 5;
    // The look's red, the bars' blue (the buttons are a lighter one) and green, each band on a darker lip.
    addBand(0, band, {229, 72, 60, 255}, {168, 47, 39, 255});
    addBand(band + 20, band, {18, 82, 127, 255}, {6, 36, 60, 255});
    addBand(2 * (band + 20), band, {63, 174, 54, 255}, {43, 127, 39, 255});

    Ref<eng::MenuItemImage> back = eng::MenuItemImage::create("green-back-arrow.png", "green-back-arrow-p.png",
                                                              eng::MenuItem::Callback(this, &ShopWindow::backCallback));
    // The background and header may be missing, but without the back button init fails and create
    // returns null.
    if (!back) return false;
    back->setAnchorPoint({0, 1});
    back->setPosition(10, win.height - 8);
    Ref<eng::Menu> menu = eng::Menu::create({back.get()});
    // With the menu at the origin, the item's position counts from the window's corner.
    menu->setPosition(0, 0);
    addChild(menu, 2);
    return true;
}

// The lip takes the lowest 8 points and the strip the rest: a band of 192 has its lip from 0 to 8
// and its strip from 8 to 192. The scroll row covers both, so the buttons are centred at 96, the
// middle of the whole band.
void ShopWindow::addBand(float bottom, float height, const eng::Color4B& colour, const eng::Color4B& lip) {
    const eng::Size win = eng::Director::shared().getWinSize();
    constexpr float kLip = 8;
    Ref<eng::LayerColor> under = eng::LayerColor::create(lip, win.width, kLip);
    under->setPosition(0, bottom);
    addChild(under);
    Ref<eng::LayerColor> strip = eng::LayerColor::create(colour, win.width, height - kLip);
    strip->setPosition(0, bottom + kLip);
    addChild(strip);
    Ref<eng::ScrollView> row = eng::ScrollView::create({win.width, height});
    row->setDirection(eng::ScrollDirection::Horizontal);
    float x = 0, widest = 0;
    for (int i = 0; i < kButtonsPerBand; ++i) {
        Ref<eng::Sprite> button = eng::Sprite::create("help-button.png");
        // Every button uses the same picture, so the loop ends at the first one that fails to
        // load.
        if (!button) break;
        const eng::Size size = button->getContentSize();
        button->setAnchorPoint({0, 0.5f});
        button->setPosition(x, height / 2);
        row->getContainer()->addChild(button);
        x += size.width;
        widest = x;
    }
    // The content is as wide as the buttons together: 20 of 100 points make 2000, and the row
    // scrolls where that exceeds the window.
    row->setContentSize({widest, height});
    row->setPosition(0, bottom);
    addChild(row, 1);
}

void ShopWindow::backCallback(eng::Object*) {
    WindowManager::sharedWindowManager()->showMainMenu(kTransitionSlideFromLeft, false, "");
}
