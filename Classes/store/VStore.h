#pragma once
// A root store of the catalogue ("515005" the pokes, "avatars" the avatars) and its groups.

#include "store/StoreBaseItem.h"

class VItem;

class VStore : public StoreBaseItem {
public:
    /// Null only when the record cannot be read, which never happens.
    static eng::Ref<VStore> create(eng::Dictionary* record);
    ~VStore() override;

    bool init(eng::Dictionary* record) override;
    virtual eng::Array* getCategories() const { return m_categories.get(); }
    virtual void setCategories(eng::Ref<eng::Array> categories) { m_categories = std::move(categories); }

    void addCategory(StoreBaseItem* category);
    /// All groups by ascending sort id (sorted once, in place); null without groups.
    eng::Array* getSortedCategories();
    /// One to three distinct enabled, supported items of the type, drawn at random; null when none matches.
    eng::Ref<eng::Array> getSuggestedPokes(const std::string& itemType) const;
    /// One such item whose price is below 3, drawn at random; null when none matches.
    eng::Ref<VItem> getFreePoke(const std::string& itemType) const;

private:
    VStore() = default;
    std::vector<eng::Ref<VItem>> pokePool(const std::string& itemType) const;

    eng::Ref<eng::Array> m_categories;
    bool m_sorted = false;
};
