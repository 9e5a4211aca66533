/*
 * Builds a plain screen for a signed-in player and leads back to the login window. create() runs
 * init(), which places the pictures, reads the nick and coin count once from GameManager, and adds
 * a button bound to logOut(). The texts are not refreshed afterwards, so a later change of coins
 * does not show. Positions are worked out from the layer's own size, so UILayer::init() has to
 * succeed before anything is placed.
 */
#include "hub/MainMenuStandIn.h"

#include "engine/render/LabelTTF.h"
#include "engine/scene/NinePatch.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "kit/WindowManager.h"
#include "login/LoginHandler.h"
#include "model/GameManager.h"
#include "model/GameState.h"
#include "model/User.h"

namespace {
/// The picture, or an empty sprite when it is missing (the texture cache reports it).
eng::Ref<eng::Sprite> picture(std::string_view name) {
    auto sprite = eng::Sprite::create(name);
    return sprite ? sprite : eng::Sprite::create();
}

constexpr eng::Color3B kBarInk{0x12, 0x52, 0x7f};

eng::Ref<eng::LabelTTF> label(const std::string& text, std::string_view font, float size, eng::Color3B colour) {
    auto result = eng::LabelTTF::create(text, font, size);
    result->setColor(colour);
    return result;
}
}  // namespace

eng::Ref<MainMenuStandIn> MainMenuStandIn::create() {
    eng::Ref<MainMenuStandIn> layer{new MainMenuStandIn};
    return layer->init() ? layer : nullptr;
}

bool MainMenuStandIn::init() {
    if (!UILayer::init()) return false;
    const eng::Size win = getContentSize();
    auto background = picture("zx-login-background.png");
    background->setPosition(win.width / 2, win.height / 2);
    addChild(background, -1);

    // The bar fills the top 230 units, and the logo's centre lies 115 below the top edge, which is
    // half the bar's height.
    auto bar = eng::LayerColor::create({0x0a, 0x35, 0x57, 255}, win.width, 230);
    bar->setPosition(0, win.height - 230);
    addChild(bar);
    auto logo = picture("zx-logo.png");
    logo->setPosition(win.width / 2, win.height - 115);
    addChild(logo);

    // Without its picture the panel is left out. The texts still land in the right place because
    // they are children of the layer and are positioned from the window, not from the panel.
    if (auto panel = eng::NinePatch::create("zx-popup.png", eng::Rect{30, 30, 30, 30})) {
        panel->setContentSize({win.width - 80, 360});
        panel->setPosition(win.width / 2, win.height / 2 + 60);
        addChild(panel);
    }

    GameManager* manager = GameManager::sharedManager();
    const User* user = manager->getUser();
    // A missing user or nick becomes an empty string here and is shown as "Player" below; a
    // missing game state shows 0 coins.
    const std::string nick = user && user->getUserNick() ? user->getUserNick()->value() : std::string();
    GameState* state = manager->getGameState();
    const unsigned coins = state ? state->getCoins() : 0;

    auto title = label("Signed in", "Dimbo.ttf", 34, {0x8a, 0x5a, 0x12});
    title->setPosition(win.width / 2, win.height / 2 + 190);
    addChild(title);
    auto name = label(nick.empty() ? std::string("Player") : nick, "Grobold.ttf", 56, kBarInk);
    name->setPosition(win.width / 2, win.height / 2 + 110);
    addChild(name);
    auto coinIcon = picture("zx-mainmenu-coinbar-coins-f.png");
    coinIcon->setPosition(win.width / 2 - 90, win.height / 2 + 10);
    addChild(coinIcon);
    auto coinCount = label(std::to_string(coins) + " coins", "Grobold.ttf", 44, kBarInk);
    // Anchored at the middle of its left edge, the count grows to the right as it gains digits and
    // does not run into the icon.
    coinCount->setAnchorPoint({0, 0.5f});
    coinCount->setPosition(win.width / 2 - 40, win.height / 2 + 10);
    addChild(coinCount);
    auto note = label("The main menu is on its way.", "Calibri.ttf", 28, {0x5a, 0x4a, 0x30});
    note->setPosition(win.width / 2, win.height / 2 - 75);
    addChild(note);

    auto logOutButton = eng::MenuItemImage::create("zx-button-wide-orange.png", "zx-button-wide-orange-p.png",
                                                   {this, &MainMenuStandIn::logOut});
    auto caption = label("Log out", "Grobold.ttf", 40, {255, 255, 255});
    // The caption is a child of the button, so its position is measured inside the button and it
    // travels with it.
    caption->setPosition(logOutButton->getContentSize().width / 2, logOutButton->getContentSize().height / 2 + 4);
    logOutButton->addChild(caption);
    auto menu = eng::Menu::create({logOutButton.get()});
    // With the menu at the origin, the button's own position can be given in window coordinates.
    menu->setPosition(0, 0);
    logOutButton->setPosition(win.width / 2, 200);
    addChild(menu);
    setKeypadEnabled(true);
    return true;
}

// The back key is enabled in init() but does nothing here, so pressing it neither closes the
// screen nor logs out.
void MainMenuStandIn::keyBackClicked() {}

void MainMenuStandIn::logOut(eng::Object*) {
    // The logout is called before the switch, so the login window is opened after the handler has
    // been told to end the session.
    LoginHandler::sharedHandler()->logout();
    WindowManager::sharedWindowManager()->showLoginWindow(kTransitionSlideFromLeft);
}
