#pragma once
// The one source of leaderboard data: the world boards of the game server per category and the board of the
// player's social friends, each kept with the time it arrived. A board is handed out while it is at most
// kFreshSeconds old; every world reply is announced as "LD-fetched" (the new entry, or no object on failure).

#include <string>

#include "engine/core/Values.h"

namespace eng {
class HttpClient;
class HttpResponse;
}  // namespace eng

/// 0 is all categories together ("mc" on the wire), then memory, logic, math and visual ("puzzle").
enum kCategoryType : int {
    kCategoryAll = 0,
    kCategoryMemory = 1,
    kCategoryLogic = 2,
    kCategoryMath = 3,
    kCategoryVisual = 4,
};

class LeaderBoardManager : public eng::Object {
public:
    static constexpr const char* kFetched = "LD-fetched";
    static constexpr const char* kFriendsFetched = "fb-ld-fetched";
    static constexpr int kFreshSeconds = 29;
    // Keys of a cache entry.
    static constexpr const char* kData = "ld-data";
    static constexpr const char* kTime = "ld-f-time";
    static constexpr const char* kCategory = "ld-cat";

    static eng::Ref<LeaderBoardManager> create();
    /// The game manager's instance; null before the app has made one.
    static LeaderBoardManager* shared();
    ~LeaderBoardManager() override;

    void fetchLeaderBoard(kCategoryType category);
    /// The board of one period ("Daily", "Weekly", "Overall"), filed as the category's.
    void fetchLeaderBoardByLeaderboardId(kCategoryType category, const std::string& leaderboardId);
    /// Asks the social network; the answer comes as "fb-ld-fetched", or never.
    void fetchLeaderBoardForFriends();

    /// The fresh entry of the category, or null.
    eng::Dictionary* getLeaderBoardForCat(kCategoryType category) const;
    /// The fresh friends' board (possibly empty), or null.
    eng::Array* getLeaderBoardForFriends() const;

    void onLeaderboardRequestCompleted(eng::HttpClient* client, eng::HttpResponse* response);
    void fbLeaderBoardDownloaded(eng::Object* object);

    /// True when an entry stored at `stored` is still handed out at `now` (both server seconds).
    static bool isFresh(double stored, double now);

private:
    LeaderBoardManager() = default;
    bool init();
    static std::string now();

    eng::Ref<eng::Dictionary> m_categoryEntries = eng::Dictionary::create();
    eng::Ref<eng::Dictionary> m_friendsEntry;
};
