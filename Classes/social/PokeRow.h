#pragma once
// One row of the poke shop: a horizontal table of one store category's pokes. A tap previews a poke's video (playing
// it at once when it is on the device, else after a download under the loading popup); a cell's send button starts
// sending it. The first row (`PokeBigTableView`) and the others (`PokeSmallTableView`) differ only in their values.

#include "engine/scene/Layer.h"
#include "engine/ui/TableView.h"
#include "social/PokeLoadingDelegate.h"
#include "store/ResourceDownloadDelegate.h"
#include "store/VItem.h"

class PokeCell;
class PokeLoadingPopup;
class PokeShop;

class PokeRow : public eng::Layer,
                public ResourceDownloadDelegate,
                public eng::TableViewDataSource,
                public eng::TableViewDelegate,
                public PokeLoadingDelegate {
public:
    /// True when the shop shows pokes only: it was opened so, or has no match.
    bool isViewOnlyMode() const;
    /// {"pokeViewOnly": "1"} in view-only mode, else "0"; handed to the video player.
    eng::Ref<eng::Dictionary> getPokeViewData() const;
    void pokeCellButtonPressed(PokeCell* cell, eng::Object* sender);

    void loadPoke(StoreBaseItem* item);
    void getPokeFromServer(StoreBaseItem* item);
    void pokeLoadingPopupClosed(PokeLoadingPopup* popup) override;
    void thumbDownloadSuccess(StoreBaseItem*, const std::string&) override {}
    void thumbDownloadFailed(StoreBaseItem*, kRDError) override {}
    void zipDownloadSuccess(StoreBaseItem* item, const std::string& path) override;
    void zipDownloadFailed(StoreBaseItem* item, kRDError reason) override;

    eng::Size cellSizeForTable(eng::TableView* table) override;
    eng::Ref<eng::TableViewCell> tableCellAtIndex(eng::TableView* table, int index) override;
    int numberOfCellsInTableView(eng::TableView* table) override;
    void tableCellTouched(eng::TableView* table, eng::TableViewCell* cell) override;
    void onExit() override;

    /// The inner table; none for a row without items.
    eng::TableView* getTable() const { return m_table.get(); }
    PokeLoadingPopup* getLoadingPopup() const { return m_loading.get(); }

protected:
    PokeRow() = default;
    bool initRow(const eng::Rect& rect, eng::Array* items, PokeShop* shop);
    virtual eng::Size cellSize() const = 0;
    virtual eng::Ref<PokeCell> newCell() const = 0;
    virtual void cellTapped() {}

private:
    void removeLoading();

    eng::Weak<PokeShop> m_shop;
    eng::Ref<eng::Array> m_items;
    eng::Ref<eng::TableView> m_table;
    eng::Weak<PokeLoadingPopup> m_loading;
    eng::Ref<StoreBaseItem> m_awaited;  // the item whose download the loading popup waits for
};
