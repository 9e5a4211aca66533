#include "round/GamePauseMenuPopup.h"

#include <algorithm>
#include <string>

#include "engine/render/LabelBMFont.h"
#include "engine/render/LabelTTF.h"
#include "engine/scene/Director.h"
#include "engine/scene/NinePatch.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "support/LocalizationManager.h"
#include "support/Utility.h"

namespace {
constexpr int kArabic = 12;  // the engine's number for the language
constexpr eng::Color3B kCountColour{195, 195, 195};
constexpr float kTotalSize = 26;
constexpr float kPlateMargin = 22;  // points of plate beyond the wider count
constexpr float kPlateHeight = 66;
}  // namespace

eng::Ref<GamePauseMenuPopup> GamePauseMenuPopup::create() {
    eng::Ref<GamePauseMenuPopup> popup{new GamePauseMenuPopup};
    const std::string heading = LocalizationManager::getInstance()->getLocalizedString("game_paused");
    return popup->initWithHeading(heading, {486, 694}) ? popup : nullptr;
}

void GamePauseMenuPopup::setWindowData(int pausesUsed, eng::MenuItem::Callback callback) {
    const eng::Size w = eng::Director::shared().getWinSize();
    auto outOf = eng::Sprite::create("zx-popup-outoff.png");
    outOf->setPosition({w.width * 0.5f, w.height * 0.656f});
    addChild(outOf.get(), 1, 0);
    // "used out of 3" reads as one line: the words take the size and the grey of the "3" beside them and its
    // middle, so that the two stand on one baseline; the used count is the larger figure.
    const float countY = w.height * 0.658f;
    auto words = eng::LabelTTF::create(LocalizationManager::getInstance()->getLocalizedString("pause_out_of"),
                                       "Calibri-Bold.ttf", kTotalSize);
    words->setColor(kCountColour);
    words->setPosition(
        {outOf->getContentSize().width / 2, outOf->getContentSize().height / 2 + countY - outOf->getPosition().y});
    const float room = outOf->getContentSize().width - 8;
    if (words->getContentSize().width > room) words->setScale(room / words->getContentSize().width);
    outOf->addChild(words.get());
    // "used out of 3" reads from the right in Arabic: the counts change sides.
    const float half = outOf->getContentSize().width / 2;
    const float side = Utility::getCurrentLanguage() == kArabic ? -1.0f : 1.0f;
    auto used = eng::LabelTTF::create(std::to_string(pausesUsed), "Calibri-Bold.ttf", 46);
    used->setColor(kCountColour);
    used->setPosition({outOf->getPosition().x - side * (half + used->getContentSize().width / 2), countY});
    addChild(used.get(), 1, 0);
    auto total = eng::LabelTTF::create("3", "Calibri-Bold.ttf", kTotalSize);
    total->setColor(kCountColour);
    total->setPosition({outOf->getPosition().x + side * (half + total->getContentSize().width / 2), countY});
    addChild(total.get(), 1, 0);
    // The light grey figures stand on a dark plate, as the round's score does on its bar.
    const float reach = half + std::max(used->getContentSize().width, total->getContentSize().width) + kPlateMargin;
    if (auto plate = eng::NinePatch::create("zx-popup-counter.png", {0, 0, 64, 64}, {24, 24, 16, 16})) {
        plate->setPreferredSize({2 * reach, kPlateHeight});
        plate->setPosition({outOf->getPosition().x, countY});
        addChild(plate.get(), 0, 0);
    }

    const struct {
        int tag;
        const char* colour;
        const char* text;
    } buttons[] = {{kResume, "green", "Resume"},
                   {kMainMenu, "yellow", "Main Menu"},
                   {kQuitRound, "orange", "Quit Round"},
                   {kResign, "orange", "Resign"}};
    auto menu = eng::Menu::create();
    menu->setPosition({0, 0});
    float y = w.height * 0.5739f;
    for (const auto& b : buttons) {
        const std::string base = std::string("zx-button-") + b.colour;
        auto item = eng::MenuItemImage::create(base + ".png", base + "-p.png", callback);
        item->setTag(b.tag);
        item->setPosition({w.width * 0.5f, y});
        auto label = eng::LabelBMFont::create(b.text, "zx-button-font.fnt");
        const eng::Size s = item->getContentSize();
        label->setPosition({s.width / 2, s.height / 2});
        item->addChild(label.get(), 2);
        menu->addChild(item.get());
        if (b.tag == kResign) {
            auto flag = eng::Sprite::create("zx-popup-resign.png");
            // At the button's left end, clear of its word.
            flag->setPosition({w.width * 0.5f - s.width / 2 + 30, y});
            addChild(flag.get(), 2, 0);
        }
        y -= 104;
    }
    addChild(menu.get(), 1, 0);
}

void GamePauseMenuPopup::keyBackClicked() {
    eng::Ref<GamePauseMenuPopup> hold{this};
    if (!isClosing()) m_backKey();
    ZXPopup::keyBackClicked();
}
