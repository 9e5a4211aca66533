/*
 * Sends a poke, reads the server's answer and offers to share the poke on Facebook. A caller can
 * ask mayPay first, then call send, and give the response to read, which updates coins and stash
 * and reports an outcome. The free video manager links the two halves: send takes watched videos
 * off the count and caches their cost, and read gives them back or drops the cache, depending on
 * the answer. Sharing comes last and works from a dictionary with the poke's id and message.
 */
#include "social/PokeSend.h"

#include <fmt/format.h>

#include "bridges/FacebookManager.h"
#include "bridges/FreeVideoManager.h"
#include "engine/core/Log.h"
#include "engine/net/HttpResponse.h"
#include "kit/BinaryOptionPopup.h"
#include "model/Game.h"
#include "model/GameManager.h"
#include "model/GameState.h"
#include "model/User.h"
#include "net/GameParser.h"
#include "net/ServerReply.h"
#include "social/PokeExtraInfo.h"
#include "store/StoreManager.h"
#include "store/VItem.h"
#include "support/LocalizationManager.h"
#include "support/Utility.h"

namespace poke_send {

namespace {
// Server errors that read handles apart from other failures: the first carries coin data for the
// game state, the second refuses a free poke.
constexpr int kCoinsOutOfStep = 301, kFreePokeRefused = 800;

std::string idText(const StoreBaseItem& item) {
    // The id as a number in text; a missing or non-numeric id gives "0".
    const eng::String* id = item.getItemId();
    return fmt::format("{}", id ? std::atoi(id->value().c_str()) : 0);
}

void logWithId(const std::string& event, const std::string& parameter, const std::string& id) {
    auto parameters = eng::Dictionary::create();
    parameters->setText(id, parameter);
    Utility::logFlurryEvent(event, parameters);
}
}  // namespace

void send(VItem& item, Game& game, const std::string& message, std::string_view feature, bool asFree,
          Server::Reply reply) {
    const std::string type = item.getItemType() ? item.getItemType()->value() : std::string();
    const bool winner = type == "00-WINNER", loser = type == "01-LOSER";
    if (winner) Utility::logFlurryEvent("FLURRY_EVENT_SEND_WIN_POKE");
    if (loser) Utility::logFlurryEvent("FLURRY_EVENT_SEND_LOSE_POKE");
    const std::string id = idText(item);
    if (message.empty()) {
        logWithId("FLURRY_EVENT_SEND_POKE_WITHOUT_MESSAGE", "FLURRY_EVENT_SEND_POKE_WITHOUT_MESSAGE_PARAMETER_ID", id);
        if (winner) Utility::logFlurryEvent("FLURRY_EVENT_SEND_WIN_POKE_WITHOUT_MESSAGE");
        if (loser) Utility::logFlurryEvent("FLURRY_EVENT_SEND_LOSE_POKE_WITHOUT_MESSAGE");
    } else {
        logWithId("FLURRY_EVENT_SEND_POKE_WITH_MESSAGE", "FLURRY_EVENT_SEND_POKE_WITH_MESSAGE_PARAMETER_ID", id);
        if (winner) Utility::logFlurryEvent("FLURRY_EVENT_SEND_WIN_POKE_WITH_MESSAGE");
        if (loser) Utility::logFlurryEvent("FLURRY_EVENT_SEND_LOSE_POKE_WITH_MESSAGE");
    }
    // The round comes from the turn count: turn 5 gives (5 - 1) / 2 + 1 = 3.
    const std::string extraInfo = poke_info::extraInfoText(game.getTurnCount(), message);

    const int price = item.getPrice();
    FreeVideoManager* free = FreeVideoManager::sharedManager();
    // Drops any cost cached for an earlier poke, for paid pokes too. Otherwise a failure of this
    // one would make read give back videos that belong to the earlier one.
    free->flushFreeBurnVideoCost();
    const std::string itemId = item.getItemId() ? item.getItemId()->value() : std::string();
    const std::string gameId = game.getGameID() ? game.getGameID()->value() : std::string();
    // A poke goes free when the caller says so or when the watched videos cover its price. The
    // count is lowered before the request, and the price is cached so that read can undo this.
    if (asFree || free->isPokeFree(price)) {
        free->deccrementFreeBurnVideoWatchCount(price);
        free->cachedFreeBurnVideoCost(price);
        Server::sharedServer()->sendFreePoke(itemId, gameId, extraInfo, std::move(reply));
    } else {
        Server::sharedServer()->sendPoke(itemId, gameId, extraInfo, std::move(reply));
    }
    // These events are logged once the request is handed over, not when the server confirms it,
    // and they carry the item's price for free pokes as well.
    auto bought = eng::Dictionary::create();
    bought->setText(id, "FLURRY_EVENT_POKE_BOUGHT_PARAMETER_ID");
    bought->setText(std::to_string(price), "FLURRY_EVENT_POKE_BOUGHT_PARAMETER_PRICE");
    bought->setText(type.empty() ? "None" : type, "FLURRY_EVENT_POKE_BOUGHT_PARAMETER_TYPE");
    Utility::logFlurryEvent("FLURRY_EVENT_POKE_BOUGHT", bought);
    auto spent = eng::Dictionary::create();
    spent->setText(std::string(feature), "FLURRY_EVENT_CURRENCY_SPENT_PARAMETER_FEATURE");
    spent->setText(std::to_string(price), "FLURRY_EVENT_CURRENCY_SPENT_PARAMETER_AMOUNT");
    Utility::logFlurryEvent("FLURRY_EVENT_CURRENCY_SPENT", spent);
}

Result read(const eng::HttpResponse* response, Game* game) {
    Result result;
    if (!response || !response->isSucceed()) {
        // No answer: the watched videos go back to the player, so that nothing is spent for a poke never confirmed.
        FreeVideoManager::sharedManager()->restoreFreeBurnVideoCost();
        return result;
    }
    eng::log("Post Request Completed!");
    eng::log("poke data = {} ", response->getResponseData());
    const ServerReply reply{response};
    auto body = GameParser::getDictFromJSON(response->getResponseData());
    FreeVideoManager* free = FreeVideoManager::sharedManager();
    // The two special codes are tested before the general failure below, which would otherwise
    // swallow them, since it matches any error.
    if (reply.hasErrors() && reply.errorCode() == kCoinsOutOfStep) {
        if (GameState* state = GameManager::sharedManager()->getGameState()) state->takeCoinReply(body);
        result.outcome = Outcome::CoinsOutOfStep;
        return result;
    }
    if (reply.hasErrors() && reply.errorCode() == kFreePokeRefused) {
        // The cached cost is dropped, not restored: after a refusal the watched videos are not
        // given back.
        free->flushFreeBurnVideoCost();
        result.outcome = Outcome::FreeRefused;
        return result;
    }
    // An answer without a readable body counts as failed even if it reports no error.
    if (!body || body->empty() || reply.hasErrors()) {
        free->restoreFreeBurnVideoCost();
        result.outcome = Outcome::Failed;
        return result;
    }
    result.outcome = Outcome::Sent;
    if (GameState* state = GameManager::sharedManager()->getGameState())
        state->decreaseCoins(body->intValue("coinsUsed"));
    const eng::Dictionary* stash = body->dictForKey("stash");
    if (game && stash) game->addStashData(eng::Ref<eng::Dictionary>{body->dictForKey("stash")});
    const User* user = GameManager::sharedManager()->getUser();
    // The player's own poke is looked up as stash, then user id, then "stashed", then the first
    // entry, which holds "extraInfo" and "virtualItemId". If a step is missing the outcome stays
    // Sent, with message and pokeId left at their defaults.
    const eng::Dictionary* mine =
        stash && user && user->getUserID() ? stash->dictForKey(user->getUserID()->value()) : nullptr;
    const eng::Array* stashed = mine ? mine->arrayForKey("stashed") : nullptr;
    if (const auto* record = stashed ? stashed->at<eng::Dictionary>(0) : nullptr) {
        result.message = poke_info::messageOf(record->text("extraInfo"));
        if (record->stringForKey("virtualItemId")) result.pokeId = eng::String::create(record->text("virtualItemId"));
    }
    return result;
}

bool mayPay(const VItem& item) {
    // The free check comes first, so a free poke needs no coins and no game state. Otherwise the
    // balance must reach the price: 50 coins pay for a price of 50, 49 do not.
    const int price = item.getPrice();
    if (FreeVideoManager::sharedManager()->isPokeFree(price)) return true;
    GameState* state = GameManager::sharedManager()->getGameState();
    return state && static_cast<int>(state->getCoins()) >= price;
}

bool mayShare(const Game* game) {
    const User* user = GameManager::sharedManager()->getUser();
    // Both players' Facebook ids are required, because either one may be the opponent that
    // publishSentPoke picks.
    return user && user->getShareOnFB() && FacebookManager::sharedFacebookManager()->isLoggedIn() && game &&
           game->getInitiaterFBID() && game->getInvitedFBID();
}

void setShareQuestion(BinaryOptionPopup& question, eng::Object* sent) {
    LocalizationManager* texts = LocalizationManager::getInstance();
    // "No" sits on the confirmation side and "yes" on the cancellation side, so the player's
    // consent arrives as the popup's cancellation.
    question.setConfirmationText(texts->getLocalizedString("no"));
    question.setCancellationText(texts->getLocalizedString("yes"));
    question.setDescriptionText(texts->getLocalizedString("share_burn_on_wall_with_friend_tag"));
    // The sent poke travels with the question, so that whoever handles the answer can pass it to
    // publishSentPoke.
    question.setUserObject(eng::Ref<eng::Object>{sent});
}

bool publishSentPoke(const Game* game, const eng::Object* sent, FacebookDelegate* listener) {
    // Conditions are checked again here, as the player may have logged out since the question was
    // asked; this also guarantees that game is not null below.
    if (!mayShare(game)) return false;
    const auto* data = dynamic_cast<const eng::Dictionary*>(sent);
    const StoreBaseItem* item =
        data && data->contains("pokeId") ? StoreManager::sharedManager()->getItem(data->text("pokeId")) : nullptr;
    // Leaves before the listener is set, so false means that nothing was published and no callback
    // is to be expected from this call.
    if (!item || !data->contains("msg")) return false;
    const auto text = [](const eng::String* s) { return s ? s->value() : std::string(); };
    // The opponent is the other side of the game: the invited player if this user started it, else
    // the one who did.
    const eng::String* opponent = game->amIInitiater() ? game->getInvitedFBID() : game->getInitiaterFBID();
    FacebookManager* social = FacebookManager::sharedFacebookManager();
    social->setDelegate(listener);
    social->publishBurnVideo(text(opponent), data->text("msg"), text(item->getYoutubeURL()),
                             text(item->getYoutubeVideoURL()), text(item->getYoutubeVideoThumbURL()));
    return true;
}

}  // namespace poke_send
