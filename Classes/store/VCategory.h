#pragma once
// A group of a store ("Male Avatars"), linked at creation to the stores its "parentList" names.

#include <string>

#include "store/StoreBaseItem.h"

class VCategory : public StoreBaseItem {
public:
    static eng::Ref<VCategory> create(eng::Dictionary* record);
    ~VCategory() override;

    /// Also appends the group to each of its stores that is already loaded.
    bool init(eng::Dictionary* record) override;
    virtual eng::Array* getItems() const { return m_items.get(); }
    virtual void setItems(eng::Ref<eng::Array> items) { m_items = std::move(items); }

    void addItem(StoreBaseItem* item);
    /// A new array of the enabled, supported items by ascending sort id (the group's own array is sorted once, in
    /// place); null when the group has no items.
    eng::Ref<eng::Array> getSortedItems();

protected:
    void linkToParent(const std::string& parentId) override;

private:
    VCategory() = default;

    eng::Ref<eng::Array> m_items;
    bool m_sorted = false;
};
