#pragma once
// A gifts popup of hint gifts alone, with two tabs: Received lists the player's pending hint gifts and then the
// accepted ones, to be ticked and accepted together; Sent lists the friends who play the game, to be ticked and sent
// a hint. The menu offers the gifts popup with its leaderboard instead, so nothing opens this one. Built from
// "gift-mainmenu-popup", whose timelines switch the tabs.

#include <string>
#include <vector>

#include "bridges/FacebookDelegate.h"
#include "engine/render/LabelTTF.h"
#include "engine/scenefile/AnimationManager.h"
#include "engine/scenefile/LayerLoader.h"
#include "engine/scenefile/NodeLoader.h"
#include "engine/scenefile/SceneBindings.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/TableView.h"
#include "kit/ActivityIndicator.h"
#include "kit/UILayer.h"
#include "social/GiftCell.h"
#include "social/GiftScreens.h"

namespace eng {
class HttpClient;
class HttpResponse;
}  // namespace eng

class GiftPopup : public UILayer,
                  public eng::MemberAssigner,
                  public eng::SelectorResolver,
                  public eng::NodeLoadedListener,
                  public eng::AnimationManagerDelegate,
                  public eng::TableViewDataSource,
                  public eng::TableViewDelegate,
                  public GiftCellParentDelegate,
                  public FacebookDelegate {
public:
    enum Tab { kSent = 1, kReceived = 2 };
    static constexpr int kSentTabTag = 1, kReceivedTabTag = 2, kAcceptTag = 4, kCheckAllTag = 5, kSendTag = 6,
                         kCloseTag = 7;

    static eng::Ref<GiftPopup> create();
    /// "Received" opens the received tab; any other name the sent tab.
    static eng::Ref<GiftPopup> getGiftPopupFromUIFile(const std::string& tab);

    void menuAction(eng::Object* sender);
    void completedAnimationSequenceNamed(std::string_view name) override;
    void giftCellSelected(GiftCell* cell) override;
    void giftCellDeSelected(GiftCell* cell) override;
    void fbFriendsListSuccess(eng::Array* friends) override;
    void fbFriendsListFailed() override;
    void fbFriendRequestFailed() override;
    void acceptCompleted(eng::HttpClient* client, eng::HttpResponse* response);
    void sendCompleted(eng::HttpClient* client, eng::HttpResponse* response);

    eng::Size cellSizeForTable(eng::TableView* table) override;
    eng::Ref<eng::TableViewCell> tableCellAtIndex(eng::TableView* table, int index) override;
    int numberOfCellsInTableView(eng::TableView* table) override;

    bool touchBegan(eng::Touch* touch) override;
    void touchMoved(eng::Touch* touch) override;
    void touchEnded(eng::Touch* touch) override;
    void touchCancelled(eng::Touch* touch) override;
    void registerWithTouchDispatcher() override;
    void keyBackClicked() override;

    bool assignMember(eng::Object* target, std::string_view name, eng::Node* node) override;
    eng::Handler<void(eng::Object*)> resolveMenuSelector(eng::Object* target, std::string_view name) override;
    void onNodeLoaded(eng::Node* node, eng::NodeLoader* loader) override;
    void onExit() override;

    int getTab() const { return m_tab; }
    eng::Array* getRows() const { return m_rows.get(); }
    eng::TableView* getTable() const { return m_table.get(); }
    bool isRowChecked(int row) const;
    bool isAllChecked() const { return m_allChecked; }
    eng::MenuItemImage* getButton(int tag) const;
    eng::LabelTTF* getHeading() const { return m_heading.get(); }

protected:
    GiftPopup() = default;
    /// Sets up a popup just read from its file on the named tab.
    static void startOn(GiftPopup* popup, eng::AnimationManager* timelines, const std::string& tab);

    /// The language keys of the tab's heading and of the line under it (empty for none).
    virtual std::string headingKey(int tab) const;
    virtual std::string subheadingKey(int tab) const { return {}; }
    /// The texts of the buttons, as they stand.
    virtual void labelButtons();
    /// Tags this popup handles beyond the shared ones; true when handled.
    virtual bool extraAction(int tag) { return false; }
    /// The friends have arrived; shows them unless a subclass must check something first.
    virtual void friendsArrived(eng::Array* friends) { showFriends(friends); }
    void showFriends(eng::Array* friends);

    eng::Ref<eng::Array> m_friends;
    eng::Ref<eng::LabelTTF> m_title, m_heading, m_subheading, m_checkAllLabel, m_sentTabLabel, m_receivedTabLabel,
        m_acceptLabel, m_sendLabel, m_extraLabel;

private:
    eng::AnimationManager* timelines() const;
    void loadTab();
    void fitListToTab(bool extraShown);
    void setRows(eng::Ref<eng::Array> rows);
    void rebuildTable();
    /// The line an empty tab shows, once its list is known.
    void showEmptyNote();
    void startSpinner();
    void stopSpinner();
    void checkAll(bool checked);
    void accept();
    void sendHints();
    bool hintSentTo(const eng::Dictionary* friendRow) const;

    int m_tab = kReceived;
    eng::Ref<eng::Array> m_rows;
    std::vector<bool> m_checked;
    bool m_allChecked = false;
    gift_screens::TableTouches m_tableTouches;
    eng::Ref<eng::Node> m_tableNode;
    eng::Ref<eng::MenuItemImage> m_acceptButton, m_checkAllButton, m_sendButton, m_extraButton;
    eng::Ref<eng::TableView> m_table;
    eng::Ref<ActivityIndicator> m_spinner;
    eng::Rect m_listBox;     // the list's place in the file, with the extra button's row shown
    float m_buttonRowY = 0;  // the check-all and action buttons' height in the file
};
