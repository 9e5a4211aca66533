// Paused rounds kept across restarts in "savedGames", and the per-match chat records in "gameData". Both files are
// replaced whole; a file that cannot be read is kept aside rather than overwritten.

#include <cmath>
#include <filesystem>
#include <unordered_set>

#include "engine/core/Clock.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "model/GameManager.h"
#include "model/GameState.h"
#include "model/User.h"
#include "net/GameParser.h"
#include "support/Utility.h"

namespace {
// Fifteen minutes, the age at which the friends' times count as stale.
constexpr double kFriendsCacheSeconds = 900;

std::string writablePath(std::string_view name) {
    return eng::FileUtils::shared().getWritablePath() + std::string(name);
}

/// The object stored in a file; null when the file is missing or empty. A file that holds anything else is renamed
/// aside, so that the next write does not destroy it.
eng::Ref<eng::Dictionary> readObjectFile(std::string_view name) {
    const std::string path = writablePath(name);
    Utility::GLog("Reading %s", path.c_str());
    const auto text = eng::FileUtils::shared().readFile(path);
    // Empty is a normal state, not damage: saveDataLocally() writes an empty text when no saves
    // are left.
    if (!text || text->empty()) return nullptr;
    if (auto object = eng::cast<eng::Dictionary>(GameParser::getCCObjectFromJSON(*text))) return object;
    Utility::GLog("%s is damaged; kept aside", path.c_str());
    std::error_code error;
    // The error_code form does not throw. If the rename fails, the file stays where it is and the
    // caller still gets null.
    std::filesystem::rename(path, path + ".damaged", error);
    return nullptr;
}

bool isOver(const Game& game) {
    return game.getGameStatus() == kGameStatusCompleted || game.getGameStatus() == kGameStatusResigned;
}

// Gives the first match with this id as a borrowed pointer; the list keeps ownership.
Game* findIn(const eng::Array* list, const std::string& id) {
    if (!list) return nullptr;
    for (const auto& item : *list)
        if (auto* game = eng::cast<Game>(item.get()); game && game->hasGameID() && game->getGameID()->value() == id)
            return game;
    return nullptr;
}

/// The first listed match that the server made from the first turn of this device's match.
Game* madeFrom(const eng::Array* list, const eng::String* clientGameId) {
    // A match without a client id was not begun on a device as far as can be told, so it matches
    // nothing.
    if (!list || !clientGameId || clientGameId->empty()) return nullptr;
    for (const auto& item : *list)
        if (auto* game = eng::cast<Game>(item.get()); game && !game->getIsLocal() && game->getClientGameId() &&
                                                      game->getClientGameId()->value() == clientGameId->value())
            return game;
    return nullptr;
}

/// Whether the signed-in player plays in the saved match: a save is its maker's alone.
bool isPlayersSave(const eng::Dictionary& gameData, const std::string& playerId) {
    // With no player id nothing counts as the player's own, so a load without a signed-in user
    // puts the saves among the others' and keeps them in the file.
    return !playerId.empty() && (gameData.text("initiaterID") == playerId || gameData.text("invitedID") == playerId);
}

double serverNow(const GameState* state) {
    // The device's clock, in whole seconds, serves until a sync has brought a game state.
    return state ? state->getCurrentTime() : std::floor(eng::clock().wallTime());
}
}  // namespace

// Keeps the match object itself, not a copy, so later changes to it reach the file with the next
// write. The match must have an id, and an earlier save under that id is replaced.
void GameManager::saveGameDataLocally(Game* game, eng::Ref<eng::Dictionary> roundState) {
    if (!game) return;
    auto entry = eng::Dictionary::create();
    entry->setObject(eng::Ref<eng::Object>(game), "gameData");
    entry->setObject(std::move(roundState), "otherData");
    m_localSaves->setObject(entry, game->getGameID()->value());
    if (!saveDataLocally()) Utility::GLog("problem saving local data");
}

void GameManager::removeLocallySavedData(const eng::String* gameId) {
    if (!gameId) return;
    m_localSaves->removeObjectForKey(gameId->value());
    // The file is rewritten even when no save had this id.
    if (!saveDataLocally()) Utility::GLog("problem saving local data");
}

eng::Dictionary* GameManager::getLocalSavedData(const eng::String* gameId) const {
    // A borrowed pointer, good only while the save stays in m_localSaves.
    return gameId ? m_localSaves->dictForKey(gameId->value()) : nullptr;
}

int GameManager::resumableSubCategory(const eng::Dictionary* roundState) {
    if (!roundState) return 0;
    // For example, 9 is returned as it is, while 10 or -1 gives 0, which dropFinishedSaves()
    // treats as a save to drop.
    const int subCategory = roundState->intValue("subCatId");
    return subCategory >= 1 && subCategory <= 9 ? subCategory : 0;
}

bool GameManager::isSaveId(const std::string& gameId) const {
    // Both groups share one file keyed by id, so an id used by either is taken: a second save
    // under it would overwrite the first.
    return m_localSaves->contains(gameId) || (m_othersSaves && m_othersSaves->contains(gameId));
}

// Changes memory only and tells whether anything went, so that the caller can decide whether the
// file needs writing.
bool GameManager::removeSave(const std::string& gameId) {
    if (!m_localSaves->contains(gameId)) return false;
    m_localSaves->removeObjectForKey(gameId);
    return true;
}

bool GameManager::saveDataLocally() {
    auto file = eng::Dictionary::create();
    // Other players' saves stay in the file as they were read, for when their player signs in again.
    if (m_othersSaves)
        for (const auto& [id, value] : *m_othersSaves)
            file->setObject(value, id);
    // Written after the others' saves, so on an equal id the signed-in player's entry wins.
    for (const auto& [id, value] : *m_localSaves) {
        const auto* entry = eng::cast<eng::Dictionary>(value.get());
        auto* game = entry ? entry->get<Game>("gameData") : nullptr;
        if (!game) continue;
        auto saved = eng::Dictionary::create();
        // In memory the entry holds a live match; the file needs plain data, which
        // loadLocallySavedGames() turns back into a match.
        saved->setObject(game->convertToDict(), "gameData");
        saved->setObject(eng::Ref<eng::Object>(entry->dictForKey("otherData")), "otherData");
        file->setObject(saved, id);
    }
    return Utility::saveData(file->empty() ? std::string() : GameParser::convertToJson(file.get()), kSavedGamesFile);
}

// Both groups are rebuilt from the file, so rounds held only in memory are lost here. m_user must
// already be the player signing in, as it decides which group each save joins.
void GameManager::loadLocallySavedGames() {
    m_localSaves = eng::Dictionary::create();
    m_othersSaves = eng::Dictionary::create();
    const auto file = readObjectFile(kSavedGamesFile);
    if (!file) return;
    const std::string playerId = m_user && m_user->getUserID() ? m_user->getUserID()->value() : std::string();
    for (const auto& [key, value] : *file) {
        const auto* entry = eng::cast<eng::Dictionary>(value.get());
        const auto* data = entry ? entry->dictForKey("gameData") : nullptr;
        if (!data) continue;
        if (!isPlayersSave(*data, playerId)) {
            // Stored as read, without building a match, so that it goes back into the file
            // unchanged.
            m_othersSaves->setObject(value, key);
            Utility::GLog("The paused round of %s is another player's; kept for them", key.c_str());
            continue;
        }
        auto game = Game::createWithLocalData(data);
        auto saved = eng::Dictionary::create();
        saved->setObject(game, "gameData");
        saved->setObject(eng::Ref<eng::Object>(entry->dictForKey("otherData")), "otherData");
        // The key is the id of the rebuilt match rather than the file's key, which keeps lookups
        // by match id working.
        const std::string id = game->getGameID()->value();
        m_localSaves->setObject(saved, id);
        Utility::GLog("Restored the paused round of %s", id.c_str());
    }
}

Game* GameManager::findListed(const std::string& gameId, bool& ended) const {
    ended = false;
    if (auto* game = findIn(m_currentGames.get(), gameId)) return game;
    if (auto* game = findIn(m_singleActive.get(), gameId)) return game;
    // Set before the histories are searched, so it is also true when nothing is found; callers may
    // read it only with a non-null result.
    ended = true;
    if (auto* game = findIn(m_playedGames.get(), gameId)) return game;
    return findIn(m_singleHistory.get(), gameId);
}

void GameManager::dropFinishedSaves(bool listedOnly) {
    std::vector<std::string> finished;
    for (const auto& [id, value] : *m_localSaves) {
        const auto* entry = eng::cast<eng::Dictionary>(value.get());
        const Game* saved = entry ? entry->get<Game>("gameData") : nullptr;
        // A save that cannot be resumed would only hold a place among the paused rounds.
        bool gone = !saved || isOver(*saved) || resumableSubCategory(entry->dictForKey("otherData")) == 0;
        // Only a local match can have been turned into a server match that the lists hold under
        // another id, so it is looked up by client id instead.
        if (!gone && saved->getIsLocal()) {
            // A first turn that reached the server without its answer reaching the device: the server's match,
            // made from it, holds that turn and is listed in its place.
            const eng::String* made = saved->getClientGameId();
            gone = madeFrom(m_currentGames.get(), made) || madeFrom(m_playedGames.get(), made) ||
                   madeFrom(m_singleActive.get(), made) || madeFrom(m_singleHistory.get(), made);
        }
        if (!gone) {
            // A listed match ends the save if it is over or has more turns: 4 listed against 3
            // saved drops it, 3 against 3 keeps it. An unlisted one goes only after a full sync,
            // and only if it is not local, since the server may not know a local match yet.
            bool ended = false;
            if (const Game* listed = findListed(id, ended))
                gone = ended || isOver(*listed) || listed->getTurnCount() > saved->getTurnCount();
            else
                gone = !listedOnly && !saved->getIsLocal();
        }
        // Ids are gathered first and removed afterwards, because removing entries while walking
        // the dictionary would break the loop.
        if (gone) finished.push_back(id);
    }
    // Nothing to drop means no file write, which matters as this runs on each sync.
    if (finished.empty()) return;
    for (const auto& id : finished) {
        Utility::GLog("Dropping the paused round of %s: its match has moved on", id.c_str());
        m_localSaves->removeObjectForKey(id);
    }
    if (!saveDataLocally()) Utility::GLog("problem saving local data");
}

// Chat records.

void GameManager::loadLocalData() {
    const auto file = readObjectFile(kChatRecordsFile);
    // Without a readable file the records already in memory stay as they are.
    if (!file || file->empty()) return;
    m_chatRecords = file;
    for (const auto& item : *m_currentGames) {
        auto* game = eng::cast<Game>(item.get());
        if (!game || game->getIsLocal() || !game->hasGameID()) continue;
        // Local matches were skipped above, so only server matches with a stored record get their
        // chat state back.
        if (const auto* record = m_chatRecords->dictForKey(game->getGameID()->value())) game->setLocalSavedDict(record);
    }
}

bool GameManager::saveLocalDict() {
    // Having no records counts as success and leaves the file as it is.
    if (m_chatRecords->empty()) return true;
    return Utility::saveData(GameParser::convertToJson(m_chatRecords.get()), kChatRecordsFile);
}

// Runs when kLocalDataModified is posted with a dictionary naming the match and the kind of
// change. Type "1" clears the message count and "2" stamps the nudge time; with any other type the
// match's record is still stored and written.
void GameManager::updateLocalData(eng::Object* notification) {
    const auto* info = eng::cast<eng::Dictionary>(notification);
    auto* game = info ? info->get<Game>("notif-game") : nullptr;
    if (!game) return;
    const std::string& type = info->text("notif-type");
    if (type == "1") game->setMessageCount(0);
    if (type == "2") game->setNudgeTime(serverNow(m_gameState.get()));
    m_chatRecords->setObject(game->getLocalSavedDict(), game->getGameID()->value());
    if (!saveLocalDict()) Utility::GLog("problem saving local data");
}

void GameManager::syncWithLocalData() {
    // With no current matches nothing is pruned, so the records stay until a list with matches
    // arrives.
    if (!m_currentGames || m_currentGames->empty()) return;
    std::unordered_set<std::string> known;
    for (const auto& item : *m_currentGames) {
        auto* game = eng::cast<Game>(item.get());
        if (!game || game->getIsLocal() || !game->hasGameID()) continue;
        known.insert(game->getGameID()->value());
        // A match with no messages keeps the record it had, if any; its id is already in the known
        // set, so the loop below spares it.
        if (game->getMessageCount() > 0)
            m_chatRecords->setObject(game->getLocalSavedDict(), game->getGameID()->value());
    }
    // Walks the keys from allKeys() rather than the dictionary itself, as entries are removed on
    // the way. Records of matches that left the current list go here.
    for (const std::string& id : m_chatRecords->allKeys())
        if (!known.count(id)) m_chatRecords->removeObjectForKey(id);
    if (!saveLocalDict()) Utility::GLog("problem saving local data");
}

// Friends.

void GameManager::setFriendsLastConnectTime(eng::Ref<eng::Dictionary> times) {
    m_friendsLastConnect = std::move(times);
    // The stamp is stored on the device while the times stay in memory, so after a restart the
    // stamp can be present without them.
    eng::UserDefault::shared().setDoubleForKey("friendLastConnectKey", std::floor(eng::clock().wallTime()));
}

bool GameManager::isFriendsLastConnectTimeAvailable() const {
    const double stored = eng::UserDefault::shared().getDoubleForKey("friendLastConnectKey", 0);
    // Both the times and a recent stamp are needed: at 899 seconds they are still good, at 900
    // they are not. The absolute difference also makes a stamp far in the future stale, as when
    // the clock was set back.
    return m_friendsLastConnect && stored != 0 &&
           std::fabs(std::floor(eng::clock().wallTime()) - stored) < kFriendsCacheSeconds;
}
