/*
 * Keeps downloaded leaderboards in memory with the time they arrived, and hands them out only
 * while they are fresh. Category boards are requested through the server and stored by the
 * completion handler, which then posts a notification. The friends' board is requested through the
 * Facebook manager and arrives as a notification that this class observes. The getters never start
 * a download, so a caller that gets null fetches the board and waits for the notification.
 */
#include "net/LeaderBoardManager.h"

#include <fmt/format.h>

#include <cmath>

#include "bridges/FacebookManager.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "model/GameManager.h"
#include "model/GameState.h"
#include "net/GameParser.h"
#include "net/Server.h"

eng::Ref<LeaderBoardManager> LeaderBoardManager::create() {
    eng::Ref<LeaderBoardManager> manager{new LeaderBoardManager};
    return manager->init() ? manager : nullptr;
}

// The result is null when the game manager holds no leaderboard manager, so callers must check it.
LeaderBoardManager* LeaderBoardManager::shared() {
    return dynamic_cast<LeaderBoardManager*>(GameManager::sharedManager()->getLeaderBoardManager());
}

bool LeaderBoardManager::init() {
    eng::NotificationCenter::shared().addObserver(this, kFriendsFetched,
                                                  {this, &LeaderBoardManager::fbLeaderBoardDownloaded});
    return true;
}

// The registration made in init refers to this object, so it must end before the object does.
LeaderBoardManager::~LeaderBoardManager() { eng::NotificationCenter::shared().removeAllObservers(this); }

std::string LeaderBoardManager::now() {
    const GameState* state = GameManager::sharedManager()->getGameState();
    // Stored as text with two decimals and read back through doubleValue; with no game state the
    // time is "0.00".
    return fmt::format("{:.2f}", state ? state->getCurrentTime() : 0.0);
}

bool LeaderBoardManager::isFresh(double stored, double now) {
    // The present is cut to whole seconds before the subtraction, as the boards' countdowns count.
    const auto age = static_cast<long long>(std::trunc(now) - stored);
    return age <= kFreshSeconds;
}

void LeaderBoardManager::fetchLeaderBoard(kCategoryType category) {
    Server::sharedServer()->getLeaderBoard(category, {this, &LeaderBoardManager::onLeaderboardRequestCompleted});
}

void LeaderBoardManager::fetchLeaderBoardByLeaderboardId(kCategoryType category, const std::string& leaderboardId) {
    Server::sharedServer()->getLeaderBoardByLeaderboardId(category, leaderboardId,
                                                          {this, &LeaderBoardManager::onLeaderboardRequestCompleted});
}

void LeaderBoardManager::fetchLeaderBoardForFriends() {
    FacebookManager::sharedFacebookManager()->requestFBLeaderBoard();
}

// Returns the whole entry, with its data, time and category, where the friends' getter returns
// just the rows. The pointer is borrowed from the cache; a stale entry stays stored until a new
// reply replaces it.
eng::Dictionary* LeaderBoardManager::getLeaderBoardForCat(kCategoryType category) const {
    eng::Dictionary* entry = m_categoryEntries->dictForKey(std::to_string(static_cast<int>(category)));
    if (!entry || entry->empty()) return nullptr;
    const GameState* state = GameManager::sharedManager()->getGameState();
    return isFresh(entry->doubleValue(kTime), state ? state->getCurrentTime() : 0) ? entry : nullptr;
}

eng::Array* LeaderBoardManager::getLeaderBoardForFriends() const {
    if (!m_friendsEntry) return nullptr;
    const GameState* state = GameManager::sharedManager()->getGameState();
    if (!isFresh(m_friendsEntry->doubleValue(kTime), state ? state->getCurrentTime() : 0)) return nullptr;
    return m_friendsEntry->arrayForKey(kData);
}

void LeaderBoardManager::onLeaderboardRequestCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    // Keeps the manager alive to the end of the handler, even if an observer of the notification
    // drops the last other reference.
    eng::Ref<LeaderBoardManager> hold{this};
    auto& centre = eng::NotificationCenter::shared();
    // Failures post the same notification without an object, so observers stop waiting and can
    // tell failure from success.
    if (!response || !response->isSucceed()) return centre.postNotification(kFetched);
    const std::string& body = response->getResponseData();
    eng::log("leaderboard response {}", body);
    eng::Ref<eng::Dictionary> reply = GameParser::getDictFromJSON(body);
    // A body that is not a JSON object arrives as an empty dictionary. Returning here leaves a
    // previously cached board untouched.
    if (!reply || reply->empty() || reply->contains("errors")) return centre.postNotification(kFetched);
    const std::string tag = response->getHttpRequest() ? response->getHttpRequest()->getTag() : std::string{};
    eng::Ref<eng::Dictionary> entry = eng::Dictionary::create();
    entry->setObject(reply, kData);
    entry->setText(now(), kTime);
    entry->setText(tag, kCategory);
    // The getter looks entries up by the category's decimal number, so the request's tag must be
    // that number. Storing before posting lets an observer call the getter at once.
    m_categoryEntries->setObject(entry, tag);
    centre.postNotification(kFetched, entry.get());
}

void LeaderBoardManager::fbLeaderBoardDownloaded(eng::Object* object) {
    auto* rows = dynamic_cast<eng::Array*>(object);
    // Anything but an array leaves the previous rows and their time as they were.
    if (!rows) return;
    eng::Ref<eng::Dictionary> entry = eng::Dictionary::create();
    entry->setObject(eng::Ref<eng::Array>{rows}, kData);
    entry->setText(now(), kTime);
    m_friendsEntry = entry;
}
