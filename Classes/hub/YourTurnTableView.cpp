/*
 * Draws the rows of a table of matches and decides what a touched row opens. A touch enters at
 * loadGame, which first discards a save that cannot be resumed, then shows a score screen, asks
 * for the whole match, or goes on to resumeSavedGame. A fetch comes back through gameFetched,
 * which finds the touched match in m_currentGame and takes up the same choice again. Paused rounds
 * live in GameManager's local saves, and a save is removed just before its round starts, once the
 * coins are known to suffice.
 */
#include "hub/YourTurnTableView.h"
#include "engine/scene/Director.h"
#include "engine/storage/UserDefault.h"
#include "hub/GameListRules.h"
#include "hub/PlayerTableViewCell.h"
#include "kit/AlertMessagePopup.h"
#include "kit/WindowManager.h"
#include "model/GameManager.h"
#include "model/GameState.h"
#include "model/User.h"
#include "support/LocalizationManager.h"
#include "support/SoundManager.h"
#include "support/Utility.h"

namespace {

std::string localized(std::string_view key) { return LocalizationManager::getInstance()->getLocalizedString(key); }

// Gives an empty string when there is no user or the user has no ID, so callers need no null
// check.
std::string myId() {
    const User* user = GameManager::sharedManager()->getUser();
    return user && user->getUserID() ? user->getUserID()->value() : std::string();
}

}  // namespace

eng::Ref<YourTurnTableView> YourTurnTableView::create(const eng::Rect& rect, eng::Array* games) {
    eng::Ref<YourTurnTableView> list{new YourTurnTableView};
    return list->initWithGames(rect, games) ? list : nullptr;
}

// A cell is loaded from the UI file for each request instead of being reused, which is why rows
// out of sight are dropped first.
eng::Ref<eng::TableViewCell> YourTurnTableView::tableCellAtIndex(eng::TableView* table, int index) {
    dropRowsOutOfSight(table);
    auto cell = PlayerTableViewCell::getPlayerTableViewCellFromUIFile();
    if (!cell) return nullptr;
    cell->setCellContent(m_games->at<Game>(static_cast<size_t>(index)),
                         GameListRules::cellPosition(index, static_cast<int>(m_games->count())), table);
    return cell;
}

// The result is part of the save, so a caller that removes the save must hold its own reference
// first.
const eng::Dictionary* YourTurnTableView::savedRoundOf(Game* game) {
    const eng::Dictionary* save = GameManager::sharedManager()->getLocalSavedData(game->getGameID());
    return save ? save->dictForKey("otherData") : nullptr;
}

// Both arguments may be the same match; after a fetch they are the list's copy and the fetched
// one. Two turns make a round, so turn counts 6 and 7 both store the answers under 6 / 2 = 3.
void YourTurnTableView::restoreAttemptedAnswers(Game* from, Game* into) {
    into->setLocallySavedRoundData(GameListRules::attemptedQuestion(*from, myId()), from->getTurnCount() / 2);
}

void YourTurnTableView::dropUnusableSave(Game* game) {
    GameManager& manager = *GameManager::sharedManager();
    const eng::Dictionary* save = manager.getLocalSavedData(game->getGameID());
    // Without a save there is nothing to drop, and the match's saved flag stays as it is.
    if (!save || GameListRules::resumableSubCategory(save->dictForKey("otherData")) != 0) return;
    Utility::GLog("The paused round of %s cannot be resumed; its save goes", game->getGameID()->value().c_str());
    manager.removeLocallySavedData(game->getGameID());
    game->setIsLocallySaved(false);
}

// The choice depends on where the match lives (single player, local or remote), whether a round is
// saved and whether the whole match has been fetched.
void YourTurnTableView::loadGame(Game* game) {
    if (!game) return;
    const eng::Ref<Game> hold{game};
    // gameFetched reads this when the answer arrives, so it must be set before a fetch starts.
    m_currentGame = game;
    GameManager& manager = *GameManager::sharedManager();
    // Runs before the branches because it may clear the saved flag that they test.
    dropUnusableSave(game);
    if (game->isSinglePlayerGame()) {
        manager.setCurrentGame(game);
        if (const eng::Dictionary* savedRound = savedRoundOf(game))
            resumeSavedGame(game, savedRound, nullptr);
        else if (isRunning())
            WindowManager::sharedWindowManager()->showPracticeScoreWindow(game, kTransitionSlideFromRight, false,
                                                                          false);
    } else if (!game->getIsLocal() && !game->getIsLocallySaved() && !game->getIsFetched()) {
        // Nothing more can be shown yet; gameFetched carries on from here.
        fetchGame(game);
    } else if (game->getIsLocal() || !game->getIsLocallySaved()) {
        const eng::Dictionary* savedRound = savedRoundOf(game);
        // A local match resumes just on an even turn count: with a save, 4 turns resume the round
        // stored under 2, while 5 turns open the score screen.
        if (game->getIsLocal() && game->getIsLocallySaved() && game->getTurnCount() % 2 == 0 && savedRound) {
            restoreAttemptedAnswers(game, game);
            resumeSavedGame(game, savedRound, nullptr);
        } else {
            showScoreWindow(game);
        }
    } else {
        const eng::Dictionary* savedRound = savedRoundOf(game);
        if (savedRound && savedRound->contains("isOpQuestions") && !game->getIsFetched()) {
            // The paused round replays the opponent's questions, which only the whole match carries.
            fetchGame(game);
        } else {
            // The answers go back into the match before it is handed to the manager and the round
            // starts.
            restoreAttemptedAnswers(game, game);
            manager.setGameData(game);
            resumeSavedGame(game, savedRound, GameListRules::opponentQuestion(*game, myId()));
        }
    }
    logCellClicked("MyTurnCell");
}

// Does nothing once the list has left the stage, so a late call cannot open a window over another
// screen.
void YourTurnTableView::openUnresumable(Game* game) {
    if (!isRunning()) return;
    if (game->isSinglePlayerGame())
        return WindowManager::sharedWindowManager()->showPracticeScoreWindow(game, kTransitionSlideFromRight, false,
                                                                             false);
    showScoreWindow(game);
}

void YourTurnTableView::resumeSavedGame(Game* game, const eng::Dictionary* savedRound,
                                        const eng::Array* opponentQuestions) {
    if (!game) return;
    const eng::Ref<Game> hold{game};
    GameManager& manager = *GameManager::sharedManager();
    GameState* state = manager.getGameState();
    const int subCategory = GameListRules::resumableSubCategory(savedRound);
    if (!state || subCategory == 0) return openUnresumable(game);

    const eng::Array* usedPowerUps = savedRound->arrayForKey("usedPowerUps");
    // The price is checked while the save still exists, so a refused player keeps the round and
    // can try again. With a cost of 3, 2 coins bring the alert and 3 resume the round.
    if (static_cast<int>(state->getCoins()) < GameListRules::costOfSavedGame(*game, usedPowerUps, *state)) {
        if (eng::Scene* scene = eng::Director::shared().getRunningScene()) {
            auto alert = AlertMessagePopup::create(localized("oops"), localized("not_enough_keys_to_resume"),
                                                   ZXPopup::kDefaultFrame, true);
            if (alert) scene->addChild(alert, 100);
        }
        return;
    }
    // The round's state outlives the save it came from.
    const eng::Ref<eng::Dictionary> round{const_cast<eng::Dictionary*>(savedRound)};
    // The power-ups sit inside the saved round, and removing the save below may release what it
    // owns; these references keep the pointers valid until the round has been started.
    const eng::Ref<eng::Array> powerUps{const_cast<eng::Array*>(usedPowerUps)};
    const eng::Ref<eng::Array> questions{const_cast<eng::Array*>(opponentQuestions)};
    manager.removeLocallySavedData(game->getGameID());
    manager.setCurrentGame(game);
    state->setAsideCoins(state->getCoinRequiredToStartAGame());
    eng::UserDefault::shared().setBoolForKey("GAME_RESUMED_FROM_MAIN_MENU", true);
    eng::UserDefault::shared().flush();
    WindowManager::sharedWindowManager()->resumeRoundOfSubCategory(subCategory, powerUps, round, questions,
                                                                   kTransitionSlideFromRight);
}

// Message count and nudge time are carried over from the list's copy in both paths, so that
// replacing that copy does not lose them.
void YourTurnTableView::gameFetched(eng::Ref<Game> game) {
    Game* current = m_currentGame.get();
    if (current && !current->getIsLocal() && current->getIsLocallySaved()) {
        game->setMessageCount(current->getMessageCount());
        game->setNudgeTime(current->getNudgeTime());
        game->setIsLocallySaved(true);
        // Held because the calls below may let go of the save or the old copy before the round is
        // resumed.
        const eng::Ref<eng::Dictionary> savedRound{const_cast<eng::Dictionary*>(savedRoundOf(current))};
        restoreAttemptedAnswers(current, game);
        replaceStaleCopy(game, false);
        // If the list has gone by now, the save is left in place and the round can be resumed
        // later.
        if (isRunning()) resumeSavedGame(game, savedRound, GameListRules::opponentQuestion(*game, myId()));
        return;
    }
    if (current) {
        game->setMessageCount(current->getMessageCount());
        game->setNudgeTime(current->getNudgeTime());
    }
    replaceStaleCopy(game, true);
    showScoreWindow(game, game->getGameStatus() == kGameStatusCompleted);
}
