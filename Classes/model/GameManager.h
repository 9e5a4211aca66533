#pragma once
// The owner of the model: the signed-in player, the server's settings, the four lists of matches, the current
// match, the local saves of paused rounds and the chat records, with the tutorial steps. It applies the full sync and
// the smaller updates, answers the lists' queries, keeps the books after an upload, keeps paused rounds across
// restarts, and reacts to the app leaving and coming back.

#include <memory>
#include <string>

#include "engine/core/Values.h"
#include "engine/net/HttpRequest.h"
#include "model/Game.h"

class GameState;
class GameTutorialManager;
class ModelLinks;
class User;

/// The kind of ads request given to GameManager::showAds: 1, 2 and 9 hide the banner, 6 plays a rewarded video, 8
/// the video that earns a free power-up, 3 to 5 and 7 do nothing, and 0 or any kind above 9 removes the ads.
using kShowAddType = int;

class GameManager : public eng::Object {
public:
    using Reply = eng::HttpRequest::Callback;
    static constexpr const char* kSavedGamesFile = "savedGames";
    static constexpr const char* kChatRecordsFile = "gameData";
    static constexpr const char* kLocalDataModified = "local-data-modified";

    static GameManager* sharedManager();
    /// Drops the shared manager; the next sharedManager() starts afresh, as after a restart.
    static void purgeSharedManager();
    ~GameManager() override;

    /// What the model reaches outside its room; the app sets it at start-up.
    void setLinks(std::shared_ptr<ModelLinks> links);
    ModelLinks& links() const;
    /// The offers network's placements for the sixth and the eleventh finished match.
    void setGameEndPlacementIds(std::string first, std::string second);

    // Model.
    User* getUser() const { return m_user.get(); }
    GameState* getGameState() const { return m_gameState.get(); }
    GameTutorialManager* getTutorialMGR() const { return m_tutorial.get(); }
    /// The leaderboard cache made by the links; null without one.
    eng::Object* getLeaderBoardManager();
    void setData(const eng::Dictionary* sync);
    void setPartialDataFromData(const eng::Dictionary* games);
    void setUserData(const eng::Dictionary* profile);
    void setNotificationData(const eng::Dictionary* notifications);
    Game* getCurrentGame() const { return m_currentGame.get(); }
    void setCurrentGame(eng::Ref<Game> game) { m_currentGame = std::move(game); }

    // Lists.
    eng::Ref<eng::Array> getMyTurnGames();
    /// Newest first, the first n (0: all); null when there are no current games.
    eng::Ref<eng::Array> getTheirTurnGames(int n);
    eng::Ref<eng::Array> getPlayedGames(int ignored = 0) const;
    int getGameIndex(const eng::String* gameId, bool inCurrentGames) const;
    int getSingleUserGameIndex(const eng::String* gameId) const;
    void setGameData(Game* game);
    void removeOldData(Game* game, bool alsoOtherList);
    void addGameIntoHistory(Game* game);
    void setGameFinished(Game* game);
    eng::Array* getCurrentGames() const { return m_currentGames.get(); }
    eng::Array* getSinglePlayerActiveGames() const { return m_singleActive.get(); }
    eng::Array* getSinglePlayerHistory() const { return m_singleHistory.get(); }

    // Turns.
    eng::Ref<Game> startGame(const eng::Dictionary* opponent, bool isRandom, eng::Ref<eng::String> gameCentreId,
                             int extraCoins, bool isBot);
    void questionEnded(eng::Ref<eng::Dictionary> question, eng::Ref<eng::Dictionary> answer);
    void roundEnded(int score, int subCategory, const eng::Array* powerUps, const eng::Array* gifts, Reply reply);
    void singlePlayerRoundEnded(int score, int subCategory, const eng::Array* powerUps, const eng::Array* gifts,
                                Reply reply);
    void setGamePlayed(Game* game, int roundScore);
    void setSinglePlayerGamePlayeed(Game* game, int roundScore);

    // Local saves of paused rounds.
    void saveGameDataLocally(Game* game, eng::Ref<eng::Dictionary> roundState);
    void removeLocallySavedData(const eng::String* gameId);
    /// {"gameData": the match, "otherData": the round's state}, or null.
    eng::Dictionary* getLocalSavedData(const eng::String* gameId) const;
    /// The round that a saved state rebuilds, 1 to 9; 0 when the save names none and cannot be resumed.
    static int resumableSubCategory(const eng::Dictionary* roundState);
    /// Rewrites the saves file whole; false when it is not safely written.
    bool saveDataLocally();
    /// The signed-in player's saves; those of another player (a match without them) stay in the file untouched.
    void loadLocallySavedGames();
    /// Whether a save in the file, the player's or another's, is kept under this id.
    bool isSaveId(const std::string& gameId) const;

    // Chat records.
    void loadLocalData();
    bool saveLocalDict();
    void updateLocalData(eng::Object* notification);
    void syncWithLocalData();

    // Life cycle.
    void pauseGameIfAvailable();
    /// True when the pause menu is up over a round afterwards, so the music stays paused.
    bool resumeGameIfAvailable();
    void checkRefresh();

    // Friends.
    eng::Array* getFbFriends() const { return m_socialFriends.get(); }
    void setFbFriends(eng::Ref<eng::Array> friends) { m_socialFriends = std::move(friends); }
    eng::Dictionary* getFriendsLastConnectTime() const { return m_friendsLastConnect.get(); }
    void setFriendsLastConnectTime(eng::Ref<eng::Dictionary> times);
    bool isFriendsLastConnectTimeAvailable() const;

    // Flags of this run.
    bool getGiftsUIShown() const { return m_giftsUIShown; }
    void setGiftsUIShown(bool shown) { m_giftsUIShown = shown; }
    bool getRecievedNewGift() const { return m_receivedNewGift; }
    void setRecievedNewGift(bool received) { m_receivedNewGift = received; }

    // Hand-over between screens: one dictionary, read once by the tag it was given.
    void setTempData(eng::Ref<eng::Dictionary> data, int tag);
    eng::Ref<eng::Dictionary> getTempData(int tag);
    void setPushNotificationData(eng::Ref<eng::Dictionary> data, int tag) { setTempData(std::move(data), tag); }
    eng::Ref<eng::Dictionary> getPushNotificationData(int tag) { return getTempData(tag); }

    // Counts.
    bool isTutorialValid() const { return getPlayedGamesCount() == 0; }
    int getPlayedGamesCount() const;
    int getActiveGamesCount() const;
    bool isTutorialAlreadyPlayed() const { return getActiveGamesCount() > 0; }
    int getTotalActiveGamesCount() const;
    int getSinglePlayerGamesCount() const;
    bool isLocalSavedGameLimitExceed() const;
    int getSavedGamesCount() const { return static_cast<int>(m_localSaves->count()); }
    int getLocallySavedGamesCost() const;

    // Gifts, offers and ads.
    void receivedNewGift(const eng::Dictionary* gift);
    void removeLocallSavedGamesGifts();
    void postTapJoyGameEndPlacement();
    bool shouldAdsBeShownInGame() const { return false; }
    void showAds(kShowAddType kind);

private:
    GameManager();
    void init();
    void replaceSaves(eng::Ref<eng::Dictionary> saves);
    /// Drops the saves that cannot be resumed and those of matches that ended, were resigned or moved on; with
    /// `listedOnly` false also those the server no longer lists. Rewrites the file when any went.
    void dropFinishedSaves(bool listedOnly);
    bool removeSave(const std::string& gameId);
    Game* findListed(const std::string& gameId, bool& ended) const;

    std::shared_ptr<ModelLinks> m_links;
    eng::Ref<User> m_user;
    eng::Ref<GameState> m_gameState;
    eng::Ref<eng::Array> m_currentGames, m_singleActive, m_singleHistory, m_playedGames;
    eng::Ref<eng::Dictionary> m_localSaves, m_chatRecords;
    eng::Ref<eng::Dictionary> m_othersSaves;  // file entries of other players, as read
    eng::Ref<Game> m_currentGame;
    eng::Ref<eng::Dictionary> m_tempData;
    bool m_giftsUIShown = false;
    bool m_receivedNewGift = false;
    eng::Ref<GameTutorialManager> m_tutorial;
    eng::Ref<eng::Object> m_leaderBoards;
    eng::Ref<eng::Dictionary> m_friendsLastConnect;
    eng::Ref<eng::Array> m_socialFriends;
    std::string m_gameEndPlacements[2];
};
