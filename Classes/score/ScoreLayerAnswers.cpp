// Resigning, answering an invitation and the photo share's outcome.
#include "bridges/FacebookManager.h"
#include "engine/net/HttpResponse.h"
#include "engine/scene/Director.h"
#include "kit/AlertMessagePopup.h"
#include "kit/BinaryOptionPopup.h"
#include "kit/BlockingLayer.h"
#include "kit/WindowManager.h"
#include "model/GameManager.h"
#include "model/GameTutorialManager.h"
#include "net/Server.h"
#include "net/ServerReply.h"
#include "score/ScoreLayer.h"
#include "support/LocalizationManager.h"
#include "support/SoundManager.h"
#include "support/Utility.h"

namespace {

std::string localized(std::string_view key) { return LocalizationManager::getInstance()->getLocalizedString(key); }

const eng::Size kQuestionSize{567, 393};

// The cast yields null for an empty reference or another kind of popup, so nothing is closed then
// and only the reference is dropped. Calling this with no popup open is therefore harmless.
void closePopup(eng::Ref<eng::Node>& popup) {
    if (auto* binary = dynamic_cast<BinaryOptionPopup*>(popup.get())) binary->closePopup(nullptr);
    popup.reset();
}

}  // namespace

// The first handler passed belongs to the confirming button and the second to the cancelling one.
// Nothing reaches the server until resign() runs.
void ScoreLayer::confirmResign() {
    SoundManager::sharedSoundManager()->playPlayButtonSound();
    eng::Scene* scene = eng::Director::shared().getRunningScene();
    auto popup = BinaryOptionPopup::createWithHeading(localized("resign_question_mark"), kQuestionSize, this,
                                                      &ScoreLayer::resign, this, &ScoreLayer::cancelResign);
    if (!popup || !scene) return;
    scene->addChild(popup, kPopupZ);
    m_activePopup = popup;
}

void ScoreLayer::cancelResign(eng::Object*) { closePopup(m_activePopup); }

void ScoreLayer::resign(eng::Object*) {
    if (!m_game) return;
    // The layer goes up under kResignBlocker and onResign lifts it by the same owner, so the two
    // must keep naming the same one.
    BlockingLayer::addBlockingLayerWithText(localized("loading"), nullptr, kResignBlocker);
    closePopup(m_activePopup);
    Server::sharedServer()->resignGame(m_game->getGameID()->value(), {this, &ScoreLayer::onResign});
}

// The blocker is lifted before the reply is examined, so that a failed reply or a screen already
// left cannot keep it up. A failure leaves the match as it was.
void ScoreLayer::onResign(eng::HttpClient*, eng::HttpResponse* response) {
    BlockingLayer::removeBlockingLayer(kResignBlocker);
    const ServerReply reply{response};
    if (!reply.ok()) {
        if (isRunning()) showAlert("server_unreachable_try_again_later", nullptr);
        return;
    }
    // The model is updated before the isRunning() test: a resignation the server accepted counts
    // even when the player has left this screen. Only the redrawing below depends on it.
    m_game->setGameResigned();
    GameManager::sharedManager()->setGameFinished(m_game.get());
    if (!isRunning()) return;
    // The new state comes first because setBottomBar chooses its buttons by it. That method only
    // adds items, so the old ones are cleared beforehand, or Resign would stay beside Replay.
    m_windowState = kScoreStateResigned;
    m_bottomMenu->removeAllChildrenWithCleanup(true);
    removeTurnLabel();
    removeChildByTag(kPokeLabelLayerTag, true);
    showAllScore(true);
    showTickWithScore();
    setBottomBar();
    // A tutorial arrow still showing (at the row, or at the Poke button that has just gone) goes with the highlight.
    if (GameManager::sharedManager()->getTutorialMGR()->getArrowShowing()) {
        // inputGated() answers from this flag, so the buttons stop waiting for a poke cell to be
        // tapped.
        m_highlightMode = false;
        removeHighlightedPokeArea();
    }
    GameManager::sharedManager()->postTapJoyGameEndPlacement();
    submitOwnScore();
    // Back may have been held until Play was pressed, and the resigned bar has no Play button to
    // release it.
    if (eng::MenuItem* back = getTopMenuItem(kBackTag)) back->setEnabled(true);
    // A count-up already over shows the resigned result at once.
    if (m_countFinished) {
        m_countFinished = false;
        showResult();
    }
}

// The roles are turned round here: the confirming button carries "reject" and the cancelling one
// "accept", so handlers and texts must be swapped together.
void ScoreLayer::showInvitationPopup() {
    if (!m_game || !isRunning()) return;
    auto popup = BinaryOptionPopup::createWithHeading(localized("invitation"), kQuestionSize, this,
                                                      &ScoreLayer::rejectGame, this, &ScoreLayer::acceptGame);
    if (!popup) return;
    const eng::String* nick = m_game->getInitiaterNick();
    popup->setDescriptionText(localized("do_you_want_to_play_game_with") + " " +
                              Utility::limitText(Utility::getFormattedName(nick ? nick->value() : ""), 15) + "?");
    popup->setConfirmationText(localized("reject"));
    popup->setCancellationText(localized("accept"));
    // As a child of the layer's parent the popup is the layer's sibling, drawn at kPopupZ; the
    // layer itself serves only when it has no parent.
    eng::Node* parent = getParent() ? getParent() : this;
    parent->addChild(popup, kPopupZ);
    m_activePopup = popup;
}

void ScoreLayer::acceptGame(eng::Object*) {
    // Accepting and rejecting share this flag, so a second tap on either button sends nothing
    // until onRequestStatus clears it.
    if (m_answeringInvitation || !m_game) return;
    m_answeringInvitation = true;
    closePopup(m_activePopup);
    BlockingLayer::addBlockingLayerWithText(localized("accepting"), nullptr, kInvitationBlocker);
    Server::sharedServer()->setGameRequestStatus(m_game->getGameID()->value(), true,
                                                 {this, &ScoreLayer::onRequestStatus});
}

void ScoreLayer::rejectGame(eng::Object*) {
    if (m_answeringInvitation || !m_game) return;
    m_answeringInvitation = true;
    closePopup(m_activePopup);
    BlockingLayer::addBlockingLayerWithText(localized("rejecting"), nullptr, kInvitationBlocker);
    Server::sharedServer()->setGameRequestStatus(m_game->getGameID()->value(), false,
                                                 {this, &ScoreLayer::onRequestStatus});
}

void ScoreLayer::onRequestStatus(eng::HttpClient*, eng::HttpResponse* response) {
    BlockingLayer::removeBlockingLayer(kInvitationBlocker);
    // Cleared before the failure branch, since that puts the question again and a flag still set
    // would make both buttons dead.
    m_answeringInvitation = false;
    const ServerReply reply{response};
    if (!reply.ok()) {
        if (isRunning()) offerInvitationAgain();
        return;
    }
    // The server's text decides what follows, not the button that was pressed. A status other than
    // the two compared below is stored on the match but changes neither the state nor the window.
    const std::string status = reply.text("gameRequestStatus");
    m_game->setGameRequestStatus(eng::String::create(status));
    // Done ahead of the isRunning() test, so a rejected match is finished even if the screen has
    // gone.
    if (status == "02-REGECTED") GameManager::sharedManager()->setGameFinished(m_game.get());
    if (!isRunning()) return;
    if (status == "01-ACCEPTED") {
        // With this state setBottomBar offers Play, and for a match on the server Resign and Share
        // too.
        m_windowState = kScoreStateYourTurn;
        setBottomBar();
        hideOpponentScore();
        showTickWithScore();
        m_moveOnAfterPoke = false;
        showReceivedPoke();
    } else if (status == "02-REGECTED") {
        m_windowState = kScoreStateGameOver;
        WindowManager::sharedWindowManager()->showMainMenu(kTransitionSlideFromLeft, false, "");
    }
}

// A failed answer leaves the match still waiting for one, so the question is put again behind the alert.
void ScoreLayer::offerInvitationAgain() {
    showInvitationPopup();
    showAlert("server_unreachable_try_again_later", nullptr);
}

void ScoreLayer::fbUploadPhotoSuccessfull() {
    BlockingLayer::removeBlockingLayer(kUploadBlocker);
    // Read and cleared in one step, before any return: a poke share is reported with
    // "burn_sent_to_fb", and the next plain screenshot again with "screenshot_successfull_fb".
    const bool pokeShare = std::exchange(m_pokeShareUpload, false);
    if (!isRunning()) return;
    eng::Scene* scene = eng::Director::shared().getRunningScene();
    auto alert = AlertMessagePopup::create(localized("photo_uplaoded"),
                                           localized(pokeShare ? "burn_sent_to_fb" : "screenshot_successfull_fb"),
                                           ZXPopup::kDefaultFrame, true);
    if (alert && scene) scene->addChild(alert, kPopupZ);
}

// No message is shown here, but the flag must still go, or a later screenshot would be announced
// as a poke share.
void ScoreLayer::fbUploadPhotoUnsuccessfull() {
    BlockingLayer::removeBlockingLayer(kUploadBlocker);
    m_pokeShareUpload = false;
}
