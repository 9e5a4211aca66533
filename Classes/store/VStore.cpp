/*
 * Groups add themselves to the store as they are created, and each group carries its own items.
 * The random draws walk both levels through pokePool, which gathers the matching items into a
 * fresh list, so drawing changes neither the store nor its groups.
 */
#include "store/VStore.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "store/StoreSorting.h"
#include "store/VCategory.h"
#include "store/VItem.h"
#include "support/Utility.h"

eng::Ref<VStore> VStore::create(eng::Dictionary* record) {
    eng::Ref<VStore> store{new VStore};
    return store->init(record) ? store : nullptr;
}

VStore::~VStore() { Utility::GLog("~Store"); }

bool VStore::init(eng::Dictionary* record) {
    if (!StoreBaseItem::init(record)) return false;
    m_sorted = false;
    return true;
}

void VStore::addCategory(StoreBaseItem* category) {
    if (!category) return;
    if (!m_categories) m_categories = eng::Array::create();
    m_categories->addObject(eng::Ref<eng::Object>(category));
}

eng::Array* VStore::getSortedCategories() {
    if (!m_categories) return nullptr;
    if (!m_sorted) {
        // This reorders the store's own array, so getCategories and pokePool see the new order
        // too. The caller gets that same array, not a copy.
        store_sorting::sortBySortId(*m_categories);
        m_sorted = true;
    }
    return m_categories.get();
}

// Collects the items of one type over all groups, leaving out those that are disabled, unsupported
// or without a type. Groups that have no items yet are passed over.
std::vector<eng::Ref<VItem>> VStore::pokePool(const std::string& itemType) const {
    std::vector<eng::Ref<VItem>> pool;
    if (!m_categories) return pool;
    for (const auto& group : *m_categories) {
        const auto* category = dynamic_cast<const VCategory*>(group.get());
        const eng::Array* items = category ? category->getItems() : nullptr;
        if (!items) continue;
        for (const auto& entry : *items) {
            auto* item = dynamic_cast<VItem*>(entry.get());
            if (!item || !item->getIsEnabled() || !item->getIsSupported() || !item->getItemType()) continue;
            if (item->getItemType()->value() != itemType) continue;
            // An item filed under two groups is one poke: it is drawn at most once.
            if (std::find(pool.begin(), pool.end(), eng::Ref<VItem>(item)) != pool.end()) continue;
            pool.emplace_back(item);
        }
    }
    return pool;
}

eng::Ref<eng::Array> VStore::getSuggestedPokes(const std::string& itemType) const {
    auto pool = pokePool(itemType);
    if (pool.empty()) return nullptr;
    auto drawn = eng::Array::create();
    for (int i = 0; i < 3 && !pool.empty(); ++i) {
        // Each draw removes its item, so the range shrinks: a pool of five is drawn modulo 5, 4
        // and 3, and a pool of two ends after two draws.
        const size_t index = eng::random().next() % pool.size();
        drawn->addObject(pool[index]);
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return drawn;
}

eng::Ref<VItem> VStore::getFreePoke(const std::string& itemType) const {
    auto pool = pokePool(itemType);
    // The limit applies to the price after the sale: 5 at 50 percent comes to 2 and stays, while 3
    // without a sale is dropped. The empty check has to follow this, as the modulo below needs a
    // pool that is not empty.
    std::erase_if(pool, [](const eng::Ref<VItem>& item) { return item->getPrice() >= 3; });
    if (pool.empty()) return nullptr;
    return pool[eng::random().next() % pool.size()];
}
