// The poke shop's send road: the coin check, the message popup, "/gamebuynstash" (paid or as a free poke), the reply,
// the confirmation and the social-network posts.
#include <fmt/format.h>

#include "account/InAppWindowPopup.h"
#include "bridges/FacebookManager.h"
#include "bridges/FreeVideoManager.h"
#include "engine/core/Log.h"
#include "engine/net/HttpResponse.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "kit/BinaryOptionPopup.h"
#include "kit/WindowManager.h"
#include "model/GameManager.h"
#include "model/GameState.h"
#include "model/User.h"
#include "net/GameParser.h"
#include "net/Server.h"
#include "net/ServerReply.h"
#include "social/GiftScreens.h"
#include "social/PokeExtraInfo.h"
#include "social/PokeMessageSender.h"
#include "social/PokeSentPopup.h"
#include "social/PokeShop.h"
#include "store/StoreManager.h"
#include "support/SoundManager.h"
#include "support/Utility.h"

using namespace gift_screens;

namespace {
constexpr int kCoinsOutOfStep = 301, kFreePokeRefused = 800;
constexpr eng::Size kQuestionSize{567, 393};

eng::Node* runningContent() {
    eng::Scene* scene = eng::Director::shared().getRunningScene();
    return scene ? scene->contentScene() : nullptr;
}

std::string idText(const StoreBaseItem* item) {
    const eng::String* id = item ? item->getItemId() : nullptr;
    return fmt::format("{}", id ? std::atoi(id->value().c_str()) : 0);
}

void logWithId(const char* event, const char* parameter, const std::string& id) {
    auto parameters = eng::Dictionary::create();
    parameters->setText(id, parameter);
    Utility::logFlurryEvent(event, parameters);
}
}  // namespace

void PokeShop::sendPoke(VItem* item) {
    // A shop that only shows pokes, or has no match to send to, sends nothing.
    if (!item || m_viewOnly || !m_game) return;
    SoundManager::sharedSoundManager()->playPlayButtonSound();
    eng::Node* parent = runningContent();
    if (!parent) return;
    GameState* state = GameManager::sharedManager()->getGameState();
    if (!state || static_cast<int>(state->getCoins()) < item->getPrice()) {
        if (auto store = InAppWindowPopup::create(true)) {
            store->setCloseButton(this, &PokeShop::closeActivePopup);
            parent->addChild(store, 10);
            m_activePopup = store.get();
        }
        auto parameters = eng::Dictionary::create();
        parameters->setText("Poke Shop", "FLURRY_EVENT_IN_APP_CURRENT_WINDOW");
        Utility::logFlurryEvent("FLURRY_EVENT_IN_APP_POPUP_SHOWN", parameters);
        return;
    }
    m_currentItem = item;
    if (auto popup = PokeMessageSender::getPokeMessageSenderFromUIFile(this)) {
        popup->setTag(kMessagePopupTag);
        parent->addChild(popup);
    }
}

void PokeShop::popupBtnPressed(eng::Node* popup, eng::Object* sender) {
    const auto* button = dynamic_cast<eng::Node*>(sender);
    auto* messages = dynamic_cast<PokeMessageSender*>(popup);
    if (!button || !messages) return;
    eng::Ref<PokeMessageSender> hold{messages};
    if (button->getTag() == PokeMessageSender::kSendTag) {
        SoundManager::sharedSoundManager()->playPlayButtonSound();
        sendCurrentPokeWithMsg(messages->getMessageBox() ? messages->getMessageBox()->getText() : std::string());
    } else if (button->getTag() == PokeMessageSender::kCancelTag && m_currentItem) {
        logWithId("FLURRY_EVENT_POKE_VIEW_BUT_NOT_SENT", "FLURRY_EVENT_POKE_VIEW_BUT_NOT_SENT_PARAMETER_ID",
                  idText(m_currentItem.lock().get()));
    }
    if (messages->getParent()) messages->removeFromParentAndCleanup(true);
}

void PokeShop::sendCurrentPokeWithMsg(const std::string& message) {
    eng::Ref<VItem> item = m_currentItem.lock();
    if (!item || !m_game || !m_game->getGameID()) return;
    const std::string type = item->getItemType() ? item->getItemType()->value() : std::string();
    const bool winner = type == "00-WINNER", loser = type == "01-LOSER";
    if (winner) Utility::logFlurryEvent("FLURRY_EVENT_SEND_WIN_POKE");
    if (loser) Utility::logFlurryEvent("FLURRY_EVENT_SEND_LOSE_POKE");
    showBlocker("sending_burn");
    const std::string id = idText(item);
    const char* with = message.empty() ? "WITHOUT" : "WITH";
    logWithId(fmt::format("FLURRY_EVENT_SEND_POKE_{}_MESSAGE", with).c_str(),
              fmt::format("FLURRY_EVENT_SEND_POKE_{}_MESSAGE_PARAMETER_ID", with).c_str(), id);
    if (winner || loser)
        Utility::logFlurryEvent(fmt::format("FLURRY_EVENT_SEND_{}_POKE_{}_MESSAGE", winner ? "WIN" : "LOSE", with));
    const std::string extraInfo = poke_info::extraInfoText(m_game->getTurnCount(), message);

    const int price = item->getPrice();
    FreeVideoManager* free = FreeVideoManager::sharedManager();
    free->flushFreeBurnVideoCost();
    const std::string itemId = item->getItemId() ? item->getItemId()->value() : std::string();
    const std::string gameId = m_game->getGameID()->value();
    if (free->isPokeFree(price)) {
        free->deccrementFreeBurnVideoWatchCount(price);
        free->cachedFreeBurnVideoCost(price);
        Server::sharedServer()->sendFreePoke(itemId, gameId, extraInfo, {this, &PokeShop::onPokeSendRequestCompleted});
    } else {
        Server::sharedServer()->sendPoke(itemId, gameId, extraInfo, {this, &PokeShop::onPokeSendRequestCompleted});
    }
    auto bought = eng::Dictionary::create();
    bought->setText(id, "FLURRY_EVENT_POKE_BOUGHT_PARAMETER_ID");
    bought->setText(std::to_string(price), "FLURRY_EVENT_POKE_BOUGHT_PARAMETER_PRICE");
    bought->setText(type.empty() ? "None" : type, "FLURRY_EVENT_POKE_BOUGHT_PARAMETER_TYPE");
    Utility::logFlurryEvent("FLURRY_EVENT_POKE_BOUGHT", bought);
    auto spent = eng::Dictionary::create();
    spent->setText("Poke Shop", "FLURRY_EVENT_CURRENCY_SPENT_PARAMETER_FEATURE");
    spent->setText(std::to_string(price), "FLURRY_EVENT_CURRENCY_SPENT_PARAMETER_AMOUNT");
    Utility::logFlurryEvent("FLURRY_EVENT_CURRENCY_SPENT", spent);
}

void PokeShop::onPokeSendRequestCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    lowerBlocker();
    const bool shown = isRunning();
    if (!response || !response->isSucceed()) {
        if (shown) showAlert("oops", "burn_not_sent_try_again");
        return;
    }
    eng::log("Post Request Completed!");
    eng::log("poke data = {} ", response->getResponseData());
    const ServerReply reply{response};
    auto body = GameParser::getDictFromJSON(response->getResponseData());
    FreeVideoManager* free = FreeVideoManager::sharedManager();
    if (reply.hasErrors() && reply.errorCode() == kCoinsOutOfStep) {
        if (GameState* state = GameManager::sharedManager()->getGameState()) state->takeCoinReply(body);
        if (shown) WindowManager::sharedWindowManager()->showMainMenu(kTransitionSlideFromLeft, false, "");
        return;
    }
    if (reply.hasErrors() && reply.errorCode() == kFreePokeRefused) {
        free->flushFreeBurnVideoCost();
        if (shown) showAlert("oops", "burn_not_sent_try_again");
        return;
    }
    if (!body || body->empty() || reply.hasErrors()) {
        free->restoreFreeBurnVideoCost();
        if (shown) showAlert("oops", "burn_not_sent_try_again");
        return;
    }
    finishSend(body);
}

void PokeShop::finishSend(eng::Dictionary* body) {
    if (GameState* state = GameManager::sharedManager()->getGameState())
        state->decreaseCoins(body->intValue("coinsUsed"));
    if (m_game && body->dictForKey("stash")) m_game->addStashData(eng::Ref<eng::Dictionary>{body->dictForKey("stash")});
    std::string message;
    eng::Ref<eng::String> pokeId;
    const User* user = GameManager::sharedManager()->getUser();
    const eng::Dictionary* stash = body->dictForKey("stash");
    const eng::Dictionary* mine =
        stash && user && user->getUserID() ? stash->dictForKey(user->getUserID()->value()) : nullptr;
    const eng::Array* stashed = mine ? mine->arrayForKey("stashed") : nullptr;
    if (const auto* record = stashed ? stashed->at<eng::Dictionary>(0) : nullptr) {
        message = poke_info::messageOf(record->text("extraInfo"));
        if (record->stringForKey("virtualItemId")) pokeId = eng::String::create(record->text("virtualItemId"));
        if (pokeId) shareBurnSentOnFb(pokeId->value(), message);
    }
    if (!isRunning()) return;  // the model is up to date; the screen has gone
    if (auto popup = PokeSentPopup::getPokeSentPopupFromUIFile(PokeSentPopup::kPokeSent)) {
        popup->setPokeIdAndMsg(pokeId, eng::String::create(message));
        if (eng::Node* parent = runningContent()) parent->addChild(popup, kAlertZ);
    }
    m_viewOnly = true;
    setPokeContent();
    updateCoinUI();
}

std::string PokeShop::opponentSocialId() const {
    if (!m_game) return {};
    const eng::String* id = m_game->amIInitiater() ? m_game->getInvitedFBID() : m_game->getInitiaterFBID();
    return id ? id->value() : std::string();
}

void PokeShop::shareBurnSentOnFb(const std::string&, const std::string& message) {
    const User* user = GameManager::sharedManager()->getUser();
    FacebookManager* social = FacebookManager::sharedFacebookManager();
    if (!user || !user->getShareOnFB() || !social->isLoggedIn() || !m_game || !m_game->getInitiaterFBID() ||
        !m_game->getInvitedFBID())
        return;
    social->publishBurnSentToFriend(opponentSocialId(), message);
}

void PokeShop::burnSentPopupExitObserver(eng::Object* data) {
    const User* user = GameManager::sharedManager()->getUser();
    if (!isRunning() || !user || !user->getShareOnFB() || !FacebookManager::sharedFacebookManager()->isLoggedIn())
        return;
    eng::Node* parent = runningContent();
    auto question =
        BinaryOptionPopup::createWithHeading(localized("share_on_fb"), kQuestionSize, this, &PokeShop::closeBinaryPopup,
                                             this, &PokeShop::shareBurnPhotoOnfb);
    if (!question || !parent) return;
    question->setConfirmationText(localized("no"));
    question->setCancellationText(localized("yes"));
    question->setDescriptionText(localized("share_burn_on_wall_with_friend_tag"));
    question->setUserObject(eng::Ref<eng::Object>{data});
    parent->addChild(question, kAlertZ);
    m_activePopup = question.get();
}

void PokeShop::closeBinaryPopup(eng::Object*) {
    if (auto* question = dynamic_cast<ZXPopup*>(m_activePopup.lock().get())) question->closePopup(nullptr);
    m_activePopup.reset();
}

void PokeShop::shareBurnPhotoOnfb(eng::Object*) {
    eng::Ref<eng::Node> active = m_activePopup.lock();
    auto* question = dynamic_cast<BinaryOptionPopup*>(active.get());
    const User* user = GameManager::sharedManager()->getUser();
    FacebookManager* social = FacebookManager::sharedFacebookManager();
    if (!question || !user || !user->getShareOnFB() || !social->isLoggedIn() || !m_game ||
        !m_game->getInitiaterFBID() || !m_game->getInvitedFBID())
        return;
    const auto* data = dynamic_cast<const eng::Dictionary*>(question->getUserObject());
    const StoreBaseItem* item =
        data && data->contains("pokeId") ? StoreManager::sharedManager()->getItem(data->text("pokeId")) : nullptr;
    if (item && data->contains("msg")) {
        const auto text = [](const eng::String* s) { return s ? s->value() : std::string(); };
        showBlocker("uploading");
        social->setDelegate(this);
        social->publishBurnVideo(opponentSocialId(), data->text("msg"), text(item->getYoutubeURL()),
                                 text(item->getYoutubeVideoURL()), text(item->getYoutubeVideoThumbURL()));
    }
    question->closePopup(nullptr);
    m_activePopup.reset();
}

void PokeShop::fbUploadPhotoSuccessfull() {
    lowerBlocker();
    if (isRunning()) showAlert("photo_uplaoded", "burn_sent_to_fb");
}

void PokeShop::fbUploadPhotoUnsuccessfull() { lowerBlocker(); }
