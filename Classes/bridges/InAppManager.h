#pragma once
// Coin-pack purchases through the platform's billing service (the Java class InAppManager): the price query for a
// list of products and the purchase of one. Answers go to one delegate, the coin store, which credits the coins
// through the game server. Main thread only.
//
// A purchase is paid for once the billing service completes it, so it is held on the device (the file
// "heldPurchases") from that moment until the game server's credit reply carries no errors. Its credit request is
// signed once and kept as those bytes: every later send, after a failure, a quit or a kill, is the same request,
// which the server credits once. A held purchase goes to the next coin store that listens, one at a time, and all of
// them are sent again after each log-in.

#include <set>
#include <string>
#include <vector>

#include "bridges/InAppHandlerDelegate.h"
#include "bridges/WeakDelegate.h"
#include "engine/net/HttpRequest.h"

class InAppManager : public eng::Object, public InAppHandlerDelegate {
public:
    static constexpr const char* kJavaClass = "com/ombrelune/internal/inapp/InAppManager";
    /// User default: true from the start of a purchase until it completes.
    static constexpr const char* kPurchasingKey = "isInAppPurchasing";
    /// The file of purchases paid for and not yet credited: a JSON array of {"productId", "transactionId",
    /// "receipt", "data", "request"}, the last the signed credit request once it was made.
    static constexpr const char* kHeldFile = "heldPurchases";
    /// User default of earlier versions: purchases held as [product, transaction, receipt, data] arrays.
    static constexpr const char* kHeldKey = "heldInAppPurchases";

    static InAppManager* sharedInAppManager();
    /// Forgets the instance (and what it read); the next call reads the file again, as after a restart.
    static void purgeSharedManager();

    /// Buys the product; the answer comes later to the delegate.
    void purchase(const std::string& productId, InAppHandlerDelegate* delegate);
    /// Asks the store for the products' details; nothing for null.
    void verifyItems(const eng::Array* productIds);
    bool isPurchasing() const { return true; }

    void didReceiveProductsVerfication(bool ok, eng::Dictionary* products, bool flag) override;
    /// Holds the purchase before anyone hears of it, then tells the delegate.
    void didCompletePurchase(const std::string& productId, const std::string& transactionId,
                             const std::string& receiptId, const std::string& data) override;
    void didNotCompletePurchase(const std::string& productId, const std::string& error) override;

    InAppHandlerDelegate* getDelegate() const { return m_delegate.get(); }
    /// Watched, not owned. A held purchase reaches a new delegate on a later frame.
    void setDelegate(InAppHandlerDelegate* delegate);

    /// Sends the credit of the held purchase: the request kept for it, or a new one made now, kept before it goes.
    /// The reply settles the purchase (a reply without errors lets it go) and then reaches `reply`; when `reply`'s
    /// target has gone, the balance of a settled credit is taken here. False when no such purchase is held, or
    /// when a new request needs a signed-in player and there is none.
    bool creditPurchase(const std::string& transactionId, eng::HttpRequest::Callback reply);
    /// Sends every held purchase's credit that is not on its way already; the replies only update the balance.
    void sendHeldCredits();
    /// Completed purchases whose credit the server has not confirmed.
    size_t heldPurchaseCount() const { return m_held.size(); }
    /// The "extraInfo" of a credit: the receipt as the server reads it.
    static std::string creditExtraInfo(const std::string& receipt);

private:
    struct Held {
        std::string productId, transactionId, receipt, data;
        std::string request;  // the signed credit request's body; empty until it was made
    };

    InAppManager();
    void load();
    bool store() const;  // false when the file could not be written
    Held* find(const std::string& transactionId);
    void settle(const std::string& transactionId, eng::HttpResponse* response, bool takeBalance);
    void deliverHeldLater();
    void deliverHeld();

    WeakDelegate<InAppHandlerDelegate> m_delegate;
    std::vector<Held> m_held;
    std::set<std::string> m_sending;    // credits on their way
    std::set<std::string> m_delivered;  // handed to a coin store in this run
    bool m_deliveryQueued = false;
};
