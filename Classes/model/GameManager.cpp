/*
 * Builds the model from what the server sends and hands out the one manager that holds it. A full
 * sync goes through setData(), which replaces the four match lists, while setPartialDataFromData()
 * merges single matches into them by id. Both then run the same upkeep in the same order: unread
 * messages are put on the matches, chat records are synced with the current list, and paused
 * rounds whose match has moved on are dropped. Calls to the outside go through links(), so
 * setLinks() has to run before the first sync for that sync to reach the app's own links.
 */
#include "model/GameManager.h"

#include "engine/core/Notifications.h"
#include "model/GameState.h"
#include "model/GameTutorialManager.h"
#include "model/ModelLinks.h"
#include "model/User.h"
#include "net/GameParser.h"

namespace {
// Handed out by reference so that sharedManager() can fill the holder and purgeSharedManager() can
// empty it; the static itself is built on the first call.
eng::Ref<GameManager>& shared() {
    static eng::Ref<GameManager> manager;
    return manager;
}

// Stands in until setLinks() is called, so links() has an object to return and its callers need no
// null check.
ModelLinks& fallbackLinks() {
    static ModelLinks links;
    return links;
}

template <class Build>
void fill(eng::Array& list, const eng::Array* source, Build build) {
    // A missing list adds nothing, and entries that are not dictionaries are skipped rather than
    // failing the sync.
    if (!source) return;
    for (const auto& item : *source)
        if (const auto* entry = eng::cast<eng::Dictionary>(item.get())) list.addObject(build(entry));
}

/// Removes the first non-local match with this id; answers it.
eng::Ref<Game> takeServerCopy(eng::Array* list, const std::string& id) {
    if (!list || id.empty()) return nullptr;
    for (size_t i = 0; i < list->count(); ++i) {
        auto* game = list->at<Game>(i);
        if (game && !game->getIsLocal() && game->hasGameID() && game->getGameID()->value() == id) {
            // The array may own the last reference, so the match is held before it is removed and
            // can still be read by the caller.
            eng::Ref<Game> hold(game);
            list->removeObjectAtIndex(i);
            return hold;
        }
    }
    return nullptr;
}

/// The server's id; empty for a record without one, which then matches nothing.
std::string idOf(Game& game) { return game.hasGameID() ? game.getGameID()->value() : std::string(); }
}  // namespace

GameManager* GameManager::sharedManager() {
    auto& manager = shared();
    if (!manager) {
        // The manager is stored before init() runs, so a sharedManager() call made during init()
        // gets this object instead of building a second one.
        manager = eng::Ref<GameManager>(new GameManager);
        manager->init();
    }
    return manager.get();
}

void GameManager::purgeSharedManager() { shared().reset(); }

GameManager::GameManager()
    : m_currentGames(eng::Array::create()),
      m_singleActive(eng::Array::create()),
      m_singleHistory(eng::Array::create()),
      m_playedGames(eng::Array::create()),
      m_localSaves(eng::Dictionary::create()),
      m_chatRecords(eng::Dictionary::create()) {}

// The observer added in init() points at this object, so it must be gone before the memory is.
GameManager::~GameManager() { eng::NotificationCenter::shared().removeAllObservers(this); }

void GameManager::init() {
    m_tutorial = GameTutorialManager::create();
    eng::NotificationCenter::shared().addObserver(
        this, kLocalDataModified, eng::Handler<void(eng::Object*)>(this, &GameManager::updateLocalData));
}

void GameManager::setLinks(std::shared_ptr<ModelLinks> links) { m_links = std::move(links); }

ModelLinks& GameManager::links() const { return m_links ? *m_links : fallbackLinks(); }

void GameManager::setGameEndPlacementIds(std::string first, std::string second) {
    m_gameEndPlacements[0] = std::move(first);
    m_gameEndPlacements[1] = std::move(second);
}

eng::Object* GameManager::getLeaderBoardManager() {
    if (!m_leaderBoards) m_leaderBoards = links().makeLeaderBoardManager();
    return m_leaderBoards.get();
}

void GameManager::setUserData(const eng::Dictionary* profile) {
    // A user is created even from a null profile, which is what setData() passes when the sync has
    // no "other-data".
    m_user = User::create(profile);
    links().saveBoostEndTimestamp(m_user->getBoostEndTimestamp());
}

void GameManager::setData(const eng::Dictionary* sync) {
    if (!sync) return;
    // Fresh arrays rather than cleared ones: a caller that kept a reference to an old list still
    // has its old contents. A list that the sync leaves out ends up empty.
    m_currentGames = eng::Array::create();
    m_singleActive = eng::Array::create();
    m_singleHistory = eng::Array::create();
    m_playedGames = eng::Array::create();

    const eng::Dictionary* other = sync->dictForKey("other-data");
    setUserData(other ? other->dictForKey("userProfile") : nullptr);

    const eng::Dictionary* games = sync->dictForKey("games");
    if (games) {
        fill(*m_singleActive, games->arrayForKey("single-active"), Game::createSinglePlayer);
        fill(*m_singleHistory, games->arrayForKey("single-history"), Game::createSinglePlayer);
        fill(*m_currentGames, games->arrayForKey("curr-games"), [](auto* d) { return Game::create(d); });
        fill(*m_playedGames, games->arrayForKey("played-games"), [](auto* d) { return Game::create(d); });
    }
    // The saves need m_user, set above, to tell this player's rounds from another's, and the chat
    // records need m_currentGames filled, because they are attached to its matches.
    loadLocallySavedGames();
    loadLocalData();

    m_gameState = GameState::create(other);
    links().parseAdsSetting(m_gameState->getAdsSettings());
    // Must come before syncWithLocalData(), which stores a record for matches whose message count
    // is above zero.
    setNotificationData(games ? games->dictForKey("notification") : nullptr);
    syncWithLocalData();
    // The lists are complete here, so a non-local save whose match is in none of them can go. The
    // gifts step follows so that only the surviving saves count as having spent hints.
    dropFinishedSaves(false);
    removeLocallSavedGamesGifts();
}

void GameManager::setPartialDataFromData(const eng::Dictionary* update) {
    if (!update) return;
    if (!m_currentGames) m_currentGames = eng::Array::create();
    if (!m_singleActive) m_singleActive = eng::Array::create();

    if (const auto* list = update->arrayForKey("curr-games")) {
        for (const auto& item : *list) {
            const auto* entry = eng::cast<eng::Dictionary>(item.get());
            if (!entry) continue;
            auto game = Game::create(entry);
            // Message count and nudge time are carried over from the replaced copy. A match with a
            // new id, or with none, is simply appended.
            if (auto old = takeServerCopy(m_currentGames, idOf(*game))) {
                game->setMessageCount(old->getMessageCount());
                game->setNudgeTime(old->getNudgeTime());
            }
            m_currentGames->addObject(game);
        }
    }
    if (const auto* list = update->arrayForKey("single-active")) {
        for (const auto& item : *list) {
            const auto* entry = eng::cast<eng::Dictionary>(item.get());
            if (!entry) continue;
            auto game = Game::createSinglePlayer(entry);
            if (auto old = takeServerCopy(m_singleActive, idOf(*game))) {
                game->setMessageCount(old->getMessageCount());
                game->setNudgeTime(old->getNudgeTime());
            }
            game->setIsSinglePlayer(true);
            m_singleActive->addObject(game);
        }
    }
    if (const auto* list = update->arrayForKey("played-games"); list && !list->empty()) {
        for (const auto& item : *list) {
            const auto* entry = eng::cast<eng::Dictionary>(item.get());
            if (!entry) continue;
            auto game = Game::create(entry);
            // An ended match may already be in the history or still in the current list, so its
            // old copy is taken out of both before the new one is added.
            takeServerCopy(m_playedGames, idOf(*game));
            takeServerCopy(m_currentGames, idOf(*game));
            // An ended random match no longer counts towards the random matches being played.
            if (m_gameState) m_gameState->removeCurrentRandomGamesBeingPlayed(game->getGameID());
            m_playedGames->addObject(game);
        }
    }
    if (const auto* list = update->arrayForKey("single-history"); list && !list->empty()) {
        for (const auto& item : *list) {
            const auto* entry = eng::cast<eng::Dictionary>(item.get());
            if (!entry) continue;
            auto game = Game::createSinglePlayer(entry);
            takeServerCopy(m_singleHistory, idOf(*game));
            takeServerCopy(m_singleActive, idOf(*game));
            game->setIsSinglePlayer(true);
            m_singleHistory->addObject(game);
        }
    }
    setNotificationData(update->dictForKey("notification"));
    syncWithLocalData();
    // Passes true because absence from the lists is no proof here that a match is gone.
    dropFinishedSaves(true);
}

void GameManager::setNotificationData(const eng::Dictionary* notifications) {
    if (!notifications || notifications->empty()) return;
    for (const auto& [gameId, value] : *notifications) {
        // Keys are match ids and each value is an array of JSON texts.
        const auto* texts = eng::cast<eng::Array>(value.get());
        if (!texts || texts->empty()) continue;
        const int index = getGameIndex(eng::String::create(gameId), true);
        auto* game = index >= 0 ? m_currentGames->at<Game>(static_cast<size_t>(index)) : nullptr;
        if (!game) continue;
        // Counts the texts, not the parsed messages: of three texts with one that does not parse
        // to a dictionary, the count is 3 and two messages are attached.
        game->setMessageCount(static_cast<int>(texts->count()));
        auto messages = eng::Array::create();
        for (const auto& item : *texts)
            if (const auto* text = eng::cast<eng::String>(item.get()))
                if (auto message = eng::cast<eng::Dictionary>(GameParser::getCCObjectFromJSON(text->value())))
                    messages->addObject(message);
        game->setPartialMessages(messages);
    }
}
