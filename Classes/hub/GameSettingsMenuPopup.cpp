/*
 * Lays out a column of four buttons, a sound picture and their captions, and keeps the sound
 * display in step with the SoundManager. The mute state is not stored here: showSoundState reads
 * it again after the layout and after each toggle. The buttons all share the opener's callback,
 * which tells them apart by tag. Pictures and labels that could not be created are skipped, so
 * later lookups allow for null.
 */
#include "hub/GameSettingsMenuPopup.h"

#include "engine/render/LabelBMFont.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "kit/UILayerColour.h"
#include "support/LocalizationManager.h"
#include "support/SoundManager.h"
#include "support/Utility.h"

namespace {
const eng::Size kSize{488, 740};
constexpr float kButtonStep = 104;
constexpr const char* kFont = "zx-button-font.fnt";
}  // namespace

eng::Ref<GameSettingsMenuPopup> GameSettingsMenuPopup::create(Callback callback) {
    eng::Ref<GameSettingsMenuPopup> popup{new GameSettingsMenuPopup};
    return popup->init(std::move(callback)) ? popup : nullptr;
}

bool GameSettingsMenuPopup::init(Callback callback) {
    // This has to succeed before setWindowData runs, because the layout there is measured from the
    // popup's content size.
    if (!initWithHeading(LocalizationManager::getInstance()->getLocalizedString("settings"), kSize, kDefaultFrame,
                         true))
        return false;
    setWindowData(std::move(callback));
    return true;
}

void GameSettingsMenuPopup::setWindowData(Callback callback) {
    const eng::Size win = getContentSize();
    auto holder = eng::Node::create();
    holder->setPosition({win.width * 0.5f, win.height * 0.69f});
    // Both pictures sit on the same spot in the holder, and showSoundState leaves one of them
    // visible.
    for (const auto& [picture, tag] :
         {std::pair{"zx-popup-sound-off.png", kSoundOffTag}, std::pair{"zx-popup-sound-on.png", kSoundOnTag}})
        if (auto sprite = eng::Sprite::create(picture)) holder->addChild(sprite, 1, tag);
    // The holder and the "on" sprite share the tag 2048, so the sprites must be looked up on the
    // holder and not on the popup.
    addChild(holder, 1, kSoundHolderTag);

    static constexpr struct {
        ButtonTag tag;
        const char* normal;
        const char* pressed;
        const char* caption;
    } kButtons[] = {
        {kSoundTag, "zx-button-orange.png", "zx-button-orange-p.png", "Sound Off"},
        {kProfileTag, "zx-button-green.png", "zx-button-green-p.png", "My Profile"},
        {kHelpTag, "zx-button-yellow.png", "zx-button-yellow-p.png", "Help"},
        {kCreditsTag, "zx-button-yellow.png", "zx-button-yellow-p.png", "Credits"},
    };
    auto menu = eng::Menu::create();
    menu->setPosition({0, 0});
    // In a popup 740 high the first button sits at about 463, and the next three at 359, 255 and
    // 151.
    float y = win.height * 0.626f;
    for (const auto& button : kButtons) {
        // The callback is copied for each button, so it must not be moved inside the loop.
        auto item = eng::MenuItemImage::create(button.normal, button.pressed, "zx-button-grey.png", callback);
        // Skipping here also skips the step down, so the next button moves up and leaves no gap.
        if (!item) continue;
        item->setTag(button.tag);
        item->setPosition({win.width * 0.5f, y});
        menu->addChild(item);
        if (auto caption = eng::LabelBMFont::create(button.caption, kFont)) {
            // The caption belongs to the popup and the item to the menu. The positions agree only
            // because the menu stands at 0, 0; the higher z order keeps the text above the button.
            caption->setPosition(item->getPosition());
            // Only the sound caption changes later, so it alone gets a tag to be found by.
            addChild(caption, 2, button.tag == kSoundTag ? kSoundLabelTag : -1);
        }
        y -= kButtonStep;
    }
    addChild(menu, 1);
    // Comes last, since it finds the caption and the sprites through the nodes added above.
    showSoundState();
}

void GameSettingsMenuPopup::toggleSound(eng::Object*) {
    SoundManager& sound = *SoundManager::sharedSoundManager();
    sound.setMute(!sound.isMute());
    Utility::logFlurryEvent("FLURRY_EVENT_SETTINGS_SOUND_TOGGLE_CLICKED");
    showSoundState();
}

// Answers from the sprite on display, not from the SoundManager, and gives false when the sprite
// is missing.
bool GameSettingsMenuPopup::showsSoundOff() const {
    eng::Node* holder = getChildByTagFromPopup(kSoundHolderTag);
    eng::Node* off = holder ? holder->getChildByTag(kSoundOffTag) : nullptr;
    return off && off->isVisible();
}

// The caption names what a press will do and the picture shows the present state: when muted, the
// text is "Sound On" beside the "off" picture.
void GameSettingsMenuPopup::showSoundState() {
    const bool muted = SoundManager::sharedSoundManager()->isMute();
    if (auto* label = dynamic_cast<eng::LabelBMFont*>(getChildByTagFromPopup(kSoundLabelTag)))
        label->setString(muted ? "Sound On" : "Sound Off");
    if (eng::Node* holder = getChildByTagFromPopup(kSoundHolderTag)) {
        if (eng::Node* off = holder->getChildByTag(kSoundOffTag)) off->setVisible(muted);
        if (eng::Node* on = holder->getChildByTag(kSoundOnTag)) on->setVisible(!muted);
    }
}
