#pragma once
// Starting a new match, the one way every screen does it: the limits and coin checks that guard a choice, the
// request for a random opponent, the opponent taken from a player record, and the screen the new match opens on.
// The screens keep their own popups (the charge question, the coin store); this decides which one is due.

#include <string>

#include "engine/core/Values.h"
#include "engine/net/HttpRequest.h"
#include "kit/ZXPopup.h"
#include "support/ScreenNumbers.h"

class BinaryOptionPopup;

namespace eng {
class Node;
}
class Game;

class MatchStarter {
public:
    static constexpr int kScoreWindowType = kScreenMainMenu;

    /// What a random or by-name choice leads to.
    enum class Verdict {
        Start,           // enough coins: ask for the opponent
        AskAboutCharge,  // the free matches are used up: ask whether to pay the extra coins
        CoinStore,       // too few coins for what the match costs
    };

    /// The coins and limits one choice is judged by, read from the game state when it is made.
    struct Purse {
        long long coins = 0;
        int startCost = 0;      // every match
        int extraCost = 0;      // a random match beyond the free ones
        int freeRandom = 0;     // random matches that may run without the extra cost
        int randomPlaying = 0;  // random matches running now
    };
    static Purse purse();

    /// `chargeAccepted`: the player has already agreed to pay the extra cost when it is due.
    static Verdict judgeRandom(const Purse& purse, bool chargeAccepted);
    /// The extra coins a random match started now carries.
    static int extraCoins(const Purse& purse) { return purse.randomPlaying >= purse.freeRandom ? purse.extraCost : 0; }

    /// As many matches run, against people and the computer, as a player may have.
    static bool activeGamesLimitReached();
    /// The "sorry" alert of that limit, on the running scene.
    static void showActiveGamesLimitAlert();
    /// The question whether to pay for one more random match: "cancel" on the left, "play" on the right.
    static eng::Ref<BinaryOptionPopup> createChargeQuestion(ZXPopup::Callback cancel, ZXPopup::Callback play);

    /// The opponent as `GameManager::startGame` takes it, from a player record of the server: each key only when the
    /// record holds it as a text.
    static eng::Ref<eng::Dictionary> opponentFromPlayer(const eng::Dictionary* player);
    /// Makes the match and opens its score screen, sliding in from the right; null when no match could be made.
    static eng::Ref<Game> startWithPlayer(const eng::Dictionary* opponent, bool isRandom, int extraCoins, bool isBot);

    /// As many practice matches run as a player may have.
    static bool singlePlayerLimitReached();
    /// The "oops" alert of that limit, on the running scene.
    static void showSinglePlayerLimitAlert();
    /// A new match against the computer, made the current one; null without a game state.
    static eng::Ref<Game> startAgainstComputer();

    /// Asks the server for a random opponent behind the blocker (owner 0) and starts the match with the one found.
    /// The reply opens a screen or an alert only while `owner` is still in the running scene.
    static void requestRandomOpponent(eng::Node* owner);
    /// The reply of that request; public so that a fake network can deliver it.
    static void onRandomUser(eng::Node* owner, const eng::HttpResponse* response);
};
