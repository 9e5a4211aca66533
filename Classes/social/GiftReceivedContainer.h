#pragma once
// The Received tab of the gifts popup: the pending gifts still within the gift window and the accepted ones, hints
// first, then coins. The player ticks pending gifts one by one or all at once and accepts them with one button; the
// reply brings the new balance and received lists, and the list is rebuilt from them. Built from "gift-recieved";
// touches reach it only through the popup.

#include "engine/render/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/scenefile/LayerLoader.h"
#include "engine/scenefile/NodeLoader.h"
#include "engine/scenefile/SceneBindings.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/TableView.h"
#include "social/GiftReceivedCell.h"
#include "social/GiftScreens.h"

namespace eng {
class HttpClient;
class HttpResponse;
}  // namespace eng

class GiftReceivedContainer : public eng::Layer,
                              public eng::MemberAssigner,
                              public eng::SelectorResolver,
                              public eng::NodeLoadedListener,
                              public eng::TableViewDataSource,
                              public eng::TableViewDelegate,
                              public GiftReceivedCellParentDelegate {
public:
    static constexpr int kAcceptTag = 4, kCheckAllTag = 5;

    static eng::Ref<GiftReceivedContainer> create();
    static eng::Ref<GiftReceivedContainer> getGiftReceivedContainer();

    /// (Re)builds the list and its table from the player's gifts, then posts "noti-gift-ui-loaded".
    void loadData();
    void menuAction(eng::Object* sender);
    void receiveGiftRequestCompleted(eng::HttpClient* client, eng::HttpResponse* response);

    void giftCellSelected() override;
    void giftCellDeSelected() override;

    // Touches forwarded by the popup.
    bool touchBegan(eng::Touch* touch) override;
    void touchMoved(eng::Touch* touch) override;
    void touchEnded(eng::Touch* touch) override;
    void touchCancelled(eng::Touch* touch) override;

    eng::Size cellSizeForTable(eng::TableView* table) override;
    eng::Ref<eng::TableViewCell> tableCellAtIndex(eng::TableView* table, int index) override;
    int numberOfCellsInTableView(eng::TableView* table) override;

    bool assignMember(eng::Object* target, std::string_view name, eng::Node* node) override;
    eng::Handler<void(eng::Object*)> resolveMenuSelector(eng::Object* target, std::string_view name) override;
    void onNodeLoaded(eng::Node* node, eng::NodeLoader* loader) override;
    void onExit() override;

    eng::Array* getList() const { return m_list.get(); }
    eng::TableView* getTable() const { return m_table.get(); }
    eng::MenuItemImage* getAcceptButton() const { return m_acceptBtn.get(); }
    eng::MenuItemImage* getCheckAllBox() const { return m_checkBox.get(); }
    bool isAllTicked() const { return m_allTicked; }

protected:
    GiftReceivedContainer() = default;

private:
    void rebuildTable();
    void flipCheckAll();
    void untickAll();
    int pendingCount() const;
    int tickedCount() const;

    eng::Ref<eng::Node> m_tableViewNode;
    eng::Ref<eng::MenuItemImage> m_checkBox, m_acceptBtn;
    eng::Ref<eng::LabelTTF> m_acceptBtnLabel, checkAllUIFile, friendsHelpedYouUIFile;
    eng::Ref<eng::TableView> m_table;
    eng::Ref<eng::Array> m_list;
    gift_screens::TableTouches m_tableTouches;
    bool m_allTicked = false;
};
