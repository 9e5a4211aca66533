// Building a match record: new on the device, from a game dictionary of a list, from the game-data reply, as a
// practice match, or from a local save.

#include <cmath>
#include <cstdio>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "model/Game.h"
#include "model/GameManager.h"
#include "model/GameState.h"
#include "model/User.h"
#include "net/GameParser.h"

namespace {
// The fallback applies only when the key is absent, so a stored false is kept even where the
// fallback is true.
bool flag(const eng::Dictionary& dict, std::string_view key, bool fallback) {
    const auto* text = dict.stringForKey(key);
    return text ? text->boolValue() : fallback;
}

// The result refers to the dictionary's own array rather than a copy, so scores added through the
// record show in that dictionary too.
eng::Ref<eng::Array> arrayOrNew(const eng::Dictionary& dict, std::string_view key) {
    auto* array = dict.arrayForKey(key);
    return array ? eng::Ref<eng::Array>(array) : eng::Array::create();
}

/// A random version-4 id in the usual 8-4-4-4-12 form, unique enough to tell this device's new matches apart.
eng::Ref<eng::String> newClientGameId() {
    unsigned char bytes[16];
    for (unsigned char& b : bytes)
        b = static_cast<unsigned char>(eng::random().next() & 0xFF);
    // Sets the version and variant bits and leaves the rest random: 0xA7 becomes 0x47, so the
    // third group starts with 4, and a byte 8 of 0xF3 becomes 0xB3.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
    // 32 hex digits, 4 dashes and the closing null make 37.
    char text[37];
    std::snprintf(text, sizeof text, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", bytes[0],
                  bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7], bytes[8], bytes[9], bytes[10],
                  bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
    return eng::String::create(text);
}

/// A local match keeps the id it was first uploaded with, so that the server knows a resent first turn for the one
/// it may already have applied; a save from before the id was kept gets a new one.
eng::Ref<eng::String> savedOrNewClientGameId(const eng::Dictionary& save) {
    eng::String* saved = save.stringForKey("clientGameId");
    return saved && !saved->empty() ? eng::Ref<eng::String>(saved) : newClientGameId();
}

// Without a game state the device's own clock is used, cut to whole seconds.
double serverNow() {
    const auto* state = GameManager::sharedManager()->getGameState();
    return state ? state->getCurrentTime() : std::floor(eng::clock().wallTime());
}
}  // namespace

// Puts the signed-in user on the initiater side, which makes amIInitiater true for the record.
// Without a user the fields stay as they were.
void Game::takeSignedInUser() {
    const User* user = GameManager::sharedManager()->getUser();
    if (!user) return;
    m_initiaterId = user->getUserID();
    m_initiaterNick = user->getUserNick();
    m_initiaterSocialId = user->getUserFBID();
    m_initiaterAvatarId = user->getCurrentAvatarID();
    m_initiaterCountry = user->getCountry();
    m_showInitiaterCountry = user->getShowCountryFlag();
    m_initiaterSocialPicture = user->getUseFBPic();
    m_initiaterRoundReview = user->getisRoundReviewEnable();
}

eng::Ref<Game> Game::createNewGame(const eng::Dictionary* opponent, bool isRandom,
                                   eng::Ref<eng::String> invitedGameCentreId, int extraCoins, bool isBot) {
    eng::Ref<Game> game{new Game};
    game->m_stash = eng::Dictionary::create();
    game->m_otherData = eng::Dictionary::create();
    game->m_isRandom = isRandom;
    game->m_extraCoins = extraCoins;
    game->m_isBot = isBot;
    // Has to come before the next line, which copies the initiater id as the turn user.
    game->takeSignedInUser();
    game->m_turnUser = game->m_initiaterId;
    game->m_status = kGameStatusInProgress;
    // Stands in for a null opponent, leaving the invited ids null and the flags true. It is a
    // named variable because the reference below needs it alive to the end of the function.
    const auto empty = eng::Dictionary::create();
    const eng::Dictionary& o = opponent ? *opponent : *empty;
    game->m_invitedId = o.stringForKey("invitedID");
    game->m_invitedSocialId = o.stringForKey("invitedFbid");
    game->m_invitedNick = o.stringForKey("invitedNick");
    game->m_invitedAvatarId = o.stringForKey("invitedAvatarID");
    game->m_invitedCountry = o.stringForKey("invitedCountry");
    game->m_invitedSocialPicture = flag(o, "useInvitedFBPic", true);
    game->m_showInvitedCountry = flag(o, "invitedCountryF", true);
    game->m_invitedRoundReview = flag(o, "enableRoundReview", true);
    game->m_invitedGameCentreId = std::move(invitedGameCentreId);
    game->m_roundData = eng::Array::create();
    game->m_initiaterScores = eng::Array::create();
    game->m_invitedScores = eng::Array::create();
    game->m_createdTime = game->m_modifiedTime = serverNow();
    game->m_isLocal = true;
    // No game id is set here; getGameID makes a local one when first asked. This separate id is
    // the one that goes with the first upload.
    game->m_clientGameId = newClientGameId();
    game->m_isFetched = true;
    return game;
}

// Needs m_status to be set already. For a match that was not resigned the flag stays false,
// whatever the key holds.
void Game::readResignedBy(const eng::Dictionary& g) {
    // The reply reader writes "0" for a server's true, which names the invited player.
    m_resignedByInitiater = m_status == kGameStatusResigned && g.intValue("resignedBy") != 0;
}

/// The keys that every kind of match reads.
void Game::readCommon(const eng::Dictionary& g) {
    m_gameId = g.stringForKey("gameID");
    m_status = g.intValue("gameStatus");
    m_turnUser = g.stringForKey("turnUser");
    m_turnCount = g.intValue("turnCount");
    // Two turns make a round: count 3 gives round 1, and a finished match at count 6 gives 3, one
    // past the last round index.
    m_currentRound = m_turnCount / 2;
    // Only the initiater scores are read here; the invited scores belong to readPlayers. A
    // practice match built by createSinglePlayer thus has none, and its opponent total is 0.
    m_initiaterScores = arrayOrNew(g, "initiaterScore");
    m_createdTime = g.doubleValue("createdTime");
    m_modifiedTime = g.doubleValue("modifiedTime");
    m_stash = g.dictForKey("stash");
    // Must stay below the line that reads m_status, since it tests that status.
    readResignedBy(g);
    m_requestStatus = g.stringForKey("gameRequestStatus");
    m_otherData = g.dictForKey("jsonData00");
}

// Picture, country and review flags default to true when their key is absent. "enableRoundReview"
// is the invited player's setting and "initEnableRoundReview" the initiater's.
void Game::readPlayers(const eng::Dictionary& g) {
    m_initiaterId = g.stringForKey("initiaterID");
    m_initiaterNick = g.stringForKey("initiaterNick");
    m_initiaterSocialId = g.stringForKey("initiaterFbid");
    m_invitedId = g.stringForKey("invitedID");
    m_invitedNick = g.stringForKey("invitedNick");
    m_invitedSocialId = g.stringForKey("invitedFbid");
    m_invitedScores = arrayOrNew(g, "invitedScore");
    m_initiaterAvatarId = g.stringForKey("initiaterAvatarID");
    m_invitedAvatarId = g.stringForKey("invitedAvatarID");
    m_initiaterSocialPicture = flag(g, "useInitiaterFBPic", true);
    m_invitedSocialPicture = flag(g, "useInvitedFBPic", true);
    m_showInitiaterCountry = flag(g, "initCountryF", true);
    m_showInvitedCountry = flag(g, "invitedCountryF", true);
    m_initiaterCountry = g.stringForKey("initCountry");
    m_invitedCountry = g.stringForKey("invitedCountry");
    m_invitedRoundReview = flag(g, "enableRoundReview", true);
    m_initiaterRoundReview = flag(g, "initEnableRoundReview", true);
}

// A null dictionary is read as an empty one, so the result is a record and not null. Round data is
// not read here; createWithLocalData adds it.
eng::Ref<Game> Game::create(const eng::Dictionary* dict) {
    const auto empty = eng::Dictionary::create();
    const eng::Dictionary& g = dict ? *dict : *empty;
    eng::Ref<Game> game{new Game};
    game->readCommon(g);
    game->readPlayers(g);
    // Read before the client id, because it decides whether a missing id is replaced by a new one
    // or left null.
    game->m_isLocal = g.intValue("isLocalGame") != 0;
    // A server's match may name the id its first turn came with.
    game->m_clientGameId =
        game->m_isLocal ? savedOrNewClientGameId(g) : eng::Ref<eng::String>(g.stringForKey("clientGameId"));
    game->m_isLocallySaved = g.intValue("isLocalSaved") != 0;
    game->m_isRandom = flag(g, "isRandom", false);
    game->m_extraCoins = g.intValue("gameExtraCoin");
    // A match without an invited id is taken as practice.
    game->m_isSinglePlayer = !game->m_invitedId;
    return game;
}

eng::Ref<Game> Game::create(std::string_view gameDataReply) {
    // The parsed dictionary is a temporary that lives until the call returns, so the raw pointer
    // stays valid throughout. A null parse result comes back as a null game.
    return createFromGameData(GameParser::parseGameData(gameDataReply).get());
}

// Unlike create, this returns null for a null dictionary. It does not read the local flags, the
// client id or the practice flag, which keep their defaults.
eng::Ref<Game> Game::createFromGameData(const eng::Dictionary* dict) {
    if (!dict) return nullptr;
    eng::Ref<Game> game{new Game};
    game->readCommon(*dict);
    game->readPlayers(*dict);
    game->m_isFetched = true;
    game->m_messages = dict->arrayForKey("userMessages");
    game->setRoundData(dict);
    return game;
}

// Skips readPlayers, so the invited side stays null, and the initiater is the signed-in user
// whatever names the dictionary holds.
eng::Ref<Game> Game::createSinglePlayer(const eng::Dictionary* dict) {
    const auto empty = eng::Dictionary::create();
    const eng::Dictionary& g = dict ? *dict : *empty;
    eng::Ref<Game> game{new Game};
    game->readCommon(g);
    game->m_isLocal = g.intValue("isLocalGame") != 0;
    // A server's practice match may name the id its first turn came with.
    game->m_clientGameId =
        game->m_isLocal ? savedOrNewClientGameId(g) : eng::Ref<eng::String>(g.stringForKey("clientGameId"));
    game->m_isLocallySaved = g.intValue("isLocalSaved") != 0;
    game->m_isRandom = flag(g, "isRandom", false);
    game->m_extraCoins = g.intValue("gameExtraCoin");
    game->takeSignedInUser();
    // Set outright rather than derived from a missing invited id as in create;
    // getPlayingRoundIndex relies on it to count one turn a round.
    game->m_isSinglePlayer = true;
    return game;
}

eng::Ref<Game> Game::createWithLocalData(const eng::Dictionary* save) {
    // This overload of create returns a record even for null, so the result can be used without a
    // check.
    auto game = create(save);
    game->setRoundData(save);
    return game;
}
