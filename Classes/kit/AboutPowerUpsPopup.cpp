/*
 * Builds a popup with one block per entry of kPowerUps: a picture at the panel's left, with a name
 * and a description beside it. The popup must be initialised before addPowerUps runs, since the
 * blocks are placed from the popup's size.
 */
#include "kit/AboutPowerUpsPopup.h"

#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "support/LocalizationManager.h"
#include "support/Utility.h"

using eng::Ref;

const AboutPowerUpsPopup::PowerUp AboutPowerUpsPopup::kPowerUps[2] = {
    {"zx-powerup-time.png", "time_freeze", "Freeze Time power-up freezes time for 10 seconds.", {17, 72, 153}, 0.541f},
    {"zx-powerup-hint.png", "hint", "Hint power-up hints as to what the answer might be.", {1, 89, 15}, 0.354f},
};

Ref<AboutPowerUpsPopup> AboutPowerUpsPopup::createWithHeading(std::string_view heading, const eng::Size& size) {
    Ref<AboutPowerUpsPopup> popup{new AboutPowerUpsPopup};
    if (!popup->initWithHeading(heading, size, kDefaultFrame, true)) return nullptr;
    popup->addPowerUps();
    return popup;
}

void AboutPowerUpsPopup::addPowerUps() {
    const eng::Size win = eng::Director::shared().getWinSize();
    const float panelLeft = (win.width - getPopupSize().width) / 2;
    for (const PowerUp& powerUp : kPowerUps) {
        Ref<eng::Sprite> picture = eng::Sprite::create(powerUp.picture);
        // A missing picture drops its whole block, because the texts are placed from the picture's
        // width.
        if (!picture) continue;
        picture->setScale(0.92f);
        const float width = picture->getContentSize().width * picture->getScaleX();
        // The centre of the picture. With the panel's left at 100, a scaled width of 92 and a
        // ratio of 1, x is 156 and the texts start at 156 + 46 + 15 = 217.
        const float x = panelLeft + width / 2 + 10 * Utility::getPositionXRatio();
        const float y = powerUp.heightRatio * win.height;
        picture->setPosition(x, y);
        addChild(picture);

        // The name is looked up as the popup opens, so that it is in the player's language.
        const std::string name = LocalizationManager::getInstance()->getLocalizedString(powerUp.nameKey);
        Ref<eng::LabelTTF> title = eng::LabelTTF::create(name, "Dimbo.ttf", 38);
        title->setAnchorPoint({0, 0.5f});
        title->setColor(powerUp.nameColour);
        title->setPosition(x + width / 2 + 15, y + 45);
        addChild(title);

        Ref<eng::LabelTTF> description =
            eng::LabelTTF::create(powerUp.description, "Calibri.ttf", 25, eng::Size{320, 80}, eng::TextAlignment::Left);
        description->setAnchorPoint({0, 0.5f});
        description->setColor({30, 30, 30});
        description->setPosition(x + width / 2 + 15, y - 15);
        addChild(description);
    }
}
