/*
 * Builds the parts shared by the chat screens from the window size and adds them to the given
 * screen, which may be null. The title names the opponent as seen by the local player.
 */
#include "social/ChatTitle.h"

#include <string>

#include "engine/render/LabelTTF.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "model/Game.h"

namespace chat_title {

void addBackdrop(eng::Node* screen) {
    if (!screen) return;
    const eng::Size size = eng::Director::shared().getWinSize();
    if (auto backdrop = eng::Sprite::create("zx-chat-bg.png")) {
        backdrop->setPosition({size.width / 2, size.height / 2});
        screen->addChild(backdrop);
    }
}

void show(eng::Node* screen, const Game* game) {
    if (!screen) return;
    const eng::Size size = eng::Director::shared().getWinSize();
    if (auto bar = eng::Sprite::create("zx-facebook-topbar@2x.png")) {
        bar->setPosition({size.width / 2, size.height - bar->getContentSize().height / 2});
        screen->addChild(bar);
    }
    std::string title = "No Chat Data!";
    if (game) {
        // The initiator sees the invited player's nick and the invited player sees the
        // initiator's. A match whose nick is missing gives an empty title, not the "No Chat Data!"
        // text.
        const eng::String* nick = game->amIInitiater() ? game->getInvitedNick() : game->getInitiaterNick();
        title = nick ? nick->value() : std::string();
    }
    auto label = eng::LabelTTF::create(title, "Grobold.ttf", 40, {350, 70}, eng::TextAlignment::Center,
                                       eng::VerticalTextAlignment::Center);
    if (!label) return;
    label->setColor({255, 255, 255});
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition({size.width / 2, size.height - 50});
    // The old title goes only once the new label exists, so a failed label leaves the earlier one
    // standing.
    screen->removeChildByTag(kTag);
    screen->addChild(label, 1, kTag);
}

}  // namespace chat_title
