/*
 * Confirms a sent poke or message for a moment and tells the rest of the program when the
 * confirmation has gone. The layout's reader fills the member pointers through assignMember and
 * connects the button through resolveMenuSelector, so setWindowData can run only after that. The
 * id and message have to be handed over before the popup leaves, because onExit posts them. Both
 * ways of closing merely remove the node, which leaves onExit as the one place that reports it.
 */
#include "social/PokeSentPopup.h"

#include "engine/core/Notifications.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "kit/ZXPopup.h"
#include "social/GiftScreens.h"
#include "support/SoundManager.h"
#include "support/Utility.h"

using gift_screens::bindMember;

namespace {
class PokeSentPopupLoader : public eng::ClassLoader<PokeSentPopup, eng::LayerLoader> {};

// Leaves the sprite as it was loaded when the picture can't be read.
void showPicture(eng::Sprite* sprite, const char* picture) {
    if (!sprite) return;
    if (auto texture = eng::TextureCache::shared().addImage(picture)) sprite->setTexture(texture);
}
}  // namespace

eng::Ref<PokeSentPopup> PokeSentPopup::create() {
    eng::Ref<PokeSentPopup> popup{new PokeSentPopup};
    if (!popup->init()) return nullptr;
    popup->setTouchEnabled(true);
    return popup;
}

eng::Ref<PokeSentPopup> PokeSentPopup::getPokeSentPopupFromUIFile(short type) {
    eng::AnimationManager* manager = nullptr;
    auto popup = eng::cast<PokeSentPopup>(gift_screens::readFile(Utility::getUIFileName("poke-sent-popup"),
                                                                 {{"PokeSentPopup", eng::make<PokeSentPopupLoader>()}},
                                                                 nullptr, &manager));
    if (!popup) return nullptr;
    // Lets the popup hear the end of its timeline; onExit takes the delegate away again.
    if (manager) manager->setDelegate(popup.get());
    // The popup takes every touch at the popups' priority; its OK, drawn in front of it, has to be served first.
    gift_screens::raiseMenus(popup.get());
    popup->setWindowData(type);
    return popup;
}

void PokeSentPopup::setWindowData(short type) {
    // The poke's text is the default: a type other than kMessageSent keeps it, together with the
    // pictures from the layout.
    if (m_msg) m_msg->setString(gift_screens::localized("burn_sent_successfully"));
    if (type == kMessageSent) {
        showPicture(m_animatedSprite, "zx-chat-popup-animation.png");
        showPicture(m_title, "zx-chat-popup-sent.png");
        if (m_msg) m_msg->setString(gift_screens::localized("message_sent_successfully"));
    }
    if (okayUIFile) okayUIFile->setString(gift_screens::localized("ok"));
}

void PokeSentPopup::setPokeIdAndMsg(eng::String* pokeId, eng::String* message) {
    m_pokeId = pokeId;
    m_message = message;
}

void PokeSentPopup::registerWithTouchDispatcher() {
    eng::Director::shared().touchDispatcher().addTargetedDelegate(this, ZXPopup::kTouchPriority, true);
}

bool PokeSentPopup::assignMember(eng::Object* target, std::string_view name, eng::Node* node) {
    if (target != this) return false;
    return bindMember(name, "m_animatedSprite", node, m_animatedSprite) || bindMember(name, "m_title", node, m_title) ||
           bindMember(name, "m_msg", node, m_msg) || bindMember(name, "okayUIFile", node, okayUIFile);
}

eng::Handler<void(eng::Object*)> PokeSentPopup::resolveMenuSelector(eng::Object* target, std::string_view name) {
    if (target != this || name != "menuAction") return {};
    return {this, &PokeSentPopup::menuAction};
}

void PokeSentPopup::menuAction(eng::Object*) {
    SoundManager::sharedSoundManager()->playPlayButtonSound();
    if (getParent()) removeFromParentAndCleanup(true);
}

void PokeSentPopup::completedAnimationSequenceNamed(std::string_view name) {
    // The button may have removed the popup before the timeline ends, hence the test for a parent.
    if (name == "button-Timeline" && getParent()) removeFromParentAndCleanup(true);
}

void PokeSentPopup::onExit() {
    // Keeps the popup alive to the last line, should something on the way drop the last other
    // reference.
    eng::Ref<PokeSentPopup> hold{this};
    eng::Layer::onExit();
    // The animation manager is the user object; it must forget the popup before it is let go.
    if (auto* manager = dynamic_cast<eng::AnimationManager*>(getUserObject())) manager->setDelegate(nullptr);
    setUserObject(nullptr);
    auto data = eng::Dictionary::create();
    // A missing value leaves its key out, so observers have to expect an empty dictionary.
    if (m_pokeId) data->setObject(m_pokeId, "pokeId");
    if (m_message) data->setObject(m_message, "msg");
    eng::NotificationCenter::shared().postNotification("noti-burn-sent-popup-closed", data);
}
