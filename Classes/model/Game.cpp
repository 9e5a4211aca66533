// Whose turn it is, scores, results and the opponent, as the signed-in player sees the match.

#include "model/Game.h"

#include <cstdio>

#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "engine/storage/UserDefault.h"
#include "model/GameManager.h"
#include "model/RunningRound.h"
#include "model/User.h"

namespace {
// The initiater replays round 1 at count 3 and opens round 2 at count 4. At count 6 both functions
// are false, so a finished match is nobody's turn.
bool initiaterPlaysAt(int turnCount) { return turnCount == 0 || turnCount == 3 || turnCount == 4; }
bool invitedPlaysAt(int turnCount) { return turnCount == 1 || turnCount == 2 || turnCount == 5; }

// A null array sums to 0, and entries that are not strings are skipped.
int sum(const eng::Array* scores) {
    int total = 0;
    if (scores)
        for (const auto& item : *scores)
            if (const auto* text = eng::cast<eng::String>(item.get())) total += text->intValue();
    return total;
}

const eng::String* myId() {
    const User* user = GameManager::sharedManager()->getUser();
    return user ? user->getUserID() : nullptr;
}
}  // namespace

eng::String* Game::getGameID() {
    if (!m_gameId) {
        auto& defaults = eng::UserDefault::shared();
        double n = defaults.getDoubleForKey("localSavedID", 0);
        char text[64];
        // The counter may have started again (a store that could not be read): an id a save holds is not reused.
        do {
            // With the counter at 0 the first try is "local-1.00"; if a save holds that id, the
            // next try is "local-2.00".
            std::snprintf(text, sizeof text, "local-%.2f", ++n);
        } while (GameManager::sharedManager()->isSaveId(text));
        m_gameId = eng::String::create(text);
        defaults.setDoubleForKey("localSavedID", n);
        defaults.flush();
    }
    return m_gameId.get();
}

// Compares the texts, not the objects. Without a signed-in user or an initiater id the answer is
// false, and the queries below then treat the device as the invited side.
bool Game::amIInitiater() const {
    const eng::String* me = myId();
    return me && m_initiaterId && me->value() == m_initiaterId->value();
}

bool Game::isMyTurn() const { return amIInitiater() ? initiaterPlaysAt(m_turnCount) : invitedPlaysAt(m_turnCount); }

bool Game::isOpponentTurn() const {
    return amIInitiater() ? invitedPlaysAt(m_turnCount) : initiaterPlaysAt(m_turnCount);
}

int Game::getTotalScore(bool mine) const {
    // For the invited player, mine gives false == true and picks the invited scores; theirs gives
    // false == false and picks the initiater scores.
    const bool initiaterSide = amIInitiater() == mine;
    return sum(initiaterSide ? m_initiaterScores.get() : m_invitedScores.get());
}

int Game::getGameResult() const {
    const int mine = getTotalScore(true);
    const int theirs = getTotalScore(false);
    return mine > theirs ? 1 : mine < theirs ? 2 : 0;
}

// The status is tested first because the flag is also false when nobody has resigned, which would
// match an invited player.
bool Game::resignedByMe() const { return m_status == kGameStatusResigned && m_resignedByInitiater == amIInitiater(); }

void Game::setGameResigned() {
    m_status = kGameStatusResigned;
    m_resignedByInitiater = amIInitiater();
}

bool Game::isCurrentRoundPlayed() const {
    // A round counts as played for the player who opened it and now waits for the replay: count 3
    // gives 3 / 2 = 1, the round the invited player opens. Count 6 gives 3, true for both sides.
    switch (m_turnCount / 2) {
        case 0:
            return amIInitiater() && m_turnCount == 1;
        case 1:
            return !amIInitiater() && m_turnCount == 3;
        case 2:
            return amIInitiater() && m_turnCount == 5;
        case 3:
            return true;
        default:
            return false;
    }
}

// Whoever replays a round opens the next one: the invited player has turns 1 and 2, so count 2
// falls between them. Count 6 follows the invited player's last turn.
bool Game::isConsectiveTurn() const {
    return amIInitiater() ? m_turnCount == 4 : (m_turnCount == 2 || m_turnCount == 6);
}

eng::Array* Game::getPlayedCategoryIds() const {
    const eng::String* me = myId();
    if (!m_otherData || m_otherData->empty() || !me) return nullptr;
    const auto* mine = m_otherData->dictForKey(me->value());
    return mine ? mine->arrayForKey("catPlayed") : nullptr;
}

// Picks at random among ids 1 to 9. Once there are played categories to exclude, id 7 is left out
// too: with 1 and 2 played, the choice is among 3, 4, 5, 6, 8 and 9.
int Game::getAutoSelectedCategoryId(bool excludePlayed) const {
    const eng::Array* played = excludePlayed ? getPlayedCategoryIds() : nullptr;
    std::vector<int> candidates;
    for (int id = 1; id <= 9; ++id) {
        if (played && !played->empty()) {
            if (id == 7) continue;
            bool seen = false;
            for (const auto& item : *played)
                if (const auto* text = eng::cast<eng::String>(item.get()); text && text->intValue() == id) seen = true;
            if (seen) continue;
        }
        candidates.push_back(id);
    }
    // Returning 0 here also keeps the modulo below from dividing by zero.
    if (candidates.empty()) return 0;
    return candidates[eng::random().next() % candidates.size()];
}

int Game::getCurrentRoundNo() const {
    if (!eng::Director::exists()) return 3;
    const eng::Scene* scene = eng::Director::shared().getRunningScene();
    const auto* round = scene ? dynamic_cast<const RunningRound*>(scene->getChildByTag(RunningRound::kTag)) : nullptr;
    return round ? round->runningRoundNumber() : 3;
}

// A practice match can't use m_currentRound as read from a dictionary: at turn count 2 that is 1,
// while the round being played is 2.
int Game::getPlayingRoundIndex() const {
    if (!m_isSinglePlayer) return m_currentRound;
    return roundOfTurn(m_turnCount, true);
}

int Game::roundOfTurn(int turnCount, bool practice) {
    // Practice counts 0, 1 and 2 give 0, 3 / 2 = 1 and 4 / 2 = 2. A finished match at count 6
    // gives 3, which the next line limits to 2.
    const int round = (turnCount + (practice && turnCount > 0 ? 2 : 0)) / 2;
    return round < 0 ? 0 : round > 2 ? 2 : round;
}

bool Game::canReviewOpponentQuestion() const { return amIInitiater() ? m_invitedRoundReview : m_initiaterRoundReview; }

// The keys say "invited" whichever side the opponent is on, because createNewGame reads these same
// keys to place that player on the invited side of a new match.
eng::Ref<eng::Dictionary> Game::getOpponentData() const {
    const bool initiater = amIInitiater();
    auto data = eng::Dictionary::create();
    data->setObject(initiater ? m_invitedId : m_initiaterId, "invitedID");
    data->setObject(initiater ? m_invitedSocialId : m_initiaterSocialId, "invitedFbid");
    data->setObject(initiater ? m_invitedNick : m_initiaterNick, "invitedNick");
    data->setObject(initiater ? m_invitedAvatarId : m_initiaterAvatarId, "invitedAvatarID");
    data->setText(std::to_string(initiater ? m_invitedSocialPicture : m_initiaterSocialPicture), "useInvitedFBPic");
    return data;
}

eng::Ref<eng::Dictionary> Game::getOpponentDataNewGame() const {
    const bool initiater = amIInitiater();
    auto data = getOpponentData();
    data->setObject(initiater ? m_invitedCountry : m_initiaterCountry, "invitedCountry");
    data->setText(std::to_string(initiater ? m_showInvitedCountry : m_showInitiaterCountry), "invitedCountryF");
    data->setText(std::to_string(initiater ? m_invitedRoundReview : m_initiaterRoundReview), "enableRoundReview");
    return data;
}

// Appends to the messages already held, in the order given; null changes nothing.
void Game::setPartialMessages(const eng::Array* messages) {
    if (!messages) return;
    if (!m_messages) {
        m_messages = eng::Array::create();
    }
    for (const auto& message : *messages)
        m_messages->addObject(message);
}
