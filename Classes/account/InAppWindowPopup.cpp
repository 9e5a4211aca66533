/*
 * Builds the coin store popup, obtains its pack list and asks the billing service which packs it
 * can sell. The list comes from the cache kept for the current in-app version or, on a miss, from
 * the game server, and both ways lead to showInApps, which sends the product ids to verifyItems.
 * The answer arrives in didReceiveProductsVerfication, which keeps prices and ids and has
 * populateList lay out the buttons. A single blocker covers these waits, so both answers lower it
 * before going on.
 */
#include "account/InAppWindowPopup.h"

#include "account/InAppCache.h"
#include "bridges/AdsHandler.h"
#include "bridges/InAppManager.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/net/HttpResponse.h"
#include "kit/BlockingLayer.h"
#include "model/GameManager.h"
#include "model/GameState.h"
#include "net/GameParser.h"
#include "net/Server.h"
#include "net/ServerReply.h"
#include "support/LocalizationManager.h"
#include "support/Utility.h"

using eng::Ref;

bool InAppWindowPopup::s_popupShowing = false;
Ref<eng::Array> InAppWindowPopup::s_validIds;

namespace {
constexpr BlockerOwner kPurchaseBlocker{0, "coin purchase"};
float currentInAppVersion() {
    const GameState* state = GameManager::sharedManager()->getGameState();
    // Without a game state the cache is read and written under version 0.
    return state ? state->getInAppVersion() : 0;
}
}  // namespace

std::string InAppWindowPopup::loc(std::string_view key) {
    return LocalizationManager::getInstance()->getLocalizedString(key);
}

Ref<InAppWindowPopup> InAppWindowPopup::create(bool openedForLackOfCoins) {
    Ref<InAppWindowPopup> popup{new InAppWindowPopup};
    return popup->init(openedForLackOfCoins) ? popup : nullptr;
}

bool InAppWindowPopup::init(bool openedForLackOfCoins) {
    m_openedForLackOfCoins = openedForLackOfCoins;
    // The 60 extra points make room for the two "not enough coins" lines that populateList adds in
    // this mode.
    const eng::Size size{563, openedForLackOfCoins ? 820.0f : 760.0f};
    if (!initWithHeading(loc("get_coins"), size, kDefaultFrame, true)) return false;
    // The close button's own target has nothing to do; closing is told through the notification.
    setCloseButton(Callback());
    // Must follow initWithHeading: a cached but empty list goes straight through showInApps to
    // populateList, which needs the popup's node.
    requestInApp();
    return true;
}

InAppWindowPopup::~InAppWindowPopup() {
    lowerBlocker();
    eng::log("~InAppWindowPopup");
}

// The flag is set only if a layer was really made, so a failed attempt can be repeated. While a
// blocker is up, a second call changes nothing, not even the text.
void InAppWindowPopup::raiseBlocker(std::string_view textKey) {
    if (!m_blockerUp)
        m_blockerUp = BlockingLayer::addBlockingLayerWithText(loc(textKey), nullptr, kPurchaseBlocker) != nullptr;
}

void InAppWindowPopup::lowerBlocker() {
    if (m_blockerUp) BlockingLayer::removeBlockingLayer(kPurchaseBlocker);
    m_blockerUp = false;
}

void InAppWindowPopup::onEnter() {
    ZXPopup::onEnter();
    InAppManager::sharedInAppManager()->setDelegate(this);
    GameManager::sharedManager()->showAds(kAdsShown);
}

void InAppWindowPopup::onExit() {
    s_popupShowing = false;
    InAppManager* billing = InAppManager::sharedInAppManager();
    // Withdrawn only while this popup is still registered, so a delegate set by someone else in
    // the meantime is kept.
    if (billing->getDelegate() == this) billing->setDelegate(nullptr);
    AdsHandler::sharedAdsHandler()->setdelegate(nullptr);
    GameManager::sharedManager()->showAds(kAdsLeaving);
    ZXPopup::onExit();
}

void InAppWindowPopup::closePopup(eng::Object* sender) {
    if (m_creditPending) return;
    Utility::logFlurryEvent(m_purchaseCompleted ? "FLURRY_EVENT_DID_INAPP_FROM_INAPP_POPUP"
                                                : "FLURRY_EVENT_NO_INAPP_FROM_INAPP_POPUP");
    ZXPopup::closePopup(sender);
}

void InAppWindowPopup::keyBackClicked() {
    if (m_creditPending) return;
    ZXPopup::keyBackClicked();
}

// Calls the base class directly and so skips both the credit check and the closing event of the
// override above.
void InAppWindowPopup::closeSelf() { ZXPopup::closePopup(nullptr); }

void InAppWindowPopup::remove() {
    if (!m_closedPosted) {
        // Set before posting, so an observer that calls remove again does not cause a second
        // notification.
        m_closedPosted = true;
        Ref<InAppWindowPopup> hold{this};
        eng::NotificationCenter::shared().postNotification(kClosedNotification);
    }
    ZXPopup::remove();
}

void InAppWindowPopup::requestInApp() {
    if (const std::optional<std::string> body = InAppCache::read(currentInAppVersion())) {
        keepPackList(*body);
        return showInApps();
    }
    raiseBlocker("checking_moola");
    Server::sharedServer()->getInAppList({this, &InAppWindowPopup::onHttpRequestCompleted});
}

void InAppWindowPopup::onHttpRequestCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    lowerBlocker();
    if (!response || !response->isSucceed()) {
        // On a failed transfer the frame and heading are dimmed and the notice takes the list's
        // place; populateList will not lay out anything once a notice exists.
        for (eng::Node* part : {getPopupNode(), static_cast<eng::Node*>(getHeadingLabel())})
            if (auto* tint = dynamic_cast<eng::Tintable*>(part)) tint->setOpacity(150);
        return showNotice(loc("no_purchase_data_no_internet_connectivity"), 800);
    }
    // Only a good list is kept: a reply with errors or without packs would hide the store until the next version.
    const ServerReply reply{response};
    if (reply.ok() && reply.array("dataList")) {
        if (!InAppCache::write(response->getResponseData(), currentInAppVersion()))
            eng::log("The coin packs could not be cached");
        keepPackList(response->getResponseData());
    } else {
        m_packList = nullptr;
    }
    showInApps();
}

void InAppWindowPopup::keepPackList(const std::string& body) {
    const Ref<eng::Object> parsed = GameParser::parseInAppData(body);
    const auto* reply = eng::cast<eng::Dictionary>(parsed.get());
    // A null list and an empty one differ later: showInApps shows nothing for null, but the "no
    // data" notice for an empty array.
    m_packList = reply ? Ref<eng::Array>(reply->arrayForKey("dataList")) : nullptr;
}

void InAppWindowPopup::showInApps() {
    s_popupShowing = true;
    // No list at all leaves the popup empty but for its frame, heading and close button.
    if (!m_packList) return;
    if (m_packList->count() == 0) return populateList();
    Ref<eng::Array> ids = eng::Array::create();
    // Disabled packs are sent for verification too; populateList leaves them out later.
    for (const auto& item : *m_packList)
        if (const auto* pack = eng::cast<eng::Dictionary>(item.get()))
            ids->addObject(eng::String::create(pack->text("productId")));
    raiseBlocker("loading");
    InAppManager::sharedInAppManager()->verifyItems(ids.get());
}

void InAppWindowPopup::didReceiveProductsVerfication(bool, eng::Dictionary* products, bool) {
    lowerBlocker();
    // Without products the earlier ids and prices stay as they were. The ids are static, so they
    // outlast this popup, while the prices belong to it.
    if (products) {
        s_validIds = eng::Array::create();
        for (const std::string& id : products->allKeys())
            s_validIds->addObject(eng::String::create(id));
        m_prices = products;
    }
    populateList();
}
