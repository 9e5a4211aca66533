// Billing (InAppManager) as a sheet that plainly takes no money: the price query answers every product as free,
// and a purchase is bought or cancelled by the player.

#include <fmt/format.h>

#include "app/NativeEntries.h"
#include "desktop/Phone.h"
#include "desktop/Sheet.h"
#include "desktop/Words.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/storage/Json.h"

namespace desktop {

using eng::java::Value;

namespace {
constexpr const char* kBilling = "com/ombrelune/internal/inapp/InAppManager";
}

void Phone::registerBilling() {
    m_java->add(kBilling, "varifyProducts", "([Ljava/lang/String;)V", [this](const auto& a) {
        if (isFailing(Service::Billing)) {
            later(native::verifyProductsFailed);
            return Value{};
        }
        Json::Value products(Json::objectValue);
        for (const std::string& id : std::get<eng::java::TextList>(a[0])) {
            Json::Value details(Json::objectValue);
            details["productId"] = id;
            details["currency"] = "FREE";
            details["price"] = "0.00";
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
    sheet->setMessage(productId + "\n" + words("sheet_coin_store_text"));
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
