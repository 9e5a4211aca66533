/*
 * Checks whether a match may start, and starts it. The limit checks and judgeRandom only give
 * answers: startWithPlayer and startAgainstComputer do not consult them, so a caller has to ask
 * first. A random match runs in two halves: requestRandomOpponent puts up the blocker and sends
 * the request, then onRandomUser takes the blocker down, checks the reply, converts the player
 * record and hands it to startWithPlayer. Between the halves only a weak reference to the owner is
 * kept; coins and limits are read afresh from the game state each time.
 */
#include "kit/MatchStarter.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/net/HttpResponse.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "kit/AlertMessagePopup.h"
#include "kit/BinaryOptionPopup.h"
#include "kit/BlockingLayer.h"
#include "kit/WindowManager.h"
#include "model/Game.h"
#include "model/GameManager.h"
#include "model/GameState.h"
#include "net/GameParser.h"
#include "net/Server.h"
#include "support/LocalizationManager.h"
#include "support/Settings.h"
#include "support/Utility.h"

namespace {
constexpr int kAlertZ = 100;
// The request adds the blocker and the reply removes it under this same owner, so both must keep
// using the one constant.
constexpr BlockerOwner kBlockerOwner{0, "match start"};
const eng::Size kChargeQuestionSize{567, 393};

std::string localized(std::string_view key) { return LocalizationManager::getInstance()->getLocalizedString(key); }

// The title is a key and is localized here, while the message must arrive as finished text.
// Without a running scene the alert is dropped.
void showAlert(std::string_view title, const std::string& message) {
    eng::Scene* scene = eng::Director::shared().getRunningScene();
    if (!scene) return;
    if (auto alert = AlertMessagePopup::create(localized(title), message, ZXPopup::kDefaultFrame, true))
        scene->addChild(alert, kAlertZ);
}

// A node can be alive and yet have left the running scene, so a non-null owner alone is not
// enough.
bool onScreen(eng::Node* owner) { return owner && owner->isRunning(); }

// May be null, so each caller picks its own fallback.
GameState* state() { return GameManager::sharedManager()->getGameState(); }
}  // namespace

// Without a game state every field stays 0.
MatchStarter::Purse MatchStarter::purse() {
    Purse purse;
    if (GameState* game = state()) {
        purse.coins = game->getCoins();
        purse.startCost = game->getCoinRequiredToStartAGame();
        purse.extraCost = game->getMoreRandomGamesCost();
        purse.freeRandom = game->getMaxAutoAccept();
        purse.randomPlaying = game->getCurrentRandomGamesBeingPlayedCount();
    }
    return purse;
}

// The question about the charge comes before the coin check, so a player short of coins is still
// asked first. With 50 coins, a start cost of 20, an extra cost of 40 and 3 free matches: 2
// running gives a cost of 20 and Start; 3 running gives AskAboutCharge, and once accepted the cost
// is 60 and the verdict CoinStore. Coins equal to the cost are enough.
MatchStarter::Verdict MatchStarter::judgeRandom(const Purse& purse, bool chargeAccepted) {
    const bool charged = purse.randomPlaying >= purse.freeRandom;
    if (charged && !chargeAccepted) return Verdict::AskAboutCharge;
    const long long cost = purse.startCost + (charged ? purse.extraCost : 0);
    return purse.coins < cost ? Verdict::CoinStore : Verdict::Start;
}

// Without a game state this limit counts as not reached, the opposite of singlePlayerLimitReached.
bool MatchStarter::activeGamesLimitReached() {
    GameState* game = state();
    return game && GameManager::sharedManager()->getTotalActiveGamesCount() >= game->getMaxActiveGamesAllowed();
}

void MatchStarter::showActiveGamesLimitAlert() {
    const int limit = state() ? state()->getMaxActiveGamesAllowed() : 0;
    showAlert("sorry", fmt::format("{} {} {}", localized("you_cannot_start_more"), limit,
                                   localized("games_kindly_resign_first")));
}

eng::Ref<BinaryOptionPopup> MatchStarter::createChargeQuestion(ZXPopup::Callback cancel, ZXPopup::Callback play) {
    auto popup = BinaryOptionPopup::createWithHeading(localized("note_colon"), kChargeQuestionSize, std::move(cancel),
                                                      std::move(play), ZXPopup::kDefaultFrame, true);
    // The popup must exist before its texts can be set; the caller gets null if it could not be
    // made.
    if (!popup) return nullptr;
    const int free = state() ? state()->getMaxAutoAccept() : 0;
    popup->setDescriptionText(fmt::format("{} {} {}", localized("next_random_game_will_be_charged"), free,
                                          localized("free_random_games_allowed_finish_first")));
    popup->setConfirmationText(localized("cancel"));
    popup->setCancellationText(localized("play"));
    return popup;
}

// Renames the keys of the record. A record with only "id" and "nick" gives a dictionary with only
// "invitedID" and "invitedNick"; a null record gives an empty dictionary, not null.
eng::Ref<eng::Dictionary> MatchStarter::opponentFromPlayer(const eng::Dictionary* player) {
    auto opponent = eng::Dictionary::create();
    if (!player) return opponent;
    static constexpr std::pair<const char*, const char*> kKeys[] = {
        {"id", "invitedID"},
        {"facebookId", "invitedFbid"},
        {"nick", "invitedNick"},
        {"currentAvatarId", "invitedAvatarID"},
        {"country", "invitedCountry"},
        {"useFacebookProfilePicFlag", "useInvitedFBPic"},
        {"countryDisplayFlag", "invitedCountryF"},
    };
    for (const auto& [from, to] : kKeys)
        if (const eng::String* value = player->stringForKey(from)) opponent->setText(value->value(), to);
    return opponent;
}

eng::Ref<Game> MatchStarter::startWithPlayer(const eng::Dictionary* opponent, bool isRandom, int extraCoins,
                                             bool isBot) {
    eng::Ref<Game> game = GameManager::sharedManager()->startGame(opponent, isRandom, nullptr, extraCoins, isBot);
    // Without a match no score window opens, so the player stays on the current screen.
    if (!game) return nullptr;
    WindowManager::sharedWindowManager()->showScoreWindow(game, kScoreWindowType, kTransitionSlideFromRight, false,
                                                          false, false, false, false);
    return game;
}

// A missing game state counts as the limit being reached, which keeps a practice match from being
// offered without one.
bool MatchStarter::singlePlayerLimitReached() {
    GameState* game = state();
    return !game || GameManager::sharedManager()->getSinglePlayerGamesCount() >= game->getMaxSinglePlayerGames();
}

void MatchStarter::showSinglePlayerLimitAlert() {
    const int limit = state() ? state()->getMaxSinglePlayerGames() : 0;
    showAlert("oops", fmt::format("{} {} {}", localized("only"), limit, localized("single_player_finish_prev_game")));
}

// The match is passed to startGame as a random one with no extra coins, then marked as single
// player. Unlike startWithPlayer this opens no screen; the caller gets the match, already set as
// the current one.
eng::Ref<Game> MatchStarter::startAgainstComputer() {
    auto computer = eng::Dictionary::create();
    computer->setText(Settings::shared().text("computerOpponentId"), "invitedID");
    computer->setText("Computer", "invitedNick");
    eng::Ref<Game> game = GameManager::sharedManager()->startGame(computer, true, nullptr, 0, false);
    if (!game) return nullptr;
    game->setIsSinglePlayer(true);
    GameManager::sharedManager()->setCurrentGame(game);
    return game;
}

void MatchStarter::requestRandomOpponent(eng::Node* owner) {
    BlockingLayer::addBlockingLayerWithText(localized("loading"), kBlockerOwner);
    const int freeRandom = state() ? state()->getMaxAutoAccept() : 0;
    // The reply may come after the screen is destroyed. The weak reference then yields null, which
    // onRandomUser treats as a screen that has gone.
    eng::Weak<eng::Node> watched{owner};
    Server::sharedServer()->randomUser(freeRandom, [watched](eng::HttpClient*, eng::HttpResponse* response) {
        onRandomUser(watched.get(), response);
    });
    Utility::logFlurryEvent("FLURRY_EVENT_START_GAME_RANDOM");
}

void MatchStarter::onRandomUser(eng::Node* owner, const eng::HttpResponse* response) {
    // This comes before every early return, so that no outcome of the request leaves the blocker
    // up.
    BlockingLayer::removeBlockingLayer(kBlockerOwner);
    if (!response || !response->getHttpRequest() ||
        response->getHttpRequest()->getRequestType() != eng::HttpRequest::Type::Post)
        return;
    // A screen that has gone makes no match and shows nothing.
    if (!onScreen(owner)) return;
    if (!response->isSucceed()) {
        // A negative response code selects the text for an unreachable server; other failures get
        // the general server error.
        const bool unreachable = response->getResponseCode() < 0;
        return showAlert(
            "oops", localized(unreachable ? "server_unreachable_try_again_later" : "server_error_try_again_later"));
    }
    eng::log("Post Request Completed!");
    const std::string& body = response->getResponseData();
    eng::log("responseData: {}", body);
    eng::Ref<eng::Dictionary> player = GameParser::parseRandomUserData(body);
    // The null test has to come first, as the other two read the record. An empty record and one
    // with an "errors" entry both count as no opponent found.
    if (!player || player->count() == 0 || player->objectForKey("errors"))
        return showAlert("not_found", localized("user_not_found_try_again"));
    const eng::Ref<eng::Dictionary> opponent = opponentFromPlayer(player);
    // The purse is read again here rather than at the request, so the extra coins follow the
    // number of random matches running when the reply arrives.
    startWithPlayer(opponent, true, extraCoins(purse()), player->boolValue("isBot"));
}
