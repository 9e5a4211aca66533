/*
 * Fills the panel with a row of cells built from a kept or freshly fetched reply. Once the scene
 * file's members are bound, onNodeLoaded starts the spinner and checkCrossPromo looks for the
 * list. The kept and the fetched reply meet in loadMoreGames, which filters, sorts and lays out
 * the entries, while a failed request ends in showAlert. Touches are passed to the scroll view by
 * hand, and m_scrollTouched records whether it took the current one.
 */
#include "extras/MoreGamesWindow.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "extras/MoreGameCell.h"
#include "extras/NewsWindow.h"
#include "kit/AlertMessagePopup.h"
#include "kit/EmptyListNote.h"
#include "kit/FitText.h"
#include "kit/SceneFile.h"
#include "model/GameManager.h"
#include "model/GameState.h"
#include "net/GameParser.h"
#include "net/Server.h"
#include "net/ServerReply.h"
#include "support/LocalizationManager.h"
#include "support/SoundManager.h"
#include "support/Utility.h"

using eng::Ref;

Ref<MoreGamesWindow> MoreGamesWindow::getMoreGamesWindowFromUIFile() {
    return kit_scene::readListening<MoreGamesWindow>(Utility::getUIFileName("dropdown-moregames"),
                                                     {{"MoreGamesWindow", eng::make<MoreGamesWindowLoader>()}});
}

// A panel whose init fails is released with the local Ref, and the caller gets null.
Ref<MoreGamesWindow> MoreGamesWindow::create() {
    Ref<MoreGamesWindow> panel{new MoreGamesWindow};
    return panel->init() ? panel : nullptr;
}

bool MoreGamesWindow::init() {
    if (!DropDownPanel::init()) return false;
    setTag(kTag);
    return true;
}

// Names known to bindCommon are tried first. The scroll view's name counts as handled even when
// the node is of another type. The cast then leaves m_scrollView null, which is why its users test
// it.
bool MoreGamesWindow::assignMember(eng::Object* target, std::string_view name, eng::Node* node) {
    if (target != this) return false;
    if (bindCommon(name, node)) return true;
    if (name == "m_scrollView") return (m_scrollView = dynamic_cast<eng::ScrollView*>(node)), true;
    return false;
}

eng::Handler<void(eng::Object*)> MoreGamesWindow::resolveMenuSelector(eng::Object* target, std::string_view name) {
    if (target == this && name == "menuAction") return {this, &MoreGamesWindow::menuAction};
    return {};
}

// Ignores nodes other than the panel itself. The spinner has to start before checkCrossPromo,
// because a kept reply is shown within that call and stops the spinner; started afterwards, it
// would turn over a finished list. In a container of 600 by 400 it sits at 300, 80.
void MoreGamesWindow::onNodeLoaded(eng::Node* node, eng::NodeLoader*) {
    if (node != this || !m_container) return;
    kit_text::localiseLabels(this);
    const eng::Size size = m_container->getContentSize();
    showSpinner(m_container, {size.width * 0.5f, size.height * 0.2f});
    checkCrossPromo();
}

// Without a game state, version 1 is asked for. A kept reply is used only if it parses to a
// dictionary that has content and no "errors" key; otherwise the list is requested from the server
// and arrives in crossPromoRequestCompleted.
void MoreGamesWindow::checkCrossPromo() {
    const GameState* state = GameManager::sharedManager()->getGameState();
    const auto cached = cachedReply(kCacheFile, kVersionKey, state ? state->getCrossPromoVersion() : 1);
    if (cached) {
        // An unreadable file is fetched again, as the news is.
        Ref<eng::Dictionary> reply = GameParser::getDictFromJSON(*cached);
        if (reply && reply->count() > 0 && !reply->contains("errors")) return loadMoreGames(reply);
    }
    Server::sharedServer()->getCrossPromo({this, &MoreGamesWindow::crossPromoRequestCompleted});
}

void MoreGamesWindow::crossPromoRequestCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    const ServerReply reply{response};
    // A negative response code selects the "unreachable" text; a missing response or another code
    // selects the general server error.
    if (!reply.received())
        return showAlert(response && response->getResponseCode() < 0 ? "server_unreachable_try_again_later"
                                                                     : "server_error_try_again_later");
    Ref<eng::Dictionary> body = reply.ok() ? reply.dictionary() : nullptr;
    if (!body || body->count() == 0) return showAlert("server_error_try_again_later");
    // The raw response is stored, not the parsed dictionary, under the same file and key that
    // checkCrossPromo reads, together with the version the reply names. An empty or failed reply
    // has returned by now and so never replaces the kept one.
    keepReply(kCacheFile, kVersionKey, response->getResponseData(), static_cast<float>(reply.doubleValue("version")));
    loadMoreGames(body);
}

// The spinner stops even when no alert can be shown. An answer that arrives while the panel is not
// running in a scene raises no popup.
void MoreGamesWindow::showAlert(std::string_view messageKey) {
    stopSpinner();
    eng::Scene* scene = eng::Director::shared().getRunningScene();
    if (!scene || !isRunning()) return;
    LocalizationManager* texts = LocalizationManager::getInstance();
    if (Ref<AlertMessagePopup> alert = AlertMessagePopup::create(
            texts->getLocalizedString("oops"), texts->getLocalizedString(messageKey), "zx-popup.png", true))
        scene->addChild(alert, 100);
}

// Gives an empty array, never null, when the reply or its list is missing. The matches go into a
// new array, so sorting them leaves the order of the reply's own list alone.
Ref<eng::Array> MoreGamesWindow::getDataFromCompleteData(const eng::Dictionary* reply) {
    Ref<eng::Array> games = eng::Array::create();
    const eng::Array* list = reply ? reply->arrayForKey("dataList") : nullptr;
    if (!list) return games;
    for (const auto& entry : *list)
        if (auto* game = eng::cast<eng::Dictionary>(entry.get()); game && game->text("promoType") == kMoreGames)
            games->addObject(entry);
    NewsWindow::sortNews(games);
    return games;
}

void MoreGamesWindow::loadMoreGames(const eng::Dictionary* reply) {
    stopSpinner();
    m_entries = getDataFromCompleteData(reply);
    setScrollViewData();
    if (m_scrollView && m_scrollView->getParent()) {
        const eng::Vec2 at = m_scrollView->getPosition();
        const eng::Size view = m_scrollView->getViewSize();
        // The note gets the scroll view's position and visible size as its area, and the last
        // argument tells whether the list is empty.
        kit_list::showEmptyNote(m_scrollView->getParent(), {at.x, at.y, view.width, view.height}, "no_more_games",
                                !m_entries || m_entries->empty());
    }
}

// Places the cells edge to edge from the left: three cells 200 wide stand at 0, 200 and 400 and
// give a content width of 600.
void MoreGamesWindow::setScrollViewData() {
    if (!m_scrollView || !m_entries) return;
    float x = 0, height = 0;
    for (size_t i = 0; i < m_entries->count(); ++i) {
        Ref<MoreGameCell> cell = MoreGameCell::getMoreGameCellFromUIFile();
        // A cell that fails to load leaves no gap, since x has not moved, and the later tags still
        // equal their index in m_entries.
        if (!cell) continue;
        cell->setTag(static_cast<int>(i));
        cell->setCellData(m_entries->at<eng::Dictionary>(i));
        cell->setPosition(x, 0);
        m_scrollView->getContainer()->addChild(cell, 0, static_cast<int>(i));
        x += cell->getContentSize().width;
        height = std::max(height, cell->getContentSize().height);
    }
    // The content's size makes the list scroll.
    m_scrollView->setContentSize({x, std::max(height, m_scrollView->getViewSize().height)});
}

// Presses are ignored while the container moves, so a second press cannot interrupt the slide.
void MoreGamesWindow::menuAction(eng::Object* sender) {
    const auto* item = dynamic_cast<eng::Node*>(sender);
    if (!item || containerMoving() || item->getTag() != kCloseTag) return;
    SoundManager::sharedSoundManager()->playPlayButtonSound();
    hidePanel();
}

// A touch inside the container, or any touch while the panel is not shown, is offered to the
// scroll view. A touch outside a shown panel hides it, unless it is already hiding.
void MoreGamesWindow::touchBeganElsewhere(eng::Touch* touch) {
    const bool inside = m_container && m_container->boundingBox().containsPoint(convertTouchToNodeSpace(touch));
    if (inside || !isShown()) {
        m_scrollTouched = m_scrollView && m_scrollView->touchBegan(touch);
        return;
    }
    m_scrollTouched = false;
    if (!isHiding()) hidePanel();
}

// m_scrollTouched is set only when m_scrollView exists and accepted the touch, so no further null
// test is needed here or in touchEndedElsewhere.
void MoreGamesWindow::touchMovedElsewhere(eng::Touch* touch) {
    if (m_scrollTouched) m_scrollView->touchMoved(touch);
}

void MoreGamesWindow::touchEndedElsewhere(eng::Touch* touch, bool cancelled) {
    if (!m_scrollTouched) return;
    m_scrollTouched = false;
    if (cancelled)
        m_scrollView->touchCancelled(touch);
    else
        m_scrollView->touchEnded(touch);
}
