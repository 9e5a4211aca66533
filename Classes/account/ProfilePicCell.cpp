/*
 * Shows one avatar of the picture selection popup with its price, or "FREE" or "USE", and passes a
 * press on to that popup. The cell is read from a UI file; during the read, assignMember binds the
 * named nodes, resolveMenuSelector supplies the press handler and onNodeLoaded tints the pressed
 * images. Only then does setWindowData fill in the item and place the price. setCurrentAvatarCell
 * belongs after that, because it puts a check mark where the price stood.
 */
#include "account/ProfilePicCell.h"

#include <fmt/format.h>

#include "account/ProfilePicSelectionPopup.h"
#include "engine/ui/MenuItemSprite.h"
#include "kit/SceneFile.h"
#include "kit/SceneMember.h"
#include "kit/ScrollableMenuLoader.h"
#include "store/ResourceIconLoaderLoader.h"
#include "support/SoundManager.h"
#include "support/Utility.h"

using eng::Ref;

namespace {
constexpr const char* kCurrentCheck = "zx-profile-green-check.png";
constexpr uint8_t kCurrentOpacity = 150;
const eng::Color3B kPressedTint{210, 210, 210};
constexpr float kPriceGap = 8;  // between the coin and its price
}  // namespace

Ref<ProfilePicCell> ProfilePicCell::getProfilePicCellFromUIFile(ProfilePicSelectionPopup* popup, VItem* item,
                                                                bool purchased) {
    auto cell = kit_scene::read<ProfilePicCell>(Utility::getUIFileName("picture-selection-popup-unit"),
                                                {{"ProfilePicCell", eng::make<ProfilePicCellLoader>()},
                                                 {"ScrollableMenu", eng::make<ScrollableMenuLoader>()},
                                                 {"ResourceIconLoader", eng::make<ResourceIconLoaderLoader>()}});
    // The data comes after the read, since the labels and the icon loader are not bound before it.
    if (cell) cell->setWindowData(popup, item, purchased);
    return cell;
}

Ref<ProfilePicCell> ProfilePicCell::create() {
    Ref<ProfilePicCell> cell{new ProfilePicCell};
    return cell->init() ? cell : nullptr;
}

// The names must match those in the UI file. An unknown name, or a target other than this cell,
// returns false.
bool ProfilePicCell::assignMember(eng::Object* target, std::string_view name, eng::Node* node) {
    if (target != this) return false;
    const auto bind = [&]<class T>(eng::Ref<T>& slot) { return kit_scene::bindMember(slot, node); };
    if (name == "m_menu") return bind(m_menu);
    if (name == "m_coin") return bind(m_coin);
    if (name == "m_displayPrice") return bind(m_displayPrice);
    if (name == "m_iconLoader") return bind(m_iconLoader);
    return false;
}

eng::Handler<void(eng::Object*)> ProfilePicCell::resolveMenuSelector(eng::Object* target, std::string_view name) {
    if (target == this && name == "menuAction") return {this, &ProfilePicCell::menuAction};
    return {};
}

void ProfilePicCell::onNodeLoaded(eng::Node* node, eng::NodeLoader*) {
    // Called with other nodes as well; the tint waits for the cell itself.
    if (node != this || !m_menu) return;
    for (const auto& child : m_menu->getChildren())
        if (auto* button = dynamic_cast<eng::MenuItemSprite*>(child.get()))
            if (auto* pressed = dynamic_cast<eng::Sprite*>(button->getSelectedImage())) pressed->setColor(kPressedTint);
}

void ProfilePicCell::setWindowData(ProfilePicSelectionPopup* popup, VItem* item, bool purchased) {
    m_popup = popup;
    m_item = item;
    m_purchased = purchased;
    if (m_iconLoader && item) m_iconLoader->loadResource(item, true, false);
    if (!m_displayPrice) return;
    // A null item counts as price 0, so it shows "FREE" and loads no icon.
    const int price = item ? item->getPrice() : 0;
    // Ownership is looked at before the price, so a free item already owned shows "USE".
    if (purchased || price == 0) {
        m_displayPrice->setString(purchased ? "USE" : "FREE");
        if (m_coin) m_coin->setVisible(false);
    } else {
        m_displayPrice->setString(fmt::format("{}", price));
    }
    // Comes last, because it measures the new text and checks whether the coin is still visible.
    centrePrice();
}

// The price, with its coin when it shows, stands centred under the avatar.
void ProfilePicCell::centrePrice() {
    const float centre = getContentSize().width / 2;
    const float labelWidth = m_displayPrice->getContentSize().width * m_displayPrice->getScaleX();
    if (!m_coin || !m_coin->isVisible()) {
        // Allows for any anchor: with the centre at 60, a label 40 wide and anchor 0, x becomes 40
        // and the text spans 40 to 80.
        m_displayPrice->setPositionX(centre - (0.5f - m_displayPrice->getAnchorPoint().x) * labelWidth);
        return;
    }
    const float coinWidth = m_coin->getContentSize().width * m_coin->getScaleX();
    // Coin, gap and label are centred as one block. With the centre at 60, a coin of 20 and a
    // label of 40, the block is 68 wide and starts at 26; the coin ends at 46 and the label runs
    // from 54 to 94.
    const float left = centre - (coinWidth + kPriceGap + labelWidth) / 2;
    m_coin->setPositionX(left + m_coin->getAnchorPoint().x * coinWidth);
    m_displayPrice->setPositionX(left + coinWidth + kPriceGap + m_displayPrice->getAnchorPoint().x * labelWidth);
}

void ProfilePicCell::setCurrentAvatarCell() {
    m_current = true;
    if (m_menu)
        for (const auto& child : m_menu->getChildren())
            if (auto* button = dynamic_cast<eng::MenuItemSprite*>(child.get())) {
                // Both images are dimmed, so the cell does not brighten while pressed.
                for (eng::Node* image : {button->getNormalImage(), button->getSelectedImage()})
                    if (auto* sprite = dynamic_cast<eng::Sprite*>(image)) sprite->setOpacity(kCurrentOpacity);
            }
    // Without the price label there is no place for the check mark, so none is added.
    if (!m_displayPrice) return;
    m_displayPrice->setVisible(false);
    if (m_coin) m_coin->setVisible(false);
    if (Ref<eng::Sprite> check = eng::Sprite::create(kCurrentCheck)) {
        // The hidden label still has its position, which setWindowData has centred by now. Each
        // call adds another check mark.
        check->setPosition(m_displayPrice->getPosition());
        check->setScale(1.3f);
        addChild(check, m_displayPrice->getZOrder());
    }
}

void ProfilePicCell::menuAction(eng::Object*) {
    SoundManager::sharedSoundManager()->playPlayButtonSound();
    // If the popup is already gone the press does nothing beyond its sound.
    if (eng::Ref<ProfilePicSelectionPopup> popup = m_popup.lock()) popup->cellTouched(this);
}
