/*
 * Pairs a card that shows one friend's row with the layer that lays the cards out. The layer holds
 * the row array and the table and stands as both data source and delegate, so the table asks it
 * for sizes, counts and cells and reports touched cells back to it. The card implements the
 * scene-file interfaces for binding its nodes, and keeps its own row, friend id and confirmation
 * popup.
 */
#pragma once
// The friends' board as a strip of small cards (FBLeaderboardHorizontalView), one per friend with rank, first name,
// score and picture; touching a friend's card challenges that friend to a new match.

#include <string>
#include <string_view>

#include "engine/render/LabelBMFont.h"
#include "engine/render/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/scenefile/NodeLoader.h"
#include "engine/scenefile/SceneBindings.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewCell.h"
#include "kit/BinaryOptionPopup.h"
#include "kit/BlockerOwner.h"
#include "kit/FriendListTableView.h"
#include "store/IconLoader.h"

namespace eng {
class HttpClient;
class HttpResponse;
class Scene;
}  // namespace eng

class LeaderBoardHorizontalRankCell : public eng::TableViewCell,
                                      public eng::MemberAssigner,
                                      public eng::SelectorResolver,
                                      public eng::NodeLoadedListener {
public:
    static constexpr eng::Color3B kOwnCard{255, 20, 20};
    // LeaderBoardRankCell's owner has the same number 1, so only the text tells the two apart.
    static constexpr BlockerOwner kBlockerOwner{1, "leaderboard row link"};

    static eng::Ref<LeaderBoardHorizontalRankCell> create();
    /// Read from "friends-leaderboard-unit"; null when the file cannot be read.
    static eng::Ref<LeaderBoardHorizontalRankCell> getLeaderBoardRankCellFromUIFile();
    /// {"uid", "first_name", "fb-score"}; the cell's index is set first.
    void setDataForFriend(eng::Dictionary* row);
    void setIconLoaderForFriend();
    bool isOwnCard() const { return m_ownCard; }

    void startGameWithFriend();
    void cancelNewGme(eng::Object* sender);
    void checkFriendsGameLimit(eng::Object* sender);
    void friendFbLimitRequestCompleted(eng::HttpClient* client, eng::HttpResponse* response);
    void friendLimitValid(bool allowed);
    void startNewGame();
    void cellTouchBegin() {}
    void cellTouchEnd() {}

    bool assignMember(eng::Object* target, std::string_view name, eng::Node* node) override;
    // Resolves no selector, so a button placed in the scene file would get no action from this
    // class; a touch on a card arrives through the view's tableCellTouched instead.
    eng::Handler<void(eng::Object*)> resolveMenuSelector(eng::Object*, std::string_view) override { return {}; }
    void onNodeLoaded(eng::Node* node, eng::NodeLoader* loader) override {}

private:
    LeaderBoardHorizontalRankCell() = default;

    eng::Ref<eng::LabelBMFont> m_rank;
    eng::Ref<eng::LabelTTF> m_name, m_score;
    eng::Ref<IconLoader> m_avatar;
    // Held strongly, so the row outlives a replacement of the view's array while this card exists.
    eng::Ref<eng::Dictionary> m_row;
    std::string m_friendId;
    bool m_ownCard = false;
    // Weak, so the card does not keep a closed popup alive; lock it and check the result before
    // use.
    eng::Weak<BinaryOptionPopup> m_confirmation;
    eng::Weak<eng::Scene> m_askedIn;  // the screen the confirmation was opened on
};

class FBLeaderboardHorizontalView : public eng::Layer, public eng::TableViewDataSource, public eng::TableViewDelegate {
public:
    static constexpr eng::Size kCardSize{129, 178};

    static eng::Ref<FBLeaderboardHorizontalView> create(const eng::Rect& rect);
    bool initWithRect(const eng::Rect& rect);
    void setTableViewData(eng::Array* rows);
    // A borrowed pointer, null while no table has been set; the view keeps the ownership.
    eng::TableView* getTable() const { return m_table.get(); }

    eng::Size cellSizeForTable(eng::TableView*) override { return kCardSize; }
    eng::Ref<eng::TableViewCell> tableCellAtIndex(eng::TableView* table, int index) override;
    int numberOfCellsInTableView(eng::TableView* table) override;
    void tableCellTouched(eng::TableView* table, eng::TableViewCell* cell) override;

private:
    FBLeaderboardHorizontalView() = default;

    eng::Ref<eng::Array> m_rows;
    eng::Ref<FriendListTableView> m_table;
};
