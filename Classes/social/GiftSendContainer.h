#pragma once
// The Sent tab of the gifts popup: the player's friends who play, in the order of the friends' board, each with a
// hint button and a coin button that the server's gift-status check enables or disables; two more buttons send a
// hint, or a coin, to every friend who may receive one. Built from "gift-send"; touches reach it only through the
// popup.

#include "bridges/FacebookDelegate.h"
#include "engine/render/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/scenefile/LayerLoader.h"
#include "engine/scenefile/SceneBindings.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/TableView.h"
#include "kit/BinaryOptionPopup.h"
#include "social/GiftScreens.h"

namespace eng {
class HttpClient;
class HttpResponse;
}  // namespace eng

class GiftSendContainer : public eng::Layer,
                          public eng::MemberAssigner,
                          public eng::SelectorResolver,
                          public eng::NodeLoadedListener,
                          public eng::TableViewDataSource,
                          public eng::TableViewDelegate,
                          public FacebookDelegate {
public:
    static constexpr int kHintToAllTag = 1, kCoinToAllTag = 2;

    static eng::Ref<GiftSendContainer> create();
    static eng::Ref<GiftSendContainer> getGiftSendContainer();

    /// Rebuilds the rows in board order from the kept friends and asks the server which gifts may go.
    void buildRows(const eng::Array* board);
    void menuAction(eng::Object* sender);
    void giftStatusCompleted(eng::HttpClient* client, eng::HttpResponse* response);
    void sendToAllCompleted(eng::HttpClient* client, eng::HttpResponse* response);

    void fbFriendsListSuccess(eng::Array* friends) override;
    void fbFriendRequestFailed() override;
    void fbFriendsListFailed() override { fbFriendRequestFailed(); }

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
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    eng::Array* getRows() const { return m_rows.get(); }
    eng::TableView* getTable() const { return m_table.get(); }
    eng::MenuItemImage* getHintToAllButton() const { return m_hintToAllMI.get(); }
    eng::MenuItemImage* getCoinToAllButton() const { return m_coinToAllMI.get(); }

protected:
    GiftSendContainer() = default;

private:
    void load();
    void updateToAllButtons();
    void rebuildTable();
    bool anyWithout(const char* mark) const;
    void sendToAll(eng::Object* sender);
    void closeDialog(eng::Object* sender);

    eng::Ref<eng::Node> m_tableViewNode;
    eng::Ref<eng::MenuItemImage> m_hintToAllMI, m_coinToAllMI;
    eng::Ref<eng::LabelTTF> helpYourFriendsUIFile, sentToAllUIFile, coinUIFile, hintUIFile;
    eng::Ref<eng::TableView> m_table;
    eng::Ref<eng::Array> m_rows;
    eng::Weak<BinaryOptionPopup> m_dialog;
    std::string m_askedKind, m_sentKind;
    gift_screens::TableTouches m_tableTouches;
};
