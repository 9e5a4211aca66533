/*
 * A group receives its items one by one as they are created, and hands itself to its stores in the
 * same way during its own init. Both links are made by id through the shared StoreManager, so
 * stores must be filed before groups and groups before items.
 */
#include "store/VCategory.h"

#include "store/StoreManager.h"
#include "store/StoreSorting.h"
#include "store/VStore.h"
#include "support/Utility.h"

eng::Ref<VCategory> VCategory::create(eng::Dictionary* record) {
    // Held by a Ref before init, because init can pass the object to stores that take references
    // of their own.
    eng::Ref<VCategory> category{new VCategory};
    return category->init(record) ? category : nullptr;
}

VCategory::~VCategory() { Utility::GLog("~VCategory"); }

bool VCategory::init(eng::Dictionary* record) {
    if (!StoreBaseItem::init(record)) return false;
    m_sorted = false;
    if (record) setParents(record->arrayForKey("parentList"));
    return true;
}

void VCategory::linkToParent(const std::string& parentId) {
    if (auto* store = StoreManager::sharedManager()->getStore(parentId)) store->addCategory(this);
}

void VCategory::addItem(StoreBaseItem* item) {
    if (!item) return;
    if (!m_items) m_items = eng::Array::create();
    m_items->addObject(eng::Ref<eng::Object>(item));
}

eng::Ref<eng::Array> VCategory::getSortedItems() {
    if (!m_items) return nullptr;
    // The sort runs once and reorders the group's own array, while the filter below runs on each
    // call and so follows changes to the enabled and supported states.
    if (!m_sorted && !m_items->empty()) {
        store_sorting::sortBySortId(*m_items);
        m_sorted = true;
    }
    auto shown = eng::Array::create();
    for (const auto& entry : *m_items) {
        const auto* item = dynamic_cast<const StoreBaseItem*>(entry.get());
        if (item && item->getIsEnabled() && item->getIsSupported()) shown->addObject(entry);
    }
    return shown;
}
