#pragma once
// The hub: the coin bar at the top and one scrolling list beneath it holding the start panel, the matches waiting for
// the player, the shortcut buttons, the matches waiting for the opponent and the finished matches. The layer spreads
// over files by topic: building (MainMenuLayer), the scroll content (MainMenuLayerContent), the coin bar and gift
// badges (MainMenuLayerCoins) and touch routing (MainMenuLayerTouches).
#include <string_view>

#include "bridges/AdsDelegate.h"
#include "bridges/FacebookDelegate.h"
#include "engine/net/HttpRequest.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneBindings.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/MenuItemLabel.h"
#include "engine/ui/ScrollView.h"
#include "extras/DropDownPanel.h"
#include "hub/GameOverTableView.h"
#include "hub/TableViewParentDelegate.h"
#include "hub/TheirTurnTableView.h"
#include "hub/YourTurnTableView.h"
#include "kit/BlockerOwner.h"
#include "kit/SocialAccountLink.h"
#include "kit/UILayer.h"
#include "login/LoginHandlerDelegate.h"
#include "model/MainMenuRefresh.h"
#include "social/PlayerSearch.h"
#include "store/StoreDownloadDelegate.h"

class MainMenuLayer : public UILayer,
                      public TableViewParentDelegate,
                      public FacebookDelegate,
                      public eng::ScrollViewDelegate,
                      public eng::MemberAssigner,
                      public eng::SelectorResolver,
                      public eng::NodeLoadedListener,
                      public LoginHandlerDelegate,
                      public MainMenuRefresh,
                      public AdsDelegate,
                      public StoreDownloadDelegate,
                      public SearchHost {
public:
    static constexpr const char* kSceneFile = "main-menu";
    static constexpr int kMaxCoinSprites = 15;
    static constexpr float kRowHeight = 154;
    static constexpr float kDragDistance = 10;  // design units a finger moves before a tap becomes a drag
    /// The refresh's invisible blocker, raised and lowered by the menu's refresh alone.
    static constexpr BlockerOwner kRefreshBlocker{0, "main menu refresh"};
    /// The wait for the social network's friends, raised by the menu or its tutorial and lowered by the menu.
    static constexpr BlockerOwner kFriendsBlocker{8, "main menu friends"};

    /// Node tags of the scroll content and the file.
    enum Tag {
        kTagShortcutFrame = 17,
        kTagStartItem = 16,
        kTagFriendButton = 8,
        kTagRandomButton = 9,
        kTagNameButton = 10,
        kTagComputerButton = 19,
        kTagLikeButton = 20,
        kTagGiftsButton = 66,
        kTagMailButton = 601,
        kTagSettingsButton = 2,
        kTagProfileButton = 1,
        kTagPokeShopButton = 11,
        kTagLeaderboardButton = 5,
        kTagMailCaption = 14,
        kTagGiftsCaption = 15,
        kTagTopMenu = 18,
        kTagNewsButton = 4,
        kTagMoreGamesButton = 3,
        kTagBadge = 61,
        kTagBadgeCount = 62,
        kTagRandomCostCoin = 51,
        kTagRandomCostLabel = 52,
        kTagNameCostCoin = 151,
        kTagNameCostLabel = 152,
        kTagSpinner = 32,
    };

    /// Which part of the screen the tracked touch belongs to.
    enum class TouchOwner { Outside, ListArea, StartMenu, YourTurn, TheirTurn, Finished };

    static eng::Ref<MainMenuLayer> create();
    /// The menu read from its scene file; null when the file does not load.
    static eng::Ref<MainMenuLayer> getMainMenuLayar();
    static void setServerFetch(bool fetch) { s_serverFetch = fetch; }
    static bool getServerFetch() { return s_serverFetch; }

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void update(float dt) override;

    /// Builds the scroll content anew; 0 rows means all matches of that section.
    void setScroller(int theirTurnCount, int finishedCount);
    /// Builds the scroll content and looks at a pushed match.
    void loadWindowData();

    // The coin bar and the gift badges.
    void updateCoinUI();
    void updateGiftNotificationLabel();
    void tick(float dt);

    // Touches, routed by hand to the scroll view, the start menu and the lists.
    bool touchBegan(eng::Touch* touch) override;
    void touchMoved(eng::Touch* touch) override;
    void touchEnded(eng::Touch* touch) override;
    void touchCancelled(eng::Touch* touch) override;

    void cellTouchHandled() override {}
    void showMoreGames(kShowMoreCell cell) override {}
    void scrollViewDidScroll(eng::ScrollView* view) override;

    /// Pulls the lists down, waits under a blocker and asks the server for a sync or an update.
    void refreshAndReloadWindow() override;
    void loginSuccessfull() override;
    void loginFailed(kServerError error) override;
    void updateSuccessfull() override;
    void updateFailed(kServerError error) override;
    /// Wipes the social-network picture cache once a day.
    void updateCache();
    /// The alert of coins that a push message awarded.
    void checkServerAwardedCoins();
    /// Shows the forced or optional upgrade popup after a sync; true when one was shown.
    bool checkForceUpgrade();
    /// The virtual-goods stores after a sync, behind the blocker; the menu hears the result.
    void downloadStores();
    void allStoreDownloaded() override;
    void storeDownloadSuccess(const std::string&, eng::Dictionary*) override {}
    void storeDownloadFailed(const std::string& storeId) override;

    // The social page like and its reward.
    bool isPageLikePending() const override { return s_isFBLike; }
    static void setPageLikePending(bool pending) { s_isFBLike = pending; }
    /// The check on return to the foreground: asks the social network whether the page is liked now.
    void checkFacebookLike() override;
    /// Opens the product's page, unless the server has recorded the like already.
    void fbConnectOpenFBPageLike();
    /// A login finished while the menu waited for the page: the account is checked, then the page opens.
    void fbLoginSuccessfull() override;
    void fbPageLiked(bool liked) override;
    void fbPageFailed() override;
    void flagUpdateRequestCompleted(eng::HttpClient* client, eng::HttpResponse* response);
    void retryFlagRequest(eng::Object* sender);
    /// The reward alert closed: the awarded coins fly in.
    void AlertMessagePopUpClosed(eng::Object* popup);
    bool isPageLikeCheckPending() const { return m_pageLikeCheckPending; }
    int getAwardedCoins() const { return m_awardedCoins; }
    bool hasStoredFlagRequest() const { return m_storedRequest != nullptr; }

    // The friend choice: the social network's friends of the player, then the picker.
    void fbFriendsListSuccess(eng::Array* friends) override;
    void fbFriendsListFailed() override;
    void fbFriendRequestFailed() override;
    void fbLoginUnSuccessfull() override;
    /// The tutorial's way to ask for the friends.
    void fetchFreindsForTutorial();
    void showFacebookFriendWindow(eng::Array* friends);
    void fbFriendLastConnectReceived(eng::HttpClient* client, eng::HttpResponse* response);
    bool isFriendsRequestPending() const { return m_friendsRequestPending; }

    // The find-player popup is the menu's active popup while it shows.
    void updateActivePopup(eng::Node* popup) override { m_activePopup = popup; }

    bool assignMember(eng::Object* target, std::string_view name, eng::Node* node) override;
    eng::Handler<void(eng::Object*)> resolveMenuSelector(eng::Object* target, std::string_view name) override;
    void onNodeLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    /// The buttons of the scroll content and of the file; what they open comes with the menu's buttons.
    virtual void menuCallback(eng::Object* sender);
    void newGameCallback(eng::Object* sender);
    bool isMaxActiveGamesExceed() const;
    // The start panel's choices; each checks its limits and coins first.
    void rejectMoreRandomGames(eng::Object* sender);
    void acceptMoreRandomGames(eng::Object* sender);
    void acceptMoreSeachPlayerGames(eng::Object* sender);
    void showInAppWindow();
    /// A closing popup makes the menu forget it, and only it.
    void popupClosed(eng::Object* popup);
    void getTokenCallback(eng::Object* sender);
    /// The settings popup's buttons.
    virtual void settingsCallback(eng::Object* sender);
    void releaseActivePopup(eng::Object* popup) override { popupClosed(popup); }
    void showGiftPopup();
    void showRequestGiftPopup();
    /// The gifts popup by itself, once while the app runs, shortly after the menu has entered.
    void showGiftsPopup(float);
    /// The gifts popup again when a new gift has come.
    void checkNewGifts();
    /// The coin store has closed: with too few coins for a match, friends may be asked for some.
    void coinStoreClosed();
    /// The ads' close button was pressed: the ads go.
    void adsCrossBtnCallBack(eng::Object* sender);
    /// The news and more-games panels drop down over the menu.
    void showNewsWindow();
    void showMoreGamesWindow();
    void windowClosed(eng::Object* window);
    /// The quit question.
    void keyBackClicked() override;
    void adDidFailed() override;
    void adDidDisappear() override;
    eng::Node* getActivePopup() const { return m_activePopup.get(); }

    // What tests and the tutorial look at.
    eng::ScrollView* getScrollView() const { return m_scrollView.get(); }
    YourTurnTableView* getYourTurnList() const { return m_yourTurn.get(); }
    TheirTurnTableView* getTheirTurnList() const { return m_theirTurn.get(); }
    GameOverTableView* getFinishedList() const { return m_finished.get(); }
    eng::Menu* getStartMenu() const { return m_startMenu.get(); }
    eng::MenuItem* getGiftsButton() const { return m_giftsButton.get(); }
    eng::MenuItem* getMailButton() const { return m_mailButton.get(); }
    eng::LabelTTF* getPullLabel() const { return m_pullLabel.get(); }
    eng::Sprite* getCoinBarShadow() const { return m_coinBarShadow.get(); }
    size_t getCoinSpriteCount() const { return m_coinSprites.size(); }
    eng::LabelBMFont* getCoinLabel() const { return m_coinLabel.get(); }
    eng::LabelTTF* getTimeLabel() const { return m_timeLabel.get(); }
    eng::LabelTTF* getNextCoinLabel() const { return m_nextCoinLabel.get(); }
    TouchOwner getTouchOwner() const { return m_touchOwner; }
    bool isRefreshArmed() const { return m_refreshArmed; }

protected:
    MainMenuLayer() = default;

private:
    void showStartAnimation();
    void startWithFriend();
    void startWithRandomPlayer();
    void startWithName();
    void startAgainstComputer(bool checkCoins);
    void showRandomLimitPopup(bool forName);
    void closeRandomLimitPopup(eng::Object* sender);
    void showFindPlayerPopUp();
    /// Asks the social network for the player's friends, behind the blocker.
    void askForFriends();
    /// The like button: the page, once the social account is linked.
    void openPageLike();
    /// A social-network step failed while the menu tutorial runs: its arrow turns to the random button.
    void tutorialHook();
    void friendsFailed();
    void showDropDown(eng::Ref<DropDownPanel> panel);
    void openGiftPopup();
    void openRequestGiftPopup();
    /// The coin-gift requests popup closed: the badges show what it left.
    void requestPopupClosed(eng::Object* popup);
    /// The social-network connect popup over the scene; `next` runs once the account is accepted.
    void offerSocialConnect(void (MainMenuLayer::*next)());
    void quitConfirmed(eng::Object* sender);
    void quitCancelled(eng::Object* sender);

    // Scroll content, from the bottom up; each moves y upwards.
    void addListSection(eng::Node* container, float& y, eng::Array* games, bool theirTurn);
    void addShortcutPanel(eng::Node* container, float& y);
    void addYourTurnSection(eng::Node* container, float& y, eng::Array* games);
    void addStartPanel(eng::Node* container, float& y);
    void addSectionHeader(eng::Node* container, float x, float& y, std::string_view key, float fontSize);
    void addShadows(eng::Node* container, float y, int rows);
    eng::Ref<eng::MenuItemImage> addImageButton(std::string_view picture, int tag, eng::Vec2 position);
    void addCostBadge(eng::MenuItem* button, int coinTag, int labelTag);
    /// The top of the content in view, without animation.
    void scrollToTop();
    /// The lists build the rows that the scroll view shows, whenever it scrolls or changes size.
    void updateListSight();

    void setUpCoinBar();
    /// Shows the countdown now, then once a second, each time just after the coin clock has turned.
    void startCountdown();
    void alignCountdown(float);
    void addCoinSprites(int n);
    void removeCoinSprites(int n);
    void updateCoinBar();
    void setBadge(eng::MenuItem* button, int count);

    void sendRefreshRequest(float);
    /// Rebuilds the content from the refreshed model; true when the start choices were showing.
    bool rebuildAfterRefresh();
    void refreshFailed(kServerError error, bool update);
    /// Closes the menu's own popup and forgets it.
    void forgetPopup();
    /// Content offsets: the pull label in view above the content, and the top of the content in view.
    float pulledOffsetY() const;
    float topOffsetY() const;

    /// Offers a match named by a push message to the lists in turn; the one holding it opens it.
    void openPushedGame();
    /// Pull-to-refresh while a touch moves in the list area.
    void updatePullState();
    GameListTable* ownerList() const;

    static bool s_serverFetch;
    static bool s_isFBLike;        // set while the player is sent to like the product's page
    static int s_videoButtonFlag;  // -1 until the first frame takes the file's visibility

    // Bound from the scene file.
    eng::Ref<eng::LabelBMFont> m_coinLabel;
    eng::Ref<eng::LabelTTF> m_timeLabel;
    eng::Ref<eng::LabelTTF> m_nextCoinLabel;
    eng::Ref<eng::Sprite> m_firstCoin;
    eng::Ref<eng::Node> m_watchVideoNode;
    eng::Ref<eng::LabelTTF> m_watchVideoLabel;

    eng::Ref<eng::ScrollView> m_scrollView;
    eng::Ref<YourTurnTableView> m_yourTurn;
    eng::Ref<TheirTurnTableView> m_theirTurn;
    eng::Ref<GameOverTableView> m_finished;
    eng::Ref<eng::Menu> m_startMenu;
    eng::Ref<eng::MenuItemLabel> m_startLabel;
    eng::Ref<eng::MenuItemImage> m_startButton, m_friendButton, m_randomButton, m_nameButton, m_computerButton;
    eng::Ref<eng::MenuItemImage> m_giftsButton, m_mailButton;
    std::vector<eng::Ref<eng::MenuItem>> m_startMenuItems;  // in the start menu's order
    eng::Ref<eng::LabelTTF> m_pullLabel;
    eng::Ref<eng::Sprite> m_coinBarShadow;
    std::vector<eng::Ref<eng::Sprite>> m_coinSprites;
    float m_nextCoinSeconds = -1;
    eng::Weak<eng::Node> m_activePopup;  // the one popup the menu opened and may close

    bool m_touchInProgress = false;
    int m_touchId = -1;
    TouchOwner m_touchOwner = TouchOwner::Outside;
    eng::Vec2 m_touchStart;
    bool m_touchMoved = false;
    bool m_refreshArmed = false;

    bool m_friendsRequestPending = false;
    eng::Ref<SocialAccountLink> m_link;  // the account check of the friend choice while it waits
    bool m_pageLikeCheckPending = false;
    eng::Ref<eng::HttpRequest> m_storedRequest;  // the last failed "/updateflags", for "retry"
    int m_awardedCoins = 0;
};
