// Answers, scores, categories and pokes of the rounds. Round data and scores are indexed by round: a round left
// without an answer still takes its place, so that later rounds land where they belong.

#include <string>

#include "model/Game.h"
#include "model/GameManager.h"
#include "model/User.h"
#include "net/GameParser.h"
#include "support/Utility.h"

namespace {
// Rounds in a match; valid round indexes are 0 to 2.
constexpr int kRounds = 3;

// Key under which the user's own answers, categories and consumed pokes are stored.
std::string myIdText() {
    const User* user = GameManager::sharedManager()->getUser();
    return user && user->getUserID() ? user->getUserID()->value() : std::string();
}

// Finds the dictionary under the key, or stores a new one there. The second lookup makes the
// reference point at the object the parent holds, so writes through it land in the parent.
eng::Dictionary& childDict(eng::Dictionary& parent, std::string_view key) {
    auto* child = parent.dictForKey(key);
    if (!child) {
        parent.setObject(eng::Dictionary::create(), key);
        child = parent.dictForKey(key);
    }
    return *child;
}

// Same find-or-create as childDict, for arrays.
eng::Array& childArray(eng::Dictionary& parent, std::string_view key) {
    auto* child = parent.arrayForKey(key);
    if (!child) {
        parent.setObject(eng::Array::create(), key);
        child = parent.arrayForKey(key);
    }
    return *child;
}

/// Puts a score text at the round's place, filling rounds left out with "0".
void placeScore(eng::Ref<eng::Array>& scores, int round, int score) {
    if (!scores) scores = eng::Array::create();
    // With an empty list and round 2, two "0" texts go in first and the score then lands at index
    // 2.
    while (scores->count() < static_cast<size_t>(round))
        scores->addObject(Utility::itoccs(0));
    scores->insertObject(Utility::itoccs(score), static_cast<size_t>(round));
}
}  // namespace

// Grows the round list up to the index and returns that round's dictionary. The index must not be
// negative: cast to size_t it would become huge and the loop would keep adding entries. Callers
// check the range first.
eng::Dictionary& Game::roundEntry(int index) {
    if (!m_roundData) m_roundData = eng::Array::create();
    while (m_roundData->count() <= static_cast<size_t>(index))
        m_roundData->addObject(eng::Dictionary::create());
    auto* entry = m_roundData->at<eng::Dictionary>(static_cast<size_t>(index));
    // A place that holds no dictionary gets a fresh one, so the returned reference is valid.
    if (!entry) {
        m_roundData->items()[static_cast<size_t>(index)] = eng::Dictionary::create();
        entry = m_roundData->at<eng::Dictionary>(static_cast<size_t>(index));
    }
    return *entry;
}

// Appends one question and answer pair to the user's own list within the playing round. Outside
// rounds 0 to 2 the pair is dropped, which also keeps roundEntry within its precondition.
void Game::addRoundData(eng::Ref<eng::Dictionary> question, eng::Ref<eng::Dictionary> answer) {
    const int index = getPlayingRoundIndex();
    if (index < 0 || index >= kRounds) return;
    auto record = eng::Dictionary::create();
    record->setObject(std::move(question), "question");
    record->setObject(std::move(answer), "ans");
    childArray(roundEntry(index), myIdText()).addObject(record);
}

// Replaces the user's whole answer list for the round, where addRoundData appends to it; lists
// under other ids in that round stay. Null answers become an empty list.
void Game::setLocallySavedRoundData(eng::Ref<eng::Array> answers, int round) {
    if (round < 0 || round >= kRounds) return;
    roundEntry(round).setObject(answers ? answers : eng::Array::create(), myIdText());
}

void Game::setRoundData(const eng::Dictionary* rounds) {
    if (!m_roundData) m_roundData = eng::Array::create();
    if (!rounds) return;
    static constexpr const char* kKeys[kRounds] = {"round1Data", "round2Data", "round3Data"};
    for (int i = 0; i < kRounds; ++i) {
        auto* entry = rounds->dictForKey(kKeys[i]);
        // A round missing from the input keeps the data it already had.
        if (!entry) continue;
        // Called for its side effect: it makes the list long enough for the direct write to
        // items() on the next line.
        roundEntry(i);
        m_roundData->items()[static_cast<size_t>(i)] = eng::Ref<eng::Object>(entry);
    }
}

void Game::setCurrentRoundScore(int score) {
    const bool initiater = amIInitiater();
    // Practice scores are simply appended in playing order, with no check against the current
    // round.
    if (initiater && m_isSinglePlayer) {
        if (!m_initiaterScores) m_initiaterScores = eng::Array::create();
        m_initiaterScores->addObject(Utility::itoccs(score));
        return;
    }
    // Scores outside the three rounds are dropped, which also keeps a negative round away from
    // placeScore's size_t cast.
    if (m_currentRound < 0 || m_currentRound >= kRounds) return;
    placeScore(initiater ? m_initiaterScores : m_invitedScores, m_currentRound, score);
}

// Records the user's category and power-ups for the round, then returns all of m_otherData as
// JSON, sections under other ids included.
std::string Game::getOtherDataWithData(int subCategory, const eng::Array* powerUps) {
    if (!m_otherData) m_otherData = eng::Dictionary::create();
    eng::Dictionary& mine = childDict(*m_otherData, myIdText());
    eng::Array& played = childArray(mine, "catPlayed");
    const int round = getCurrentRoundNo();
    // Recording happens once per round: with one category stored, a repeated call for round 0
    // finds 1 <= 0 false and just returns the JSON again.
    if (played.count() <= static_cast<size_t>(round)) {
        played.addObject(Utility::itoccs(subCategory));
        eng::Array& used = childArray(mine, "powerUpsUsed");
        // Rounds without a power-up entry get three zeros. At current round 2 with an empty list,
        // two such entries are added and the real one follows at index 2.
        while (used.count() < static_cast<size_t>(m_currentRound > 0 ? m_currentRound : 0)) {
            auto none = eng::Array::create();
            for (int i = 0; i < 3; ++i)
                none->addObject(Utility::itoccs(0));
            used.addObject(none);
        }
        // A separate array, so later changes to the caller's list do not alter the record; the
        // items themselves are shared.
        auto copy = eng::Array::create();
        if (powerUps)
            for (const auto& item : *powerUps)
                copy->addObject(item);
        used.addObject(copy);
    }
    const std::string text = GameParser::convertToJson(m_otherData.get());
    Utility::GLog("Game Other data json is %s", text.c_str());
    return text;
}

// Pokes.

namespace {
/// Reads a poke's "extraInfo" once into "extraInfoParsed"; false for a poke with neither.
bool parseExtraInfo(eng::Dictionary& poke) {
    if (poke.dictForKey("extraInfoParsed")) return true;
    const auto* info = poke.stringForKey("extraInfo");
    if (!info) return false;
    poke.setObject(GameParser::getDictFromJSON(info->value()), "extraInfoParsed");
    poke.removeObjectForKey("extraInfo");
    return true;
}

// Returns the first poke of that round, parsing raw ones as it passes them.
eng::Dictionary* findPoke(eng::Array* list, int round) {
    if (!list) return nullptr;
    for (const auto& item : *list) {
        auto* poke = eng::cast<eng::Dictionary>(item.get());
        if (!poke || !parseExtraInfo(*poke)) continue;
        const auto* info = poke->dictForKey("extraInfoParsed");
        // The key's presence is tested first, so a poke that names no round can't match one by a
        // default value.
        if (info && info->contains("pokeRound") && info->intValue("pokeRound") == round) return poke;
    }
    return nullptr;
}
}  // namespace

// Looks in the stash under the user's id or the opponent's, first in "stashed" and then, unless
// stashedOnly is set, in "consumed".
eng::Ref<eng::Dictionary> Game::getPokeForRound(int round, bool mine, bool stashedOnly) {
    if (round < 0 || !m_stash) return nullptr;
    const eng::String* opponent = getOpponentId();
    if (!mine && !opponent) return nullptr;
    auto* entry = m_stash->dictForKey(mine ? myIdText() : opponent->value());
    if (!entry) return nullptr;
    if (auto* poke = findPoke(entry->arrayForKey("stashed"), round)) return eng::Ref<eng::Dictionary>(poke);
    if (stashedOnly) return nullptr;
    return eng::Ref<eng::Dictionary>(findPoke(entry->arrayForKey("consumed"), round));
}

// Moves a poke from the opponent's "stashed" list to the user's "consumed" list, where
// getPokeForRound finds it with mine set and stashedOnly unset.
void Game::consumePoke(eng::Dictionary* poke) {
    if (!poke) return;
    // Removal from "stashed" may release the last other reference, and the poke is still needed
    // below.
    const eng::Ref<eng::Dictionary> hold(poke);
    const eng::String* opponent = getOpponentId();
    if (m_stash && opponent)
        if (auto* theirs = m_stash->dictForKey(opponent->value()))
            if (auto* stashed = theirs->arrayForKey("stashed")) stashed->removeObject(poke);
    if (!m_stash) m_stash = eng::Dictionary::create();
    childArray(childDict(*m_stash, myIdText()), "consumed").addObject(hold);
}
