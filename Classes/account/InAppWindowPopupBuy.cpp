// Buying a pack, crediting its coins through the game server, and the reward video.

#include "account/InAppWindowPopup.h"
#include "bridges/AdsHandler.h"
#include "bridges/InAppManager.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpResponse.h"
#include "engine/scene/Director.h"
#include "engine/ui/MenuItemSprite.h"
#include "kit/AlertMessagePopup.h"
#include "kit/CoinsRecievedAnimation.h"
#include "model/GameManager.h"
#include "model/GameState.h"
#include "model/User.h"
#include "net/GameParser.h"
#include "net/Server.h"
#include "net/ServerReply.h"
#include "support/SoundManager.h"
#include "support/Utility.h"

using eng::Ref;

namespace {
constexpr int kAlertZ = 100;

eng::Scene* runningScene() { return eng::Director::shared().getRunningScene(); }
}  // namespace

// The index is a position in the whole m_packList, skipped packs included, and is the number each
// price button carries as its tag. The value -1, used for "no pack", gives null.
eng::Dictionary* InAppWindowPopup::packAt(int index) const {
    return m_packList && index >= 0 ? m_packList->at<eng::Dictionary>(static_cast<size_t>(index)) : nullptr;
}

void InAppWindowPopup::showAlert(std::string_view titleKey, std::string_view messageKey) {
    eng::Scene* scene = runningScene();
    // Nothing is shown once the popup has left the scene, so a late billing answer cannot put an
    // alert over another screen.
    if (!scene || !isRunning()) return;
    if (Ref<AlertMessagePopup> alert = AlertMessagePopup::create(loc(titleKey), loc(messageKey), kDefaultFrame, true))
        scene->addChild(alert, kAlertZ);
}

void InAppWindowPopup::logPackEvent(const char* event, const char* parameterPrefix, int index) const {
    const eng::Dictionary* pack = packAt(index);
    if (!pack) return;
    Ref<eng::Dictionary> parameters = eng::Dictionary::create();
    const std::string base = parameterPrefix;
    parameters->setText(pack->text("productId"), base + "_ID");
    parameters->setText(pack->text("displayPrice"), base + "_PRICE");
    parameters->setText(pack->text("reward"), base + "_REWARD");
    Utility::logFlurryEvent(event, parameters.get());
}

void InAppWindowPopup::purchase(eng::Object* sender) {
    auto* button = eng::cast<eng::MenuItemSprite>(sender);
    const eng::Dictionary* pack = button ? packAt(button->getTag()) : nullptr;
    // One purchase at a time: m_packBeingBought blocks a second press until the billing service
    // answers, and m_creditPending blocks it from then until the credit is settled.
    if (!pack || m_packBeingBought >= 0 || m_creditPending) return;
    const std::string& productId = pack->text("productId");
    bool valid = false;
    // Until a verification has delivered ids there is no array, and every pack counts as
    // unavailable.
    if (s_validIds)
        for (const auto& id : *s_validIds)
            if (const auto* text = eng::cast<eng::String>(id.get()); text && text->value() == productId) valid = true;
    if (!valid) {
        showAlert("sorry", "bundle_unavailable_try_later");
        // Disabled so that the same pack is not tried again in this popup.
        button->setEnabled(false);
        return;
    }
    SoundManager::sharedSoundManager()->playPlayButtonSound();
    Utility::GLog("In-app pack %d: %s", button->getTag(), productId.c_str());
    raiseBlocker("loading");
    // Set before the billing call, so that an answer given during the call would already find
    // which pack it concerns.
    m_packBeingBought = button->getTag();
    InAppManager::sharedInAppManager()->purchase(productId, this);
    logPackEvent("FLURRY_EVENT_INAPP_REQUESTED", "FLURRY_EVENT_INAPP_REQUEST_PARAMETER", m_packBeingBought);
}

void InAppWindowPopup::didCompletePurchase(const std::string& productId, const std::string& transactionId,
                                           const std::string& receiptId, const std::string&) {
    m_purchaseCompleted = true;
    lowerBlocker();
    // Takes the index and frees the slot in one step; later checks work on the local copy.
    int index = std::exchange(m_packBeingBought, -1);
    // The product id decides, not the button pressed. If pack 2 was pressed but the completed id
    // belongs to pack 4, or no purchase was started here, the list is searched by id; index stays
    // -1 when no pack matches.
    if (!packAt(index) || packAt(index)->text("productId") != productId) {
        index = -1;
        for (size_t i = 0; m_packList && i < m_packList->count(); ++i)
            if (const auto* pack = m_packList->at<eng::Dictionary>(i); pack && pack->text("productId") == productId)
                index = static_cast<int>(i);
    }
    // Paid for: credited whether or not this store lists the pack (its list may not have come yet), and the popup
    // stays until the server has credited it. The billing bridge holds the purchase until then.
    if (!InAppManager::sharedInAppManager()->creditPurchase(transactionId,
                                                            {this, &InAppWindowPopup::inAppRequestCompleted}))
        return;
    // Reached only if the bridge took on the credit. Otherwise no reply is awaited, so the popup
    // stays closable and no blocker is raised.
    m_creditPending = true;
    raiseBlocker("updating_data");

    const eng::Dictionary* pack = packAt(index);
    // What follows is only event logging and needs the pack's data; the credit is already under
    // way without it.
    if (!pack) return;
    logPackEvent("FLURRY_EVENT_INAPP_SUCCESS", "FLURRY_EVENT_INAPP_SUCCESS_PARAMETER", index);
    // The price is passed in hundredths: a displayPrice of 1.5 is logged as 150.
    Utility::logGameAnalyticsInAppEvent("EVENT_PURCHASE_COINS", "USD", pack->floatValue("displayPrice") * 100,
                                        productId, receiptId);
    if (pack->intValue("salePercentage") > 0) {
        Ref<eng::Dictionary> parameters = eng::Dictionary::create();
        parameters->setText(productId, "FLURRY_EVENT_SALE_IN_APP_PURCHASED_IDENTIFIER");
        Utility::logFlurryEvent("FLURRY_EVENT_SALE_IN_APP_PURCHASED", parameters.get());
    }
}

void InAppWindowPopup::didNotCompletePurchase(const std::string&, const std::string& error) {
    lowerBlocker();
    const bool cancelled = error == kCancelled;
    if (cancelled) {
        Utility::GLog("User clicked the option but did not purchase");
    } else {
        // Has to come before closeSelf, because showAlert does nothing once the popup is no longer
        // running. The alert is a child of the scene, so it does not go with the popup.
        showAlert("failed", "purchase_unsuccessfull");
    }
    // The failure is logged before the index is reset, since logPackEvent looks the pack up by it.
    if (m_packBeingBought >= 0) {
        if (cancelled) {
            logPackEvent("FLURRY_EVENT_CLICK_INAPP_DONOT_BUY", "FLURRY_EVENT_CLICK_INAPP_DONOT_BUY_PARAMETER",
                         m_packBeingBought);
        } else {
            logPackEvent("FLURRY_EVENT_INAPP_FAILURE", "FLURRY_EVENT_INAPP_FAILURE_PARAMETER", m_packBeingBought);
        }
        m_packBeingBought = -1;
    }
    // A failed purchase must not close the popup while an earlier paid pack still waits for its
    // credit.
    if (!m_creditPending) closeSelf();
}

// Settles a credit in one of three ways. A good reply updates the balance and shows the success
// alert, error 500 ends the wait and closes the popup, and any other reply leaves m_creditPending
// set and offers the same request again.
void InAppWindowPopup::inAppRequestCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    lowerBlocker();
    const ServerReply reply{response};
    if (reply.ok() && !reply.json().empty()) {
        m_creditPending = false;
        GameManager* manager = GameManager::sharedManager();
        const User* user = manager->getUser();
        // A reply that names a different user ends the wait but leaves the present user's balance
        // alone. A reply without a userId is accepted.
        if (reply.has("userId") && (!user || !user->getUserID() || reply.text("userId") != user->getUserID()->value()))
            return;
        GameState* state = manager->getGameState();
        // Counted from the balance the server held: a round's start cost set aside here is not yet charged there.
        const long long before = state ? static_cast<long long>(state->getCoins()) + state->getCoinsSetAside() : 0;
        // Cleared first, so a reply without coin fields plays no coin animation afterwards.
        m_coinsReceived = 0;
        if (state && reply.has("coinCount") && reply.has("coinGenTs")) {
            const long long coins = reply.longValue("coinCount");
            // A negative count is raised to 0, because the cast to unsigned would turn -1 into a
            // huge balance.
            state->setCoinAndCoinGenTime(static_cast<unsigned>(coins < 0 ? 0 : coins), reply.doubleValue("coinGenTs"));
            // With 900 coins at hand, 100 set aside and a coinCount of 1500, 500 coins were
            // received; without the 100 it would say 600. The old balance had to be read before
            // the setter replaced it.
            m_coinsReceived = static_cast<int>(coins - before);
        }
        eng::NotificationCenter::shared().postNotification(kCoinsUpdatedNotification);
        if (!isRunning()) return;  // a late reply changes the balance and nothing else
        // The popup stays open behind this alert; closing the alert runs AlertMessagePopUpClosed,
        // which plays the animation and closes the popup.
        if (Ref<AlertMessagePopup> alert = AlertMessagePopup::create(loc("success"), loc("purchase_successfull"), this,
                                                                     &InAppWindowPopup::AlertMessagePopUpClosed))
            if (eng::Scene* scene = runningScene()) scene->addChild(alert, kAlertZ);
        SoundManager::sharedSoundManager()->playInAppSuccessSound();
        return;
    }
    if (reply.hasErrors() && reply.errorCode() == kErrorServer) {
        m_creditPending = false;
        return closeSelf();
    }
    if (response) showRetryAlertWithRequest(response->getHttpRequest());
}

void InAppWindowPopup::AlertMessagePopUpClosed(eng::Object*) {
    if (m_coinsReceived > 0) {
        // Added to the scene and not to the popup, which closes right after.
        if (Ref<CoinsRecievedAnimation> coins =
                CoinsRecievedAnimation::getCoinsRecievedAnimationFromCCB(m_coinsReceived))
            if (eng::Scene* scene = runningScene()) scene->addChild(coins, kAlertZ);
    }
    m_coinsReceived = 0;
    closeSelf();
}

void InAppWindowPopup::showRetryAlertWithRequest(eng::HttpRequest* request) {
    // Keeps hold of the request until the player presses retry.
    m_retryRequest = request;
    eng::Scene* scene = runningScene();
    if (!scene || !isRunning()) return;
    Ref<AlertMessagePopup> alert = AlertMessagePopup::create(
        loc("low_connectivity"), loc("server_unreachable_try_again"), this, &InAppWindowPopup::retryRequest);
    if (!alert) return;
    alert->setButtonText(loc("retry"));
    scene->addChild(alert, kAlertZ);
}

void InAppWindowPopup::retryRequest(eng::Object* sender) {
    if (auto* alert = eng::cast<AlertMessagePopup>(sender)) alert->disbaleUIButtons();
    // Moving the request out leaves the member empty, so a second press finds nothing and cannot
    // send the credit twice.
    Ref<eng::HttpRequest> request = std::move(m_retryRequest);
    if (!request) return;
    raiseBlocker("updating_data");
    // The very same bytes: the server answers a resent credit once.
    eng::HttpClient::shared().send(request.get(), 0);
}

void InAppWindowPopup::earnCoinByWatchingVideoPressed(eng::Object*) {
    if (!AdsHandler::isVideoAdsAvailable()) {
        if (Ref<AlertMessagePopup> alert =
                AlertMessagePopup::create("Oops!", "Ads Not available, please try later.", kDefaultFrame, true))
            if (eng::Scene* scene = runningScene()) scene->addChild(alert, kAlertZ);
        return;
    }
    AdsHandler* ads = AdsHandler::sharedAdsHandler();
    // If the popup is already the delegate, null is saved instead, so that restoring never puts
    // the popup itself back.
    m_savedAdsDelegate.set(ads->getdelegate() == this ? nullptr : ads->getdelegate());
    m_adsDelegateSaved = true;
    // Registered before the ad is requested, so that the events of this ad reach the popup.
    ads->setdelegate(this);
    GameManager::sharedManager()->showAds(kAdsRewarded);
    Utility::logFlurryEvent("FLURRY_EVENT_FREE_COINS_BUTTON_CLICKED");
}

void InAppWindowPopup::adWillAppear() { lowerBlocker(); }

// A shown ad and a failed one both end by handing the ads delegate back.
void InAppWindowPopup::adDidDisappear() {
    lowerBlocker();
    restoreAdsDelegate();
}

void InAppWindowPopup::adDidFailed() {
    lowerBlocker();
    restoreAdsDelegate();
}

void InAppWindowPopup::restoreAdsDelegate() {
    // The flag, not the saved pointer, tells whether there is something to restore, because null
    // is a valid saved delegate. It also makes a second end event harmless to a delegate set
    // since.
    if (!m_adsDelegateSaved) return;
    m_adsDelegateSaved = false;
    AdsHandler::sharedAdsHandler()->setdelegate(m_savedAdsDelegate.get());
    m_savedAdsDelegate.set(nullptr);
}
