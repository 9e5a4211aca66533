#pragma once
// A good on sale: a poke or an avatar, linked at creation to the groups its "parentList" names.

#include <cstdint>
#include <string>

#include "store/StoreBaseItem.h"

class VItem : public StoreBaseItem {
public:
    static eng::Ref<VItem> create(eng::Dictionary* record);
    ~VItem() override;

    /// Also appends the item to each of its groups that is already loaded.
    bool init(eng::Dictionary* record) override;
    virtual int16_t getSalePercentage() const { return m_salePercentage; }
    virtual void setSalePercentage(int16_t percentage) { m_salePercentage = percentage; }

    /// The price after the sale, rounded down; coins.
    int getPrice() const;

protected:
    void linkToParent(const std::string& parentId) override;

private:
    VItem() = default;

    int m_price = 0;
    int16_t m_salePercentage = 0;
};
