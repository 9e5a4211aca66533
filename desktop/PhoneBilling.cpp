// Billing (InAppManager) as a sheet that plainly takes no money: the price query answers with the prices of the
// game's coin-pack catalogue, as a phone's store answers with those set for the app, and a purchase is bought or
// cancelled by the player without anything being charged.

#include <fmt/format.h>

#include <map>

#include "app/NativeEntries.h"
#include "desktop/Phone.h"
#include "desktop/Sheet.h"
#include "desktop/Words.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/Json.h"

namespace desktop {

using eng::java::Value;

namespace {
constexpr const char* kBilling = "com/ombrelune/internal/inapp/InAppManager";
constexpr const char* kCatalogue = "content/inapp.json";  // among the resources, as the local server serves it
constexpr const char* kCurrency = "USD";

/// The catalogue's display price of each product, by product id.
std::map<std::string, std::string> cataloguePrices() {
    eng::FileUtils& files = eng::FileUtils::shared();
    const std::string path = files.fullPathForFilename(kCatalogue);
    const Json::Value catalogue = eng::json::parseOrNull(path.empty() ? "" : files.readFile(path).value_or(""));
    std::map<std::string, std::string> prices;
    const Json::Value packs = eng::json::member(catalogue, "dataList");
    if (!packs.isArray()) return prices;
    for (const Json::Value& pack : packs) {
        const std::string id = eng::json::asText(eng::json::member(pack, "productId"));
        const std::string price = eng::json::asText(eng::json::member(pack, "displayPrice"));
        if (!id.empty() && !price.empty()) prices.emplace(id, price);
    }
    return prices;
}
}  // namespace

void Phone::registerBilling() {
    m_java->add(kBilling, "varifyProducts", "([Ljava/lang/String;)V", [this](const auto& a) {
        if (isFailing(Service::Billing)) {
            later(native::verifyProductsFailed);
            return Value{};
        }
        // A product that the catalogue does not price is left out, as a store leaves out what it does not sell.
        const auto prices = cataloguePrices();
        Json::Value products(Json::objectValue);
        for (const std::string& id : std::get<eng::java::TextList>(a[0])) {
            const auto price = prices.find(id);
            if (price == prices.end()) continue;
            Json::Value details(Json::objectValue);
            details["productId"] = id;
            details["currency"] = kCurrency;
            details["price"] = price->second;
            products[id] = details;
        }
        later([json = eng::json::write(products)] { native::verifyProductsSucceeded(json); });
        return Value{};
    });
    m_java->add(kBilling, "purchase", "(Ljava/lang/String;)V", [this](const auto& a) {
        const std::string id = textArg(a, 0);
        if (isFailing(Service::Billing)) {
            later([id] { native::purchaseFailed(id, "Billing is not available"); });
        } else {
            later([this, id] { showBilling(id); });
        }
        return Value{};
    });
}

void Phone::showBilling(const std::string& productId) {
    eng::Ref<Sheet> sheet = Sheet::create(words("sheet_coin_store"));
    const auto prices = cataloguePrices();
    const auto price = prices.find(productId);
    sheet->setMessage(productId + "\n" +
                      (price == prices.end() ? words("sheet_coin_store_text")
                                             : words("sheet_coin_store_price", {kCurrency + (" " + price->second)})));
    sheet->addButton(
        words("sheet_cancel"), palette::stop,
        [this, productId] {
            closeSheet();
            later([productId] { native::purchaseFailed(productId, "Payment Cancelled"); });
        },
        true);
    sheet->addButton(words("sheet_buy"), palette::go, [this, productId] {
        closeSheet();
        ++m_state.purchases;
        saveState();
        const std::string transaction =
            fmt::format("desktop-{}-{:08x}{:08x}", m_state.purchases, eng::random().next(), eng::random().next());
        Json::Value receipt(Json::objectValue);
        receipt["productId"] = productId;
        receipt["purchaseTime"] = static_cast<Json::Int64>(eng::clock().wallTime());
        receipt["paid"] = false;
        later([productId, transaction, text = eng::json::write(receipt)] {
            native::purchaseSucceeded(productId, transaction, text, "{}");
        });
    });
    show(sheet);
}

}  // namespace desktop
