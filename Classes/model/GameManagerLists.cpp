// The lists the main menu shows, and their upkeep.

#include "model/GameManager.h"
#include "model/GameState.h"
#include "support/Utility.h"

namespace {
// An empty id matches nothing, so records without one are never taken for each other.
bool hasId(Game* game, std::string_view id) {
    return game && game->hasGameID() && !id.empty() && game->getGameID()->value() == id;
}

// Gives the first match's position, or -1 for a null list, a null id or no match.
int indexIn(const eng::Array* list, const eng::String* id) {
    if (!list || !id) return -1;
    for (size_t i = 0; i < list->count(); ++i)
        if (hasId(list->at<Game>(i), id->value())) return static_cast<int>(i);
    return -1;
}

bool isOver(const Game& game) {
    return game.getGameStatus() == kGameStatusCompleted || game.getGameStatus() == kGameStatusResigned;
}
}  // namespace

// Builds the menu list in steps: matches on the player's turn or over, then the single-player
// ones, then paused copies put in place of listed ones, and last the local matches known only from
// saves. It returns a new array, but it also changes the model on the way.
eng::Ref<eng::Array> GameManager::getMyTurnGames() {
    auto list = eng::Array::create();
    for (const auto& item : *m_currentGames) {
        auto* game = eng::cast<Game>(item.get());
        if (!game) continue;
        if (game->isMyTurn()) {
            list->addObject(item);
        } else if (isOver(*game)) {
            list->addObject(item);
            // Ended random matches are released here as well, so merely asking for the list
            // updates that count.
            if (m_gameState && game->hasGameID()) m_gameState->removeCurrentRandomGamesBeingPlayed(game->getGameID());
        }
    }
    for (const auto& item : *m_singleActive)
        list->addObject(item);

    if (m_localSaves->empty()) return list;
    for (size_t i = 0; i < list->count(); ++i) {
        auto* listed = list->at<Game>(i);
        if (!listed || !listed->hasGameID()) continue;
        const std::string id = listed->getGameID()->value();
        const auto* save = m_localSaves->dictForKey(id);
        auto* saved = save ? save->get<Game>("gameData") : nullptr;
        if (!saved) continue;
        // A save behind the listed match is stale: with 4 turns saved and 5 listed it is dropped,
        // while at 4 and 4 the saved copy takes the listed one's place. The removal is in memory;
        // the file follows with the next saveDataLocally().
        if (saved->getTurnCount() < listed->getTurnCount())
            m_localSaves->removeObjectForKey(id);
        else
            list->items()[i] = eng::Ref<eng::Object>(saved);
    }
    for (const auto& [id, value] : *m_localSaves) {
        const auto* save = eng::cast<eng::Dictionary>(value.get());
        auto* saved = save ? save->get<Game>("gameData") : nullptr;
        // Only local matches are appended, because the saves of listed ones were dealt with in the
        // loop above.
        if (saved && saved->getIsLocal()) list->addObject(eng::Ref<eng::Object>(saved));
    }
    return list;
}

// The result can also be an empty array, when there are current matches but none waits for the
// opponent.
eng::Ref<eng::Array> GameManager::getTheirTurnGames(int n) {
    if (m_currentGames->empty()) return nullptr;
    auto list = eng::Array::create();
    for (const auto& item : *m_currentGames) {
        auto* game = eng::cast<Game>(item.get());
        if (game && !isOver(*game) && game->isOpponentTurn()) list->addObject(item);
    }
    // Newest first; times are compared in single precision, so very close ones keep their order.
    for (size_t i = 0; i < list->count(); ++i) {
        // Before each pass the first i entries are in order, and each exchange carries the
        // displaced match onward. Times 10, 30, 20 become 30, 10, 20 and then 30, 20, 10.
        for (size_t j = 0; j < i; ++j) {
            const float at = static_cast<float>(list->at<Game>(i)->getModifiedTime());
            const float earlier = static_cast<float>(list->at<Game>(j)->getModifiedTime());
            if (at > earlier) list->exchangeObjectAtIndex(i, j);
        }
    }
    // Zero, a negative n or one that is not below the count gives the whole list.
    if (n > 0 && static_cast<size_t>(n) < list->count()) {
        auto first = eng::Array::createWithCapacity(static_cast<size_t>(n));
        for (size_t i = 0; i < static_cast<size_t>(n); ++i)
            first->addObject(list->items()[i]);
        return first;
    }
    return list;
}

eng::Ref<eng::Array> GameManager::getPlayedGames(int) const {
    // A new array, so callers may reorder it without touching the model, though the matches in it
    // are shared. Played matches come first, then the single-player history, with no sorting
    // across the two.
    auto list = eng::Array::create();
    for (const auto& item : *m_playedGames)
        list->addObject(item);
    for (const auto& item : *m_singleHistory)
        list->addObject(item);
    return list;
}

int GameManager::getGameIndex(const eng::String* gameId, bool inCurrentGames) const {
    // The position holds only until the chosen list next changes.
    return indexIn(inCurrentGames ? m_currentGames.get() : m_playedGames.get(), gameId);
}

int GameManager::getSingleUserGameIndex(const eng::String* gameId) const {
    return indexIn(m_singleActive.get(), gameId);
}

void GameManager::setGameData(Game* game) {
    if (!game) return;
    // The status picks the list, and the other one is not searched. A match whose status has
    // changed therefore keeps its old entry there until removeOldData() or a sync takes it out.
    eng::Array& list = game->getGameStatus() == kGameStatusInProgress ? *m_currentGames : *m_playedGames;
    const int index = game->hasGameID() ? indexIn(&list, game->getGameID()) : -1;
    // Replacing in place keeps the match's position; one without an id cannot be found and is
    // appended.
    if (index >= 0)
        list.items()[static_cast<size_t>(index)] = eng::Ref<eng::Object>(game);
    else
        list.addObject(eng::Ref<eng::Object>(game));
}

void GameManager::removeOldData(Game* game, bool alsoOtherList) {
    if (!game || !game->hasGameID()) return;
    const bool current = game->getGameStatus() == kGameStatusInProgress;
    eng::Array& first = current ? *m_currentGames : *m_playedGames;
    eng::Array& second = current ? *m_playedGames : *m_currentGames;
    const int index = indexIn(&first, game->getGameID());
    // At most one entry is removed. The second list is searched only when the first has no such id
    // and the caller asked for it.
    if (index >= 0) return first.removeObjectAtIndex(static_cast<size_t>(index));
    if (!alsoOtherList) return;
    const int other = indexIn(&second, game->getGameID());
    if (other >= 0) second.removeObjectAtIndex(static_cast<size_t>(other));
}

void GameManager::addGameIntoHistory(Game* game) {
    // No check for duplicates: adding the same match twice lists it twice.
    if (game) m_playedGames->addObject(eng::Ref<eng::Object>(game));
}

void GameManager::setGameFinished(Game* game) {
    if (!game) return;
    // The active list may hold the last reference, so without this the match could be destroyed
    // between leaving one list and joining the other.
    const eng::Ref<Game> hold(game);
    if (game->isSinglePlayerGame()) {
        m_singleActive->removeObject(game);
        m_singleHistory->addObject(hold);
    } else {
        m_currentGames->removeObject(game);
        m_playedGames->addObject(hold);
    }
    if (!game->hasGameID()) return;
    if (m_gameState) m_gameState->removeCurrentRandomGamesBeingPlayed(game->getGameID());
    // A finished match has nothing left to resume.
    if (!removeSave(game->getGameID()->value())) return;
    // Reached only when a save was removed, so a match without one causes no file write.
    game->setIsLocallySaved(false);
    if (!saveDataLocally()) Utility::GLog("problem saving local data");
}
