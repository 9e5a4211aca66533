/*
 * Lets the player fill a row of slots with power-ups and then starts a practice round with them.
 * The scene reader binds the nodes and menu handlers, onNodeLoaded finishes the setup, and
 * setWindowForData supplies the category and an optional game. m_slotKinds and m_slotPicture are
 * parallel arrays: kind 0 marks an empty slot, and filled slots stay packed at the front. Picking
 * fills the first empty slot, tapping a slot closes the gap, and play() hands the kinds to the
 * round or to the tutorial.
 */
#include "practice/PracticePowerUpSelectionWin.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "engine/actions/MoveTo.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/MenuItemSprite.h"
#include "kit/FitText.h"
#include "kit/SceneFile.h"
#include "kit/SceneMember.h"
#include "kit/WindowManager.h"
#include "model/Game.h"
#include "model/GameManager.h"
#include "round/Category.h"
#include "round/TutorialWindow.h"
#include "store/IconLoaderLoader.h"
#include "support/SoundManager.h"
#include "support/Utility.h"

using eng::Ref;

namespace {
const eng::Color3B kPressedTint{150, 150, 150};
constexpr int kPictureZ = 5, kTutorialZ = 10;
constexpr float kPictureScale = 0.8f;
SoundManager& sounds() { return *SoundManager::sharedSoundManager(); }
const char* pictureOf(int kind) { return kind == kPowerUpHint ? "zx-powerup-hint.png" : "zx-powerup-time.png"; }
std::string upper(std::string word) {
    // The unsigned char parameter matters: bytes above 127 could otherwise reach toupper as
    // negative values, which is undefined behaviour.
    std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::toupper(c); });
    return word;
}
}  // namespace

Ref<PracticePowerUpSelectionWin> PracticePowerUpSelectionWin::getPracticePowerUpSelectionWinFromUIFile() {
    return kit_scene::readListening<PracticePowerUpSelectionWin>(
        Utility::getUIFileName("practice-power-up-win"),
        {{"PracticePowerUpSelectionWin", eng::make<PracticePowerUpSelectionWinLoader>()},
         {"IconLoader", eng::make<IconLoaderLoader>()}});
}

Ref<PracticePowerUpSelectionWin> PracticePowerUpSelectionWin::create() {
    Ref<PracticePowerUpSelectionWin> screen{new PracticePowerUpSelectionWin};
    return screen->init() ? screen : nullptr;
}

bool PracticePowerUpSelectionWin::init() {
    if (!CoinBar::init()) return false;
    // Selects the window name that showInAppWindow logs when the store opens from here.
    m_windowKind = kPowerUpChoice;
    setTag(kNodeTag);
    setKeypadEnabled(true);
    return true;
}

bool PracticePowerUpSelectionWin::assignMember(eng::Object* target, std::string_view name, eng::Node* node) {
    if (target != this) return false;
    const auto bind = [&]<class T>(eng::Ref<T>& slot) { return kit_scene::bindMember(slot, node); };
    // The inherited coin bar gets the first look at a name; the screen's own members follow.
    if (assignCoinBarMember(name, node)) return true;
    // The scene file numbers its slots from zero: "slot[0]" binds m_slot[0].
    for (int i = 0; i < kSlots; ++i)
        if (name == fmt::format("slot[{}]", i)) return bind(m_slot[i]);
    if (name == "m_powerUpMenu") return bind(m_powerUpMenu);
    if (name == "m_initiaterName") return bind(m_initiaterName);
    if (name == "m_initiaterAvatar") return bind(m_initiaterAvatar);
    if (name == "m_catName") return bind(m_catName);
    if (name == "m_topMenu") return bind(m_topMenu);
    if (name == "m_playButton") return bind(m_playButton);
    return false;
}

eng::Handler<void(eng::Object*)> PracticePowerUpSelectionWin::resolveMenuSelector(eng::Object* target,
                                                                                  std::string_view name) {
    if (target != this) return {};
    if (name == "powerUpSelected") return {this, &PracticePowerUpSelectionWin::powerUpSelected};
    if (name == "powerUpPicked") return {this, &PracticePowerUpSelectionWin::powerUpPicked};
    if (name == "powerUpslotSelected") return {this, &PracticePowerUpSelectionWin::powerUpslotSelected};
    if (name == "menuCallback") return {this, &PracticePowerUpSelectionWin::menuCallback};
    if (name == "getTokenCallback") return {static_cast<CoinBar*>(this), &CoinBar::getTokenCallback};
    return {};
}

void PracticePowerUpSelectionWin::onNodeLoaded(eng::Node* node, eng::NodeLoader*) {
    // Setup waits for the screen's own node, because it uses the menu and labels bound by
    // assignMember.
    if (node != this) return;
    kit_text::localiseLabels(this);
    if (m_powerUpMenu)
        for (const auto& child : m_powerUpMenu->getChildren())
            if (auto* item = dynamic_cast<eng::MenuItemSprite*>(child.get()))
                if (auto* normal = dynamic_cast<eng::Sprite*>(item->getNormalImage())) {
                    // The pressed face is a separate sprite on the same texture, so darkening it
                    // does not affect the normal face.
                    Ref<eng::Sprite> pressed =
                        eng::Sprite::createWithTexture(normal->getTexture(), normal->getTextureRect());
                    pressed->setColor(kPressedTint);
                    item->setSelectedImage(pressed);
                }
    setTouchEnabled(true);
    setCoinMenu();
    // setCoinMenu writes the full balance into the label; this replaces it with the balance less
    // the pending coins.
    showBalanceLabel();
}

// A null game is allowed: the default avatar and an empty name are shown, and play() then leaves
// the manager's current game as it is.
void PracticePowerUpSelectionWin::setWindowForData(Game* game, int subCategory) {
    m_game = eng::Ref<Game>(game);
    m_subCategory = subCategory;
    if (m_catName) m_catName->setString(upper(Utility::getCategoryNameForType(subCategory)));
    if (m_initiaterAvatar) {
        if (!game) {
            m_initiaterAvatar->loadDefaultImage();
        } else {
            const eng::String* social = game->getInitiaterFBID();
            const eng::String* avatar = game->getInitiaterAvatarId();
            m_initiaterAvatar->loadPlayerPicture(social ? social->value() : "", game->getUserInitiaterFbPic(),
                                                 avatar ? avatar->value() : "", false);
        }
    }
    const eng::String* nick = game ? game->getInitiaterNick() : nullptr;
    if (m_initiaterName) m_initiaterName->setString(nick ? nick->value() : "");
    // Reaches this class's tickCompleted, so the slot rule is refreshed along with the coins.
    updateCoinUI(nullptr);
}

// Kind 0 is valid here too and counts the empty slots.
int PracticePowerUpSelectionWin::slotsHolding(int kind) const {
    return static_cast<int>(std::count(m_slotKinds.begin(), m_slotKinds.end(), kind));
}

void PracticePowerUpSelectionWin::applySlotRule() {
    if (!m_powerUpMenu) return;
    // The menu items are found by tag, so each tag in the scene file must equal its power-up kind.
    for (int kind : {kPowerUpFreeze, kPowerUpHint})
        if (auto* item = m_powerUpMenu->getChildByTag<eng::MenuItem>(kind))
            item->setEnabled(slotsHolding(kind) < kMostSlotsPerKind);
}

void PracticePowerUpSelectionWin::tickCompleted() {
    // With every slot filled, the items keep the state they had after the last pick.
    if (slotsHolding(0) > 0) applySlotRule();
    CoinBar::tickCompleted();
}

void PracticePowerUpSelectionWin::showSlot(int index, bool slide) {
    if (!m_slot[index]) return;
    const eng::Vec2 place = m_slot[index]->getPosition();
    Ref<eng::Sprite>& picture = m_slotPicture[index];
    // An empty slot has no picture, which happens when the row shifts after a removal.
    if (!picture) return;
    if (slide)
        picture->runAction(eng::MoveTo::create(kSlideSeconds, place));
    else
        picture->setPosition(place);
}

void PracticePowerUpSelectionWin::powerUpPicked(eng::Object* sender) {
    const auto* item = dynamic_cast<eng::Node*>(sender);
    if (!item) return;
    const int kind = item->getTag();
    // The limit is checked here as well as through the disabled items, so the count holds even if
    // an item is still enabled.
    if ((kind != kPowerUpFreeze && kind != kPowerUpHint) || slotsHolding(kind) >= kMostSlotsPerKind) return;
    // As filled slots are packed, the first 0 lies just after the last choice: with one slot taken
    // the index is 1.
    const auto empty = std::find(m_slotKinds.begin(), m_slotKinds.end(), 0);
    if (empty == m_slotKinds.end()) return;
    const int index = static_cast<int>(empty - m_slotKinds.begin());
    sounds().playPowerUpSelectedSound(kind);
    *empty = static_cast<short>(kind);
    // The kind is already stored, so a picture that fails to load leaves the slot blank but the
    // choice still counts.
    m_slotPicture[index] = eng::Sprite::create(pictureOf(kind));
    if (m_slotPicture[index]) {
        m_slotPicture[index]->setScale(kPictureScale);
        addChild(m_slotPicture[index], kPictureZ);
        showSlot(index, false);
    }
    // Runs after the slot is filled, so the new choice is included in the count.
    applySlotRule();
}

void PracticePowerUpSelectionWin::powerUpslotSelected(eng::Object* sender) {
    const auto* slot = dynamic_cast<eng::Node*>(sender);
    if (!slot) return;
    const int index = slot->getTag();
    // The tag doubles as the array index, so it is range-checked before use; a tap on an empty
    // slot does nothing.
    if (index < 0 || index >= kSlots || m_slotKinds[index] == 0) return;
    // Must come before the shift, which overwrites this slot's kind.
    sounds().playPowerUpRemovedSound(m_slotKinds[index]);
    // The picture leaves the layer before its reference is overwritten; otherwise it would stay on
    // screen with no slot pointing to it.
    if (m_slotPicture[index]) m_slotPicture[index]->removeFromParentAndCleanup(true);
    // Later slots move down by one: freeze, hint, empty becomes hint, empty, empty when the first
    // is tapped, and the hint slides over.
    for (int i = index; i + 1 < kSlots; ++i) {
        m_slotKinds[i] = m_slotKinds[i + 1];
        m_slotPicture[i] = m_slotPicture[i + 1];
        showSlot(i, true);
    }
    // The loop copies the last slot down but does not clear it, so without this a full row would
    // end with a duplicate.
    m_slotKinds[kSlots - 1] = 0;
    m_slotPicture[kSlots - 1] = nullptr;
    if (m_powerUpMenu)
        for (int kind : {kPowerUpFreeze, kPowerUpHint})
            if (auto* item = m_powerUpMenu->getChildByTag<eng::MenuItem>(kind)) item->setEnabled(true);
}

void PracticePowerUpSelectionWin::menuCallback(eng::Object* sender) {
    const auto* item = dynamic_cast<eng::Node*>(sender);
    if (!item) return;
    if (item->getTag() == kBackTag) return goBack();
    if (item->getTag() == kPlayTag) play();
}

void PracticePowerUpSelectionWin::goBack() {
    sounds().playBackButtonSound();
    WindowManager::sharedWindowManager()->showPracticeWindow(kTransitionSlideFromLeft);
}

Ref<eng::Array> PracticePowerUpSelectionWin::chosenPowerUps() const {
    auto chosen = eng::Array::create();
    // Empty slots are included as the text "0", so the array has one entry per slot, in slot
    // order.
    for (short kind : m_slotKinds)
        chosen->addObject(eng::String::create(fmt::format("{}", kind)));
    return chosen;
}

void PracticePowerUpSelectionWin::play() {
    sounds().playPlayButtonSound();
    // Disabled before anything opens, so a second tap cannot start the round twice.
    if (m_playButton) m_playButton->setEnabled(false);
    setTouchEnabled(false);
    if (m_game) GameManager::sharedManager()->setCurrentGame(m_game);
    const Ref<eng::Array> powerUps = chosenPowerUps();
    // The flag is kept per subcategory: for 7 the key is "d-show-7". When it is true the tutorial
    // is skipped and the round opens directly.
    if (eng::UserDefault::shared().getBoolForKey("d-show-" + std::to_string(m_subCategory))) {
        WindowManager::sharedWindowManager()->showRoundOfSubCategory(m_subCategory, powerUps.get(), nullptr,
                                                                     kTransitionOverlay);
        return;
    }
    // The tutorial opens on top of this screen rather than replacing it, so the top menu is hidden
    // and the category label becomes its title.
    if (m_topMenu) m_topMenu->setVisible(false);
    if (m_catName) m_catName->setString("TUTORIAL");
    if (Ref<TutorialWindow> tutorial = TutorialWindow::getTutorialWindowFromCCB(m_subCategory)) {
        tutorial->setWindowData(m_subCategory, powerUps.get(), nullptr, 0, false);
        addChild(tutorial, kTutorialZ);
    }
}
