/*
 * Shows how a practice game stands and leads on from it. The scene reader binds the labels and
 * nodes, onNodeLoaded fills in the fixed texts, and setWindowForData then supplies the game that
 * the scores, the play button and the reviews read. Play either continues that game or starts a
 * new one, depending on playStartsNewGame. The friends' strip fills separately: from the cached
 * scores when there are some, otherwise after a fetch whose result arrives as a notification,
 * heard from the end of the enter transition until exit. A non-null m_spinner means that strip is
 * still waiting.
 */
#include "practice/PracticeScoreWindow.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "bridges/FacebookManager.h"
#include "engine/core/Notifications.h"
#include "kit/ActivityIndicator.h"
#include "kit/AlertManager.h"
#include "kit/EmptyListNote.h"
#include "kit/FitText.h"
#include "kit/IntegerLabelTTF.h"
#include "kit/IntegerLabelTTFLoader.h"
#include "kit/LabelCountTo.h"
#include "kit/MatchStarter.h"
#include "kit/SceneFile.h"
#include "kit/SceneMember.h"
#include "kit/SocialAccountLink.h"
#include "kit/WindowManager.h"
#include "model/Game.h"
#include "model/GameManager.h"
#include "model/GameState.h"
#include "net/LeaderBoardManager.h"
#include "social/LeaderBoardHorizontalRankCell.h"
#include "store/IconLoader.h"
#include "store/IconLoaderLoader.h"
#include "support/LocalizationManager.h"
#include "support/SoundManager.h"
#include "support/Utility.h"

using eng::Ref;

namespace {
constexpr float kStripCellWidth = 129;
SoundManager& sounds() { return *SoundManager::sharedSoundManager(); }
std::string text(std::string_view key) { return LocalizationManager::getInstance()->getLocalizedString(key); }

// Reads a list of numbers kept as strings. A null list, a null entry and text that does not start
// with a number all give 0, so callers can treat 0 as "no value".
int numberAt(const eng::Array* list, size_t i) {
    const auto* entry = list ? list->at<eng::String>(i) : nullptr;
    return entry ? std::atoi(entry->value().c_str()) : 0;
}

/// The category's word of a sub-category: "memory", "logic", "math", or "puzzle" for the picture and for none.
std::string categoryWord(int kind) { return Utility::stringRepOfCategory(Utility::getCategoryTypeForSubType(kind)); }

// The lambda takes unsigned char because std::toupper is undefined for negative values, which a
// plain char can hold for bytes above 127.
std::string upper(std::string word) {
    std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::toupper(c); });
    return word;
}
}  // namespace

// The loaders map the class names used in the scene file to C++ types. The window gets its nodes
// here but no game; setWindowForData has to follow before it can show a result.
Ref<PracticeScoreWindow> PracticeScoreWindow::getPracticeScoreWindowFromUIFile() {
    return kit_scene::read<PracticeScoreWindow>(Utility::getUIFileName("practice-result"),
                                                {{"PracticeScoreWindow", eng::make<PracticeScoreWindowLoader>()},
                                                 {"IconLoader", eng::make<IconLoaderLoader>()},
                                                 {"IntegerLabelTTF", eng::make<IntegerLabelTTFLoader>()}});
}

// The constructor is private, so windows come from here. When init fails the Ref releases the
// half-built window and the caller gets null.
Ref<PracticeScoreWindow> PracticeScoreWindow::create() {
    Ref<PracticeScoreWindow> window{new PracticeScoreWindow};
    return window->init() ? window : nullptr;
}

// Defined here because the header only forward-declares types such as ActivityIndicator and
// SocialAccountLink, while the includes above give the full types that releasing their Refs may
// need.
PracticeScoreWindow::~PracticeScoreWindow() = default;

bool PracticeScoreWindow::init() {
    if (!CoinBar::init()) return false;
    m_windowKind = kResult;
    setKeypadEnabled(true);
    setTag(kNodeTag);
    return true;
}

// Binds a node of the scene file to the field of the same name. False means the name is unknown
// here or the target is another object, so a renamed field needs its new name both in the scene
// file and in this list.
bool PracticeScoreWindow::assignMember(eng::Object* target, std::string_view name, eng::Node* node) {
    if (target != this) return false;
    const auto bind = [&]<class T>(eng::Ref<T>& slot) { return kit_scene::bindMember(slot, node); };
    if (assignCoinBarMember(name, node)) return true;
    if (name == "m_initiaterName") return bind(m_initiaterName);
    if (name == "m_initiaterAvatar") return bind(m_initiaterAvatar);
    if (name == "m_menu") return bind(m_menu);
    if (name == "m_playBtnText") return bind(m_playBtnText);
    if (name == "m_fbConnectNode") return bind(m_fbConnectNode);
    if (name == "m_fbLeaderboardNode") return bind(m_fbLeaderboardNode);
    // Index 3 is the total, held in its own field of another label type; m_score has just three
    // entries, which the loop below matches as 0 to 2.
    if (name == "m_score[3]") return bind(m_total);
    for (size_t i = 0; i < 3; ++i) {
        if (name == fmt::format("m_playedCat[{}]", i)) return bind(m_playedCat[i]);
        if (name == fmt::format("m_score[{}]", i)) return bind(m_score[i]);
    }
    return false;
}

eng::Handler<void(eng::Object*)> PracticeScoreWindow::resolveMenuSelector(eng::Object* target, std::string_view name) {
    if (target != this) return {};
    if (name == "menuCallback") return {this, &PracticeScoreWindow::menuCallback};
    if (name == "getTokenCallback") return {static_cast<CoinBar*>(this), &CoinBar::getTokenCallback};
    return {};
}

// Called for nodes of the scene as they load; the work waits for the window itself. The fixed
// texts are set before placeAfter positions the time label's neighbour, because a label's width
// depends on its text.
void PracticeScoreWindow::onNodeLoaded(eng::Node* node, eng::NodeLoader*) {
    if (node != this) return;
    kit_text::localiseLabels(this);
    if (m_nextCoinLabel) m_nextCoinLabel->setString(text("next_coin_in"));
    kit_text::placeAfter(m_nextCoinLabel.get(), m_timeLabel.get());
    if (m_playBtnText) m_playBtnText->setString(text("play"));
    setTouchEnabled(true);
    setCoinMenu();
    addRandomCostBadge();
    // The notification observer is not registered yet at this point. Scores that arrive before it
    // is are picked up from the cache in onEnterTransitionDidFinish.
    if (FacebookManager::sharedFacebookManager()->isLoggedIn()) showFbLeaderboard();
}

// Puts a coin badge and the price on the random-game button once the player has as many random
// games running as the allowed maximum. With a maximum of 5, a count of 4 shows nothing and 5
// shows the badge.
void PracticeScoreWindow::addRandomCostBadge() {
    GameState* state = GameManager::sharedManager()->getGameState();
    if (!state || !m_menu || state->getCurrentRandomGamesBeingPlayedCount() < state->getMaxAutoAccept()) return;
    eng::Node* random = m_menu->getChildByTag(kRandom);
    Ref<eng::Sprite> badge = eng::Sprite::create("zx-mainmenu-coinbar-coins-b.png");
    if (!random || !badge) return;
    badge->setScale(0.8f);
    badge->setRotation(-20);
    // The badge sits at the button's left edge near its top: a button 100 high puts it at y = 102.
    badge->setPosition({0, random->getContentSize().height * 0.92f + 10});
    random->addChild(badge);
    auto price = eng::LabelBMFont::create(std::to_string(state->getMoreRandomGamesCost()), "zx-mainmenu-coin-font.fnt");
    if (!price) return;
    // The price is shifted right by half the badge's drawn width. The scale must be included: a
    // picture 50 wide at 0.8 gives a shift of 20, not 25.
    price->setPosition(badge->getPosition() + eng::Vec2{badge->getContentSize().width * 0.5f * badge->getScaleX(), 10});
    random->addChild(price);
}

void PracticeScoreWindow::onEnterTransitionDidFinish() {
    CoinBar::onEnterTransitionDidFinish();
    // The flag comes from setWindowForData, which therefore has to run before the transition ends
    // for the alert to appear.
    if (m_endedByPauses)
        AlertManager::sharedAlertManager()->showAlertWithTitle(text("round_ended"), text("sorry_three_pauses_allowed"),
                                                               "", "", nullptr);
    eng::NotificationCenter::shared().addObserver(this, LeaderBoardManager::kFriendsFetched,
                                                  [this](eng::Object* o) { fbLeaderBoardDownloaded(o); });
    // Scores that came during the transition were not heard: the cached board stands in for them.
    if (m_spinner)
        if (LeaderBoardManager* boards = LeaderBoardManager::shared())
            if (eng::Array* cached = boards->getLeaderBoardForFriends()) showFBLeaderBoardDataFromData(cached);
}

void PracticeScoreWindow::onExit() {
    eng::NotificationCenter::shared().removeObserver(this, LeaderBoardManager::kFriendsFetched);
    FacebookManager* social = FacebookManager::sharedFacebookManager();
    // The delegate is cleared only while it is still this window. Another object may have
    // registered itself since, and its callbacks must keep working.
    if (social->getDelegate() == static_cast<FacebookDelegate*>(this)) social->setDelegate(nullptr);
    CoinBar::onExit();
}

// Fills the window from a game, which may be null: then the default picture and an empty name are
// shown and the play button keeps its text. m_game is stored first because the helpers below read
// it.
void PracticeScoreWindow::setWindowForData(Game* game, bool submitScore, bool endedByPauses) {
    m_game = game;
    m_endedByPauses = endedByPauses;
    setAvatar();
    setPlayedCategoryText();
    showAllScore();
    if (!m_game) return;
    // A game that is over turns "play" into "replay", matching the new game that
    // showPracticeCategory would start.
    if (playStartsNewGame() && m_playBtnText) m_playBtnText->setString(text("replay"));
    // Only a game played to its end is submitted. One resigned at turn count 3 shows "replay" too,
    // but fails this test and sends no score.
    if (m_game->getTurnCount() > kLastTurn && submitScore)
        FacebookManager::sharedFacebookManager()->submitScoreOnFb(m_game->getTotalScore(true));
}

// Over means a turn count above kLastTurn, so 4 still continues and 5 does not, or a resigned
// game. Without a game the answer is false, so callers must test for null themselves.
bool PracticeScoreWindow::playStartsNewGame() const {
    return m_game && (m_game->getTurnCount() > kLastTurn || m_game->getGameStatus() == kResigned);
}

void PracticeScoreWindow::setAvatar() {
    if (m_initiaterAvatar) {
        if (!m_game) {
            m_initiaterAvatar->loadDefaultImage();
        } else {
            const eng::String* social = m_game->getInitiaterFBID();
            const eng::String* avatar = m_game->getInitiaterAvatarId();
            // Ids the game lacks are passed as empty strings, since the pointers may be null.
            m_initiaterAvatar->loadPlayerPicture(social ? social->value() : "", m_game->getUserInitiaterFbPic(),
                                                 avatar ? avatar->value() : "", false);
        }
    }
    const eng::String* nick = m_game ? m_game->getInitiaterNick() : nullptr;
    if (m_initiaterName) m_initiaterName->setString(nick ? nick->value() : "");
}

void PracticeScoreWindow::setPlayedCategoryText() {
    const eng::Array* played = m_game ? m_game->getPlayedCategoryIds() : nullptr;
    // There are three labels, so at most three entries are read. Labels of rounds not played keep
    // the text they had.
    const size_t count = played ? std::min<size_t>(played->count(), 3) : 0;
    for (size_t i = 0; i < count; ++i)
        if (m_playedCat[i]) m_playedCat[i]->setString(upper(text(categoryWord(numberAt(played, i)))));
}

void PracticeScoreWindow::showAllScore() {
    const eng::Array* scores = m_game ? m_game->getInitiaterScore() : nullptr;
    const size_t count = scores ? std::min<size_t>(scores->count(), 3) : 0;
    int sum = 0;
    for (size_t i = 0; i < count; ++i) {
        const int score = numberAt(scores, i);
        sum += score;
        if (m_score[i]) m_score[i]->setString(std::to_string(score));
    }
    // The total counts up rather than being set at once. The first argument grows with the sum:
    // 1500 gives 3 and 250 gives 0.5, the cast keeping the fraction. A sum of 0 starts no action
    // and leaves the label as it was.
    if (sum >= 1 && m_total) m_total->runAction(LabelCountTo::create(static_cast<float>(sum) / 500, sum));
}

// Dispatches by the Button tags, which must match the tags in the scene file. The third review
// button is 105, not 104, because play lies between, so the round is mapped by hand instead of by
// subtraction.
void PracticeScoreWindow::menuCallback(eng::Object* sender) {
    const auto* item = dynamic_cast<eng::Node*>(sender);
    if (!item) return;
    switch (item->getTag()) {
        case kBack:
            return goBack();
        case kReviewFirst:
        case kReviewSecond:
        case kReviewThird: {
            sounds().playPlayButtonSound();
            // A round not played yet has nothing to review: its button only sounds.
            const int round = item->getTag() == kReviewFirst ? 0 : item->getTag() == kReviewSecond ? 1 : 2;
            if (isRoundPlayed(round)) reviewRound(round);
            return;
        }
        case kPlay:
            sounds().playPlayButtonSound();
            return showPracticeCategory(0);
        case kFriend:
            return playWithFriend();
        case kRandom:
            return startRandomGame();
        case kByName:
            return showFindPlayer();
        case kConnect:
            return connectSocialNetwork();
        default:
            return;
    }
}

void PracticeScoreWindow::goBack() {
    sounds().playBackButtonSound();
    WindowManager::sharedWindowManager()->showMainMenu(kTransitionSlideFromLeft, false, "");
}

// Continues the current game or starts a new one. A null game takes the second path, as
// playStartsNewGame alone would answer false for it. The float is there for the scheduler's
// signature and is not used.
void PracticeScoreWindow::showPracticeCategory(float) {
    WindowManager* windows = WindowManager::sharedWindowManager();
    if (m_game && !playStartsNewGame()) {
        // The practice window receives no game as an argument, so the current game has to be set
        // before it opens.
        GameManager::sharedManager()->setCurrentGame(m_game);
        return windows->showPracticeWindow(kTransitionSlideFromRight);
    }
    if (GameManager::sharedManager()->isLocalSavedGameLimitExceed())
        return AlertManager::sharedAlertManager()->showAlertWithTitle(text("oops"), text("pause_games_complete_them"),
                                                                      "", "", nullptr);
    // Too few coins open the coin store and end here, before a new game is made. With a cost of 2,
    // a balance of 1 stops and 2 goes on.
    if (balance() < static_cast<unsigned>(startCost())) return showInAppWindow(true);
    // No coins are taken here: the category choice takes them.
    if (MatchStarter::startAgainstComputer()) windows->showPracticeWindow(kTransitionSlideFromRight);
}

bool PracticeScoreWindow::isRoundPlayed(int round) const {
    if (!m_game || round < 0 || round > 2) return false;
    // A practice round played on this device is listed among the played kinds before its round data comes back.
    const eng::Array* rounds = m_game->getRoundData();
    const eng::Array* played = m_game->getPlayedCategoryIds();
    return (rounds && static_cast<int>(rounds->count()) > round) ||
           (played && static_cast<int>(played->count()) > round);
}

// Rounds outside 0 to 2 are ignored after the sound. A round that was not played, or whose kind is
// not 1 to 9, leads to the main menu; numberAt gives 0 for a missing kind, which falls under that
// rule.
void PracticeScoreWindow::reviewRound(int round) {
    sounds().playNewGameButtonPressed("review");
    if (!m_game || round < 0 || round > 2) return;
    const int kind = numberAt(m_game->getPlayedCategoryIds(), static_cast<size_t>(round));
    if (isRoundPlayed(round) && kind >= 1 && kind <= 9) return showReviewWindow(kind, round);
    WindowManager::sharedWindowManager()->showMainMenu(kTransitionSlideFromLeft, false, "");
}

void PracticeScoreWindow::showReviewWindow(int kind, int round) {
    WindowManager::sharedWindowManager()->showReviewOfSubCategory(kind, m_game.get(), static_cast<short>(round),
                                                                  kPracticeTag, true, kTransitionSlideFromRight);
}

// Swaps the connect node for the score strip and starts loading it. It runs at load for a
// logged-in player and again after connectSocialNetwork succeeds.
void PracticeScoreWindow::showFbLeaderboard() {
    if (m_fbConnectNode) m_fbConnectNode->setVisible(false);
    if (!m_fbLeaderboardNode) return;
    m_fbLeaderboardNode->setVisible(true);
    // A second call may find a spinner still turning; it leaves the scene before m_spinner is
    // overwritten, or nothing would be left to remove it by.
    if (m_spinner) m_spinner->removeFromParentAndCleanup(true);
    m_spinner = ActivityIndicator::activityIndicatorWithFile("spinner.png");
    if (m_spinner) {
        const eng::Size size = m_fbLeaderboardNode->getContentSize();
        m_spinner->setPosition({size.width / 2, size.height / 2});
        m_fbLeaderboardNode->addChild(m_spinner, 10);
        m_spinner->startAnimating();
    }
    LeaderBoardManager* boards = LeaderBoardManager::shared();
    if (!boards) return;
    if (eng::Array* cached = boards->getLeaderBoardForFriends()) return showFBLeaderBoardDataFromData(cached);
    boards->fetchLeaderBoardForFriends();
}

// A notification whose object is not an array falls back to the cached board. Null is passed on if
// that is missing too, and shows the empty note.
void PracticeScoreWindow::fbLeaderBoardDownloaded(eng::Object* object) {
    auto* scores = eng::cast<eng::Array>(object);
    if (!scores && LeaderBoardManager::shared()) scores = LeaderBoardManager::shared()->getLeaderBoardForFriends();
    showFBLeaderBoardDataFromData(scores);
}

void PracticeScoreWindow::showFBLeaderBoardDataFromData(eng::Array* scores) {
    if (m_spinner) m_spinner->removeFromParentAndCleanup(true);
    // Clearing the field, not just removing the node, matters: onEnterTransitionDidFinish reads a
    // non-null m_spinner as scores still awaited.
    m_spinner = nullptr;
    m_friendsScores = scores;
    if (!m_fbLeaderboardNode) return;
    const eng::Size area = m_fbLeaderboardNode->getContentSize();
    kit_list::showEmptyNote(m_fbLeaderboardNode, {0, 0, area.width, area.height}, "no_friends_playing",
                            !scores || scores->empty());
    if (!scores || scores->empty()) return;
    const eng::Size holder = m_fbLeaderboardNode->getContentSize();
    // The strip is as wide as its cells until it fills the holder: 3 friends take 387, and in a
    // holder 500 wide 4 friends give 500 instead of 516.
    const float width = std::min(holder.width, kStripCellWidth * static_cast<float>(scores->count()));
    Ref<FBLeaderboardHorizontalView> strip = FBLeaderboardHorizontalView::create({0, 0, width, holder.height});
    if (!strip) return;
    strip->setTableViewData(scores);
    strip->setAnchorPoint({0, 0});
    m_fbLeaderboardNode->addChild(strip);
}
