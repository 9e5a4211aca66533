// The first-game tutorial on the score screen: the three-rounds box and the arrow at Play before the first round,
// the poke box and the highlighted poke row after it, the arrow at the Poke button on the opponent's turn, and the
// end of the poke steps once a poke has gone or its video was closed.
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/storage/UserDefault.h"
#include "kit/AlertMessagePopup.h"
#include "model/GameManager.h"
#include "model/GameTutorialManager.h"
#include "round/GameTutorial.h"
#include "score/ScoreLayer.h"
#include "score/ScoreLayerFreePokeCell.h"
#include "support/LocalizationManager.h"
#include "support/Utility.h"

namespace {
constexpr int kRoundsStep = 12, kPokeStep = 13, kPokeRowStep = 14, kPokeButtonStep = 15, kPokeDoneStep = 16;
constexpr int kPlayArrowStep = 5;
constexpr int kRoundsPopup = 1, kPokePopup = 5;
constexpr int kRaisedZ = 99, kDimZ = 95;
constexpr unsigned char kDimOpacity = 150;
constexpr int kNoBanner = 9;

GameTutorialManager* tutorial() { return GameManager::sharedManager()->getTutorialMGR(); }

std::string localized(std::string_view key) { return LocalizationManager::getInstance()->getLocalizedString(key); }

void writeMarker(const char* name) {
    auto& defaults = eng::UserDefault::shared();
    if (defaults.getStringForKey(name) == "Yes") return;
    defaults.setStringForKey(name, "Yes");
    defaults.flush();
    Utility::logGameAnalyticsDesignEvent(name);
}

/// A once-only marker for a player who has not played the tutorial yet.
void onceOnly(const char* name) {
    if (!GameManager::sharedManager()->isTutorialAlreadyPlayed()) writeMarker(name);
}

void pointArrow(eng::Vec2 at) {
    if (auto* window = dynamic_cast<GameTutorial*>(tutorial()->getCurrentWindow()))
        window->setArrowPosition(at, kDirectionDown);
}
}  // namespace

bool ScoreLayer::isTutorialStepDue(int step) { return tutorial()->isTutorialValidForStep(step); }

eng::Node* ScoreLayer::getTopMenu() const {
    // The menu sits in the header group of the file, one level down or at the top.
    if (eng::Node* top = getChildByTag(kTopMenuTag)) return top;
    for (const eng::Ref<eng::Node>& child : getChildren())
        if (eng::Node* top = child->getChildByTag(kTopMenuTag)) return top;
    return nullptr;
}

eng::MenuItem* ScoreLayer::getTopMenuItem(int tag) const {
    eng::Node* top = getTopMenu();
    return top ? dynamic_cast<eng::MenuItem*>(top->getChildByTag(tag)) : nullptr;
}

void ScoreLayer::setTopMenuEnabled(bool back, bool chat) {
    if (eng::MenuItem* item = getTopMenuItem(kBackTag)) item->setEnabled(back);
    if (eng::MenuItem* item = getTopMenuItem(kChatTag)) item->setEnabled(chat);
}

void ScoreLayer::showTutorialOnEntry() {
    GameTutorialManager* steps = tutorial();
    eng::Node* parent = getParent() ? getParent() : this;
    const bool held = m_heldForTutorial && !m_heldOnRoad;
    m_heldForTutorial = false;
    if (steps->isTutorialValidForStep(kRoundsStep)) steps->showTutorialPopup(kRoundsPopup, this, true, parent);
    if (m_windowType == kWindowAfterOwnRound && steps->isTutorialValidForStep(kPokeStep)) {
        steps->setTutorialStepCompleted(kPokeStep, true);
        // The poke steps point at the row: without a cell there is nothing to show, and the step is simply done.
        if (!m_pokeCells.empty()) {
            steps->showTutorialPopup(kPokePopup, this, true, parent);
            m_highlightMode = true;
            highlightPokeArea();
            return;
        }
    } else if (m_windowType == kWindowAfterOwnRound && m_pausesNotice) {
        if (auto alert = AlertMessagePopup::create(localized("round_ended"), localized("sorry_three_pauses_allowed"),
                                                   ZXPopup::kDefaultFrame, true))
            parent->addChild(alert, kPopupZ);
    }
    // Back and chat waited for the highlight; none came, so they come back unless the road itself holds them.
    if (held) setTopMenuEnabled(true, true);
}

void ScoreLayer::showPokeButtonTutorial() {
    GameTutorialManager* steps = tutorial();
    if (steps->isTutorialValidForStep(kPokeStep) || !steps->isTutorialValidForStep(kPokeButtonStep)) return;
    steps->setTutorialStepCompleted(kPokeButtonStep, true);
    steps->showTutorialStep(kPokeButtonStep, this);
    const eng::Size win = eng::Director::shared().getWinSize();
    pointArrow({win.width * 0.5f, win.height * 0.15f});
}

void ScoreLayer::completePokeTutorial() {
    if (tutorial()->isTutorialValidForStep(kPokeDoneStep)) tutorial()->setTutorialStepCompleted(kPokeDoneStep, true);
}

void ScoreLayer::completePlayArrowStep() {
    tutorial()->setTutorialStepCompleted(kPlayArrowStep, false);
    onceOnly("120_TUT_MATCHSTART_PLAYBUTTON_ONCLICK");
}

void ScoreLayer::highlightPokeArea() {
    const eng::Size win = eng::Director::shared().getWinSize();
    removeChildByTag(kDimLayerTag, true);
    addChild(eng::LayerColor::create(eng::Color4B{0, 0, 0, kDimOpacity}, win.width, win.height), kDimZ, kDimLayerTag);
    if (eng::Node* row = getChildByTag(kPokeRowTag)) reorderChild(row, kRaisedZ);
    for (const eng::Ref<eng::Node>& cell : m_pokeCells) {
        if (eng::Node* parent = cell->getParent()) parent->reorderChild(cell.get(), kRaisedZ);
        if (auto* free = dynamic_cast<ScoreLayerFreePokeCell*>(cell.get())) free->setSendButton(false);
    }
}

void ScoreLayer::removeHighlightedPokeArea() {
    removeChildByTag(kDimLayerTag, true);
    if (auto* window = dynamic_cast<GameTutorial*>(tutorial()->getCurrentWindow())) window->hideArrow();
    setTopMenuEnabled(true, true);
}

void ScoreLayer::endPokeHighlight() {
    if (!m_highlightMode && !getChildByTag(kDimLayerTag)) return;
    m_highlightMode = false;
    removeHighlightedPokeArea();
}

void ScoreLayer::tutorialPopupPressed(eng::Node* popup) {
    const eng::Size win = eng::Director::shared().getWinSize();
    if (popup->getTag() == kPokePopup) {
        tutorial()->showTutorialStep(kPokeRowStep, this);
        pointArrow({win.width * 0.5f, win.height * 0.37f});
        if (GameManager::sharedManager()->getPlayedGamesCount() < 2)
            writeMarker("190_TUT_BURN_FRIENDS_BOX_CONTINUE_ONCLICK");
        GameManager::sharedManager()->showAds(kNoBanner);
    } else if (popup->getTag() == kRoundsPopup) {
        tutorial()->showTutorialStep(kPlayArrowStep, this);
        pointArrow({win.width * 0.5f, win.height * 0.175f});
        onceOnly("100_TUT_MATCHSTART_3ROUNDBOX_CONTINUE_ONCLICK");
        onceOnly("110_TUT_MATCHSTART_PLAYBUTTON_APPEARS");
    }
}
