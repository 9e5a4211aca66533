/*
 * Carries a purchase from the billing service to its credit on the game server without losing it
 * in between. A completed purchase enters m_held and the file first; then the delegate is told,
 * or, with none listening, creditPurchase() sends the credit itself. Each reply passes through
 * settle(), which removes the purchase only on success, so a failed one stays for
 * sendHeldCredits() or the next delegate. m_sending marks credits under way and lives in memory
 * only, so after a restart every purchase still in the file may be sent again.
 */
#include "bridges/InAppManager.h"

#include <openssl/evp.h>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Notifications.h"
#include "engine/java/JavaBridge.h"
#include "engine/net/HttpResponse.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/Json.h"
#include "engine/storage/UserDefault.h"
#include "model/GameManager.h"
#include "model/GameState.h"
#include "model/User.h"
#include "net/GameParser.h"
#include "net/Server.h"
#include "net/ServerReply.h"
#include "support/Utility.h"

namespace java = eng::java;

namespace {
eng::Ref<InAppManager> g_manager;

std::string heldPath() { return eng::FileUtils::shared().getWritablePath() + InAppManager::kHeldFile; }

std::string signedInPlayer() {
    const User* user = GameManager::sharedManager()->getUser();
    return user && user->getUserID() ? user->getUserID()->value() : std::string();
}
}  // namespace

InAppManager* InAppManager::sharedInAppManager() {
    if (!g_manager) g_manager = eng::Ref<InAppManager>{new InAppManager};
    return g_manager.get();
}

void InAppManager::purgeSharedManager() { g_manager.reset(); }

InAppManager::InAppManager() { load(); }

// Rebuilds m_held from the file, then adds purchases found under the old settings key. Entries
// without a transaction id are skipped, and for a repeated id the first one read wins, so the
// file's copy, which may carry a signed request, beats the old one.
void InAppManager::load() {
    m_held.clear();
    const auto text = eng::FileUtils::shared().readFile(heldPath());
    const Json::Value file = text ? eng::json::parseOrNull(*text) : Json::Value();
    // Anything but an array, such as a missing file, is read as an empty list, so the move of old
    // purchases below still runs.
    for (const Json::Value& entry : file.isArray() ? file : Json::Value(Json::arrayValue)) {
        const auto field = [&](const char* key) { return eng::json::asText(eng::json::member(entry, key)); };
        Held held{field("productId"), field("transactionId"), field("receipt"), field("data"), field("request")};
        if (!held.transactionId.empty() && !find(held.transactionId)) m_held.push_back(std::move(held));
    }
    // Purchases that an earlier version kept among the settings move into the file.
    eng::UserDefault& defaults = eng::UserDefault::shared();
    const Json::Value old = eng::json::parseOrNull(defaults.getStringForKey(kHeldKey));
    if (!old.isArray()) return;
    for (const Json::Value& entry : old) {
        const auto part = [&](Json::ArrayIndex i) { return eng::json::asText(eng::json::element(entry, i)); };
        // Old entries have no request, so it starts empty and creditPurchase() signs one at the
        // first send.
        if (!part(1).empty() && !find(part(1))) m_held.push_back({part(0), part(1), part(2), part(3), {}});
    }
    // The old key goes only once its purchases are safe in the file; otherwise they move again at the next start.
    if (!store()) return;
    defaults.deleteValueForKey(kHeldKey);
    defaults.flush();
}

bool InAppManager::store() const {
    Json::Value file(Json::arrayValue);
    for (const Held& held : m_held) {
        Json::Value entry(Json::objectValue);
        entry["productId"] = held.productId;
        entry["transactionId"] = held.transactionId;
        entry["receipt"] = held.receipt;
        entry["data"] = held.data;
        // Left out until a request exists; load() then reads the missing field as empty text,
        // which means not signed yet.
        if (!held.request.empty()) entry["request"] = held.request;
        file.append(entry);
    }
    if (Utility::saveData(m_held.empty() ? std::string() : eng::json::write(file), kHeldFile)) return true;
    eng::log("The purchases waiting for their credit could not be written");
    return false;
}

// The pointer leads into m_held, so adding or removing a purchase can leave it dangling. Look the
// purchase up again after such a change.
InAppManager::Held* InAppManager::find(const std::string& transactionId) {
    for (Held& held : m_held)
        if (held.transactionId == transactionId) return &held;
    return nullptr;
}

void InAppManager::setDelegate(InAppHandlerDelegate* delegate) {
    m_delegate.set(delegate);
    if (m_delegate) deliverHeldLater();
}

void InAppManager::purchase(const std::string& productId, InAppHandlerDelegate* delegate) {
    eng::UserDefault::shared().setBoolForKey(kPurchasingKey, true);
    // Set before Java is called, so the delegate is already in place when the answer comes. This
    // also queues the delivery of purchases still held.
    setDelegate(delegate);
    if (!java::callStatic(kJavaClass, "purchase", "(Ljava/lang/String;)V", {productId})) java::logMissingMethod();
}

void InAppManager::verifyItems(const eng::Array* productIds) {
    if (!productIds) return;
    java::TextList ids;
    // Elements that are not strings are passed over without notice.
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
    // Paid for: on the device before anything else happens, whatever happens next.
    if (!find(transactionId)) {
        m_held.push_back({productId, transactionId, receiptId, data, {}});
        store();
    }
    const bool told = m_delegate.call(
        [&](InAppHandlerDelegate& d) { d.didCompletePurchase(productId, transactionId, receiptId, data); });
    // With no delegate to credit the purchase, it is sent from here. The null callback makes
    // settle() take the new balance into the model.
    if (told) return;
    eng::log("IN-APP PURCHASE HELD FOR ITS CREDIT: {}", productId);
    creditPurchase(transactionId, nullptr);
}

void InAppManager::didNotCompletePurchase(const std::string& productId, const std::string& error) {
    eng::log("IN-APP NOT COMPLETED FOR PRODUCT ID: {} , ERROR: {}", productId, error);
    m_delegate.call([&](InAppHandlerDelegate& d) { d.didNotCompletePurchase(productId, error); });
}

std::string InAppManager::creditExtraInfo(const std::string& receipt) {
    // Base64 turns every started group of 3 bytes into 4 characters, and EVP_EncodeBlock adds a
    // terminating zero. A receipt of 10 bytes needs 4 * 4 + 1 = 17; the call returns 16, and the
    // resize drops the zero.
    std::string encoded(4 * ((receipt.size() + 2) / 3) + 1, '\0');
    const int n =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()),
                        reinterpret_cast<const unsigned char*>(receipt.data()), static_cast<int>(receipt.size()));
    encoded.resize(static_cast<size_t>(n));
    Json::Value extra(Json::objectValue);
    extra["receipt-data"] = encoded;
    return GameParser::convertToJson(extra);
}

bool InAppManager::creditPurchase(const std::string& transactionId, eng::HttpRequest::Callback reply) {
    // Points into m_held, which must not gain or lose entries before the request is stored below.
    Held* held = find(transactionId);
    if (!held) return false;
    // Captures the id and not this, because the instance may be purged before the reply comes. A
    // newer instance can settle it as well, since it read the same purchase from the file.
    // Settling comes first, so the list is up to date when the caller's callback runs.
    eng::HttpRequest::Callback settled = [transactionId, reply](eng::HttpClient* client, eng::HttpResponse* response) {
        const bool listened = static_cast<bool>(reply);
        if (g_manager) g_manager->settle(transactionId, response, !listened);
        if (listened) reply(client, response);
    };
    // Marked before sending, so that sendHeldCredits() and deliverHeld() pass over this purchase
    // until its reply is settled.
    m_sending.insert(transactionId);
    // The kept bytes go out unchanged, and no signed-in player is needed for them.
    if (!held->request.empty()) {
        Server::sharedServer()->resend(Server::kUpdateCoinsPath, held->request, std::move(settled));
        return true;
    }
    if (signedInPlayer().empty()) {
        // Nothing was sent, so no reply would ever clear the mark, and the purchase would be
        // skipped for the rest of the run.
        m_sending.erase(transactionId);
        return false;
    }
    auto request = Server::sharedServer()->updateCoinsRequest(held->productId, transactionId,
                                                              creditExtraInfo(held->receipt), std::move(settled));
    held->request = request->getRequestData();
    // Written before the send: if the app is killed right after it, the next run repeats the same
    // request instead of signing a second one.
    store();
    Server::send(request.get());
    return true;
}

void InAppManager::sendHeldCredits() {
    // The ids are copied first, so the loop does not depend on m_held staying unchanged while
    // credits are sent.
    std::vector<std::string> waiting;
    for (const Held& held : m_held)
        if (!m_sending.count(held.transactionId)) waiting.push_back(held.transactionId);
    for (const std::string& transactionId : waiting)
        creditPurchase(transactionId, nullptr);
}

void InAppManager::settle(const std::string& transactionId, eng::HttpResponse* response, bool takeBalance) {
    // Cleared on failure too, otherwise a failed credit could not be picked up again.
    m_sending.erase(transactionId);
    const ServerReply reply{response};
    if (!reply.ok() || reply.json().empty()) return;  // still held: sent again at the next chance
    std::erase_if(m_held, [&](const Held& held) { return held.transactionId == transactionId; });
    store();
    if (!takeBalance) return;
    // Nobody waits for this credit: its balance is the model's, when it is the signed-in player's.
    if (reply.has("userId") && reply.text("userId") != signedInPlayer()) return;
    // Reached also when the reply names no user; only a different user id stops the balance from
    // being taken.
    GameState* state = GameManager::sharedManager()->getGameState();
    if (!state || !reply.has("coinCount") || !reply.has("coinGenTs")) return;
    const long long coins = reply.longValue("coinCount");
    // A negative count becomes 0, since the cast to unsigned would turn -5 into a huge balance.
    state->setCoinAndCoinGenTime(static_cast<unsigned>(coins < 0 ? 0 : coins), reply.doubleValue("coinGenTs"));
    eng::NotificationCenter::shared().postNotification("updateCoinUI");
}

// Several calls before the task runs queue only one delivery. The captured reference keeps the
// manager alive until then, even if it is purged meanwhile.
void InAppManager::deliverHeldLater() {
    if (m_deliveryQueued || m_held.empty()) return;
    m_deliveryQueued = true;
    eng::postToMainThread([hold = eng::Ref<InAppManager>(this)] {
        // Reset before delivering, so a delegate set during the delivery can queue the next one.
        hold->m_deliveryQueued = false;
        hold->deliverHeld();
    });
}

void InAppManager::deliverHeld() {
    // The coin store credits one and shows its result; the others go to the server at once, for the balance only.
    std::vector<Held> waiting;
    // Whole entries are copied, because a delegate may credit or settle purchases while it is
    // being told, which changes m_held.
    for (const Held& held : m_held)
        if (!m_sending.count(held.transactionId)) waiting.push_back(held);
    for (size_t i = 0; i < waiting.size(); ++i) {
        const Held& held = waiting[i];
        // With three waiting, the first goes to the delegate and the other two straight to the
        // server. If no delegate is left, the first is sent from here too.
        if (i > 0 || !m_delegate.call([&](InAppHandlerDelegate& d) {
                d.didCompletePurchase(held.productId, held.transactionId, held.receipt, held.data);
            }))
            creditPurchase(held.transactionId, nullptr);
    }
}
