/*
 * Shows a match that waits for the opponent and runs its Nudge button. The scene loader fills the
 * members and onNodeLoaded() hides the button; setCellContent() then shows it at once or schedules
 * showNudgeBtn() for when the interval is over. A press goes through menuAction(), which sends the
 * nudge, starts the fly-off animation and schedules the button's return. The m_nudgePressed flag
 * tells TheirTurnTableView that the same tap must not open the match.
 */
#include "hub/TheirTurnCell.h"
#include <cmath>
#include "engine/actions/CallFunc.h"
#include "engine/actions/Ease.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Notifications.h"
#include "engine/scenefile/NodeLoaderLibrary.h"
#include "hub/GameListTable.h"
#include "kit/ScrollableMenuLoader.h"
#include "model/GameManager.h"
#include "model/GameState.h"
#include "net/Server.h"
#include "support/LocalizationManager.h"
#include "support/SoundManager.h"
#include "support/Utility.h"

namespace {
class TheirTurnCellLoader : public eng::ClassLoader<TheirTurnCell, eng::NodeLoader> {};

std::string localized(std::string_view key) { return LocalizationManager::getInstance()->getLocalizedString(key); }

float nudgeInterval() {
    const GameState* state = GameManager::sharedManager()->getGameState();
    return state ? state->getTimeTillNextNudge() : 0;
}
}  // namespace

eng::Ref<TheirTurnCell> TheirTurnCell::create() {
    eng::Ref<TheirTurnCell> cell{new TheirTurnCell};
    return cell->init() ? cell : nullptr;
}

eng::Ref<TheirTurnCell> TheirTurnCell::getTheirTurnCellFromUIFile() {
    auto library = eng::NodeLoaderLibrary::createWithDefaults();
    library->registerLoader("TheirTurnCell", eng::make<TheirTurnCellLoader>());
    // The scene's menu class needs its own loader, registered before the file is read.
    library->registerLoader("ScrollableMenu", eng::make<ScrollableMenuLoader>());
    return eng::cast<TheirTurnCell>(readCell(library, kSceneFile));
}

bool TheirTurnCell::assignMember(eng::Object* target, std::string_view name, eng::Node* node) {
    if (target == this) {
        if (name == "m_nudgeMenu") return (m_nudgeMenu = eng::cast<eng::Menu>(node)) != nullptr;
        if (name == "m_nudgeText") return (m_nudgeText = eng::cast<eng::LabelBMFont>(node)) != nullptr;
        if (name == "theirTurnUIFile") return (m_theirTurnLabel = eng::cast<eng::LabelTTF>(node)) != nullptr;
    }
    return GameListCell::assignMember(target, name, node);
}

// Ties the name "menuAction" in the scene file to the method. Renaming it on one side alone leaves
// the button without a handler.
eng::Handler<void(eng::Object*)> TheirTurnCell::resolveMenuSelector(eng::Object* target, std::string_view name) {
    if (target == this && name == "menuAction") return {this, &TheirTurnCell::menuAction};
    return {};
}

void TheirTurnCell::onNodeLoaded(eng::Node* node, eng::NodeLoader* loader) {
    GameListCell::onNodeLoaded(node, loader);
    if (node != this) return;
    if (m_nudgeMenu) {
        m_nudgeMenu->setVisible(false);
        m_nudgeMenu->setTouchPriority(kNudgeTouchPriority);
    }
    if (m_nudgeText) {
        m_nudgeText->setVisible(false);
        m_nudgeText->setString("Nudge");
    }
    // The frame's holder is raised only when it is a node of its own; if the frame sits directly
    // in the cell, this would change the order of the cell itself.
    if (m_dpFrameSp && m_dpFrameSp->getParent() && m_dpFrameSp->getParent() != this)
        m_dpFrameSp->getParent()->setZOrder(5);
    if (m_theirTurnLabel) m_theirTurnLabel->setString(localized("their_turn_finish"));
}

void TheirTurnCell::setCellContent(Game* game, int position, eng::TableView* table) {
    if (!game) return;
    takeGame(game, position, table);
    setOpponentName();
    if (m_roundLabel) m_roundLabel->setString("Round " + std::to_string(game->getTurnCount() / 2 + 1));
    const GameState* state = GameManager::sharedManager()->getGameState();
    const double now = state ? state->getCurrentTime() : 0;
    // Whole seconds are subtracted as doubles and then narrowed, because a large clock value would
    // lose seconds in a float. With now at 1000.9, the last nudge at 940.2 and an interval of
    // 3600, 60 seconds have passed and the button comes in 3540.
    const auto elapsed = static_cast<float>(std::trunc(now) - std::trunc(game->getNudgeTime()));
    if (elapsed >= nudgeInterval())
        showNudgeBtn(0);
    else
        scheduleOnce(&TheirTurnCell::showNudgeBtn, nudgeInterval() - elapsed);
    setIconLoader(false);
    checkRecievedPoke();
    showOpponentCountry();
}

// Also enables the menu, which menuAction() disabled, so this one call brings the button back
// after a nudge. The time argument is there for the scheduler and is not used.
void TheirTurnCell::showNudgeBtn(float) {
    if (m_nudgeMenu) {
        m_nudgeMenu->setEnabled(true);
        m_nudgeMenu->setVisible(true);
    }
    if (m_nudgeText) m_nudgeText->setVisible(true);
}

// Climbs from the row to the root and stops at the first list marked as dragged or scroll view
// that has moved. The button takes its touches itself, so it has to find out this way that the
// finger was scrolling.
bool TheirTurnCell::listWasDragged() const {
    for (const eng::Node* node = getParent(); node; node = node->getParent()) {
        if (const auto* list = dynamic_cast<const GameListTable*>(node); list && list->wasTouchDragged()) return true;
        if (const auto* scroll = dynamic_cast<const eng::ScrollView*>(node); scroll && scroll->isTouchMoved())
            return true;
    }
    return false;
}

void TheirTurnCell::menuAction(eng::Object*) {
    if (!m_game || listWasDragged()) return;
    // Stays set until TheirTurnTableView::tableCellTouched() sees it and clears it.
    m_nudgePressed = true;
    // Blocks a second press during the animation and the wait; showNudgeBtn() lifts the block.
    if (m_nudgeMenu) m_nudgeMenu->setEnabled(false);
    Server::sharedServer()->sendNudge(m_game->getGameID()->value(), true, nullptr);
    Utility::vibratePhone();
    SoundManager::sharedSoundManager()->playPlayButtonSound();
    runNudgeAnimation();
    auto notice = eng::Dictionary::create();
    notice->setObject(m_game, "notif-game");
    notice->setText("2", "notif-type");
    eng::NotificationCenter::shared().postNotification(GameManager::kLocalDataModified, notice);
    // The wait restarts from the full interval, counted from this press.
    scheduleOnce(&TheirTurnCell::showNudgeBtn, nudgeInterval());
}

void TheirTurnCell::runNudgeAnimation() {
    eng::Node* item =
        m_nudgeMenu && !m_nudgeMenu->getChildren().empty() ? m_nudgeMenu->getChildren()[0].get() : nullptr;
    // The resting places are noted before the moves start, so that
    // nudgeButtonMoveAnimationFinished() can put both parts back. Fractions are dropped: 120.7
    // returns as 120.
    if (item) m_nudgeItemX = static_cast<int>(item->getPositionX());
    if (m_nudgeText) {
        m_nudgeTextX = static_cast<int>(m_nudgeText->getPositionX());
        const float parentWidth = m_nudgeText->getParent() ? m_nudgeText->getParent()->getContentSize().width : 0;
        // The text and the button move for the same 0.27 seconds, and the end of the text's move
        // triggers the clean-up for both. In a parent 600 wide the text stops at x 226.2.
        m_nudgeText->runAction(eng::Sequence::create(
            eng::Ease::backIn(eng::MoveTo::create(0.27f, {0.377f * parentWidth, m_nudgeText->getPositionY()})),
            eng::CallFunc::create(this, &TheirTurnCell::nudgeButtonMoveAnimationFinished)));
    } else {
        nudgeButtonMoveAnimationFinished();
    }
    if (item) item->runAction(eng::Ease::backIn(eng::MoveTo::create(0.27f, {-242, item->getPositionY()})));
}

void TheirTurnCell::nudgeButtonMoveAnimationFinished() {
    if (m_nudgeMenu) m_nudgeMenu->setVisible(false);
    if (m_nudgeText) m_nudgeText->setVisible(false);
    if (m_dpFrameSp && m_dpFrameSp->getParent()) {
        eng::Node* picture = m_dpFrameSp->getParent();
        // A quick jerk to the left and a springy return. The move ends at (0, 0), so the picture's
        // holder must have its resting place there.
        picture->runAction(eng::Sequence::create(eng::MoveTo::create(0.03f, {-25, 0}),
                                                 eng::Ease::elasticOut(eng::MoveTo::create(0.45f, {0, 0}))));
    }
    eng::Node* item =
        m_nudgeMenu && !m_nudgeMenu->getChildren().empty() ? m_nudgeMenu->getChildren()[0].get() : nullptr;
    if (item) {
        // The button's own move may still be running when the text's ends; left alone, it would
        // overwrite the position restored below.
        item->stopAllActions();
        item->setPositionX(static_cast<float>(m_nudgeItemX));
    }
    if (m_nudgeText) m_nudgeText->setPositionX(static_cast<float>(m_nudgeTextX));
}

void TheirTurnCell::cellTouchBegin() {
    // While the finger holds the Nudge button, the row skips its own touch reaction.
    if (m_nudgeMenu && m_nudgeMenu->getSelectedItem()) return;
    GameListCell::cellTouchBegin();
}
