#pragma once
// Coin-pack purchases through the platform's billing service (the Java class InAppManager): the price query for a
// list of products and the purchase of one. Answers go to one delegate, the coin store, which credits the coins
// through the game server. A purchase that completes while no coin store listens is paid for, so it is held (also
// across launches) and handed to the next delegate. Main thread only.

#include <string>
#include <vector>

#include "bridges/InAppHandlerDelegate.h"
#include "bridges/WeakDelegate.h"

class InAppManager : public eng::Object, public InAppHandlerDelegate {
public:
    static constexpr const char* kJavaClass = "com/ombrelune/internal/inapp/InAppManager";
    /// User default: true from the start of a purchase until it completes.
    static constexpr const char* kPurchasingKey = "isInAppPurchasing";
    /// User default: completed purchases that no coin store has taken yet, as a JSON array.
    static constexpr const char* kHeldKey = "heldInAppPurchases";

    static InAppManager* sharedInAppManager();

    /// Buys the product; the answer comes later to the delegate.
    void purchase(const std::string& productId, InAppHandlerDelegate* delegate);
    /// Asks the store for the products' details; nothing for null.
    void verifyItems(const eng::Array* productIds);
    bool isPurchasing() const { return true; }

    void didReceiveProductsVerfication(bool ok, eng::Dictionary* products, bool flag) override;
    void didCompletePurchase(const std::string& productId, const std::string& transactionId,
                             const std::string& receiptId, const std::string& data) override;
    void didNotCompletePurchase(const std::string& productId, const std::string& error) override;

    InAppHandlerDelegate* getDelegate() const { return m_delegate.get(); }
    /// Watched, not owned. Held purchases reach a new delegate on a later frame.
    void setDelegate(InAppHandlerDelegate* delegate);
    /// Completed purchases waiting for a coin store.
    size_t heldPurchaseCount() const;

private:
    InAppManager() = default;
    void deliverHeldLater();
    void deliverHeld();

    WeakDelegate<InAppHandlerDelegate> m_delegate;
    bool m_deliveryQueued = false;
};
