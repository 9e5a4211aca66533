// The match as a local save, and its chat record.

#include <cmath>
#include <cstdio>

#include "engine/core/Clock.h"
#include "model/Game.h"
#include "model/GameManager.h"
#include "model/GameState.h"

namespace {
// "%f" writes six decimals, so 5 becomes "5.000000".
std::string decimal(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%f", value);
    return text;
}

// Flags of type bool pick this overload, since promotion to int beats conversion to double; true
// is written as "1".
std::string decimal(int value) { return std::to_string(value); }
}  // namespace

// Stamps the match with the server-adjusted time when a game state exists, otherwise with the
// device clock in whole seconds.
void Game::touch() {
    const auto* state = GameManager::sharedManager()->getGameState();
    m_modifiedTime = state ? state->getCurrentTime() : std::floor(eng::clock().wallTime());
}

// Building the save also changes the match: it is marked as locally saved and its modified time is
// renewed. Both must happen before the fields are written, so that the record carries the new
// values. The mark is what later lets GameManager find and drop the save after an upload.
eng::Ref<eng::Dictionary> Game::convertToDict() {
    m_isLocallySaved = true;
    touch();
    auto d = eng::Dictionary::create();
    d->setObject(m_gameId, "gameID");
    d->setText(decimal(m_isLocal), "isLocalGame");
    // The client id is written only while the match is local.
    if (m_isLocal) d->setObject(m_clientGameId, "clientGameId");
    d->setText(decimal(m_isLocallySaved), "isLocalSaved");
    d->setText(decimal(m_isRandom), "isRandom");
    d->setText(decimal(m_status), "gameStatus");
    d->setText(decimal(m_resignedByInitiater), "resignedBy");
    d->setText(decimal(m_turnCount), "turnCount");
    d->setObject(m_turnUser, "turnUser");
    d->setObject(m_initiaterId, "initiaterID");
    d->setObject(m_initiaterNick, "initiaterNick");
    d->setObject(m_initiaterSocialId, "initiaterFbid");
    d->setObject(m_initiaterScores, "initiaterScore");
    d->setObject(m_initiaterAvatarId, "initiaterAvatarID");
    d->setText(decimal(m_initiaterSocialPicture), "useInitiaterFBPic");
    d->setText(decimal(m_showInitiaterCountry), "initCountryF");
    d->setText(decimal(m_invitedRoundReview), "enableRoundReview");
    d->setText(decimal(m_initiaterRoundReview), "initEnableRoundReview");
    d->setObject(m_initiaterCountry, "initCountry");
    // Practice has no second player, so its record lacks these keys altogether.
    if (!m_isSinglePlayer) {
        d->setObject(m_invitedId, "invitedID");
        d->setObject(m_invitedNick, "invitedNick");
        d->setObject(m_invitedSocialId, "invitedFbid");
        d->setObject(m_invitedScores, "invitedScore");
        d->setObject(m_invitedAvatarId, "invitedAvatarID");
        d->setText(decimal(m_invitedSocialPicture), "useInvitedFBPic");
        d->setText(decimal(m_showInvitedCountry), "invitedCountryF");
        d->setObject(m_invitedCountry, "invitedCountry");
    }
    d->setText(decimal(m_createdTime), "createdTime");
    d->setText(decimal(m_modifiedTime), "modifiedTime");
    // The same keys that setRoundData reads, so index 0 goes out and comes back as "round1Data".
    static constexpr const char* kRoundKeys[] = {"round1Data", "round2Data", "round3Data"};
    for (size_t i = 0; i < 3; ++i)
        if (m_roundData) d->setObject(eng::Ref<eng::Object>(m_roundData->objectAtIndex(i)), kRoundKeys[i]);
    d->setObject(m_requestStatus, "gameRequestStatus");
    if (m_extraCoins > 0) d->setText(decimal(m_extraCoins), "gameExtraCoin");
    d->setObject(m_otherData, "jsonData00");
    return d;
}

// A small record apart from convertToDict's, holding just the chat values; setLocalSavedDict reads
// the same two keys.
eng::Ref<eng::Dictionary> Game::getLocalSavedDict() const {
    auto d = eng::Dictionary::create();
    d->setText(decimal(m_messageCount), "game-msg-count");
    d->setText(decimal(m_nudgeTime), "game-last-nudge-time");
    return d;
}

// A null record resets both values to zero instead of keeping those of an earlier load.
void Game::setLocalSavedDict(const eng::Dictionary* record) {
    m_messageCount = record ? record->intValue("game-msg-count") : 0;
    m_nudgeTime = record ? record->doubleValue("game-last-nudge-time") : 0;
}
