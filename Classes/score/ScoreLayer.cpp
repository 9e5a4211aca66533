#include "score/ScoreLayer.h"

#include "bridges/FacebookManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "model/GameManager.h"
#include "model/GameState.h"

namespace {

// Where the labels stand until the scene file places its own: rows of the three rounds and the totals.
constexpr float kInitiaterColumnX = 170, kInvitedColumnX = 470, kFirstRowY = 720, kRowStep = 90;

eng::Ref<eng::LabelTTF> makeLabel(eng::Node* parent, eng::Vec2 position, float size = 34) {
    auto label = eng::LabelTTF::create("-", "Grobold.ttf", size);
    label->setPosition(position);
    parent->addChild(label, 2);
    return label;
}

}  // namespace

eng::Ref<ScoreLayer> ScoreLayer::create() {
    eng::Ref<ScoreLayer> layer{new ScoreLayer};
    return layer->init() ? layer : nullptr;
}

bool ScoreLayer::init() {
    if (!UILayer::init()) return false;
    for (int i = 0; i < 4; ++i) {
        const float y = kFirstRowY - kRowStep * static_cast<float>(i);
        m_initiaterScore[i] = makeLabel(this, {kInitiaterColumnX, y});
        m_invitedScore[i] = makeLabel(this, {kInvitedColumnX, y});
    }
    for (int i = 0; i < score_rules::kRounds; ++i) {
        const float y = kFirstRowY - kRowStep * static_cast<float>(i);
        m_initiaterTick[i] = eng::Node::create();
        m_invitedTick[i] = eng::Node::create();
        m_arrow[i] = eng::Node::create();
        for (auto* node : {m_initiaterTick[i].get(), m_invitedTick[i].get(), m_arrow[i].get()}) {
            node->setVisible(false);
            addChild(node, 2);
        }
        m_playedCat[i] = makeLabel(this, {320, y}, 24);
        m_playedCat[i]->setString("");
    }
    m_bottomMenu = eng::Menu::create();
    m_bottomMenu->setPosition({0, 0});
    addChild(m_bottomMenu, 1);
    auto pokeLabels = eng::Layer::create();
    pokeLabels->setPosition({0, 0});
    addChild(pokeLabels, 11, kPokeLabelLayerTag);
    return true;
}

void ScoreLayer::onExit() {
    m_moveOnAfterPoke = false;
    FacebookManager::sharedFacebookManager()->setDelegate(nullptr);
    UILayer::onExit();
}

void ScoreLayer::setWindowForData(Game* game, int windowType, bool postScore, bool pausesNotice, bool publishWin,
                                  bool adBreak) {
    m_game = eng::Ref<Game>{game};
    m_windowType = windowType;
    m_postScore = postScore;
    m_pausesNotice = pausesNotice;
    m_publishWin = publishWin;
    m_adBreak = adBreak;
    m_windowState = game ? score_rules::windowState(*game) : kScoreStateNone;
}

void ScoreLayer::onEnterTransitionDidFinish() {
    UILayer::onEnterTransitionDidFinish();
    if (!m_game) return;
    setBottomBar();
    switch (m_windowState) {
        case kScoreStateTheirTurn:
        case kScoreStateGameOver:
        case kScoreStateResigned:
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
    if (m_windowState == kScoreStateInvitation) showInvitationPopup();
}

void ScoreLayer::applyColumn(std::array<eng::Ref<eng::LabelTTF>, 4>& labels, const score_rules::Column& column) {
    for (int i = 0; i < score_rules::kRounds; ++i)
        if (column.set[i] && labels[i]) labels[i]->setString(column.texts[i]);
}

void ScoreLayer::showAllScore(bool showTotals) {
    const auto initiater = score_rules::allScores(m_game->getInitiaterScore());
    const auto invited = score_rules::allScores(m_game->getInvitedScore());
    applyColumn(m_initiaterScore, initiater);
    applyColumn(m_invitedScore, invited);
    m_initiaterTotal = initiater.total;
    m_invitedTotal = invited.total;
    if (!showTotals) return;
    if (m_initiaterScore[3]) m_initiaterScore[3]->setString(std::to_string(m_initiaterTotal));
    if (m_invitedScore[3]) m_invitedScore[3]->setString(std::to_string(m_invitedTotal));
}

void ScoreLayer::hideOpponentScore() {
    const bool initiater = m_game->amIInitiater();
    const eng::Array* mine = initiater ? m_game->getInitiaterScore() : m_game->getInvitedScore();
    const eng::Array* theirs = initiater ? m_game->getInvitedScore() : m_game->getInitiaterScore();
    const int n = mine ? static_cast<int>(mine->count()) : 0;
    const int m = theirs ? static_cast<int>(theirs->count()) : 0;
    const auto own = score_rules::partialScores(mine, false, n);
    const auto other = score_rules::partialScores(theirs, m > n, -1);
    auto& ownLabels = initiater ? m_initiaterScore : m_invitedScore;
    applyColumn(ownLabels, own);
    applyColumn(initiater ? m_invitedScore : m_initiaterScore, other);
    if (n < score_rules::kRounds && ownLabels[n]) ownLabels[n]->setFontSize(25);
    m_initiaterTotal = initiater ? own.total : other.total;
    m_invitedTotal = initiater ? other.total : own.total;
}

void ScoreLayer::showTickWithScore() {
    const auto ticks = score_rules::roundTicks(m_game->getInitiaterScore(), m_game->getInvitedScore(),
                                               score_rules::finishedRounds(*m_game, m_windowState));
    for (int i = 0; i < score_rules::kRounds; ++i) {
        if (ticks.initiater[i]) m_initiaterTick[i]->setVisible(true);
        if (ticks.invited[i]) m_invitedTick[i]->setVisible(true);
    }
}

bool ScoreLayer::tickShown(bool initiater, int round) const {
    const auto& ticks = initiater ? m_initiaterTick : m_invitedTick;
    return round >= 0 && round < score_rules::kRounds && ticks[round]->isVisible();
}

void ScoreLayer::setPlayedCategoryText() {
    const eng::Array* played = m_game->getPlayedCategoryIds();
    if (!played) return;
    for (int i = 0; i < std::min<int>(static_cast<int>(played->count()), score_rules::kRounds); ++i) {
        const auto* id = played->at<eng::String>(i);
        m_playedCat[i]->setString(score_rules::categoryWord(id ? std::atoi(id->value().c_str()) : 0));
    }
    const eng::Array* own = m_game->amIInitiater() ? m_game->getInitiaterScore() : m_game->getInvitedScore();
    const int k = std::min(own ? static_cast<int>(own->count()) : 0, score_rules::kRounds);
    for (int i = 0; i < k; ++i)
        m_arrow[i]->setVisible(true);
}

bool ScoreLayer::enoughCoinsToStart() const {
    GameState* state = GameManager::sharedManager()->getGameState();
    if (!state) return true;
    return static_cast<int>(state->getCoins()) >= state->getCoinRequiredToStartAGame();
}
