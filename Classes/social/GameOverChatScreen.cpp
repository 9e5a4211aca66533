/*
 * Covers the screen with a dark layer that offers a way back and a Play Again button in place of a
 * chat. init builds the backdrop, the two buttons and the invitation, and showHUD adds the title
 * for the match. The back button removes the layer itself. Play Again is passed to the parent
 * window, which handles it as one of its own menu items.
 */
#include "social/GameOverChatScreen.h"

#include "engine/render/LabelBMFont.h"
#include "engine/render/LabelTTF.h"
#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "support/Utility.h"

namespace {
constexpr eng::Color4B kClear{255, 127, 154, 0};
constexpr eng::Color4B kShade{0, 0, 0, 240};
constexpr float kPlayAgainScale = 0.9f;
}  // namespace

eng::Ref<GameOverChatScreen> GameOverChatScreen::create(Game* game, ChatParent* parent) {
    eng::Ref<GameOverChatScreen> screen{new GameOverChatScreen};
    if (!screen->init(game, parent)) return nullptr;
    // Logged after init has succeeded, so a screen that could not be built is not counted.
    Utility::logFlurryEvent("FLURRY_EVENT_CHAT_BUTTON_AFTER_GAME_OVER_CLICKED");
    return screen;
}

bool GameOverChatScreen::init(Game* game, ChatParent* parent) {
    const eng::Size screen = eng::Director::shared().getWinSize();
    if (!UILayerColour::initWithColor(kShade, screen.width, screen.height)) return false;
    m_parentWindow = parent;
    m_game = game;
    setTouchEnabled(true);
    chat_title::addBackdrop(this);

    auto back = eng::MenuItemImage::create("zx-facebook-back@2x.png", "zx-facebook-back-p@2x.png",
                                           {this, &GameOverChatScreen::backButtonPressed});
    auto play = eng::MenuItemImage::create("zx-button-play-big.png", "zx-button-play-big-p.png",
                                           {this, &GameOverChatScreen::playAgainButtonPressed});
    // Both buttons are required, and a failure here makes create return null; the caption and the
    // invitation are optional and are skipped when they cannot be made.
    if (!back || !play) return false;
    const eng::Size playSize = play->getContentSize();
    const eng::Size backSize = back->getContentSize();
    // The parent receives the button as sender and recognises it by this tag.
    play->setTag(kPlayAgainTag);
    // The menu sits at the screen's top left; the button is moved down from there to near the bottom.
    play->setPosition({screen.width / 2 - 69, -0.9f * screen.height});
    if (auto caption = eng::LabelBMFont::create("Play Again", "zx-button-font.fnt")) {
        caption->setScale(kPlayAgainScale);
        caption->setPosition({playSize.width / 2, playSize.height / 2});
        play->addChild(caption, 2);
    }
    auto menu = eng::Menu::create({back.get(), play.get()});
    auto holder = UILayerColour::create(kClear, playSize.width, playSize.height);
    if (!menu || !holder) return false;
    menu->setPosition({backSize.width / 2, backSize.height / 2});
    back->setPosition({0, 0});
    holder->addChild(menu);
    // Puts the holder's top edge at the top of the screen: with a height of 960 and a button 100
    // high, it starts at 860.
    holder->setPosition({10, screen.height - playSize.height});
    addChild(holder, 2);

    auto invitation =
        eng::LabelTTF::create("To continue chatting, start a new game!", "Calibri-Bold.ttf", 48, {screen.width, 150},
                              eng::TextAlignment::Center, eng::VerticalTextAlignment::Center);
    if (invitation) {
        invitation->setPosition({screen.width / 2, invitation->getContentSize().height + playSize.height - 30});
        addChild(invitation);
    }
    // Comes after m_game is set, because the title is built from that match.
    showHUD();
    return true;
}

void GameOverChatScreen::showHUD() { chat_title::show(this, m_game.get()); }

void GameOverChatScreen::backButtonPressed(eng::Object*) { removeFromParentAndCleanup(true); }

void GameOverChatScreen::playAgainButtonPressed(eng::Object* sender) {
    // The parent may remove this screen while handling the press, so the reference keeps it alive
    // until the call is over.
    eng::Ref<GameOverChatScreen> hold{this};
    m_parentWindow.call(&ChatParent::bottomMenuSelected, sender);
}
