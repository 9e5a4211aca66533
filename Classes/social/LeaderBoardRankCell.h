#pragma once
// One row of the leaderboard: rank, name, score and picture of a world player or a social friend, the player's own
// row marked, and a "Dare" button that challenges the listed player to a new match. The challenge asks first, checks
// the coins (and, for a friend, the server's limit on matches with friends), then starts the match and opens its
// score screen.

#include <string>
#include <string_view>

#include "engine/input/Touch.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/NodeLoader.h"
#include "engine/scenefile/SceneBindings.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/TableViewCell.h"
#include "kit/BinaryOptionPopup.h"
#include "kit/BlockerOwner.h"
#include "store/IconLoader.h"

namespace eng {
class HttpClient;
class HttpResponse;
class Scene;
}  // namespace eng
class InAppWindowPopup;

class LeaderBoardRankCell : public eng::TableViewCell,
                            public eng::MemberAssigner,
                            public eng::SelectorResolver,
                            public eng::NodeLoadedListener,
                            public eng::TouchHandler {
public:
    static constexpr int kInviteTag = 503;
    static constexpr eng::Color3B kOwnRowTint{210, 210, 210};
    static constexpr int kPopupZ = 100;
    static constexpr int kStoreZ = 10;
    static constexpr BlockerOwner kBlockerOwner{1, "leaderboard rank link"};
    static constexpr float kWidth = 640;
    static constexpr float kHeight = 94;

    static eng::Ref<LeaderBoardRankCell> create();
    /// Read from "leaderboard-rank-cell"; null when the file cannot be read.
    static eng::Ref<LeaderBoardRankCell> getLeaderBoardRankCellFromUIFile();

    /// A "usersInfo" record with "id" and "score" added; the cell's index is set first.
    void setDataForWorldUser(eng::Dictionary* row);
    /// {"uid", "first_name", "fb-score"}.
    void setDataForFriend(eng::Dictionary* row);
    bool isOwnRow() const { return m_ownRow; }
    eng::LabelTTF* getNameLabel() const { return m_name.get(); }
    eng::MenuItemImage* getInviteButton() const { return m_inviteBtn.get(); }

    void menuAction(eng::Object* sender);
    void startGameWithWorldLeaderboardUser();
    void startGameWithFriend();
    void startNewGameWithUserId(eng::Object* sender);
    void checkFriendsGameLimit(eng::Object* sender);
    void friendFbLimitRequestCompleted(eng::HttpClient* client, eng::HttpResponse* response);
    void friendLimitValid(bool allowed);
    void startNewGame();
    void closePopup(eng::Object* sender);
    void releaseActivePopUp(eng::Object* sender);
    void cellTouchBegin() {}
    void cellTouchEnd() {}

    bool assignMember(eng::Object* target, std::string_view name, eng::Node* node) override;
    eng::Handler<void(eng::Object*)> resolveMenuSelector(eng::Object* target, std::string_view name) override;
    void onNodeLoaded(eng::Node* node, eng::NodeLoader* loader) override;
    bool touchBegan(eng::Touch* touch) override;
    void touchMoved(eng::Touch* touch) override;
    void touchEnded(eng::Touch* touch) override;
    void touchCancelled(eng::Touch* touch) override;

private:
    LeaderBoardRankCell() = default;
    void markOwnRow();
    void openConfirmation(bool world);
    /// The cost of a new match; false, after opening the coin store, when the balance is short.
    bool coinsEnough();
    void openCoinStore(std::string_view window, bool keep);
    bool showing() const;

    eng::Ref<eng::Sprite> m_bg, m_dpFrame;
    eng::Ref<eng::LabelTTF> m_rank, m_name, m_score;
    eng::Ref<eng::MenuItemImage> m_inviteBtn;
    eng::Ref<eng::LabelBMFont> m_inviteText;
    eng::Ref<IconLoader> m_avatar;
    eng::Ref<eng::Dictionary> m_row;
    std::string m_friendId, m_worldId;
    bool m_ownRow = false;
    eng::Weak<BinaryOptionPopup> m_confirmation;
    eng::Weak<eng::Scene> m_askedIn;  // the screen the confirmation was opened on
    eng::Weak<eng::Node> m_coinStore;
    eng::Weak<eng::Node> m_touchedChild;
};

class LeaderBoardRankCellLoader : public eng::ClassLoader<LeaderBoardRankCell, eng::NodeLoader> {};
