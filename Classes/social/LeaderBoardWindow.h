#pragma once
// The leaderboard screen: the friends' board or a world board of one of five categories and three periods, with a
// countdown to the shown board's reset. The rows are a LeaderBoardListLayer that the window replaces for every change
// of tab, category or period; on the friends tab a player who is not signed in to the social network sees a sign-in
// panel instead, which links the social account (SocialAccountLink).

#include <string_view>

#include "engine/render/LabelBMFont.h"
#include "engine/render/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/scenefile/AnimationManager.h"
#include "engine/scenefile/LayerColorLoader.h"
#include "engine/scenefile/SceneBindings.h"
#include "engine/ui/MenuItemImage.h"
#include "kit/BlockerOwner.h"
#include "kit/SocialAccountLink.h"
#include "kit/UILayerColour.h"
#include "net/LeaderBoardManager.h"

class LeaderBoardListLayer;

class LeaderBoardWindow : public UILayerColour,
                          public eng::MemberAssigner,
                          public eng::SelectorResolver,
                          public eng::NodeLoadedListener,
                          public eng::AnimationManagerDelegate {
public:
    static constexpr int kFriendsTab = 1;
    static constexpr int kWorldTab = 2;
    static constexpr int kBackTag = 101;
    static constexpr BlockerOwner kBlockerOwner{1, "leaderboard link"};
    static constexpr double kFriendsResetUnknown = -9999;  // below it the friends' board shows a fixed text

    /// Set while a change of tab, category or period is in progress; taps on them do nothing meanwhile.
    static bool s_isLoading;

    static eng::Ref<LeaderBoardWindow> create();
    /// Read from "leaderboard"; null when the file cannot be read.
    static eng::Ref<LeaderBoardWindow> getLeaderBoardWindowFromUIFile();

    void reloadCurrentWindowData(bool force);
    void setCategoryNotPlayedLabelVisible(bool visible);
    void setTimeRemainingLable(int seconds, bool show);
    void setFbTimeRemainingLable(int seconds);
    void runFriendsAnimation();
    /// Shows a button as selected, or as normal again: its normal and disabled pictures change places.
    static void reverseSelectedImage(eng::MenuItemImage* item);

    void tabChanged(eng::Object* sender);
    void menuAction(eng::Object* sender);
    void subTabChanged(eng::Object* sender);
    void fbConnectCallBack(eng::Object* sender);
    void showFbConnect(float seconds);
    void updateTimeRemaining(float seconds);
    void updateFbTimeRemaining(float seconds);
    /// The reset countdown from `seconds` now, kept as a moment on the device's clock.
    void startCountdown(int seconds);
    int secondsLeft();

    int getTab() const { return m_tab; }
    int getPeriod() const { return m_period; }
    kCategoryType getCategory() const { return m_category; }
    LeaderBoardListLayer* getList() const { return m_list.get(); }

    bool init() override;
    bool assignMember(eng::Object* target, std::string_view name, eng::Node* node) override;
    eng::Handler<void(eng::Object*)> resolveMenuSelector(eng::Object* target, std::string_view name) override;
    void onNodeLoaded(eng::Node* node, eng::NodeLoader* loader) override;
    void completedAnimationSequenceNamed(std::string_view name) override;
    void keyBackClicked() override;
    void onExit() override;

private:
    LeaderBoardWindow() = default;
    void runTimeline(std::string_view name);
    void swapSelected(eng::Ref<eng::MenuItemImage>& selected, eng::Object* sender);
    void linkFinished(SocialAccountLink::Outcome outcome);
    void reloadAfterReset();
    void goToMainMenu();

    eng::Ref<eng::LayerColor> m_tableViewBG;
    eng::Ref<eng::MenuItemImage> m_selectedCategoryTab, m_selectedSubCategoryTab, m_SelectedTimeTab;
    eng::Ref<eng::LabelTTF> m_notPlayedYetLabel, m_timeRemaingLabel, m_FbTimeRemaingLabel;
    eng::Ref<eng::LabelBMFont> leaderBoardUIFile;
    eng::Ref<eng::LabelTTF> rankUIFile, nameUIFile, scoreUIFile;
    eng::Ref<LeaderBoardListLayer> m_list;
    eng::Ref<SocialAccountLink> m_link;
    int m_tab = kFriendsTab;
    int m_period = 1;
    kCategoryType m_category = kCategoryAll;
    int m_countdown = 0;
    double m_resetsAt = 0;  // the device's monotonic clock when the shown board resets
    bool m_ready = false;
    bool m_built = false;
    /// A board that had no time left was asked for again once; one more such board shows no countdown.
    bool m_reloadedForReset = false;
};

class LeaderBoardWindowLoader : public eng::ClassLoader<LeaderBoardWindow, eng::LayerColorLoader> {};
