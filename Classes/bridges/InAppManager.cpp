#include "bridges/InAppManager.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/java/JavaBridge.h"
#include "engine/storage/Json.h"
#include "engine/storage/UserDefault.h"

namespace java = eng::java;

namespace {
eng::Ref<InAppManager> g_manager;

Json::Value heldPurchases() {
    Json::Value held = eng::json::parseOrNull(eng::UserDefault::shared().getStringForKey(InAppManager::kHeldKey));
    return held.isArray() ? held : Json::Value(Json::arrayValue);
}

void storeHeld(const Json::Value& held) {
    eng::UserDefault& defaults = eng::UserDefault::shared();
    if (held.empty()) {
        defaults.deleteValueForKey(InAppManager::kHeldKey);
    } else {
        defaults.setStringForKey(InAppManager::kHeldKey, eng::json::write(held));
    }
    defaults.flush();
}
}  // namespace

InAppManager* InAppManager::sharedInAppManager() {
    if (!g_manager) g_manager = eng::Ref<InAppManager>{new InAppManager};
    return g_manager.get();
}

void InAppManager::setDelegate(InAppHandlerDelegate* delegate) {
    m_delegate.set(delegate);
    if (m_delegate) deliverHeldLater();
}

void InAppManager::purchase(const std::string& productId, InAppHandlerDelegate* delegate) {
    eng::UserDefault::shared().setBoolForKey(kPurchasingKey, true);
    setDelegate(delegate);
    if (!java::callStatic(kJavaClass, "purchase", "(Ljava/lang/String;)V", {productId})) java::logMissingMethod();
}

void InAppManager::verifyItems(const eng::Array* productIds) {
    if (!productIds) return;
    java::TextList ids;
    for (const auto& item : *productIds)
        if (const auto* id = eng::cast<eng::String>(item.get())) ids.push_back(id->value());
    if (!java::callStatic(kJavaClass, "varifyProducts", "([Ljava/lang/String;)V", {ids}))
        java::assertMissingMethod("verifyItems");
}

void InAppManager::didReceiveProductsVerfication(bool ok, eng::Dictionary* products, bool flag) {
    eng::Ref<eng::Dictionary> hold(products);
    m_delegate.call([&](InAppHandlerDelegate& d) { d.didReceiveProductsVerfication(ok, products, flag); });
}

void InAppManager::didCompletePurchase(const std::string& productId, const std::string& transactionId,
                                       const std::string& receiptId, const std::string& data) {
    eng::log("IN-APP COMPLETE FOR PRODUCT ID: {}", productId);
    eng::log("IN-APP COMPLETE FOR PRODUCT TID: {}", transactionId);
    eng::UserDefault::shared().setBoolForKey(kPurchasingKey, false);
    const bool told = m_delegate.call(
        [&](InAppHandlerDelegate& d) { d.didCompletePurchase(productId, transactionId, receiptId, data); });
    if (told) return;
    Json::Value held = heldPurchases();
    Json::Value purchase(Json::arrayValue);
    for (const std::string* part : {&productId, &transactionId, &receiptId, &data})
        purchase.append(*part);
    held.append(purchase);
    storeHeld(held);
    eng::log("IN-APP PURCHASE HELD FOR THE NEXT COIN STORE: {}", productId);
}

void InAppManager::didNotCompletePurchase(const std::string& productId, const std::string& error) {
    eng::log("IN-APP NOT COMPLETED FOR PRODUCT ID: {} , ERROR: {}", productId, error);
    m_delegate.call([&](InAppHandlerDelegate& d) { d.didNotCompletePurchase(productId, error); });
}

size_t InAppManager::heldPurchaseCount() const { return heldPurchases().size(); }

void InAppManager::deliverHeldLater() {
    if (m_deliveryQueued || heldPurchases().empty()) return;
    m_deliveryQueued = true;
    eng::postToMainThread([hold = eng::Ref<InAppManager>(this)] {
        hold->m_deliveryQueued = false;
        hold->deliverHeld();
    });
}

void InAppManager::deliverHeld() {
    Json::Value held = heldPurchases();
    // One at a time, each removed from the store before the delegate hears it, so none is credited twice.
    while (!held.empty() && m_delegate) {
        const Json::Value purchase = held[0];
        Json::Value rest(Json::arrayValue);
        for (Json::ArrayIndex i = 1; i < held.size(); ++i)
            rest.append(held[i]);
        held = rest;
        storeHeld(held);
        const auto part = [&](Json::ArrayIndex i) { return eng::json::asText(eng::json::element(purchase, i)); };
        m_delegate.call([&](InAppHandlerDelegate& d) { d.didCompletePurchase(part(0), part(1), part(2), part(3)); });
    }
}
