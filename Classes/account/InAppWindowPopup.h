#pragma once
// The coin store: a popup that lists the coin packs the game server offers, each with the price the billing
// service reports, buys a pack through the billing service and has the game server credit its coins. A button plays
// a rewarded video. Every screen that finds the player short of coins opens one and adds it to the running scene.
//
// A pack that has been paid for is not given up: from the billing service's completion until the server's credit is
// settled, the close button and the back key do nothing, and a failed credit is offered again with the same request.

#include <string>
#include <string_view>

#include "bridges/AdsDelegate.h"
#include "bridges/InAppHandlerDelegate.h"
#include "bridges/WeakDelegate.h"
#include "engine/net/HttpRequest.h"
#include "kit/ZXPopup.h"

namespace eng {
class MenuItemSprite;
}

class InAppWindowPopup : public ZXPopup, public InAppHandlerDelegate, public AdsDelegate {
public:
    static constexpr const char* kClosedNotification = "noti-inapp-popup-closed";
    static constexpr const char* kCoinsUpdatedNotification = "updateCoinUI";
    static constexpr const char* kNoDataText = "No Purchase Data Available";
    static constexpr const char* kConsumable = "01-CONSUMEABLE";
    static constexpr const char* kCancelled = "Payment Cancelled";
    static constexpr int kErrorServer = 500;
    static constexpr int kAdsShown = 2;  // GameManager::showAds kinds
    static constexpr int kAdsRewarded = 6;
    static constexpr int kAdsLeaving = 9;

    /// Null when the popup cannot be built.
    static eng::Ref<InAppWindowPopup> create(bool openedForLackOfCoins);
    /// From the moment the pack list is shown until the popup leaves the scene.
    static bool isPopupShowing() { return s_popupShowing; }
    /// The price tint of the k-th pack shown.
    static eng::Color3B getColourForIndex(int k);

    ~InAppWindowPopup() override;

    // Billing answers.
    void didReceiveProductsVerfication(bool ok, eng::Dictionary* products, bool flag) override;
    void didCompletePurchase(const std::string& productId, const std::string& transactionId,
                             const std::string& receiptId, const std::string& data) override;
    void didNotCompletePurchase(const std::string& productId, const std::string& error) override;

    // Reward-video events.
    void adWillAppear() override;
    void adDidDisappear() override;
    void adDidFailed() override;

    void closePopup(eng::Object* sender) override;
    void keyBackClicked() override;
    void remove() override;
    void onEnter() override;
    void onExit() override;

    /// A paid pack waits for the server's credit; the popup cannot be closed meanwhile.
    bool isCreditPending() const { return m_creditPending; }
    eng::Array* getPackList() const { return m_packList.get(); }
    /// The menu of price buttons and the video button; none before the list is laid out.
    eng::Menu* getPackMenu() const { return m_packMenu.get(); }
    /// The text shown in place of the list, if any.
    eng::LabelTTF* getNoticeLabel() const { return m_notice.get(); }

private:
    InAppWindowPopup() = default;
    using ZXPopup::init;
    bool init(bool openedForLackOfCoins);

    // Pack list: from the cache or the server.
    void requestInApp();
    void onHttpRequestCompleted(eng::HttpClient* client, eng::HttpResponse* response);
    void keepPackList(const std::string& body);
    void showInApps();
    void populateList();
    void showNotice(const std::string& text, float height);
    void addPackButton(int index, int k, eng::Dictionary* pack, const eng::Size& box);
    eng::Ref<eng::MenuItemSprite> getEarnCoinToWatchVideoButton();

    // Buying and crediting.
    void purchase(eng::Object* sender);
    void earnCoinByWatchingVideoPressed(eng::Object* sender);
    void restoreAdsDelegate();
    eng::Dictionary* packAt(int index) const;
    void inAppRequestCompleted(eng::HttpClient* client, eng::HttpResponse* response);
    void AlertMessagePopUpClosed(eng::Object* sender);
    void showRetryAlertWithRequest(eng::HttpRequest* request);
    void retryRequest(eng::Object* sender);
    /// The event with the pack's id, price and reward under the prefix followed by "_ID", "_PRICE" and "_REWARD".
    void logPackEvent(const char* event, const char* parameterPrefix, int index) const;
    void showAlert(std::string_view titleKey, std::string_view messageKey);
    void closeSelf();
    void raiseBlocker(std::string_view textKey);
    void lowerBlocker();
    static std::string loc(std::string_view key);

    static bool s_popupShowing;
    static eng::Ref<eng::Array> s_validIds;

    eng::Ref<eng::Array> m_packList;
    eng::Ref<eng::Dictionary> m_prices;
    eng::Ref<eng::HttpRequest> m_retryRequest;
    WeakDelegate<AdsDelegate> m_savedAdsDelegate;
    bool m_adsDelegateSaved = false;
    int m_packBeingBought = -1;
    bool m_openedForLackOfCoins = false;
    bool m_purchaseCompleted = false;
    bool m_creditPending = false;
    int m_coinsReceived = 0;
    bool m_blockerUp = false;
    bool m_closedPosted = false;
    eng::Ref<eng::Menu> m_packMenu;
    eng::Ref<eng::LabelTTF> m_notice;
};
