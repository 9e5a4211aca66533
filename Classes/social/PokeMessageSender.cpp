/*
 * Runs the message popup: it turns the label of the scene file into an edit box, keeps the count
 * of bytes left up to date and routes touches to the menu or the box. The menu's own touch
 * handling is off, so touchBegan offers it each touch and the later touch methods follow up if it
 * accepted. A button press then reaches menuAction, which hands it to the delegate together with
 * the popup.
 */
#include "social/PokeMessageSender.h"

#include <fmt/format.h>

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/NinePatch.h"
#include "kit/CustomTouchMenuLoader.h"
#include "kit/ZXPopup.h"
#include "model/GameManager.h"
#include "social/GiftScreens.h"
#include "support/SoundManager.h"
#include "support/Utility.h"

using gift_screens::bindMember;

namespace {
class PokeMessageSenderLoader : public eng::ClassLoader<PokeMessageSender, eng::LayerLoader> {};
constexpr eng::Size kBoxSize{480, 70};
constexpr int kAdsHidden = 9;
}  // namespace

eng::Ref<PokeMessageSender> PokeMessageSender::create() {
    // A popup made this way has no box, labels or menu yet, as those come with the scene file; the
    // methods therefore test them for null before use.
    eng::Ref<PokeMessageSender> popup{new PokeMessageSender};
    return popup->init() ? popup : nullptr;
}

eng::Ref<PokeMessageSender> PokeMessageSender::getPokeMessageSenderFromUIFile(LoginPopupDelegate* delegate) {
    auto popup = eng::cast<PokeMessageSender>(gift_screens::readFile(
        Utility::getUIFileName("poke-msg-sender-popup"), {{"PokeMessageSender", eng::make<PokeMessageSenderLoader>()},
                                                          {"CustomTouchMenu", eng::make<CustomTouchMenuLoader>()}}));
    if (popup) popup->setDelegate(delegate);
    return popup;
}

bool PokeMessageSender::assignMember(eng::Object* target, std::string_view name, eng::Node* node) {
    if (target != this) return false;
    return bindMember(name, "m_msg", node, m_msg) || bindMember(name, "m_countLabel", node, m_countLabel) ||
           bindMember(name, "titleUIFile", node, titleUIFile) || bindMember(name, "cancelUIFile", node, cancelUIFile) ||
           bindMember(name, "sendUIFile", node, sendUIFile) || bindMember(name, "m_menu", node, m_menu);
}

eng::Handler<void(eng::Object*)> PokeMessageSender::resolveMenuSelector(eng::Object* target, std::string_view name) {
    if (target != this || name != "menuAction") return {};
    return {this, &PokeMessageSender::menuAction};
}

void PokeMessageSender::onNodeLoaded(eng::Node* node, eng::NodeLoader*) {
    if (node != this) return;
    // The label is a template: its text becomes the placeholder, and its font, colour and position
    // go to the box. It is removed afterwards, or it would show through behind the typed text.
    if (m_msg) {
        auto background = eng::NinePatch::create("zx-transparent.png", {0, 0, 4, 4}, {1, 1, 2, 2});
        m_messageBox = eng::EditBox::create(kBoxSize, background);
        if (m_messageBox) {
            m_messageBox->setPlaceHolder(m_msg->getString());
            m_messageBox->setFont(m_msg->getFontName(), m_msg->getFontSize() / 2);
            m_messageBox->setFontColor(m_msg->getColor());
            m_messageBox->setDelegate(this);
            // This is the largest int. The popup does not depend on the box getting the touch
            // itself, since touchEnded opens the keyboard for a tap inside it.
            m_messageBox->setTouchPriority(2147483647);
            m_messageBox->setPosition(m_msg->getPosition());
            m_messageBox->setMaxLength(kLimit);
            m_messageBox->setInputFlag(eng::EditInputFlag::InitialCapsAllCharacters);
            m_messageBox->setReturnType(eng::KeyboardReturnType::Done);
            if (eng::Node* parent = m_msg->getParent()) parent->addChild(m_messageBox);
        }
        m_msg->removeFromParentAndCleanup(true);
        m_msg.reset();
    }
    // Starts the counter at "75/75", before any text has changed.
    showCount(0);
    setTouchEnabled(true);
    // The popup forwards touches to the menu by hand; with its own handling on as well, one tap
    // could reach it by two ways.
    if (m_menu) m_menu->setTouchEnabled(false);
    if (m_messageBox) m_messageBox->openKeyboard();
    if (titleUIFile) titleUIFile->setString(gift_screens::localized("type_message"));
    if (sendUIFile) sendUIFile->setString("Send");
    if (cancelUIFile) cancelUIFile->setString(gift_screens::localized("cancel"));
    setKeypadEnabled(true);
}

void PokeMessageSender::showCount(size_t bytes) {
    // Multi-byte letters count by their bytes; the counter never shows below 0.
    const int left = std::max(0, kLimit - static_cast<int>(bytes));
    if (m_countLabel) m_countLabel->setString(fmt::format("{}/{}", left, kLimit));
}

void PokeMessageSender::editBoxTextChanged(eng::EditBox*, const std::string& text) { showCount(text.size()); }

void PokeMessageSender::editBoxReturn(eng::EditBox*) { GameManager::sharedManager()->showAds(kAdsHidden); }

void PokeMessageSender::registerWithTouchDispatcher() {
    eng::Director::shared().touchDispatcher().addTargetedDelegate(this, ZXPopup::kTouchPriority, true);
}

bool PokeMessageSender::touchBegan(eng::Touch* touch) {
    if (!isVisible()) return false;
    // Remembers whether the menu took this touch. The popup claims the touch either way, so that a
    // tap beside the buttons still reaches touchEnded and can open the keyboard.
    m_menuTouched = m_menu && m_menu->touchBegan(touch);
    return true;
}

void PokeMessageSender::touchMoved(eng::Touch* touch) {
    if (m_menuTouched && m_menu) m_menu->touchMoved(touch);
}

void PokeMessageSender::touchEnded(eng::Touch* touch) {
    // Ending the touch can fire menuAction, whose delegate may remove the popup; members are still
    // read below, so it has to outlive that call.
    eng::Ref<PokeMessageSender> hold{this};
    if (m_menuTouched && m_menu) m_menu->touchEnded(touch);
    m_menuTouched = false;
    if (m_messageBox && m_messageBox->getParent() && touch) {
        // The box's bounding box is in its parent's coordinates, so the touch is converted to that
        // space before the test.
        const eng::Vec2 point = m_messageBox->getParent()->convertToNodeSpace(touch->getLocation());
        if (m_messageBox->boundingBox().containsPoint(point)) m_messageBox->openKeyboard();
    }
}

void PokeMessageSender::touchCancelled(eng::Touch* touch) {
    if (m_menuTouched && m_menu) m_menu->touchCancelled(touch);
    m_menuTouched = false;
}

void PokeMessageSender::menuAction(eng::Object* sender) {
    // Without a delegate a press does nothing and makes no sound.
    if (!m_delegate) return;
    SoundManager::sharedSoundManager()->playBackButtonSound();
    eng::Ref<PokeMessageSender> hold{this};
    m_delegate.call(&LoginPopupDelegate::popupBtnPressed, this, sender);
}

// The back key closes the popup directly and does not call the delegate.
void PokeMessageSender::keyBackClicked() { removeFromParentAndCleanup(true); }

void PokeMessageSender::onExit() {
    if (m_messageBox) m_messageBox->closeKeyboard();
    UILayer::onExit();
}
