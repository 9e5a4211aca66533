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
#include "social/PokeSend.h"
#include "social/PokeSentPopup.h"
#include "social/PokeShop.h"
#include "store/StoreManager.h"
#include "support/SoundManager.h"
#include "support/Utility.h"

using namespace gift_screens;

namespace {
constexpr eng::Size kQuestionSize{567, 393};

// Null while no scene runs; callers check it before adding a popup.
eng::Node* runningContent() {
    eng::Scene* scene = eng::Director::shared().getRunningScene();
    return scene ? scene->contentScene() : nullptr;
}

// Gives the id as a plain number: "0042" becomes "42", and a missing item, a missing id or text
// that doesn't start with a number becomes "0".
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
    // When neither videos nor coins pay, the coin store opens in place of the message popup and
    // m_currentItem stays as it was.
    if (!poke_send::mayPay(*item)) {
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
    // Nothing is sent yet: the item waits here, weakly held, until the message popup answers
    // through popupBtnPressed.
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
    // The popup is removed below, perhaps from within its own button's call, so it is kept alive
    // until the end.
    eng::Ref<PokeMessageSender> hold{messages};
    if (button->getTag() == PokeMessageSender::kSendTag) {
        SoundManager::sharedSoundManager()->playPlayButtonSound();
        // The text is read before the popup goes; without a message box the poke is sent with an
        // empty message.
        sendCurrentPokeWithMsg(messages->getMessageBox() ? messages->getMessageBox()->getText() : std::string());
    } else if (button->getTag() == PokeMessageSender::kCancelTag && m_currentItem) {
        logWithId("FLURRY_EVENT_POKE_VIEW_BUT_NOT_SENT", "FLURRY_EVENT_POKE_VIEW_BUT_NOT_SENT_PARAMETER_ID",
                  idText(m_currentItem.lock().get()));
    }
    if (messages->getParent()) messages->removeFromParentAndCleanup(true);
}

void PokeShop::sendCurrentPokeWithMsg(const std::string& message) {
    eng::Ref<VItem> item = m_currentItem.lock();
    // The item may have gone while the player was typing. Leaving here, before the blocker is
    // shown, matters because only the reply lowers it.
    if (!item || !m_game || !m_game->getGameID()) return;
    showBlocker("sending_burn");
    poke_send::send(*item, *m_game, message, "Poke Shop", false, {this, &PokeShop::onPokeSendRequestCompleted});
}

void PokeShop::onPokeSendRequestCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    // Done first, so that the screen is freed whatever the outcome.
    lowerBlocker();
    // Read even when the shop has left the screen, because this updates the coins and the match;
    // isRunning only decides what is shown.
    const poke_send::Result sent = poke_send::read(response, m_game.get());
    const bool shown = isRunning();
    switch (sent.outcome) {
        case poke_send::Outcome::Sent:
            return finishSend(sent);
        case poke_send::Outcome::CoinsOutOfStep:
            // The balance was replaced by the server's, so the player goes to the main menu
            // instead of seeing an alert.
            if (shown) WindowManager::sharedWindowManager()->showMainMenu(kTransitionSlideFromLeft, false, "");
            return;
        // NoReply, Failed and FreeRefused look the same to the player.
        default:
            if (shown) showAlert("oops", "burn_not_sent_try_again");
            return;
    }
}

void PokeShop::finishSend(const poke_send::Result& sent) {
    // Comes before the test for a running screen, so the post goes out even if the player has
    // left. Without a sent record there is no id and no post.
    if (sent.pokeId) shareBurnSentOnFb(sent.pokeId->value(), sent.message);
    if (!isRunning()) return;  // the model is up to date; the screen has gone
    if (auto popup = PokeSentPopup::getPokeSentPopupFromUIFile(PokeSentPopup::kPokeSent)) {
        // The popup gives both back in its closing notification, which leads to the sharing
        // question.
        popup->setPokeIdAndMsg(sent.pokeId, eng::String::create(sent.message));
        if (eng::Node* parent = runningContent()) parent->addChild(popup, kAlertZ);
    }
    // One poke per visit: from here sendPoke refuses. The flag is set before the rows are rebuilt,
    // so the new rows find the shop already in this state.
    m_viewOnly = true;
    setPokeContent();
    updateCoinUI();
}

std::string PokeShop::opponentSocialId() const {
    if (!m_game) return {};
    // The opponent is the other side of the match: the invited player if this one started it,
    // otherwise the one who did.
    const eng::String* id = m_game->amIInitiater() ? m_game->getInvitedFBID() : m_game->getInitiaterFBID();
    return id ? id->value() : std::string();
}

// The id isn't used for this post, only the message. Both social ids are required, so
// opponentSocialId finds one whichever side the player is on.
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
    // The confirmation also posts its notification when the whole scene leaves; a shop that has
    // stopped running must not ask then.
    if (!isRunning() || !user || !user->getShareOnFB() || !FacebookManager::sharedFacebookManager()->isLoggedIn())
        return;
    eng::Node* parent = runningContent();
    auto question =
        BinaryOptionPopup::createWithHeading(localized("share_on_fb"), kQuestionSize, this, &PokeShop::closeBinaryPopup,
                                             this, &PokeShop::shareBurnPhotoOnfb);
    if (!question || !parent) return;
    // The id and message travel with the question, and shareBurnPhotoOnfb takes them from its user
    // object.
    poke_send::setShareQuestion(*question, data);
    parent->addChild(question, kAlertZ);
    m_activePopup = question.get();
}

void PokeShop::closeBinaryPopup(eng::Object*) {
    if (auto* question = dynamic_cast<ZXPopup*>(m_activePopup.lock().get())) question->closePopup(nullptr);
    m_activePopup.reset();
}

void PokeShop::shareBurnPhotoOnfb(eng::Object*) {
    // A strong reference, as m_activePopup is weak and closing the question could free it during
    // this call.
    eng::Ref<eng::Node> active = m_activePopup.lock();
    auto* question = dynamic_cast<BinaryOptionPopup*>(active.get());
    // Without a session, the share setting or both players' social ids there is nobody to post to: the question stays.
    if (!question || !poke_send::mayShare(m_game.get())) return;
    if (question->getUserObject()) {
        showBlocker("uploading");
        // False means that nothing was published, so no upload callback will follow and the
        // blocker has to be lowered here. Otherwise one of the two callbacks below does it.
        if (!poke_send::publishSentPoke(m_game.get(), question->getUserObject(), this)) lowerBlocker();
    }
    question->closePopup(nullptr);
    m_activePopup.reset();
}

void PokeShop::fbUploadPhotoSuccessfull() {
    lowerBlocker();
    if (isRunning()) showAlert("photo_uplaoded", "burn_sent_to_fb");
}

// A failed upload only frees the screen, with no alert; the poke itself was sent long before.
void PokeShop::fbUploadPhotoUnsuccessfull() { lowerBlocker(); }
