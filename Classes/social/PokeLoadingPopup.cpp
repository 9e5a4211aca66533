/*
 * Builds the loading popup from its scene file, puts a running spinner in place of the file's
 * still one and passes a close tap to the delegate. Members are bound by name through
 * assignMember, and onNodeLoaded works on whatever was bound once the root itself is loaded,
 * skipping what the file lacks. Entering and leaving the stage switch the ads between two modes.
 */
#include "social/PokeLoadingPopup.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "kit/ActivityIndicator.h"
#include "kit/ZXPopup.h"
#include "model/GameManager.h"
#include "social/GiftScreens.h"
#include "support/Utility.h"

using gift_screens::bindMember;

namespace {
class PokeLoadingPopupLoader : public eng::ClassLoader<PokeLoadingPopup, eng::LayerLoader> {};
constexpr int kAdsOnLoading = 2, kAdsHidden = 9;
}  // namespace

eng::Ref<PokeLoadingPopup> PokeLoadingPopup::create() {
    eng::Ref<PokeLoadingPopup> popup{new PokeLoadingPopup};
    if (!popup->init()) return nullptr;
    popup->setTouchEnabled(true);
    return popup;
}

eng::Ref<PokeLoadingPopup> PokeLoadingPopup::getPokeLoadingPopupFromUIFile(PokeLoadingDelegate* delegate) {
    auto popup = eng::cast<PokeLoadingPopup>(gift_screens::readFile(
        Utility::getUIFileName("poke-loading"), {{"PokeLoadingPopup", eng::make<PokeLoadingPopupLoader>()}}));
    if (popup) popup->setDelegate(delegate);
    return popup;
}

void PokeLoadingPopup::registerWithTouchDispatcher() {
    eng::Director::shared().touchDispatcher().addTargetedDelegate(this, ZXPopup::kTouchPriority, true);
}

bool PokeLoadingPopup::assignMember(eng::Object* target, std::string_view name, eng::Node* node) {
    // Names are accepted for this popup as target; the chain of || stops at the first member that
    // takes the node.
    if (target != this) return false;
    return bindMember(name, "m_spinner", node, m_spinner) ||
           bindMember(name, "downloadingUIFile", node, downloadingUIFile);
}

eng::Handler<void(eng::Object*)> PokeLoadingPopup::resolveMenuSelector(eng::Object* target, std::string_view name) {
    if (target != this || name != "menuAction") return {};
    return {this, &PokeLoadingPopup::menuAction};
}

void PokeLoadingPopup::onNodeLoaded(eng::Node* node, eng::NodeLoader*) {
    if (node != this) return;
    gift_screens::raiseMenus(this);
    if (m_spinner) {
        if (auto spinner = ActivityIndicator::activityIndicatorWithFile("zx-main-menu-spinner.png")) {
            // Position and anchor point are copied, and the indicator goes under the same parent,
            // because a position counts in the parent's coordinates; under another parent it would
            // land elsewhere.
            spinner->setPosition(m_spinner->getPosition());
            spinner->setAnchorPoint(m_spinner->getAnchorPoint());
            spinner->setOpacity(255);
            spinner->setHidesWhenStopped(true);
            if (eng::Node* parent = m_spinner->getParent()) parent->addChild(spinner);
            spinner->startAnimating();
        }
        m_spinner->setVisible(false);
    }
    if (downloadingUIFile) downloadingUIFile->setString("Downloading");
}

void PokeLoadingPopup::menuAction(eng::Object*) {
    // The delegate may take the popup off the scene during the call, as PokeRow does, so this
    // reference keeps it alive until the call returns.
    eng::Ref<PokeLoadingPopup> hold{this};
    m_delegate.call(&PokeLoadingDelegate::pokeLoadingPopupClosed, this);
}

void PokeLoadingPopup::onEnter() {
    eng::Layer::onEnter();
    GameManager::sharedManager()->showAds(kAdsOnLoading);
}

void PokeLoadingPopup::onExit() {
    GameManager::sharedManager()->showAds(kAdsHidden);
    eng::Layer::onExit();
}
