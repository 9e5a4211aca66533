// Touch routing of the main menu: the scroll view, the start menu and the lists take no touches themselves; the layer
// tracks one finger, hands it on by hand, and turns a tap into a drag once it moves more than 10 units.
#include <cmath>

#include "hub/MainMenuLayer.h"
#include "hub/MainMenuLayout.h"

using namespace main_menu_layout;

namespace {
constexpr float kArmDistance = 80;     // design units the list is pulled down past its top to arm a refresh
constexpr float kShadowDistance = 20;  // design units scrolled down before the coin-bar shadow shows
}  // namespace

// The owner is kept as an enum and turned into a list at the moment of use. Outside, ListArea and
// StartMenu give null, as does a list that was not built, so callers must test the result.
GameListTable* MainMenuLayer::ownerList() const {
    switch (m_touchOwner) {
        case TouchOwner::YourTurn:
            return m_yourTurn.get();
        case TouchOwner::TheirTurn:
            return m_theirTurn.get();
        case TouchOwner::Finished:
            return m_finished.get();
        default:
            return nullptr;
    }
}

bool MainMenuLayer::touchBegan(eng::Touch* touch) {
    // A second finger is refused until touchEnded or touchCancelled has cleared the flag for the
    // first.
    if (m_touchInProgress) return false;
    m_touchInProgress = true;
    m_touchId = touch->getID();
    m_refreshArmed = false;
    m_touchMoved = false;
    m_touchOwner = TouchOwner::Outside;
    // The drag marks are wiped at the start of a touch and not at its end, so a row's button that
    // fires as the finger lifts can still learn that the list was dragged.
    for (GameListTable* list :
         {static_cast<GameListTable*>(m_yourTurn.get()), static_cast<GameListTable*>(m_theirTurn.get()),
          static_cast<GameListTable*>(m_finished.get())})
        if (list) list->setTouchDragged(false);
    m_touchStart = convertTouchToNodeSpace(touch);
    // A touch the scroll view refuses is still claimed, with the owner left at Outside. The later
    // calls then ignore it except for tracking its movement and clearing the in-progress flag.
    if (!m_scrollView || !m_scrollView->touchBegan(touch)) return true;

    const std::pair<GameListTable*, TouchOwner> lists[] = {{m_yourTurn.get(), TouchOwner::YourTurn},
                                                           {m_theirTurn.get(), TouchOwner::TheirTurn},
                                                           {m_finished.get(), TouchOwner::Finished}};
    // The start menu is asked before the lists, and the lists in array order; the first taker
    // becomes the owner. If none takes the touch it stays ListArea, which still scrolls.
    if (m_startMenu && m_startMenu->touchBegan(touch)) {
        m_touchOwner = TouchOwner::StartMenu;
        return true;
    }
    m_touchOwner = TouchOwner::ListArea;
    for (auto [list, owner] : lists) {
        eng::TableView* table = list ? list->getTableView() : nullptr;
        if (table && table->touchBegan(touch)) {
            m_touchOwner = owner;
            break;
        }
    }
    return true;
}

void MainMenuLayer::touchMoved(eng::Touch* touch) {
    if (!m_touchInProgress || touch->getID() != m_touchId) return;
    const eng::Vec2 at = convertTouchToNodeSpace(touch);
    // Vertical travel alone counts, cut to whole units: with the limit of 10, a move of 10.9 is
    // still a tap and 11 is a drag. The flag stays set even if the finger comes back.
    if (static_cast<int>(std::fabs(at.y - m_touchStart.y)) > kDragDistance) m_touchMoved = true;
    if (m_touchOwner == TouchOwner::Outside) return;
    updatePullState();
    m_scrollView->touchMoved(touch);
    if (!m_touchMoved) return;
    if (GameListTable* list = ownerList()) {
        list->setTouchDragged(true);
        // Cancelling the table's touch stops the row from being opened when the finger lifts,
        // while the scroll view goes on receiving the moves.
        if (eng::TableView* table = list->getTableView()) table->touchCancelled(touch);
    }
}

void MainMenuLayer::touchEnded(eng::Touch* touch) {
    if (!m_touchInProgress || touch->getID() != m_touchId) return;
    m_touchInProgress = false;
    if (m_touchOwner == TouchOwner::Outside) return;
    GameListTable* list = ownerList();
    if (!m_touchMoved) {
        if (list && list->getTableView())
            list->getTableView()->touchEnded(touch);
        else if (m_touchOwner == TouchOwner::StartMenu && m_startMenu)
            m_startMenu->touchEnded(touch);
    } else if (m_touchOwner == TouchOwner::StartMenu && m_startMenu) {
        // A dragged list had its touch cancelled in touchMoved, but the start menu hears of the
        // drag here, so its button is released without firing.
        m_startMenu->touchCancelled(touch);
    }
    // An armed pull cancels the scroll view's touch instead of ending it. The reload runs last,
    // after the touched parts have been told and the flag has been cleared.
    const bool armed = m_refreshArmed;
    if (armed)
        m_scrollView->touchCancelled(touch);
    else
        m_scrollView->touchEnded(touch);
    if (armed) {
        m_refreshArmed = false;
        refreshAndReloadWindow();
    }
}

void MainMenuLayer::touchCancelled(eng::Touch* touch) {
    if (!m_touchInProgress || touch->getID() != m_touchId) return;
    m_touchInProgress = false;
    if (m_touchOwner == TouchOwner::Outside) return;
    for (GameListTable* list :
         {static_cast<GameListTable*>(m_yourTurn.get()), static_cast<GameListTable*>(m_theirTurn.get()),
          static_cast<GameListTable*>(m_finished.get())})
        if (list && list->getTableView()) list->getTableView()->touchCancelled(touch);
    // A cancelled touch releases a pressed start-menu button too, so that it does not stay down.
    if (m_touchOwner == TouchOwner::StartMenu && m_startMenu) m_startMenu->touchCancelled(touch);
    if (m_scrollView) m_scrollView->touchCancelled(touch);
}

void MainMenuLayer::updatePullState() {
    if (!m_scrollView) return;
    // The offset at which the content's top meets the view's top. With a view of 900 and content
    // of 1500 it is -600: the refresh arms below -680 and the shadow shows above -580.
    const float top = m_scrollView->getViewSize().height - m_scrollView->getContentSize().height;
    const float offset = m_scrollView->getContentOffset().y;
    const bool armed = offset < top - kArmDistance;
    const bool scrolledDown = offset > top + kShadowDistance;
    if (m_coinBarShadow) m_coinBarShadow->setVisible(scrolledDown);
    if (m_pullLabel) m_pullLabel->setString(localized(armed ? "release_to_refresh" : "pull_to_refresh"));
    m_refreshArmed = armed;
}
