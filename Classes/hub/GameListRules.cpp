/*
 * Works out what the list tables and rows display and charge, reading matches through pointers
 * that may be null at many points. The helpers at the top turn a missing text into an empty one
 * and a missing round entry into null, so the methods below need few checks of their own. Nothing
 * is stored between calls. Sorting is the one step here that changes its argument directly.
 */
#include "hub/GameListRules.h"
#include <algorithm>
#include "model/Game.h"
#include "model/GameManager.h"
#include "model/GameState.h"

namespace {

std::string_view textOf(const eng::String* text) { return text ? std::string_view(text->value()) : std::string_view(); }

// An entry that is not a Game counts as time 0, so the descending sort puts it behind matches with
// a positive time.
float modifiedTime(const eng::Ref<eng::Object>& game) {
    const auto* match = dynamic_cast<const Game*>(game.get());
    return match ? static_cast<float>(match->getModifiedTime()) : 0.0f;
}

// Nicks are UTF-8: lengths count characters, and a cut never falls inside one.
bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

size_t characterCount(std::string_view text) {
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) { return !isContinuationByte(c); }));
}

/// The bytes that the first `characters` characters of the text take.
size_t characterBytes(std::string_view text, size_t characters) {
    size_t at = 0;
    // Stops at the lead byte of the character after the wanted ones, so trailing bytes stay with
    // their character. For "éa" and 1, byte 0 raises seen to 1, byte 1 is a continuation, and byte
    // 2 breaks the loop: the result is 2. A shorter text gives its full size.
    for (size_t seen = 0; at < text.size(); ++at) {
        if (!isContinuationByte(text[at]) && seen++ == characters) break;
    }
    return at;
}

bool isInitiater(const Game& game, std::string_view myId) { return textOf(game.getInitiaterID()) == myId; }

/// The entry of a user in one round of the match's round data, or null.
eng::Array* roundEntry(const Game& game, size_t round, std::string_view userId) {
    const eng::Array* rounds = game.getRoundData();
    // The round is checked against the count before it is used as an index: round 2 needs three
    // entries.
    if (!rounds || rounds->count() < round + 1) return nullptr;
    const auto* entry = rounds->at<eng::Dictionary>(round);
    return entry ? entry->arrayForKey(userId) : nullptr;
}

}  // namespace

void GameListRules::sortNewestFirst(eng::Array& games) {
    std::stable_sort(games.items().begin(), games.items().end(),
                     [](const auto& a, const auto& b) { return modifiedTime(a) > modifiedTime(b); });
}

kCellPosition GameListRules::cellPosition(int index, int count) {
    // The first row is settled before the last-row test, because in a list of one it is both. With
    // three rows, indexes 0, 1 and 2 give top, middle and bottom.
    if (index == 0) return count == 1 ? kCellPositionSingle : kCellPositionTop;
    return index == count - 1 ? kCellPositionBottom : kCellPositionMiddle;
}

const char* GameListRules::backgroundPicture(int position) {
    switch (position) {
        case kCellPositionTop:
            return "zx-mainmenu-cell-top.png";
        case kCellPositionMiddle:
            return "zx-mainmenu-cell-middle.png";
        case kCellPositionSingle:
            return "zx-mainmenu-list-cell-single.png";
        default:
            return "zx-mainmenu-cell-bottom.png";
    }
}

// "Anna Maria Smith" splits at the first blank and becomes "Anna M.", while "Anna B" becomes
// "Anna" because only one character follows the blank.
std::string GameListRules::shortenedName(std::string_view nick) {
    std::string name(nick);
    if (const size_t blank = name.find(' '); blank != std::string::npos) {
        std::string shortened = name.substr(0, blank);
        const std::string_view rest = std::string_view(name).substr(blank + 1);
        if (characterCount(rest) >= 2) shortened += " " + std::string(rest.substr(0, characterBytes(rest, 1))) + ".";
        // The rest is a view into name, so name may be overwritten only after the initial has been
        // copied out.
        name = std::move(shortened);
    }
    // The limit applies to the shortened form, so a long nick with a short first word keeps that
    // word whole.
    if (characterCount(name) > static_cast<size_t>(kMaxNameLength))
        name = name.substr(0, characterBytes(name, kCutNameLength)) + "...";
    return name;
}

std::string GameListRules::opponentNick(const Game& game, std::string_view myId) {
    return std::string(textOf(isInitiater(game, myId) ? game.getInvitedNick() : game.getInitiaterNick()));
}

bool GameListRules::hasReceivedPoke(Game& game) {
    const int turns = game.getTurnCount();
    // At turn count 3 this asks for rounds 1 and 2, at 4 the same two, and at 5 rounds 2 and 3.
    // The second is asked only when the first has no poke.
    return game.getPokeForRound((turns - 1) / 2, false, true) || game.getPokeForRound((turns + 1) / 2, false, true);
}

eng::Ref<eng::Array> GameListRules::attemptedQuestion(const Game& game, std::string_view myId) {
    // Two turns make a round: counts 0 and 1 give round 0, 4 and 5 give round 2. From 6 on there
    // is no round left and the result is a new empty array.
    const int round = game.getTurnCount() / 2;
    if (round >= 0 && round <= 2)
        if (eng::Array* answers = roundEntry(game, static_cast<size_t>(round), myId)) return answers;
    return eng::Array::create();
}

eng::Ref<eng::Array> GameListRules::opponentQuestion(const Game& game, std::string_view myId) {
    const int turns = game.getTurnCount();
    // Counts 1, 3 and 5 halve to rounds 0, 1 and 2. The entry is looked up under the id of
    // whichever side is not the player.
    if (turns != 1 && turns != 3 && turns != 5) return nullptr;
    const std::string_view opponent = textOf(isInitiater(game, myId) ? game.getInvitedID() : game.getInitiaterID());
    return roundEntry(game, static_cast<size_t>(turns / 2), opponent);
}

// With counts 1, 1 and 3 and the first hint free, the sum is the start cost, both freeze prices
// and two hints, plus the random extra if it applies.
int GameListRules::costOfSavedGame(const Game& game, const eng::Array* usedPowerUps, const GameState& state) {
    int cost = state.getCoinRequiredToStartAGame();
    if (game.getIsRandom() && state.getCurrentRandomGamesBeingPlayedCount() >= state.getMaxAutoAccept())
        cost += game.getExtraCoins();
    if (!usedPowerUps) return cost;
    auto countAt = [&](size_t i) {
        // A missing or negative count is taken as 0, so it can never lower the cost.
        const auto* count = usedPowerUps->at<eng::String>(i);
        return count ? std::max(0, count->intValue()) : 0;
    };
    bool freezeCounted = false;
    for (size_t i = 0; i < 2; ++i) {
        if (countAt(i) <= 0) continue;
        // The price follows the order of use, not the slot: a freeze in the second slot alone
        // still costs the first price.
        cost += freezeCounted ? state.getFreeze2Cost() : state.getFreeze1Cost();
        freezeCounted = true;
    }
    const int hints = countAt(2);
    // The free hint is taken off only when a hint was used; otherwise 0 hints would become -1 and
    // reduce the total.
    cost += state.getHintCost() * (state.getFirstHintFree() && hints > 0 ? hints - 1 : hints);
    return cost;
}

int GameListRules::resumableSubCategory(const eng::Dictionary* savedState) {
    return GameManager::resumableSubCategory(savedState);
}
