#pragma once
// The coin-request popup, of two types. "Received": the friends who asked the player for a coin within the gift
// window, each with a button to send one, and one button to send a coin to all of them. "Send": every friend who plays,
// each with a button to ask for a coin (or the time until they may be asked again), and one button to ask every friend
// not asked yet. Built from "gift-request"; the opener may be told when it leaves the screen.

#include <string>

#include "bridges/FacebookDelegate.h"
#include "engine/core/Handler.h"
#include "engine/render/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/scenefile/AnimationManager.h"
#include "engine/scenefile/LayerLoader.h"
#include "engine/scenefile/SceneBindings.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/TableView.h"
#include "kit/ActivityIndicator.h"
#include "kit/BinaryOptionPopup.h"
#include "social/GiftScreens.h"

namespace eng {
class HttpClient;
class HttpResponse;
}  // namespace eng

class GiftRequestPopup : public eng::Layer,
                         public eng::MemberAssigner,
                         public eng::SelectorResolver,
                         public eng::NodeLoadedListener,
                         public eng::AnimationManagerDelegate,
                         public eng::TableViewDataSource,
                         public eng::TableViewDelegate,
                         public FacebookDelegate {
public:
    enum Type { kNone = 0, kReceived = 1, kSend = 2 };
    static constexpr int kSendAllTag = 4, kRequestAllTag = 6, kCloseTag = 7, kInviteTag = 8;
    using Callback = eng::Handler<void(eng::Object*)>;

    static eng::Ref<GiftRequestPopup> create();
    /// "Received" or, for any other text, "Send".
    static eng::Ref<GiftRequestPopup> getGiftRequestPopupFromUIFile(const std::string& type);
    void setPopupType(const std::string& type) { m_type = type == "Received" ? kReceived : kSend; }
    int getPopupType() const { return m_type; }
    /// Told with the popup when it leaves the screen, however it was closed.
    void setCloseButton(Callback callback) { m_closeCallback = std::move(callback); }
    template <class T, class M>
    void setCloseButton(T* target, void (M::*selector)(eng::Object*)) {
        setCloseButton(Callback(target, selector));
    }

    void menuAction(eng::Object* sender);
    void completedAnimationSequenceNamed(std::string_view name) override;
    void requestAllCompleted(eng::HttpClient* client, eng::HttpResponse* response);
    void sendAllCompleted(eng::HttpClient* client, eng::HttpResponse* response);
    void fbFriendsListSuccess(eng::Array* friends) override;
    void fbFriendRequestFailed() override;
    void fbFriendsListFailed() override { fbFriendRequestFailed(); }

    bool touchBegan(eng::Touch* touch) override;
    void touchMoved(eng::Touch* touch) override;
    void touchEnded(eng::Touch* touch) override;
    void touchCancelled(eng::Touch* touch) override;
    void registerWithTouchDispatcher() override;
    void keyBackClicked() override;

    eng::Size cellSizeForTable(eng::TableView* table) override;
    eng::Ref<eng::TableViewCell> tableCellAtIndex(eng::TableView* table, int index) override;
    int numberOfCellsInTableView(eng::TableView* table) override;
    void tableCellTouched(eng::TableView* table, eng::TableViewCell* cell) override;

    bool assignMember(eng::Object* target, std::string_view name, eng::Node* node) override;
    eng::Handler<void(eng::Object*)> resolveMenuSelector(eng::Object* target, std::string_view name) override;
    void onNodeLoaded(eng::Node* node, eng::NodeLoader* loader) override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    eng::Array* getRows() const { return m_rows.get(); }
    eng::TableView* getTable() const { return m_table.get(); }
    eng::MenuItemImage* getSendAllButton() const { return m_sendAllMI.get(); }
    eng::MenuItemImage* getRequestAllButton() const { return m_requestAllMI.get(); }
    eng::LabelTTF* getSendAllLabel() const { return m_sendAllLbl.get(); }

protected:
    GiftRequestPopup() = default;

private:
    void showSpinner();
    void takeFriends();
    void filterRows();
    void refresh();
    void askAll(eng::Object* sender);
    void sendAll(eng::Object* sender);
    void closeDialog(eng::Object* sender);

    eng::Ref<eng::Node> m_tableViewNode;
    eng::Ref<eng::MenuItemImage> m_requestAllMI, m_sendAllMI;
    eng::Ref<eng::LabelTTF> m_sendAllLbl, m_invite_label, m_request_all_lable, m_title, requestYourFriendsUIFile,
        askYourFriendsForCoinsUIFile, yourFriendsNeedHelpUIFile;
    int m_type = kNone;
    eng::Ref<eng::TableView> m_table;
    eng::Ref<eng::Array> m_rows;
    eng::Ref<ActivityIndicator> m_spinner;
    gift_screens::TableTouches m_tableTouches;
    eng::Weak<BinaryOptionPopup> m_dialog;
    Callback m_closeCallback;
};
