// Uploading a finished turn or practice round. The record's turn count, scores and round change only after the
// server has taken the result (GameManager::setGamePlayed).

#include <fmt/format.h>

#include "model/Game.h"
#include "model/GameManager.h"
#include "model/ModelLinks.h"
#include "model/User.h"
#include "net/GameParser.h"

namespace {
// Null and empty count alike as absent, so an empty id lets the next kind of identifier be tried.
bool present(const eng::String* text) { return text && !text->empty(); }

// Sub-category 12 with score 340 gives {"12":340}; the doubled braces are fmt's escape for literal
// ones.
std::string scoreText(int subCategory, int score) { return fmt::format("{{\"{}\":{}}}", subCategory, score); }
}  // namespace

// The array is dereferenced unchecked: both callers come here only with a non-null, non-empty one.
std::string Game::giftsUsedText(const eng::Array* gifts) const {
    const User* user = GameManager::sharedManager()->getUser();
    auto used = eng::Dictionary::create();
    auto copy = eng::Array::create();
    // The array passed in is const, so its items are gathered into a new one that the dictionary
    // can hold.
    for (const auto& gift : *gifts)
        copy->addObject(gift);
    used->setObject(copy, "giftsConsumed");
    used->setObject(eng::Ref<eng::Object>(user ? user->getUserID() : nullptr), "receiverId");
    return GameParser::convertToJson(used.get());
}

// Sends one turn of a match against an opponent or a bot; the server's answer goes to `reply`, and
// the turn count stays as it was here.
void Game::updateServer(int score, int subCategory, const eng::Array* powerUps, const eng::Array* gifts, Reply reply) {
    const bool initiater = amIInitiater();
    eng::String* opponentId = initiater ? m_invitedId.get() : m_initiaterId.get();
    eng::String* opponentSocialId = initiater ? m_invitedSocialId.get() : m_initiaterSocialId.get();
    const std::string otherData = getOtherDataWithData(subCategory, powerUps);
    const eng::Object* entry = m_roundData ? m_roundData->objectAtIndex(static_cast<size_t>(m_currentRound)) : nullptr;
    // No entry goes as an empty array, which the writer gives as null.
    const std::string roundData = GameParser::convertToJson(entry ? entry : eng::Array::create().get());

    auto fields = eng::Dictionary::create();
    if (gifts && !gifts->empty()) fields->setText(giftsUsedText(gifts), "giftsUsed");
    // Exactly one identifier is sent, the first at hand: bot, player id, social id, Game Center
    // id. The keys say "invited" even when this player was invited and the opponent is the
    // initiator.
    if (m_botId)
        fields->setObject(m_botId, "invitedID");
    else if (present(opponentId))
        fields->setObject(eng::Ref<eng::Object>(opponentId), "invitedID");
    else if (present(opponentSocialId))
        fields->setObject(eng::Ref<eng::Object>(opponentSocialId), "invitedFbid");
    else if (m_invitedGameCentreId)
        fields->setObject(m_invitedGameCentreId, "invitedGCID");
    fields->setText(scoreText(subCategory, score), "invitedScore");
    fields->setText(std::to_string(m_isRandom), "isRandom");
    // The count as it will be once this turn is taken: a stored 3 is sent as "4" and remains 3 in
    // the record.
    fields->setText(std::to_string(m_turnCount + 1), "turnCount");
    touch();

    ModelLinks& links = GameManager::sharedManager()->links();
    // A local match is named by the id this device gave it and goes out as a new match; any other
    // goes by its game id as a further turn.
    if (m_isLocal) {
        fields->setObject(m_clientGameId, "clientGameId");
        links.startGame(m_isBot, fields, roundData, otherData, std::move(reply));
    } else {
        fields->setObject(eng::Ref<eng::Object>(getGameID()), "gameID");
        links.doTurn(m_isBot, fields, roundData, otherData, std::move(reply));
    }
}

// A practice round has no opponent and no round data, so only the score, gifts, turn count and an
// id are sent.
void Game::updateSinglePlayerGame(int score, int subCategory, const eng::Array* powerUps, const eng::Array* gifts,
                                  Reply reply) {
    const std::string otherData = getOtherDataWithData(subCategory, powerUps);
    auto fields = eng::Dictionary::create();
    if (gifts && !gifts->empty()) fields->setText(giftsUsedText(gifts), "giftsUsed");
    fields->setText(scoreText(subCategory, score), "score");
    // A count of 0 or below sends "1", then 1 sends "3" and 3 sends "5": the step is two, where a
    // match turn adds one.
    fields->setText(std::to_string(m_turnCount <= 0 ? 1 : m_turnCount + 2), "turnCount");
    touch();
    // An id with "local" anywhere in it is not sent as "gameID"; the client id goes instead, and
    // with neither the round is uploaded without an id.
    if (m_gameId && m_gameId->value().find("local") == std::string::npos)
        fields->setObject(m_gameId, "gameID");
    else if (m_clientGameId)
        fields->setObject(m_clientGameId, "clientGameId");  // ties the server's new match to this device's save
    GameManager::sharedManager()->links().doTurnForSinglePlayer(fields, otherData, std::move(reply));
}
