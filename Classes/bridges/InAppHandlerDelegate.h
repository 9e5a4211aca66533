#pragma once
// The coin store, told the answers of the platform's billing service.

#include <string>

#include "engine/core/Values.h"

class InAppHandlerDelegate {
public:
    virtual ~InAppHandlerDelegate() = default;
    /// The price query's answer: product id -> details as the platform sent them (null when none).
    virtual void didReceiveProductsVerfication(bool ok, eng::Dictionary* products, bool flag) = 0;
    virtual void didCompletePurchase(const std::string& productId, const std::string& transactionId,
                                     const std::string& receiptId, const std::string& data) = 0;
    virtual void didNotCompletePurchase(const std::string& productId, const std::string& error) = 0;
};
