/*
 * Shows one received gift from its record: the sender, the kind of gift, and the time left or its
 * accepted state. The tick lives in the record as the "isSelected" key, so it outlasts the cell's
 * own views; setDataForCell draws it and menuAction flips it, then tells the delegate. A cell can
 * be given one record after another, because setDataForCell first puts back what an earlier record
 * may have moved, shown or hidden.
 */
#include "social/GiftReceivedCell.h"

#include "engine/render/TextureCache.h"
#include "net/GameParser.h"
#include "social/GiftScreens.h"
#include "store/IconLoaderLoader.h"
#include "support/SoundManager.h"
#include "support/Utility.h"

using namespace gift_screens;

namespace {
class GiftReceivedCellLoader : public eng::ClassLoader<GiftReceivedCell, eng::NodeLoader> {};
constexpr long long kMinute = 60;  // seconds
}  // namespace

eng::Ref<GiftReceivedCell> GiftReceivedCell::create() {
    eng::Ref<GiftReceivedCell> cell{new GiftReceivedCell};
    return cell->init() ? cell : nullptr;
}

eng::Ref<GiftReceivedCell> GiftReceivedCell::getGiftCellFromUIFile(GiftReceivedCellParentDelegate* delegate) {
    auto cell = eng::cast<GiftReceivedCell>(readFile(
        "gifts-cell-recieved.ccbi",
        {{"GiftReceivedCell", eng::make<GiftReceivedCellLoader>()}, {"IconLoader", eng::make<IconLoaderLoader>()}}));
    if (cell) cell->m_delegate = delegate;
    return cell;
}

bool GiftReceivedCell::assignMember(eng::Object* target, std::string_view name, eng::Node* node) {
    if (target != this) return false;
    return bindMember(name, "m_name", node, m_name) || bindMember(name, "m_description", node, m_description) ||
           bindMember(name, "m_giftDesc", node, m_giftDesc) || bindMember(name, "m_giftImage", node, m_giftImage) ||
           bindMember(name, "m_hourGlass", node, m_hourGlass) || bindMember(name, "m_check", node, m_check) ||
           bindMember(name, "m_checkBox", node, m_checkBox) || bindMember(name, "m_dpFrame", node, m_dpFrame) ||
           bindMember(name, "m_avatar", node, m_avatar);
}

eng::Handler<void(eng::Object*)> GiftReceivedCell::resolveMenuSelector(eng::Object* target, std::string_view name) {
    if (target != this || name != "menuAction") return {};
    return {this, &GiftReceivedCell::menuAction};
}

void GiftReceivedCell::onNodeLoaded(eng::Node* node, eng::NodeLoader*) {
    if (node != this) return;
    // Remembers the place given in the file before any record shifts the description, so
    // setDataForCell can return to it.
    if (m_description) m_descriptionPosition = m_description->getPosition();
    raiseMenus(this);
}

// A null record leaves the tick and the check box hidden, and menuAction then ignores taps.
void GiftReceivedCell::setDataForCell(eng::Dictionary* record) {
    m_record = record;
    if (m_description) {
        m_description->setPosition(m_descriptionPosition);
        m_description->setVisible(true);
    }
    if (m_hourGlass) m_hourGlass->setVisible(true);
    if (m_checkBox) m_checkBox->setVisible(false);
    if (m_check) m_check->setVisible(false);
    if (!record) return;

    eng::Ref<eng::Dictionary> profile{record->dictForKey("userProfile")};
    if (!profile && record->stringForKey("senderProfile")) {
        profile = GameParser::getDictFromJSON(record->text("senderProfile"));
        // Stores the parsed profile in the record, so the JSON is parsed once and not each time
        // the record is shown.
        if (profile) record->setObject(profile, "userProfile");
    }
    const bool accepted = record->text("giftStatus") == kAccepted;
    if (accepted && m_check) m_check->setVisible(true);
    if (profile && m_name) m_name->setString(profile->text("nick"));
    showSenderPicture(profile);

    const bool hint = record->text("giftType") == kHint;
    if (m_giftImage)
        if (auto texture = eng::TextureCache::shared().addImage(hint ? "zx-gifts-hint.png" : "zx-gifts-coin.png"))
            m_giftImage->setTexture(texture);
    if (m_giftDesc) m_giftDesc->setString(localized(hint ? "hint" : "coin") + " x1");

    // Seconds left are the window less the gift's age. With a window of 1000, an age of 900 leaves
    // 100 and shows a formatted time, an age of 970 leaves 30 and shows the few-seconds text, and
    // an age of 1000 leaves 0 and shows expired.
    const long long left = giftWindow() - (nowSeconds() - record->longValue("receivedTime"));
    std::string text = left < 1 ? localized("expired")
                       : left > kMinute - 1
                           ? localized("expires_in") + " " + Utility::formatTimeDHM(static_cast<int>(left))
                           : localized("expires_in_few_seconds");
    // Accepted wins over the time texts, even for a gift whose window has run out. The description
    // moves to the hourglass's x because the hourglass is hidden.
    if (accepted) {
        text = localized("accepted");
        if (m_description && m_hourGlass) m_description->setPositionX(m_hourGlass->getPositionX());
        if (m_hourGlass) m_hourGlass->setVisible(false);
    }
    if (m_description) m_description->setString(text);

    // The box was hidden above, so gifts in other states stay without one. A pending gift gets it
    // back while at least one second is left, so an expired gift can't be ticked.
    if (record->text("giftStatus") == kPending && m_checkBox) {
        m_checkBox->setVisible(left > 0);
        setBoxImages(m_checkBox, record->contains("isSelected"));
    }
}

void GiftReceivedCell::showSenderPicture(const eng::Dictionary* profile) {
    m_avatar = replacePlaceholder(m_avatar);
    if (!m_avatar) return;
    if (!profile) return m_avatar->loadDefaultImage();
    // A profile without the flag counts as true; the flag has to be present and false to turn the
    // Facebook picture off.
    const bool social =
        !profile->contains("useFacebookProfilePicFlag") || profile->boolValue("useFacebookProfilePicFlag");
    m_avatar->loadPlayerPicture(profile->text("facebookId"), social, profile->text("currentAvatarId"), true);
}

void GiftReceivedCell::menuAction(eng::Object* sender) {
    const auto* item = dynamic_cast<eng::Node*>(sender);
    if (!item || item->getTag() != kCheckBoxTag || !m_record) return;
    SoundManager::sharedSoundManager()->playPlayButtonSound();
    // Keeps the cell alive until the method returns, even if the delegate's answer to the call is
    // to drop it.
    eng::Ref<GiftReceivedCell> hold{this};
    // The key's presence is the tick, whatever its value, so unticking removes the key instead of
    // storing a zero. The record changes before the delegate is called, so a delegate that reads
    // it sees the new state.
    if (m_record->contains("isSelected")) {
        setBoxImages(m_checkBox, false);
        m_record->removeObjectForKey("isSelected");
        m_delegate.call(&GiftReceivedCellParentDelegate::giftCellDeSelected);
    } else {
        setBoxImages(m_checkBox, true);
        m_record->setText("1", "isSelected");
        m_delegate.call(&GiftReceivedCellParentDelegate::giftCellSelected);
    }
}
