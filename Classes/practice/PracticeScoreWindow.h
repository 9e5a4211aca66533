#pragma once
// The practice result: the player's picture and name, the score and category of each played round and their total,
// play (the next round, or a new practice game once this one is over), the review of every played round, and the
// ways out to real games and to the social network, with the friends' score strip. Built from "practice-result".
// The new games and the social connection are in PracticeScoreWindowGames.cpp.

#include <array>

#include "bridges/FacebookDelegate.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/LabelTTF.h"
#include "engine/scenefile/LayerLoader.h"
#include "engine/scenefile/SceneBindings.h"
#include "engine/ui/Menu.h"
#include "kit/BlockerOwner.h"
#include "practice/CoinBar.h"
#include "social/PlayerSearch.h"
#include "support/ScreenNumbers.h"

namespace eng {
class HttpClient;
class HttpResponse;
}  // namespace eng
class ActivityIndicator;
class Game;
class IconLoader;
class IntegerLabelTTF;
class SocialAccountLink;

class PracticeScoreWindow : public CoinBar,
                            public eng::MemberAssigner,
                            public eng::SelectorResolver,
                            public eng::NodeLoadedListener,
                            public FacebookDelegate,
                            public SearchHost {
public:
    /// The wait for the friends and their last visits: the screen alone raises and lowers it.
    static constexpr BlockerOwner kFriendsBlocker{0, "practice score friends"};
    static constexpr int kNodeTag = kScreenPracticeResult, kPracticeTag = kScreenPractice;
    enum Button : int {
        kBack = 101,
        kReviewFirst = 102,
        kReviewSecond = 103,
        kPlay = 104,
        kReviewThird = 105,
        kFriend = 106,
        kRandom = 107,
        kByName = 108,
        kConnect = 111,
    };
    static constexpr int kLastTurn = 4;  // a practice game is over past this turn count
    static constexpr int kResigned = 3;

    static eng::Ref<PracticeScoreWindow> getPracticeScoreWindowFromUIFile();
    static eng::Ref<PracticeScoreWindow> create();
    ~PracticeScoreWindow() override;
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    bool assignMember(eng::Object* target, std::string_view name, eng::Node* node) override;
    eng::Handler<void(eng::Object*)> resolveMenuSelector(eng::Object* target, std::string_view name) override;
    void onNodeLoaded(eng::Node* node, eng::NodeLoader* loader) override;
    void keyBackClicked() override { goBack(); }

    void setWindowForData(Game* game, bool submitScore, bool endedByPauses);
    void menuCallback(eng::Object* sender);
    void goBack();
    void showPracticeCategory(float dt);
    /// Opens the review of round 0-2 when it was played; a round without its kind goes to the main menu.
    void reviewRound(int round);
    /// Whether round 0-2 of the game has been played, here or on the server.
    bool isRoundPlayed(int round) const;
    void showReviewWindow(int kind, int round);
    void showFbLeaderboard();
    void showFBLeaderBoardDataFromData(eng::Array* scores);
    void fbLeaderBoardDownloaded(eng::Object* object);
    void updateActivePopup(eng::Node* popup) override { m_screenPopup = popup; }
    void releaseActivePopup(eng::Object*) override { m_screenPopup = nullptr; }

    // New games and the social network.
    void startRandomGame();
    void acceptMoreRandomGames(eng::Object* sender);
    void rejectMoreRandomGames(eng::Object* sender);
    /// The extra cost is agreed: the coin store when the coins do not cover it, else the request for an opponent.
    void startChargedRandomGame();
    void showFindPlayer();
    void playWithFriend();
    void fbConnectShowFacebookFriends();
    void showFacebookFriendWindow(eng::Array* friends);
    void fbFriendLastConnectReceived(eng::HttpClient* client, eng::HttpResponse* response);
    void connectSocialNetwork();
    void fbFriendsListSuccess(eng::Array* friends) override;
    void fbFriendsListFailed() override;
    void fbFriendRequestFailed() override;

    Game* game() const { return m_game.get(); }
    bool playStartsNewGame() const;

private:
    PracticeScoreWindow() = default;
    void setAvatar();
    void setPlayedCategoryText();
    void showAllScore();
    void addRandomCostBadge();
    void closeScreenPopup();

    eng::Ref<eng::LabelTTF> m_initiaterName;
    eng::Ref<IconLoader> m_initiaterAvatar;
    eng::Ref<eng::Menu> m_menu;
    std::array<eng::Ref<eng::LabelTTF>, 3> m_playedCat;
    std::array<eng::Ref<eng::LabelTTF>, 3> m_score;
    eng::Ref<IntegerLabelTTF> m_total;
    eng::Ref<eng::LabelBMFont> m_playBtnText;
    eng::Ref<eng::Node> m_fbConnectNode;
    eng::Ref<eng::Node> m_fbLeaderboardNode;

    eng::Ref<Game> m_game;
    bool m_endedByPauses = false;
    eng::Weak<eng::Node> m_screenPopup;
    eng::Ref<eng::Array> m_friendsScores;
    eng::Ref<ActivityIndicator> m_spinner;
    eng::Ref<SocialAccountLink> m_link;
};

class PracticeScoreWindowLoader : public eng::ClassLoader<PracticeScoreWindow, eng::LayerLoader> {};
