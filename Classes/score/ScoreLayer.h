#pragma once
// The screen between turns of a two-player match: both players' scores in each round, the round winners, the
// categories played, the totals, whose turn it is, and a bottom bar whose buttons follow the state of the match.
// Its actions (play, finish, rematch, resign, share, review, answering an invitation) are spread over files by topic.

#include <array>
#include <vector>

#include "bridges/FacebookDelegate.h"
#include "engine/render/LabelTTF.h"
#include "engine/scenefile/AnimationManager.h"
#include "engine/scenefile/LayerLoader.h"
#include "engine/scenefile/NodeLoaderLibrary.h"
#include "engine/scenefile/SceneBindings.h"
#include "engine/scenefile/SceneReader.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "kit/BlockerOwner.h"
#include "kit/SocialAccountLink.h"
#include "kit/TutorialPopupDelegate.h"
#include "login/LoginPopupDelegate.h"
#include "model/Game.h"
#include "round/MatchWindow.h"
#include "score/ScoreRules.h"
#include "social/PokeLoadingDelegate.h"
#include "store/ResourceDownloadDelegate.h"
#include "store/StoreDownloadDelegate.h"
#include "store/VItem.h"
#include "support/ScreenNumbers.h"
#include "support/Utility.h"

namespace eng {
class HttpClient;
class HttpResponse;
}  // namespace eng

class ScoreLayer : public MatchWindow,
                   public eng::MemberAssigner,
                   public eng::SelectorResolver,
                   public eng::NodeLoadedListener,
                   public eng::AnimationManagerDelegate,
                   public FacebookDelegate,
                   public StoreDownloadDelegate,
                   public ResourceDownloadDelegate,
                   public PokeLoadingDelegate,
                   public LoginPopupDelegate,
                   public TutorialPopupDelegate {
public:
    static constexpr const char* kSceneFile = "score-screen";
    static constexpr const char* kBattleTimeline = "battle-timeline";
    static constexpr int kTopMenuTag = 95;
    static constexpr int kPokeRowTag = 96;
    static constexpr int kCellContainerTag = 11;
    static constexpr int kCellMenuTag = 200;
    static constexpr int kWindowAfterOwnRound = kScreenRound;
    static constexpr int kWindowOther = kScreenMainMenu;
    static constexpr int kCategorySelectionFromTag = kScreenScore;
    // Bottom-bar item tags.
    static constexpr int kResignTag = 10, kReplayTag = 15, kFinishTag = 16, kPlayTag = 17, kPokeTag = 25,
                         kShareTag = 26;
    static constexpr int kPokeLabelLayerTag = 28;
    static constexpr int kPokeRowHeightTag = 151;
    static constexpr int kInitiaterPictureTag = 97, kInvitedPictureTag = 98;
    static constexpr int kMessageBubbleTag = 99;
    static constexpr int kMessagePopupTag = 6;
    static constexpr int kReplayCaptionTag = 115;
    static constexpr int kDimLayerTag = 152;
    static constexpr int kPopupZ = 100;
    static constexpr int kStoreZ = 10;

    static eng::Ref<ScoreLayer> create();
    /// The screen read from its scene file, built by the loader of `T` (a test's subclass); null when it does not load.
    template <class T = ScoreLayer>
    static eng::Ref<T> getScoreLayerFromCCB();
    bool init() override;
    void onExit() override;

    bool assignMember(eng::Object* target, std::string_view name, eng::Node* node) override;
    eng::Handler<void(eng::Object*)> resolveMenuSelector(eng::Object* target, std::string_view name) override;
    void onNodeLoaded(eng::Node* node, eng::NodeLoader* loader) override;
    /// The battle timeline's end starts the count-up of the totals.
    void completedAnimationSequenceNamed(std::string_view name) override;
    void tick(float seconds) override;

    // Opening and layout.
    void setWindowForData(Game* game, int windowType, bool postScore, bool pausesNotice, bool publishWin, bool adBreak);
    void onEnterTransitionDidFinish() override;
    void setBottomBar();
    /// The message popup's answer, and the tutorial popups'.
    void popupBtnPressed(eng::Node* popup, eng::Object* sender) override;
    void showAllScore(bool showTotals);
    void hideOpponentScore();
    void showTickWithScore();
    void setPlayedCategoryText();

    // Actions.
    void bottomMenuSelected(eng::Object* sender) override;
    void cellTouched(eng::Object* sender);
    void goBack() override;
    /// Both totals count up from their shown value; the larger one's end shows the result.
    void countUpTotals();
    void showResult();
    void moveToNextWindow();
    void playGame();
    void showGamePlayedByOp();
    void showInvitationPopup();
    void acceptGame(eng::Object* sender);
    void rejectGame(eng::Object* sender);
    void confirmResign();
    /// A rematch with the same opponent.
    void replay();
    void showInAppWindow();
    /// A closing popup makes the screen forget it, and only it.
    void popupClosed(eng::Object* popup);
    void resign(eng::Object* sender);

    // Replies, public so that a fake network can deliver them.
    void onGameStatus(eng::HttpClient* client, eng::HttpResponse* response);
    void onGameData(eng::HttpClient* client, eng::HttpResponse* response);
    void onResign(eng::HttpClient* client, eng::HttpResponse* response);
    void onRequestStatus(eng::HttpClient* client, eng::HttpResponse* response);

    // Social network.
    static constexpr const char* kScreenshotName = "captured-image.png";
    /// The Share button: a picture of the screen goes to the player's wall, after a login when there is none.
    void shareButtonPressed();
    void shareOnFacebook();
    void sharePhoto();
    void fbLoginSuccessfull() override;
    void fbLoginUnSuccessfull() override;
    void fbUploadPhotoSuccessfull() override;
    void fbUploadPhotoUnsuccessfull() override;
    /// The friends list a rematch between social-network friends waits for.
    void fbFriendsListSuccess(eng::Array* friends) override;
    void fbFriendsListFailed() override;
    void fbFriendRequestFailed() override;
    void friendFbLimitRequestCompleted(eng::HttpClient* client, eng::HttpResponse* response);
    void setPokeShareUpload(bool share) { m_pokeShareUpload = share; }
    bool getPokeShareUpload() const { return m_pokeShareUpload; }

    /// A received poke to show after Play, on entry and after an accepted invitation.
    virtual bool showReceivedPoke() { return checkRecievedPoke(); }

    // Suggested pokes.
    /// The row of up to three pokes for the result (1 won, 2 lost, else neither), with the free cell first when a
    /// video advertisement is ready; with `showPokeButton` the Poke button is put in place of any earlier one.
    void showSuggestedPoke(int result, bool canSend, bool showPokeButton);
    void pokeCellButtonPressed(eng::Node* cell, eng::Object* button);
    /// A watched advertisement gives one free poke: it plays, and the row offers neutral pokes to send.
    void freePokeCellButtonPressed();
    void chatButtonPressed(eng::Object* sender);
    void sendPoke(VItem* item);
    void sendCurrentPokeWithMsg(const std::string& message);
    void onPokeSendRequestCompleted(eng::HttpClient* client, eng::HttpResponse* response);
    void burnSentPopupClosed(eng::Object* data);
    void shareBurnPhotoOnfb(eng::Object* sender);
    void closeShareQuestion(eng::Object* sender);
    const std::vector<eng::Ref<eng::Node>>& getPokeCells() const { return m_pokeCells; }
    bool isPokeViewOnly() const { return m_viewOnly; }
    bool isFreePoke() const { return m_freePoke; }
    VItem* getItemToSend() const { return m_itemToSend.get(); }
    eng::MenuItem* getChatButton() const { return m_chatBtn.get(); }

    // The first-game tutorial's steps on this screen.
    /// The poke row lit over a dim layer; until a cell is tapped the other buttons wait.
    void highlightPokeArea();
    /// The dim layer and the tutorial's arrow go, and back and chat answer again.
    void removeHighlightedPokeArea();
    bool isHighlightMode() const { return m_highlightMode; }
    /// The back (101) and chat (102) items of the header's menu.
    eng::MenuItem* getTopMenuItem(int tag) const;

    // Received pokes.
    /// True when the opponent's pending poke for this or the coming round is being shown.
    bool checkRecievedPoke();
    /// Plays a poke's video, fetching it first when it is not on the device; a received poke is then consumed.
    void loadPoke(StoreBaseItem* item);
    /// The message of a poke without a video in a bubble by the opponent's picture; from a tap, or while previewing,
    /// the opponent's poke of this round (pending or seen), else the current poke, consumed first.
    void loadPokeMessageOnly(bool fromTap);
    /// The opponent's picture shows or hides the message of the opponent's poke for this round.
    void profilePicPressed(eng::Object* sender);
    /// Marks the current poke seen, here and on the game server.
    void consumeCurrentPoke();
    void onPokeConsumed(eng::HttpClient* client, eng::HttpResponse* response);
    /// What the video player is handed with a poke: the opponent and the poke's round and message.
    eng::Ref<eng::Dictionary> getCurrentPokeMsgAndData() const;
    static constexpr const char* kPokeStore = "515005";
    static constexpr const char* kMessagePoke = "dummy-poke";

    void allStoreDownloaded() override {}
    void storeDownloadSuccess(const std::string& storeId, eng::Dictionary* catalogue) override;
    void storeDownloadFailed(const std::string& storeId) override;
    void thumbDownloadSuccess(StoreBaseItem*, const std::string&) override {}
    void thumbDownloadFailed(StoreBaseItem*, kRDError) override {}
    void zipDownloadSuccess(StoreBaseItem* item, const std::string& path) override;
    void zipDownloadFailed(StoreBaseItem* item, kRDError reason) override;
    void pokeLoadingPopupClosed(PokeLoadingPopup* popup) override;
    bool isPokeLoadingShown() const { return static_cast<bool>(m_pokeLoading); }
    bool getMoveOnAfterPoke() const { return m_moveOnAfterPoke; }

    ScoreWindowState getWindowState() const { return m_windowState; }
    int getInitiaterTotal() const { return m_initiaterTotal; }
    int getInvitedTotal() const { return m_invitedTotal; }
    eng::LabelTTF* scoreLabel(bool initiater, int index) const {
        return (initiater ? m_initiaterScore : m_invitedScore)[index].get();
    }
    eng::LabelTTF* playedCategoryLabel(int round) const { return m_playedCat[round].get(); }
    eng::LabelTTF* getTurnLabel() const { return m_turnLabel.get(); }
    eng::Menu* getBottomMenu() const { return m_bottomMenu.get(); }
    eng::Node* getActivePopup() const { return m_activePopup.get(); }
    bool tickShown(bool initiater, int round) const;
    bool isCountFinished() const { return m_countFinished; }

protected:
    ScoreLayer() = default;

private:
    void addBarItem(int tag, std::string_view normal, std::string_view pressed, eng::Vec2 position);
    void addCaption(eng::Node* item, eng::Ref<eng::Node> caption, eng::Vec2 position);
    void removeTurnLabel();
    void showTurnLabel(const std::string& text, float fontSize, float y);
    void applyColumn(std::array<eng::Ref<eng::LabelTTF>, 4>& labels, const score_rules::Column& column);
    void showAlert(std::string_view key, eng::Node* parent, bool reloadOnClose = false);
    void reloadGame(eng::Object* alert);
    void offerInvitationAgain();
    void cancelResign(eng::Object* sender);
    bool enoughCoinsToStart() const;
    bool inputGated() const { return m_highlightMode; }
    static bool isTutorialStepDue(int step);
    static bool sharesOnSocialNetwork();
    void submitOwnScore();
    void publishWinStory();
    eng::Node* getTopMenu() const;
    void setTopMenuEnabled(bool back, bool chat);
    void showTutorialOnEntry();
    void showPokeButtonTutorial();
    void completePokeTutorial();
    void completePlayArrowStep();
    void endPokeHighlight();
    void tutorialPopupPressed(eng::Node* popup);
    void accountChecked(SocialAccountLink::Outcome outcome);
    void startRematch(bool random, bool bot);
    static constexpr short kFriendsForRematch = 2;
    // Each wait of the screen has its own blocker owner, so that one reply never lifts another request's layer.
    static constexpr BlockerOwner kFriendsBlocker{8, "rematch friends"};
    static constexpr BlockerOwner kGameStatusBlocker{0, "score game status"};
    static constexpr BlockerOwner kGameDataBlocker{0, "score game data"};
    static constexpr BlockerOwner kFriendLimitBlocker{0, "score friend limit"};
    static constexpr BlockerOwner kResignBlocker{0, "score resignation"};
    static constexpr BlockerOwner kInvitationBlocker{0, "score invitation"};
    static constexpr BlockerOwner kUploadBlocker{0, "score upload"};
    void addPokeButton();
    void showFinishButton();
    void removePokeButton();
    void showMessageBubble(const std::string& message);
    void onEnter() override;

    int m_windowType = 0;
    ScoreWindowState m_windowState = kScoreStateNone;
    bool m_postScore = false, m_pausesNotice = false, m_publishWin = false, m_adBreak = false;
    int m_initiaterTotal = 0, m_invitedTotal = 0;
    bool m_countSound = true;
    bool m_countFinished = false;
    bool m_highlightMode = false;
    bool m_heldForTutorial = false;  // back and chat wait for the poke highlight
    bool m_heldOnRoad = false;       // back and chat wait for Play after the player's own round
    bool m_moveOnAfterPoke = false;
    bool m_pokeShareUpload = false;
    short m_friendsPurpose = 0;  // kFriendsForRematch while a rematch waits for the friends list
    bool m_answeringInvitation = false;
    bool m_viewing = false;        // the poke about to play is a preview, not a received one
    bool m_viewOnly = true;        // the poke row offers no sending
    bool m_storeReloaded = false;  // the poke store was fetched again for an unknown poke
    bool m_freePoke = false;       // the next send is the free cell's poke
    eng::Ref<VItem> m_itemToSend;
    std::vector<eng::Ref<eng::Node>> m_pokeCells;
    eng::Ref<eng::MenuItem> m_chatBtn;
    eng::Weak<eng::Node> m_shareQuestion;
    eng::Weak<eng::Node> m_pokeLoading;
    eng::Ref<StoreBaseItem> m_awaitedPoke;

    std::array<eng::Ref<eng::LabelTTF>, 4> m_initiaterScore, m_invitedScore;  // [3] holds the total
    std::array<eng::Ref<eng::Node>, 3> m_initiaterTick, m_invitedTick, m_arrow;
    std::array<eng::Ref<eng::LabelTTF>, 3> m_playedCat;
    eng::Ref<eng::LabelTTF> m_turnLabel;
    eng::Ref<eng::Node> m_activePopup;
    eng::Ref<SocialAccountLink> m_accountLink;  // while it checks the account
};

class ScoreLayerLoader : public eng::ClassLoader<ScoreLayer, eng::LayerLoader> {};

/// Registers the loaders the score screen's file names.
void registerScoreLayerLoaders(eng::NodeLoaderLibrary& library);

template <class T>
eng::Ref<T> ScoreLayer::getScoreLayerFromCCB() {
    eng::Ref<eng::NodeLoaderLibrary> library = eng::NodeLoaderLibrary::createWithDefaults();
    registerScoreLayerLoaders(*library);
    library->registerLoader("ScoreLayer", eng::make<eng::ClassLoader<T, eng::LayerLoader>>());
    eng::Ref<eng::SceneReader> reader = eng::SceneReader::create(library);
    eng::Ref<T> layer = eng::cast<T>(reader->readNodeGraphFromFile(Utility::getCCBFileName(kSceneFile)));
    if (!layer) return nullptr;
    // The reader keeps the timelines as the layer's user object.
    if (eng::AnimationManager* animations = reader->getAnimationManager()) animations->setDelegate(layer.get());
    return layer;
}
