/*
 * Shows the score table of a match between two players and, at the end of the count-up, its
 * result. setWindowForData() stores the match and works out the window state, and
 * onEnterTransitionDidFinish() fills rounds, ticks and categories according to that state. When
 * the battle timeline ends, the totals count up, and the count that ends last calls showResult().
 * m_initiaterTotal and m_invitedTotal link these steps: the table code sets them, and the count-up
 * and the win story read them.
 */
#include "score/ScoreLayer.h"

#include <algorithm>

#include "bridges/FacebookManager.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Notifications.h"
#include "engine/render/LabelTTF.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItemSprite.h"
#include "kit/FitText.h"
#include "kit/IntegerLabelTTFLoader.h"
#include "kit/LabelCountTo.h"
#include "kit/SceneMember.h"
#include "model/GameManager.h"
#include "model/GameState.h"
#include "model/GameTutorialManager.h"
#include "model/User.h"
#include "store/IconLoaderLoader.h"
#include "store/StoreManager.h"
#include "support/LocalizationManager.h"
#include "support/SoundManager.h"

namespace {
constexpr int kResultZ = 2;
constexpr int kWinParticlesZ = 1000;
constexpr float kCountRate = 500;  // points a second of the totals' count-up
constexpr int kPressedTint = 200;
// Cells with a tag above this keep their pressed image untinted.
constexpr int kHighestTintedCell = 4;
constexpr int kTutorialPokeStep = 13;
constexpr int kNoBanner = 9;
constexpr float kResultSize = 36;
constexpr eng::Color3B kResultWords{255, 248, 231};
// A round row's category word in the darkest shade of its category (memory, logic, maths, visual), which reads on
// the cream row.
constexpr eng::Color3B kCategoryInk[] = {{92, 58, 173}, {28, 102, 166}, {43, 127, 39}, {168, 47, 39}};

GameTutorialManager* tutorial() { return GameManager::sharedManager()->getTutorialMGR(); }

/// The result in the player's language on the result card, right of its emoji (the art leaves that end free).
void addResultWords(eng::Sprite* card, int result) {
    // The order follows the result codes: 0 tie, 1 won, 2 lost. The clamp keeps any other code
    // inside the table.
    static constexpr const char* kKeys[] = {"result_tie", "result_won", "result_lost"};
    const std::string words = LocalizationManager::getInstance()->getLocalizedString(kKeys[std::clamp(result, 0, 2)]);
    eng::Ref<eng::LabelTTF> label = eng::LabelTTF::create(words, "Grobold.ttf", kResultSize);
    if (!label) return;
    const eng::Size size = card->getContentSize();
    // The emoji's end is reckoned from the card's height. On a card of 400 by 100 the words start
    // at 105, have 400 - 105 - 14 = 281 to fit in and are centred at 245.5.
    const float left = size.height * 1.05f;
    const float room = size.width - left - 14;
    kit_text::fitToWidth(label.get(), room);
    label->setColor(kResultWords);
    label->enableShadow({0, -2}, 0.35f);
    label->setPosition({left + room / 2, size.height / 2 + 2});
    card->addChild(label);
}
}  // namespace

void registerScoreLayerLoaders(eng::NodeLoaderLibrary& library) {
    library.registerLoader("IconLoader", eng::make<IconLoaderLoader>());
    library.registerLoader("IntegerLabelTTF", eng::make<IntegerLabelTTFLoader>());
}

eng::Ref<ScoreLayer> ScoreLayer::create() {
    eng::Ref<ScoreLayer> layer{new ScoreLayer};
    return layer->init() ? layer : nullptr;
}

bool ScoreLayer::init() {
    if (!MatchWindow::init()) return false;
    m_countSound = true;
    auto pokeLabels = eng::Layer::create();
    pokeLabels->setPosition({0, 0});
    // This empty layer is made here, before any poke can arrive, and is found again by its tag.
    addChild(pokeLabels, 11, kPokeLabelLayerTag);
    return true;
}

// Ties the nodes of the loaded layout to this class's members by name. Names meant for another
// target are refused, and names not known here are passed on to the base class.
bool ScoreLayer::assignMember(eng::Object* target, std::string_view name, eng::Node* node) {
    if (target != this) return false;
    const auto bind = [node]<class T>(eng::Ref<T>& member) { return kit_scene::bindMember(member, node); };
    // Indexed members: "m_initiaterScore[0]" and so on.
    auto indexed = [&]<class T, size_t N>(std::string_view prefix, std::array<eng::Ref<T>, N>& members) -> int {
        // The name must be the prefix and exactly three more characters, so the index is a single
        // digit: "m_arrow[2]" fits the prefix "m_arrow" with index 2. The result is -1 when the
        // name does not belong to this array, 1 when the node was bound and 0 when it was not.
        if (name.size() != prefix.size() + 3 || name.substr(0, prefix.size()) != prefix) return -1;
        if (name[prefix.size()] != '[' || name.back() != ']') return -1;
        const int index = name[prefix.size() + 1] - '0';
        if (index < 0 || index >= static_cast<int>(N)) return -1;
        return bind(members[index]) ? 1 : 0;
    };
    // The whole list is worked out before the loop starts. The prefixes all differ, so at most one
    // entry is not -1, and that one settles the answer; a failed binding ends here as false and
    // does not fall through to the names below.
    for (int result : {indexed("m_initiaterScore", m_initiaterScore), indexed("m_invitedScore", m_invitedScore),
                       indexed("m_initiaterTick", m_initiaterTick), indexed("m_invitedTick", m_invitedTick),
                       indexed("m_arrow", m_arrow), indexed("m_playedCat", m_playedCat)})
        if (result >= 0) return result == 1;
    if (name == "m_turnLabel") return bind(m_turnLabel);
    if (name == "m_chatBtn") return bind(m_chatBtn);
    return assignSharedMember(name, node);
}

eng::Handler<void(eng::Object*)> ScoreLayer::resolveMenuSelector(eng::Object* target, std::string_view name) {
    if (target != this) return {};
    if (name == "menuCallback") return {this, &ScoreLayer::menuCallback};
    if (name == "getTokenCallback") return {this, &ScoreLayer::getTokenCallback};
    if (name == "cellTouched") return {this, &ScoreLayer::cellTouched};
    if (name == "chatButtonPressed") return {this, &ScoreLayer::chatButtonPressed};
    if (name == "profilePicPressed") return {this, &ScoreLayer::profilePicPressed};
    return {};
}

// Puts the freshly loaded layout into its starting state. Ticks, arrows, turn label, chat button,
// poke row and bubble start hidden, and later steps only ever need to show what applies. Every
// member is tested first, as the layout may not have supplied it.
void ScoreLayer::onNodeLoaded(eng::Node*, eng::NodeLoader*) {
    eng::Node* cells = getChildByTag(kCellContainerTag);
    if (eng::Node* menu = cells ? cells->getChildByTag(kCellMenuTag) : nullptr) {
        for (const eng::Ref<eng::Node>& child : menu->getChildren()) {
            auto* cell = dynamic_cast<eng::MenuItemSprite*>(child.get());
            if (!cell || cell->getTag() > kHighestTintedCell) continue;
            if (auto* pressed = dynamic_cast<eng::Sprite*>(cell->getSelectedImage()))
                pressed->setColor({kPressedTint, kPressedTint, kPressedTint});
        }
    }
    if (m_notificationBubble) m_notificationBubble->setVisible(false);
    if (m_chatBtn) m_chatBtn->setVisible(false);
    if (eng::Node* pokeRow = getChildByTag(kPokeRowTag)) pokeRow->setVisible(false);
    if (m_turnLabel) m_turnLabel->setVisible(false);
    for (auto& ticks : {&m_initiaterTick, &m_invitedTick})
        for (auto& tick : *ticks)
            if (tick) tick->setVisible(false);
    for (auto& arrow : m_arrow)
        if (arrow) arrow->setVisible(false);
}

// The score screen keeps no coin countdown.
void ScoreLayer::tick(float) { unschedule(&MatchWindow::tick); }

// The managers and the notification centre outlive this screen, so each link back to it is cut
// before it goes. The store's delegate is compared first, so that one already set by another
// screen is left in place.
void ScoreLayer::onExit() {
    m_moveOnAfterPoke = false;
    setResourceDelegateNULL();
    if (StoreManager::sharedManager()->getDelegate() == this) StoreManager::sharedManager()->setDelegate(nullptr);
    // The screen coming in may have taken the social network already: only this screen's own link is cut.
    FacebookManager& social = *FacebookManager::sharedFacebookManager();
    if (FacebookDelegate* self = this; social.getDelegate() == self) social.setDelegate(nullptr);
    if (auto* animations = dynamic_cast<eng::AnimationManager*>(getUserObject())) animations->setDelegate(nullptr);
    eng::NotificationCenter& centre = eng::NotificationCenter::shared();
    for (const char* name : {"sendPokeNotif", "crossPokeNotif", "noti-burn-sent-popup-closed"})
        centre.removeObserver(this, name);
    MatchWindow::onExit();
}

void ScoreLayer::completedAnimationSequenceNamed(std::string_view name) {
    // Other timelines end here too and must not start the count. With a popup open nothing starts
    // either.
    if (name != kBattleTimeline || m_activePopup) return;
    showReceivedPoke();
    countUpTotals();
}

// Both counts run at the same rate, so the larger total finishes last, and only that one carries
// the call to showResult(). With 1500 against 1000 the counts take 3 and 2 seconds. On equal
// totals the invited side counts as leading, so exactly one of the two makes the call.
void ScoreLayer::countUpTotals() {
    auto* initiater = m_initiaterScore[3].get();
    auto* invited = m_invitedScore[3].get();
    const bool invitedLeads = m_invitedTotal >= m_initiaterTotal;
    auto countTo = [this](eng::Node* label, int total, bool last) {
        if (!label) return;
        eng::Ref<LabelCountTo> count = LabelCountTo::create(static_cast<float>(total) / kCountRate, total);
        // A total of zero has nothing to count and stays silent.
        count->setSound(m_countSound && total != 0);
        if (!last) return void(label->runAction(count));
        label->runAction(eng::Sequence::create(count, eng::CallFunc::create(this, &ScoreLayer::showResult)));
    };
    countTo(initiater, m_initiaterTotal, !invitedLeads);
    countTo(invited, m_invitedTotal, invitedLeads);
    // If the leading label is missing, no action exists to make the call, so the result is shown
    // at once.
    if (!(invitedLeads ? invited : initiater)) showResult();
}

void ScoreLayer::showResult() {
    // Runs once per screen: the flag is set before anything is added, so a repeated call cannot
    // put up a second card or play the sound again.
    if (m_countFinished || !m_game) return;
    m_countFinished = true;
    // Sharing is released as soon as the count is over, before the result is looked at, so it also
    // works while the match is undecided.
    if (eng::Node* share = m_bottomMenu ? m_bottomMenu->getChildByTag(kShareTag) : nullptr)
        if (auto* item = dynamic_cast<eng::MenuItem*>(share)) item->setEnabled(true);
    const int result = score_rules::result(*m_game, m_windowState);  // 1 won, 2 lost, 0 tie
    // A negative value means there is no result to announce.
    if (result < 0) return;
    static constexpr const char* kPictures[] = {"zx-summary-tie.png", "zx-summary-youwon.png",
                                                "zx-summary-youlost.png"};
    const eng::Size win = eng::Director::shared().getWinSize();
    if (eng::Ref<eng::Sprite> picture = eng::Sprite::create(kPictures[std::min(result, 2)])) {
        picture->setPosition({win.width * 0.5f, win.height * 0.331f + 75});
        addChild(picture, kResultZ);
        addResultWords(picture.get(), result);
        // A win by resignation is celebrated on the card but not published.
        if (result == 1 && m_windowState != kScoreStateResigned) publishWinStory();
    }
    if (result == 1) {
        if (eng::Ref<eng::ParticleSystem> sparks = eng::ParticleSystem::create("zx-youwin-particles.plist")) {
            sparks->setPosition(sparks->getPosition() + eng::Vec2{0, 150});
            addChild(sparks, kWinParticlesZ);
        }
        SoundManager::sharedSoundManager()->playGameWinSound();
    }
    if (result == 2) SoundManager::sharedSoundManager()->playGameLoseSound();
}

// Three things have to hold: a user is present, that user has sharing turned on, and the social
// network is logged in. The first test also guards the second against a null user.
bool ScoreLayer::sharesOnSocialNetwork() {
    const User* user = GameManager::sharedManager()->getUser();
    return user && user->getShareOnFB() && FacebookManager::sharedFacebookManager()->isLoggedIn();
}

void ScoreLayer::submitOwnScore() {
    if (m_game && sharesOnSocialNetwork())
        FacebookManager::sharedFacebookManager()->submitScoreOnFb(m_game->getTotalScore(true));
}

// A won match, fetched finished from the lists, tells the opponent on the social network by how much.
void ScoreLayer::publishWinStory() {
    // The match must have been opened for publishing, must not be shown for a rematch, and the
    // user must share on the network.
    if (!m_publishWin || !m_game || m_friendsPurpose == kFriendsForRematch || !sharesOnSocialNetwork()) return;
    const eng::String* initiater = m_game->getInitiaterFBID();
    const eng::String* invited = m_game->getInvitedFBID();
    // Both players need an id, although only the opponent's is used to address the story.
    if (!initiater || initiater->value().empty() || !invited || invited->value().empty()) return;
    const bool mine = m_game->amIInitiater();
    // The totals are kept by role, not by player, so they are swapped when the player is the
    // invited one. With 1500 against 1200 the story says 1500 points and 300 more. The table must
    // have been filled before this, or both totals are not yet those of the match.
    const int own = mine ? m_initiaterTotal : m_invitedTotal;
    const int theirs = mine ? m_invitedTotal : m_initiaterTotal;
    const std::string story =
        "I got " + std::to_string(own) + " points... " + std::to_string(own - theirs) + " points more than you!";
    FacebookManager::sharedFacebookManager()->publishWinFromFriend((mine ? invited : initiater)->value(), story);
}

// Has to be called before the screen finishes entering, because onEnterTransitionDidFinish() stops
// at once without a match. A null match resets the window state and leaves the rest of the setup
// out.
void ScoreLayer::setWindowForData(Game* game, int windowType, bool postScore, bool pausesNotice, bool publishWin,
                                  bool adBreak) {
    setGame(game);
    m_windowType = windowType;
    m_postScore = postScore;
    m_pausesNotice = pausesNotice;
    m_publishWin = publishWin;
    m_adBreak = adBreak;
    m_windowState = game ? score_rules::windowState(*game) : kScoreStateNone;
    if (!game) return;
    setPlayersData();
    // The score is sent only when the screen follows the player's own round, the caller asked for
    // it and the match is past its fourth turn; at a turn count of 4 it is not yet sent.
    if (windowType == kWindowAfterOwnRound && postScore && game->getTurnCount() > 4) submitOwnScore();
    // After the player's own round the way leads on to the next one, and the tutorial's poke step waits for its
    // highlight: back and chat wait. The highlight's end lets them go again, and so does its not coming.
    m_heldForTutorial = tutorial()->isTutorialValidForStep(kTutorialPokeStep);
    // The way leads on only if it is the player's turn and the coins suffice. Otherwise the player
    // has to stay here, and the top menu must not be held.
    m_heldOnRoad = windowType == kWindowAfterOwnRound && m_windowState == kScoreStateYourTurn && enoughCoinsToStart();
    if (!m_heldForTutorial && !m_heldOnRoad) return;
    setTopMenuEnabled(GameManager::sharedManager()->isLocalSavedGameLimitExceed(), false);
}

// The table is filled only once the transition is over. Finished matches and those waiting for the
// opponent show every score, while on the player's own turn the opponent's lead is kept back. In
// the remaining states, such as an open invitation, no scores are written.
void ScoreLayer::onEnterTransitionDidFinish() {
    MatchWindow::onEnterTransitionDidFinish();
    if (!m_game) return;
    setBottomBar();
    switch (m_windowState) {
        case kScoreStateTheirTurn:
        case kScoreStateGameOver:
        case kScoreStateResigned:
            // The totals are worked out but not written, since countUpTotals() is to bring them up
            // from zero later.
            showAllScore(false);
            showTickWithScore();
            break;
        case kScoreStateYourTurn:
            hideOpponentScore();
            showTickWithScore();
            break;
        default:
            break;
    }
    setPlayedCategoryText();
    showTutorialOnEntry();
    if (m_windowState == kScoreStateInvitation) showInvitationPopup();
    GameManager::sharedManager()->showAds(kNoBanner);
}

// Writes only the rounds the column marks as set; the other labels keep the text they have. The
// total at index 3 is not part of a column's texts and is written separately.
void ScoreLayer::applyColumn(std::array<eng::Ref<eng::LabelTTF>, 4>& labels, const score_rules::Column& column) {
    for (int i = 0; i < score_rules::kRounds; ++i)
        if (column.set[i] && labels[i]) labels[i]->setString(column.texts[i]);
}

void ScoreLayer::showAllScore(bool showTotals) {
    const auto initiater = score_rules::allScores(m_game->getInitiaterScore());
    const auto invited = score_rules::allScores(m_game->getInvitedScore());
    applyColumn(m_initiaterScore, initiater);
    applyColumn(m_invitedScore, invited);
    // Stored even when the totals are not shown, because the count-up and the win story read them
    // later.
    m_initiaterTotal = initiater.total;
    m_invitedTotal = invited.total;
    if (!showTotals) return;
    if (m_initiaterScore[3]) m_initiaterScore[3]->setString(std::to_string(m_initiaterTotal));
    if (m_invitedScore[3]) m_invitedScore[3]->setString(std::to_string(m_invitedTotal));
}

// Fills the table without giving away a round the opponent has played and the player has not.
// Roles are turned into "mine" and "theirs" for this and back again at the end.
void ScoreLayer::hideOpponentScore() {
    const bool initiater = m_game->amIInitiater();
    const eng::Array* mine = initiater ? m_game->getInitiaterScore() : m_game->getInvitedScore();
    const eng::Array* theirs = initiater ? m_game->getInvitedScore() : m_game->getInitiaterScore();
    const int n = mine ? static_cast<int>(mine->count()) : 0;
    const int m = theirs ? static_cast<int>(theirs->count()) : 0;
    const auto own = score_rules::partialScores(mine, false, n);
    // With one round of the player's and two of the opponent's, m > n is true and tells
    // partialScores() that the opponent is ahead. The -1 stands where the player's own column
    // passes the number of the next round.
    const auto other = score_rules::partialScores(theirs, m > n, -1);
    auto& ownLabels = initiater ? m_initiaterScore : m_invitedScore;
    applyColumn(ownLabels, own);
    applyColumn(initiater ? m_invitedScore : m_initiaterScore, other);
    // n is also the index of the player's next round: after two rounds it is the third label,
    // index 2. When all rounds are played there is no such label, hence the test before indexing.
    if (n < score_rules::kRounds && ownLabels[n]) ownLabels[n]->setFontSize(25);
    // Back to roles, since every other method reads the totals by initiater and invited.
    m_initiaterTotal = initiater ? own.total : other.total;
    m_invitedTotal = initiater ? other.total : own.total;
}

// Ticks are only switched on here. It relies on onNodeLoaded() having hidden them all, so a round
// without a tick needs no step of its own.
void ScoreLayer::showTickWithScore() {
    const auto ticks = score_rules::roundTicks(m_game->getInitiaterScore(), m_game->getInvitedScore(),
                                               score_rules::finishedRounds(*m_game, m_windowState));
    for (int i = 0; i < score_rules::kRounds; ++i) {
        if (ticks.initiater[i] && m_initiaterTick[i]) m_initiaterTick[i]->setVisible(true);
        if (ticks.invited[i] && m_invitedTick[i]) m_invitedTick[i]->setVisible(true);
    }
}

bool ScoreLayer::tickShown(bool initiater, int round) const {
    const auto& ticks = initiater ? m_initiaterTick : m_invitedTick;
    // The range is tested before the array is read, so any round number may be asked for; one
    // outside the table simply has no tick.
    return round >= 0 && round < score_rules::kRounds && ticks[round] && ticks[round]->isVisible();
}

void ScoreLayer::setPlayedCategoryText() {
    const eng::Array* played = m_game->getPlayedCategoryIds();
    if (!played) return;
    // The list of categories may be longer than the table has rows, so the loop stops at whichever
    // ends first.
    for (int i = 0; i < std::min<int>(static_cast<int>(played->count()), score_rules::kRounds); ++i) {
        const auto* id = played->at<eng::String>(i);
        const int subCategory = id ? std::atoi(id->value().c_str()) : 0;
        if (!m_playedCat[i]) continue;
        m_playedCat[i]->setString(score_rules::categoryWord(subCategory));
        // categoryOfRound() counts categories from one and the colour table from zero, hence the
        // minus one: category 2 takes the second colour.
        m_playedCat[i]->setColor(kCategoryInk[score_rules::categoryOfRound(subCategory) - 1]);
    }
    const eng::Array* own = m_game->amIInitiater() ? m_game->getInitiaterScore() : m_game->getInvitedScore();
    // The arrows follow the player's own scores, not the categories played: with two scores the
    // first two rows get one. A missing list counts as no rounds.
    const int k = std::min(own ? static_cast<int>(own->count()) : 0, score_rules::kRounds);
    for (int i = 0; i < k; ++i)
        if (m_arrow[i]) m_arrow[i]->setVisible(true);
}

// Without a game state there is nothing to compare, and the coins count as enough. Holding exactly
// the required number is enough too.
bool ScoreLayer::enoughCoinsToStart() const {
    GameState* state = GameManager::sharedManager()->getGameState();
    if (!state) return true;
    return static_cast<int>(state->getCoins()) >= state->getCoinRequiredToStartAGame();
}
