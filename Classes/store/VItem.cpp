/*
 * Reads an item's price and sale from its record, adds the item to its groups by id, and works out
 * the discounted price on request.
 */
#include "store/VItem.h"

#include <cmath>

#include "store/StoreManager.h"
#include "store/VCategory.h"
#include "support/Utility.h"

eng::Ref<VItem> VItem::create(eng::Dictionary* record) {
    eng::Ref<VItem> item{new VItem};
    return item->init(record) ? item : nullptr;
}

VItem::~VItem() { Utility::GLog("~VItem"); }

bool VItem::init(eng::Dictionary* record) {
    if (!StoreBaseItem::init(record)) return false;
    // Without a record the price and the sale stay 0 and no group is linked.
    if (!record) return true;
    m_price = record->intValue("price");
    m_salePercentage = static_cast<int16_t>(record->intValue("salePercentage"));
    setParents(record->arrayForKey("parentList"));
    return true;
}

void VItem::linkToParent(const std::string& parentId) {
    if (auto* group = StoreManager::sharedManager()->getCategory(parentId)) group->addItem(this);
}

int VItem::getPrice() const {
    const float remaining = 100.0f - static_cast<float>(m_salePercentage);
    // A price of 25 with a 30 percent sale gives 25 x 70 / 100 = 17.5, so 17. The product is
    // formed in double because a float cannot hold every large integer exactly.
    return static_cast<int>(std::floor(static_cast<double>(m_price) * remaining / 100.0));
}
