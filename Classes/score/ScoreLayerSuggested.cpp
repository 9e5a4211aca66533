// The score screen's suggested pokes: the row of pokes that suit the match's result (with a free cell while a video
// advertisement is ready), previews, the message button, sending with a message, and the share question after a
// poke has gone.
#include <algorithm>

#include "bridges/AdsHandler.h"
#include "bridges/FacebookManager.h"
#include "bridges/FreeVideoManager.h"
#include "engine/core/Notifications.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/MenuItemImage.h"
#include "kit/BinaryOptionPopup.h"
#include "kit/FitText.h"
#include "kit/WindowManager.h"
#include "model/GameManager.h"
#include "model/GameState.h"
#include "model/User.h"
#include "round/GameTutorialPopup.h"
#include "score/ScoreLayer.h"
#include "score/ScoreLayerFreePokeCell.h"
#include "score/ScoreLayerPokeCell.h"
#include "social/GiftScreens.h"
#include "social/PokeMessageSender.h"
#include "social/PokeSend.h"
#include "social/PokeSentPopup.h"
#include "store/StoreManager.h"
#include "store/VStore.h"
#include "support/Settings.h"
#include "support/SoundManager.h"
#include "support/Utility.h"

using gift_screens::localized;

namespace {
// Builds the row of poke cells and carries a chosen poke from the tap to the server and on to the
// share question. A cell press either previews through loadPoke or goes to sendPoke, which opens
// the message popup; popupBtnPressed then sends, and onPokeSendRequestCompleted closes the row for
// further sending. m_viewOnly is the gate for sending, m_freePoke decides whether payment is
// checked, and m_itemToSend carries the item between the popup and the reply. Notifications feed
// the same methods, so a send asked for elsewhere passes the same checks.
constexpr int kCellZ = 3;
constexpr int kPokeLabelZ = 10;
constexpr int kMostCells = 3;
const eng::Size kQuestionSize{567, 393};
const eng::Color3B kCaptionBrown{186, 126, 8};
constexpr float kPokeCaptionShare = 0.9f;  // of the Poke button's width, the most its caption may take

// Null when no scene is running, so callers check it before adding a popup.
eng::Node* runningContent() {
    eng::Scene* scene = eng::Director::shared().getRunningScene();
    return scene ? scene->contentScene() : nullptr;
}

// Values other than 1 and 2 count as neutral, which is what the 0 passed by
// freePokeCellButtonPressed relies on.
const char* itemTypeFor(int result) {
    if (result == 1) return "00-WINNER";
    if (result == 2) return "01-LOSER";
    return "02-NEUTRAL";
}

VStore* pokeStore() { return StoreManager::sharedManager()->getStore(ScoreLayer::kPokeStore); }

bool isMessagePoke(const VItem* item) {
    return item && item->getItemId() && item->getItemId()->value() == ScoreLayer::kMessagePoke;
}

// The row mixes two cell types, so both casts are tried; a node of neither type is left alone.
void setCellSending(eng::Node* cell, bool enabled) {
    if (auto* poke = dynamic_cast<ScoreLayerPokeCell*>(cell)) poke->setSendButton(enabled);
    if (auto* free = dynamic_cast<ScoreLayerFreePokeCell*>(cell)) free->setSendButton(enabled);
}
}  // namespace

void ScoreLayer::onEnter() {
    MatchWindow::onEnter();
    GameManager::sharedManager()->showAds(9);  // no banner on this screen
    eng::NotificationCenter& centre = eng::NotificationCenter::shared();
    // The cast gives null for a payload that is not a VItem, and sendPoke ignores null.
    centre.addObserver(this, "sendPokeNotif", [this](eng::Object* item) { sendPoke(dynamic_cast<VItem*>(item)); });
    centre.addObserver(this, "crossPokeNotif", [this](eng::Object*) { completePokeTutorial(); });
    centre.addObserver(this, "noti-burn-sent-popup-closed", [this](eng::Object* data) { burnSentPopupClosed(data); });
}

void ScoreLayer::showSuggestedPoke(int result, bool canSend, bool showPokeButton) {
    // Set before the early return below, so the sending gate is right even when the store has no
    // pokes to show.
    m_viewOnly = !canSend;
    if (showPokeButton) addPokeButton();
    if (m_chatBtn && canSend) m_chatBtn->setVisible(true);
    VStore* store = pokeStore();
    eng::Ref<eng::Array> items = store ? store->getSuggestedPokes(itemTypeFor(result)) : nullptr;
    // Returns before the old cells are removed, so an empty answer from the store leaves an
    // earlier row in place.
    if (!items || items->empty()) return;
    if (eng::Node* background = getChildByTag(kPokeRowTag)) background->setVisible(true);
    eng::Node* placeholder = getChildByTag(kPokeRowHeightTag);
    const float rowY = placeholder ? placeholder->getPosition().y : 0;
    for (const eng::Ref<eng::Node>& old : m_pokeCells)
        old->removeFromParentAndCleanup(true);
    m_pokeCells.clear();

    const bool free = AdsHandler::isNonRewardedVideoAdsAvailable();
    // The free cell takes one of the three places: five pokes with an advertisement ready give the
    // free cell and the first two pokes, without one the first three pokes.
    const int count = std::min(static_cast<int>(items->count()) + (free ? 1 : 0), kMostCells);
    for (int i = 0; i < count; ++i) {
        eng::Ref<eng::Node> cell;
        if (free && i == 0) {
            if (auto freeCell = ScoreLayerFreePokeCell::getCellFromUIFile()) {
                freeCell->setCellContent(nullptr, this, canSend);
                cell = freeCell;
            }
        } else if (auto pokeCell = ScoreLayerPokeCell::getCellFromUIFile()) {
            // With a free cell at index 0 the items shift by one, so cell 1 shows item 0.
            pokeCell->setCellContent(items->at<VItem>(static_cast<size_t>(free ? i - 1 : i)), this, canSend);
            cell = pokeCell;
        }
        if (!cell) continue;
        // The tag is the place in the planned row, and pokeCellButtonPressed reports it plus one.
        // It is kept even if an earlier cell could not be created.
        cell->setTag(i);
        m_pokeCells.push_back(cell);
    }
    if (m_pokeCells.empty()) return;
    const float width = eng::Director::shared().getWinSize().width;
    // Centres the row, taking the first cell's width for each one: three cells of 200 in a 640
    // wide window start at x 20, then 220 and 420. The check above guarantees that front() exists.
    float x = (width - static_cast<float>(m_pokeCells.size()) * m_pokeCells.front()->getContentSize().width) / 2;
    for (const eng::Ref<eng::Node>& cell : m_pokeCells) {
        cell->setPosition({x, rowY});
        addChild(cell, kCellZ);
        x += cell->getContentSize().width;
    }
}

// The caption is removed separately because on the opponent's turn it lives in its own layer; in
// the other states it is a child of the button and goes with it. The layer itself stays for the
// next button.
void ScoreLayer::removePokeButton() {
    if (m_bottomMenu) m_bottomMenu->removeChildByTag(kPokeTag, true);
    if (eng::Node* labels = getChildByTag(kPokeLabelLayerTag)) labels->removeAllChildrenWithCleanup(true);
}

// One Poke button at a time: a rebuilt row puts its button in place of the earlier one.
void ScoreLayer::addPokeButton() {
    removePokeButton();
    if (!m_bottomMenu) return;
    const eng::Size win = eng::Director::shared().getWinSize();
    const bool theirTurn = m_windowState == kScoreStateTheirTurn;
    eng::Ref<eng::MenuItemImage> button =
        theirTurn ? eng::MenuItemImage::create("zx-summary-poke.png", "zx-summary-poke-p.png", "zx-summary-poke-d.png",
                                               {this, &ScoreLayer::bottomMenuSelected})
                  : eng::MenuItemImage::create("zx-scorelayer-poke-btn.png", "zx-scorelayer-poke-btn-p.png", {},
                                               {this, &ScoreLayer::bottomMenuSelected});
    if (!button) return;
    button->setTag(kPokeTag);
    const eng::Size size = button->getContentSize();
    if (theirTurn) {
        button->setScaleX(1.2f);
        button->setPosition({win.width * 0.5f, 60});
        m_bottomMenu->addChild(button);
        auto label = eng::LabelTTF::create("More Burns", "Grobold.ttf", 30);
        eng::Node* labels = getChildByTag(kPokeLabelLayerTag);
        // Without a label or its layer the button still works, only without a caption.
        if (!label || !labels) return;
        label->setAnchorPoint({1, 0.5f});
        // The label hangs outside the button, so the 1.2 stretch does not distort it. Its right
        // end is 5 inside the unstretched edge: with a 640 window and a 200 wide button that is x
        // 415.
        label->setPosition({win.width * 0.5f + size.width / 2 - 5, 60});
        labels->addChild(label, kPokeLabelZ);
        return;
    }
    button->setScale(0.75f);
    button->setPosition({win.width * 0.786f, 60});
    m_bottomMenu->addChild(button);
    if (auto caption = eng::LabelTTF::create(localized("burns"), "Grobold.ttf", 25)) {
        caption->setColor(kCaptionBrown);
        // On the button's lower part, with the glyphs of every script inside the button and clear of its edges,
        // which the Share button's caption comes close to.
        kit_text::fitToWidth(caption.get(), size.width * kPokeCaptionShare);
        // The centre height at which the lowest ink sits at a tenth of the button's height. For a
        // button 100 high, a caption 30 high and ink starting at 4, that is 10 + 15 - 4 = 21,
        // which wins over the usual 20; ink starting at 6 gives 19, and 20 is used.
        const float lowest =
            size.height * 0.1f + caption->getContentSize().height / 2 - kit_text::inkBox(caption.get()).minY();
        caption->setPosition({size.width / 2, std::max(size.height * 0.2f, lowest)});
        button->addChild(caption);
    }
}

void ScoreLayer::pokeCellButtonPressed(eng::Node* cell, eng::Object* button) {
    const auto* pressed = dynamic_cast<eng::Node*>(button);
    auto* pokeCell = dynamic_cast<ScoreLayerPokeCell*>(cell);
    if (!pressed || !pokeCell) return;
    // Clears the choice left by an earlier free cell press, so that sendPoke checks payment for
    // this poke.
    m_freePoke = false;
    const int tag = pressed->getTag();
    // While the tutorial highlights the row, a press on Send falls through and acts as a preview.
    if (tag == ScoreLayerPokeCell::kSendTag && !m_highlightMode) return sendPoke(pokeCell->getItem());
    if (tag != ScoreLayerPokeCell::kPreviewTag && tag != ScoreLayerPokeCell::kSendTag) return;
    endPokeHighlight();
    // Must be set before loadPoke, which would otherwise consume the current received poke.
    m_viewing = true;
    loadPoke(pokeCell->getItem());
    auto number = eng::Dictionary::create();
    // Counted from 1 and including the free cell: the first ordinary poke is number 1 on its own
    // and number 2 beside a free cell.
    number->setText(std::to_string(cell->getTag() + 1), "FLURRY_EVENT_SUGGESTED_POKE_NUMBER");
    Utility::logFlurryEvent("FLURRY_MORE_SUGGESTED_POKE_CLICKED", number);
}

void ScoreLayer::freePokeCellButtonPressed() {
    m_freePoke = true;
    VStore* store = pokeStore();
    eng::Ref<VItem> item = store ? store->getFreePoke("02-NEUTRAL") : nullptr;
    // Falls back to a winner's free poke when there is no neutral one.
    if (!item && store) item = store->getFreePoke("00-WINNER");
    endPokeHighlight();
    m_viewing = true;
    if (!item) return gift_screens::showAlert("oops", "no_poke_abailable");
    loadPoke(item.get());
    // Rebuilds the row with sending allowed. This also clears m_viewOnly, without which sendPoke
    // would turn the free poke away.
    showSuggestedPoke(0, true, true);
}

void ScoreLayer::chatButtonPressed(eng::Object*) {
    // A plain message is a store item too, so it takes the same route as a poke; nothing happens
    // while the store does not know it.
    if (VItem* message = StoreManager::sharedManager()->getItem(kMessagePoke)) sendPoke(message);
}

// Sends nothing itself: it checks the item, remembers it and asks for a message. The request goes
// out from popupBtnPressed.
void ScoreLayer::sendPoke(VItem* item) {
    // A row that offers no sending sends nothing, whoever asks.
    if (!item || m_viewOnly || !m_game || !isRunning()) return;
    SoundManager::sharedSoundManager()->playPlayButtonSound();
    // A free poke skips the payment check; for another poke a failed check opens the purchase
    // window instead of the message popup.
    if (!m_freePoke && !poke_send::mayPay(*item)) return showInAppWindow();
    eng::Node* parent = runningContent();
    if (!parent) return;
    // Kept as a member because the popup's button and the server's reply both come back later
    // without the item.
    m_itemToSend = item;
    if (auto popup = PokeMessageSender::getPokeMessageSenderFromUIFile(this)) {
        popup->setTag(kMessagePopupTag);
        parent->addChild(popup);
    }
}

// Serves both the tutorial boxes and the message popup. Any button closes the popup, but only the
// message popup's Send button sends.
void ScoreLayer::popupBtnPressed(eng::Node* popup, eng::Object* sender) {
    const auto* button = dynamic_cast<eng::Node*>(sender);
    if (!popup || !button) return;
    // Keeps the popup alive to the last line, even if a handler takes it out of the scene first;
    // the parent check there avoids removing it twice.
    eng::Ref<eng::Node> hold{popup};
    if (dynamic_cast<GameTutorialPopup*>(popup)) tutorialPopupPressed(popup);
    if (auto* messages = dynamic_cast<PokeMessageSender*>(popup)) {
        if (button->getTag() == PokeMessageSender::kSendTag) {
            SoundManager::sharedSoundManager()->playPlayButtonSound();
            sendCurrentPokeWithMsg(messages->getMessageBox() ? messages->getMessageBox()->getText() : std::string());
        }
    }
    if (popup->getParent()) popup->removeFromParentAndCleanup(true);
}

void ScoreLayer::sendCurrentPokeWithMsg(const std::string& message) {
    if (!m_itemToSend || !m_game || !m_game->getGameID()) return;
    // The blocker stays up until onPokeSendRequestCompleted lowers it, which keeps a second send
    // from starting meanwhile.
    gift_screens::showBlocker(isMessagePoke(m_itemToSend.get()) ? "sending_message" : "sending_burn");
    poke_send::send(*m_itemToSend, *m_game, message, "Suggested Poke", m_freePoke,
                    {this, &ScoreLayer::onPokeSendRequestCompleted});
}

void ScoreLayer::onPokeSendRequestCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    // Lowered before any return, so that a failed send or a screen that has gone does not leave
    // the blocker up.
    gift_screens::lowerBlocker();
    // Read before the isRunning check because the reply also updates the match, which outlasts
    // this screen.
    const poke_send::Result sent = poke_send::read(response, m_game.get());
    if (!isRunning()) return;  // the model is up to date; the screen has gone
    const bool message = isMessagePoke(m_itemToSend.get());
    switch (sent.outcome) {
        case poke_send::Outcome::Sent:
            break;
        case poke_send::Outcome::CoinsOutOfStep:
            return WindowManager::sharedWindowManager()->showMainMenu(kTransitionSlideFromLeft, false, "");
        // Leaves m_viewOnly and the cells as they were, so the player can try again.
        default:
            return gift_screens::showAlert(
                "oops", message ? "sorry_message_could_not_be_sent_try_again" : "burn_not_sent_try_again");
    }
    // A plain message has no poke to show, so its id is passed on as null.
    eng::Ref<eng::String> pokeId = sent.pokeId && sent.pokeId->value() != kMessagePoke ? sent.pokeId : nullptr;
    const std::string placement = Settings::shared().text("pokeSentPlacementId");
    // An unset placement is passed as no value rather than as an empty name.
    AdsHandler::postTapjoyCompletionPlacement(placement.empty() ? std::nullopt : std::optional(placement));
    if (auto popup = PokeSentPopup::getPokeSentPopupFromUIFile(message ? PokeSentPopup::kMessageSent
                                                                       : PokeSentPopup::kPokeSent)) {
        popup->setPokeIdAndMsg(pokeId, eng::String::create(sent.message));
        if (eng::Node* parent = runningContent()) parent->addChild(popup, kPopupZ);
    }
    // Closes the gate in sendPoke as well as the visible buttons, since a send can also arrive by
    // notification.
    m_viewOnly = true;
    for (const eng::Ref<eng::Node>& cell : m_pokeCells)
        setCellSending(cell.get(), false);
    removePokeButton();
    if (m_chatBtn) m_chatBtn->setVisible(false);
    // Finish takes the place of the Poke button, or of Replay on a rejected invitation; on the player's turn Play
    // keeps its own, where Finish would cover it, and a match over or resigned keeps its Replay.
    if (m_windowState == kScoreStateTheirTurn || m_windowState == kScoreStateRejected) showFinishButton();
}

void ScoreLayer::showFinishButton() {
    // An existing Finish button is left as it is, so a repeated call adds no second one.
    if (!m_bottomMenu || m_bottomMenu->getChildByTag(kFinishTag)) return;
    m_bottomMenu->removeChildByTag(kReplayTag, true);
    removeChildByTag(kReplayCaptionTag, true);
    const eng::Size win = eng::Director::shared().getWinSize();
    addBarItem(kFinishTag, "zx-button-play.png", "zx-button-play-p.png", {win.width * 0.5f, 54});
}

void ScoreLayer::burnSentPopupClosed(eng::Object* data) {
    // Runs before the checks below, so the tutorial step ends even when no share question follows.
    completePokeTutorial();
    const auto* sent = dynamic_cast<const eng::Dictionary*>(data);
    if (!isRunning() || !sent || !sent->contains("pokeId")) return;
    const User* user = GameManager::sharedManager()->getUser();
    // The question is asked only of a player who has sharing switched on and a live social
    // session.
    if (!user || !user->getShareOnFB() || !FacebookManager::sharedFacebookManager()->isLoggedIn()) return;
    eng::Node* parent = runningContent();
    auto question =
        BinaryOptionPopup::createWithHeading(localized("share_on_fb"), kQuestionSize, this,
                                             &ScoreLayer::closeShareQuestion, this, &ScoreLayer::shareBurnPhotoOnfb);
    if (!question || !parent) return;
    poke_send::setShareQuestion(*question, data);
    parent->addChild(question, kPopupZ);
    // Remembered for the two button callbacks, which look the popup up again with lock() and cope
    // with one that has already gone.
    m_shareQuestion = question.get();
}

void ScoreLayer::closeShareQuestion(eng::Object*) {
    if (auto* question = dynamic_cast<ZXPopup*>(m_shareQuestion.lock().get())) question->closePopup(nullptr);
    // Cleared even if the popup had already gone, so no stale handle is left.
    m_shareQuestion.reset();
}

void ScoreLayer::shareBurnPhotoOnfb(eng::Object*) {
    eng::Ref<eng::Node> active = m_shareQuestion.lock();
    auto* question = dynamic_cast<BinaryOptionPopup*>(active.get());
    // Without a session, the share setting or both players' social ids there is nobody to post to: the question stays.
    if (!question || !poke_send::mayShare(m_game.get())) return;
    if (question->getUserObject()) {
        gift_screens::showBlocker("uploading");
        m_pokeShareUpload = poke_send::publishSentPoke(m_game.get(), question->getUserObject(), this);
        // Without an upload object there is no upload to wait for, so the blocker is lowered at
        // once.
        if (!m_pokeShareUpload) gift_screens::lowerBlocker();
    }
    // Closes the question whether or not an upload started; only the check at the top leaves it
    // open.
    question->closePopup(nullptr);
    m_shareQuestion.reset();
}
