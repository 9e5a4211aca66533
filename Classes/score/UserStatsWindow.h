#pragma once
// The player's record: games played, won, lost and drawn and the average, lowest and highest scores, overall and for
// each of the four categories. A carousel chooses the category; five circles sweep to each share, a full share
// showing as three quarters. The figures come from "/userStats" each time the window enters the running scene.
// Built from the scene file "stat-player"; pushed over the account settings and popped on leaving.

#include <array>
#include <string>

#include "engine/core/Values.h"
#include "engine/net/HttpClient.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/LayerLoader.h"
#include "engine/scenefile/SceneBindings.h"
#include "kit/BlockerOwner.h"
#include "kit/MenuCategoryScroller.h"
#include "store/IconLoader.h"

class UserStatsWindow : public eng::Layer,
                        public eng::MemberAssigner,
                        public eng::SelectorResolver,
                        public eng::NodeLoadedListener,
                        public MenuCategoryScrollerDelegate {
public:
    /// The wait for the stats: the screen alone raises and lowers it.
    static constexpr BlockerOwner kStatsBlocker{0, "user stats"};
    static constexpr int kBackTag = 101;
    enum CircleTag { kWinsCircle = 1, kLossesCircle = 2, kDrawsCircle = 3, kAverageCircle = 4, kLowestCircle = 5 };
    static constexpr float kCircleSeconds = 1;
    static constexpr float kFullCircleShare = 0.75f;  // a full share sweeps three quarters of the circle
    static constexpr float kScrollerHeight = 43;

    static eng::Ref<UserStatsWindow> getUserStatsWindowFromUIFile();
    static eng::Ref<UserStatsWindow> create();
    bool init() override;

    /// The percentage a circle sweeps to for value of total: the whole percent times the full-circle share, 0 for a
    /// total below 1.
    static float circlePercentage(double value, double total);

    bool assignMember(eng::Object* target, std::string_view name, eng::Node* node) override;
    eng::Handler<void(eng::Object*)> resolveMenuSelector(eng::Object* target, std::string_view name) override;
    void onNodeLoaded(eng::Node* node, eng::NodeLoader* loader) override;
    bool touchBegan(eng::Touch*) override { return isVisible(); }
    void keyBackClicked() override;
    void onEnter() override;
    void onExit() override;

    void menuItemDidSelect(std::string_view name) override;
    void menuCallback(eng::Object* sender);
    void userStatsRecieved(eng::HttpClient* client, eng::HttpResponse* response);

    eng::Dictionary* getStatistics() const { return m_statistics.get(); }

private:
    UserStatsWindow();
    void buildScroller();
    void addCircle(eng::Sprite* picture, eng::Node* parent, int tag, const eng::Dictionary& figures, const char* value,
                   const char* of);
    void showAvatar();

    eng::Ref<eng::Array> m_categoryKeys, m_categoryNames;
    eng::Ref<eng::Dictionary> m_statistics;

    eng::Ref<eng::Node> m_userInfoNode, m_userGamesNode, m_userGamesCountNode, m_userGamesLBNode, m_menuScrollerNode;
    eng::Ref<IconLoader> m_userAvatar;
    eng::Ref<eng::LabelTTF> m_userName, m_userWinsTitle;
    eng::Ref<eng::Sprite> m_gamesStatCircleWins, m_gamesStatCircleLosses, m_gamesStatCircleDraw, m_scoreStatCircleAvg,
        m_scoreStatCircleLowest;
    eng::Ref<eng::LabelTTF> m_gamesStatLabelWins, m_gamesStatLabelLosses, m_gamesStatLabelDraws,
        m_gamesStatLabelTotalGames, m_scoreStatLabelHighest, m_scoreStatLabelAvg, m_scoreStatLabelLowest;
    eng::Ref<eng::LabelTTF> m_all, m_visual, m_logic, m_memory, m_math, m_wins, m_losses, m_draws, m_games, m_average,
        m_lowest, m_highest;
    eng::Ref<eng::LabelBMFont> m_singlePlayer;
};

class UserStatsWindowLoader : public eng::ClassLoader<UserStatsWindow, eng::LayerLoader> {};
