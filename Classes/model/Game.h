#pragma once
// One match: a two-player match joins an initiater (who started it) and an invited player over three rounds and six
// turns; a practice match has only the initiater side. Built from the game dictionaries of the server's replies, from
// a local save, or new on the device; it writes itself back as a local save and uploads a finished turn.
//
// Turns 0-5: initiater opens round 0, invited replays it; invited opens round 1, initiater replays; initiater opens
// round 2, invited replays. The turn count is the number of turns completed.

#include <string>
#include <string_view>

#include "engine/core/Values.h"
#include "engine/net/HttpRequest.h"

enum kGameStatus {
    kGameStatusUnknown = 0,
    kGameStatusInProgress = 1,
    kGameStatusCompleted = 2,
    kGameStatusResigned = 3
};

class Game : public eng::Object {
public:
    using Reply = eng::HttpRequest::Callback;
    // Builders; null when building fails.
    static eng::Ref<Game> createNewGame(const eng::Dictionary* opponent, bool isRandom,
                                        eng::Ref<eng::String> invitedGameCentreId, int extraCoins, bool isBot);
    static eng::Ref<Game> create(const eng::Dictionary* game);
    /// From the body of the "/gamedata" reply; null when it holds no game.
    static eng::Ref<Game> create(std::string_view gameDataReply);
    /// From a parsed "/gamedata" reply.
    static eng::Ref<Game> createFromGameData(const eng::Dictionary* gameData);
    static eng::Ref<Game> createSinglePlayer(const eng::Dictionary* game);
    static eng::Ref<Game> createWithLocalData(const eng::Dictionary* save);

    // Players.
    eng::String* getInvitedID() const { return m_invitedId.get(); }
    void setInvitedID(eng::Ref<eng::String> v) { m_invitedId = std::move(v); }
    eng::String* getInvitedFBID() const { return m_invitedSocialId.get(); }
    void setInvitedFBID(eng::Ref<eng::String> v) { m_invitedSocialId = std::move(v); }
    eng::String* getInvitedNick() const { return m_invitedNick.get(); }
    void setInvitedNick(eng::Ref<eng::String> v) { m_invitedNick = std::move(v); }
    eng::String* getInvitedGameCentreID() const { return m_invitedGameCentreId.get(); }
    void setInvitedGameCentreID(eng::Ref<eng::String> v) { m_invitedGameCentreId = std::move(v); }
    eng::String* getInitiaterID() const { return m_initiaterId.get(); }
    void setInitiaterID(eng::Ref<eng::String> v) { m_initiaterId = std::move(v); }
    eng::String* getInitiaterFBID() const { return m_initiaterSocialId.get(); }
    void setInitiaterFBID(eng::Ref<eng::String> v) { m_initiaterSocialId = std::move(v); }
    eng::String* getInitiaterNick() const { return m_initiaterNick.get(); }
    void setInitiaterNick(eng::Ref<eng::String> v) { m_initiaterNick = std::move(v); }
    eng::String* getInitiaterAvatarId() const { return m_initiaterAvatarId.get(); }
    void setInitiaterAvatarId(eng::Ref<eng::String> v) { m_initiaterAvatarId = std::move(v); }
    eng::String* getInvitedAvatarId() const { return m_invitedAvatarId.get(); }
    void setInvitedAvatarId(eng::Ref<eng::String> v) { m_invitedAvatarId = std::move(v); }
    eng::String* getInitiaterCountry() const { return m_initiaterCountry.get(); }
    void setInitiaterCountry(eng::Ref<eng::String> v) { m_initiaterCountry = std::move(v); }
    eng::String* getInvitedCountry() const { return m_invitedCountry.get(); }
    void setInvitedCountry(eng::Ref<eng::String> v) { m_invitedCountry = std::move(v); }
    bool getUserInitiaterFbPic() const { return m_initiaterSocialPicture; }
    bool getUserInvitedFbPic() const { return m_invitedSocialPicture; }
    bool getShowInitiaterCountry() const { return m_showInitiaterCountry; }
    bool getShowInvitedCountry() const { return m_showInvitedCountry; }
    eng::String* getBotId() const { return m_botId.get(); }
    void setBotId(eng::Ref<eng::String> v) { m_botId = std::move(v); }

    // Rounds and scores.
    eng::Array* getRoundData() const { return m_roundData.get(); }
    eng::Array* getInitiaterScore() const { return m_initiaterScores.get(); }
    void setInitiaterScore(eng::Ref<eng::Array> v) { m_initiaterScores = std::move(v); }
    eng::Array* getInvitedScore() const { return m_invitedScores.get(); }
    void setInvitedScore(eng::Ref<eng::Array> v) { m_invitedScores = std::move(v); }
    int getCurrentRound() const { return m_currentRound; }
    void setCurrentRound(int round) { m_currentRound = round; }
    int getTurnCount() const { return m_turnCount; }
    void setTurnCount(int count) { m_turnCount = count; }
    eng::String* getTurnUser() const { return m_turnUser.get(); }
    void setTurnUser(eng::Ref<eng::String> v) { m_turnUser = std::move(v); }

    // State.
    int getGameStatus() const { return m_status; }
    void setGameStatus(int status) { m_status = status; }
    double getCreatedTime() const { return m_createdTime; }
    void setCreatedTime(double t) { m_createdTime = t; }
    double getModifiedTime() const { return m_modifiedTime; }
    bool getIsLocal() const { return m_isLocal; }
    void setIsLocal(bool v) { m_isLocal = v; }
    eng::String* getClientGameId() const { return m_clientGameId.get(); }
    void setClientGameId(eng::Ref<eng::String> v) { m_clientGameId = std::move(v); }
    bool getIsSinglePlayer() const { return m_isSinglePlayer; }
    void setIsSinglePlayer(bool v) { m_isSinglePlayer = v; }
    bool isSinglePlayerGame() const { return m_isSinglePlayer; }
    bool getIsLocallySaved() const { return m_isLocallySaved; }
    void setIsLocallySaved(bool v) { m_isLocallySaved = v; }
    bool getIsFetched() const { return m_isFetched; }
    bool getisBot() const { return m_isBot; }
    bool getIsRandom() const { return m_isRandom; }
    int getExtraCoins() const { return m_extraCoins; }
    void setExtraCoins(int coins) { m_extraCoins = coins; }
    eng::String* getGameRequestStatus() const { return m_requestStatus.get(); }
    void setGameRequestStatus(eng::Ref<eng::String> v) { m_requestStatus = std::move(v); }
    /// The game id; a record without one gets a local id ("local-1.00", ...) that it keeps.
    eng::String* getGameID();
    bool hasGameID() const { return m_gameId != nullptr; }
    void setGameID(eng::Ref<eng::String> id) { m_gameId = std::move(id); }

    // Pokes, categories and chat.
    eng::Dictionary* getStashData() const { return m_stash.get(); }
    void setStashData(eng::Ref<eng::Dictionary> v) { m_stash = std::move(v); }
    void addStashData(eng::Ref<eng::Dictionary> stash) { m_stash = std::move(stash); }
    eng::Dictionary* getOtherData() const { return m_otherData.get(); }
    void setOtherData(eng::Ref<eng::Dictionary> v) { m_otherData = std::move(v); }
    eng::Array* getMessages() const { return m_messages.get(); }
    void setMessages(eng::Ref<eng::Array> v) { m_messages = std::move(v); }
    void setPartialMessages(const eng::Array* messages);
    int getMessageCount() const { return m_messageCount; }
    /// 0 resets the count; any other number is added.
    void setMessageCount(int n) { m_messageCount = n == 0 ? 0 : m_messageCount + n; }
    double getNudgeTime() const { return m_nudgeTime; }
    void setNudgeTime(double t) { m_nudgeTime = t; }

    // Queries.
    bool amIInitiater() const;
    eng::String* getOpponentId() const { return amIInitiater() ? m_invitedId.get() : m_initiaterId.get(); }
    /// It is my turn by the turn count, or the opponent's.
    bool isMyTurn() const;
    bool isOpponentTurn() const;
    int getTotalScore(bool mine) const;
    /// 1 won, 2 lost, 0 tie.
    int getGameResult() const;
    bool resignedByMe() const;
    void setGameResigned();
    bool isCurrentRoundPlayed() const;
    bool isConsectiveTurn() const;
    eng::Array* getPlayedCategoryIds() const;
    int getAutoSelectedCategoryId(bool excludePlayed) const;
    /// Zero-based round of the running round screen; 3 when none runs.
    int getCurrentRoundNo() const;
    /// The round entry that this device's answers go under: the current round, or for a practice match the round
    /// that its turn count is playing.
    int getPlayingRoundIndex() const;
    /// The round (0-2) that a turn count stands for: a match plays each round in two turns, practice one a turn (its
    /// counts 0, 1 and 2 are rounds 1, 2 and 3).
    static int roundOfTurn(int turnCount, bool practice);
    bool canReviewOpponentQuestion() const;
    eng::Ref<eng::Dictionary> getPokeForRound(int round, bool mine, bool stashedOnly);
    void consumePoke(eng::Dictionary* poke);
    eng::Ref<eng::Dictionary> getOpponentData() const;
    eng::Ref<eng::Dictionary> getOpponentDataNewGame() const;
    double compare(const Game& other) const { return m_modifiedTime - other.m_modifiedTime; }

    // Rounds.
    void addRoundData(eng::Ref<eng::Dictionary> question, eng::Ref<eng::Dictionary> answer);
    void setLocallySavedRoundData(eng::Ref<eng::Array> answers, int round);
    void setRoundData(const eng::Dictionary* rounds);
    void setCurrentRoundScore(int score);

    // Saves.
    /// The local-save dictionary; marks the record locally saved, modified now.
    eng::Ref<eng::Dictionary> convertToDict();
    eng::Ref<eng::Dictionary> getLocalSavedDict() const;
    void setLocalSavedDict(const eng::Dictionary* record);

    // Upload of a finished turn or practice round.
    void updateServer(int score, int subCategory, const eng::Array* powerUps, const eng::Array* gifts, Reply reply);
    void updateSinglePlayerGame(int score, int subCategory, const eng::Array* powerUps, const eng::Array* gifts,
                                Reply reply);
    /// Categories and power-ups of the round being uploaded, as compact JSON; changes the record once per round.
    std::string getOtherDataWithData(int subCategory, const eng::Array* powerUps);

private:
    Game() = default;
    void readCommon(const eng::Dictionary& game);
    void readPlayers(const eng::Dictionary& game);
    void takeSignedInUser();
    void readResignedBy(const eng::Dictionary& game);
    eng::Dictionary& roundEntry(int index);
    std::string giftsUsedText(const eng::Array* gifts) const;
    void touch();

    eng::Ref<eng::String> m_invitedId, m_invitedSocialId, m_invitedNick, m_invitedGameCentreId;
    eng::Ref<eng::String> m_initiaterId, m_initiaterSocialId, m_initiaterNick;
    eng::Ref<eng::Array> m_roundData, m_messages, m_initiaterScores, m_invitedScores;
    eng::Ref<eng::String> m_turnUser;
    int m_currentRound = 0;
    double m_createdTime = 0;
    int m_turnCount = 0;
    int m_status = kGameStatusUnknown;
    bool m_isLocal = false;
    eng::Ref<eng::String> m_clientGameId;
    bool m_isSinglePlayer = false;
    bool m_isLocallySaved = false;
    bool m_isFetched = false;
    eng::Ref<eng::Dictionary> m_stash, m_otherData;
    int m_messageCount = 0;
    double m_nudgeTime = 0;
    bool m_initiaterSocialPicture = true;
    bool m_invitedSocialPicture = true;
    bool m_isBot = false;
    eng::Ref<eng::String> m_initiaterAvatarId, m_invitedAvatarId, m_requestStatus;
    int m_extraCoins = 0;
    bool m_isRandom = false;
    bool m_showInitiaterCountry = true;
    bool m_showInvitedCountry = true;
    eng::Ref<eng::String> m_initiaterCountry, m_invitedCountry, m_botId;
    double m_modifiedTime = 0;
    eng::Ref<eng::String> m_gameId;
    bool m_resignedByInitiater = false;  // "resignedBy": non-zero when the initiater resigned
    bool m_invitedRoundReview = true;
    bool m_initiaterRoundReview = true;
};
