/*
 * Fills one reusable table row with either a received gift or a friend, and reports ticks on its
 * check box. The scene file supplies the nodes, and onNodeLoaded records the layout that reset
 * later restores. showGift and showFriend both start with reset, since a row taken back from the
 * table still carries its previous contents. The tick is separate from that: setChecked draws it,
 * and menuAction flips it and tells the delegate.
 */
#include "social/GiftCell.h"

#include "net/GameParser.h"
#include "social/GiftScreens.h"
#include "store/IconLoaderLoader.h"
#include "support/SoundManager.h"
#include "support/Utility.h"

using namespace gift_screens;

namespace {
class GiftCellLoader : public eng::ClassLoader<GiftCell, eng::NodeLoader> {};
}  // namespace

eng::Ref<GiftCell> GiftCell::create() {
    eng::Ref<GiftCell> cell{new GiftCell};
    return cell->init() ? cell : nullptr;
}

eng::Ref<GiftCell> GiftCell::getGiftCellFromUIFile(GiftCellParentDelegate* delegate) {
    auto cell = eng::cast<GiftCell>(readFile(
        "gifts-cell.ccbi", {{"GiftCell", eng::make<GiftCellLoader>()}, {"IconLoader", eng::make<IconLoaderLoader>()}}));
    if (cell) cell->m_delegate = delegate;
    return cell;
}

bool GiftCell::assignMember(eng::Object* target, std::string_view name, eng::Node* node) {
    if (target != this) return false;
    return bindMember(name, "m_description", node, m_description) || bindMember(name, "m_name", node, m_name) ||
           bindMember(name, "m_dpFrame", node, m_dpFrame) || bindMember(name, "m_avatar", node, m_avatar) ||
           bindMember(name, "m_bg", node, m_bg) || bindMember(name, "m_selectedBg", node, m_selectedBg) ||
           bindMember(name, "m_hourGlass", node, m_hourGlass) || bindMember(name, "m_check", node, m_check) ||
           bindMember(name, "m_checkBox", node, m_checkBox);
}

eng::Handler<void(eng::Object*)> GiftCell::resolveMenuSelector(eng::Object* target, std::string_view name) {
    if (target != this || name != "menuAction") return {};
    return {this, &GiftCell::menuAction};
}

void GiftCell::onNodeLoaded(eng::Node* node, eng::NodeLoader*) {
    if (node != this) return;
    // Remembered because the description is moved sideways for accepted and sent gifts, and reset
    // has to bring it back.
    if (m_description) m_descriptionPosition = m_description->getPosition();
    raiseMenus(this);
    // Brings the box pictures and both backgrounds into line with the unticked state.
    setChecked(false);
}

// Restores the plain row but leaves m_checked and the backgrounds alone, so whoever reuses a cell
// must call setChecked as well.
void GiftCell::reset() {
    if (m_description) {
        m_description->setPosition(m_descriptionPosition);
        m_description->setString("");
    }
    if (m_name) m_name->setString("");
    if (m_hourGlass) m_hourGlass->setVisible(false);
    if (m_check) m_check->setVisible(false);
    if (m_checkBox) m_checkBox->setVisible(true);
}

void GiftCell::showGift(eng::Dictionary* gift) {
    m_data = gift;
    reset();
    if (!gift) return;
    eng::Ref<eng::Dictionary> profile{gift->dictForKey("userProfile")};
    // The sender's profile arrives as JSON text. The parsed form is stored in the gift itself, so
    // showing the same record again skips the parsing.
    if (!profile && gift->stringForKey("senderProfile")) {
        profile = GameParser::getDictFromJSON(gift->text("senderProfile"));
        if (profile) gift->setObject(profile, "userProfile");
    }
    if (profile && m_name) m_name->setString(profile->text("nick"));
    m_avatar = replacePlaceholder(m_avatar);
    if (m_avatar) {
        if (!profile)
            m_avatar->loadDefaultImage();
        else
            m_avatar->loadPlayerPicture(
                profile->text("facebookId"),
                !profile->contains("useFacebookProfilePicFlag") || profile->boolValue("useFacebookProfilePicFlag"),
                profile->text("currentAvatarId"), true);
    }

    if (gift->text("giftStatus") == kAccepted) {
        if (m_check) m_check->setVisible(true);
        if (m_checkBox) m_checkBox->setVisible(false);
        if (m_description) {
            // The hourglass is hidden in this state, so the text moves into its place. The same is
            // done for a sent gift in showFriend.
            if (m_hourGlass) m_description->setPositionX(m_hourGlass->getPositionX());
            m_description->setString(localized("accepted"));
        }
        return;
    }
    // Seconds left are the window minus the gift's age. With a window of three days and a gift
    // received one day ago, 259200 - 86400 leaves 172800, which is shown as a duration. Exactly
    // 86400 still counts as a duration; 86399 becomes "expires_today".
    const long long left = giftWindow() - (nowSeconds() - gift->longValue("receivedTime"));
    if (m_hourGlass) m_hourGlass->setVisible(true);
    if (m_description)
        m_description->setString(left < kDay
                                     ? localized("expires_today")
                                     : localized("expires_in") + " " + Utility::formatTimeDHM(static_cast<int>(left)));
}

void GiftCell::showFriend(eng::Dictionary* friendRow, bool giftSent) {
    m_data = friendRow;
    reset();
    if (!friendRow) return;
    if (m_name) m_name->setString(friendRow->text("first_name"));
    m_avatar = replacePlaceholder(m_avatar);
    showFriendPicture(m_avatar.get(), friendRow->text("uid"));
    // A friend without a sent hint keeps the empty description that reset left.
    if (giftSent && m_description) {
        if (m_hourGlass) m_description->setPositionX(m_hourGlass->getPositionX());
        m_description->setString(localized("gift_sent"));
    }
}

// Changes the drawing and the flag without calling the delegate, so a table can restore ticks
// without triggering its own handlers.
void GiftCell::setChecked(bool checked) {
    m_checked = checked;
    setBoxImages(m_checkBox, checked);
    if (m_selectedBg) m_selectedBg->setVisible(checked);
    if (m_bg) m_bg->setVisible(!checked);
}

void GiftCell::menuAction(eng::Object* sender) {
    const auto* item = dynamic_cast<eng::Node*>(sender);
    if (!item || item->getTag() != kCheckBoxTag) return;
    SoundManager::sharedSoundManager()->playPlayButtonSound();
    // Keeps the cell alive in case the delegate drops it, for instance by rebuilding its table.
    eng::Ref<GiftCell> hold{this};
    setChecked(!m_checked);
    if (m_checked)
        m_delegate.call(&GiftCellParentDelegate::giftCellSelected, this);
    else
        m_delegate.call(&GiftCellParentDelegate::giftCellDeSelected, this);
}
