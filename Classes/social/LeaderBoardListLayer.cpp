/*
 * Loads one leaderboard and turns it into a table of rank cells. loadLeaderBoardData records what
 * is wanted, then shows a stored board directly or waits for a notification from
 * LeaderBoardManager, which is received only between onEnter and onExit. Both routes meet in
 * loadTableViewWithCurrentData, which rebuilds the table and updates the window. The layer itself
 * serves world rows, while a separate FBLeaderBoardDataSource serves friends' rows. Touches are
 * passed on by hand, to the table and to the row whose button accepted them.
 */
#include "social/LeaderBoardListLayer.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "model/GameManager.h"
#include "model/GameState.h"
#include "social/LeaderBoardChallenge.h"
#include "social/LeaderBoardRankCell.h"
#include "social/LeaderBoardWindow.h"

namespace {
constexpr float kListHeightFactor = 0.92f;
constexpr float kWorldHeightFactor = 0.79f;
constexpr float kWorldOffsetFactor = 0.1f;
constexpr float kFriendsOffsetFactor = 0.02f;
constexpr double kFriendsJustReset = -10000.0;

// Any value other than 1 or 2 selects "Overall", including the -1 that m_period starts with.
const char* periodKey(int period) {
    switch (period) {
        case 1:
            return "Daily";
        case 2:
            return "Weekly";
        default:
            return "Overall";
    }
}

// Builds a new cell for each request. If the scene file cannot be read, a bare cell stands in; its
// labels are unset, and the data setters skip unset labels.
eng::Ref<eng::TableViewCell> rankCell(eng::Array* rows, int index, bool world) {
    eng::Ref<LeaderBoardRankCell> cell = LeaderBoardRankCell::getLeaderBoardRankCellFromUIFile();
    if (!cell) cell = LeaderBoardRankCell::create();
    // The index must be set before the data, since both setters print getIdx() + 1 as the rank.
    cell->setIdx(index);
    auto* row = rows ? rows->at<eng::Dictionary>(static_cast<size_t>(index)) : nullptr;
    if (world)
        cell->setDataForWorldUser(row);
    else
        cell->setDataForFriend(row);
    return cell;
}
}  // namespace

void FBLeaderBoardDataSource::setTableViewData(eng::Array* rows, LeaderBoardListLayer*) { m_rows = rows; }

eng::Size FBLeaderBoardDataSource::cellSizeForTable(eng::TableView*) {
    return {LeaderBoardRankCell::kWidth, LeaderBoardRankCell::kHeight};
}

eng::Ref<eng::TableViewCell> FBLeaderBoardDataSource::tableCellAtIndex(eng::TableView*, int index) {
    return rankCell(m_rows.get(), index, false);
}

int FBLeaderBoardDataSource::numberOfCellsInTableView(eng::TableView*) {
    return m_rows ? static_cast<int>(m_rows->count()) : 0;
}

eng::Ref<LeaderBoardListLayer> LeaderBoardListLayer::create(LeaderBoardWindow* window) {
    eng::Ref<LeaderBoardListLayer> list{new LeaderBoardListLayer};
    if (!list->init()) return nullptr;
    list->m_window = window;
    list->setTouchEnabled(true);
    return list;
}

void LeaderBoardListLayer::onEnter() {
    eng::Layer::onEnter();
    auto& centre = eng::NotificationCenter::shared();
    centre.addObserver(this, LeaderBoardManager::kFetched, {this, &LeaderBoardListLayer::leaderboardDownloaded});
    centre.addObserver(this, LeaderBoardManager::kFriendsFetched,
                       {this, &LeaderBoardListLayer::fbLeaderBoardDownloaded});
}

void LeaderBoardListLayer::onExit() {
    eng::NotificationCenter::shared().removeAllObservers(this);
    eng::Layer::onExit();
}

void LeaderBoardListLayer::loadLeaderBoardData(kCategoryType category, int tab, int period, bool force) {
    m_category = category;
    m_tab = tab;
    m_period = period;
    m_askedAgain = false;
    LeaderBoardManager* boards = LeaderBoardManager::shared();
    if (!boards) return failed();
    if (tab == kFriendsTab) {
        if (!force) {
            if (eng::Array* board = boards->getLeaderBoardForFriends()) return showFBLeaderBoardDataFromData(board);
        }
        showActivityIndicator();
        boards->fetchLeaderBoardForFriends();
        // After a forced fetch the stored reset time is a negative marker, so with 5 elapsed the
        // time left works out as -10000 - 5 = -10005 until another value is stored.
        if (force)
            if (GameState* state = GameManager::sharedManager()->getGameState())
                state->setFbLeaderboardResetTime(kFriendsJustReset);
        return;
    }
    if (!force) {
        // Only the category goes into the lookup and the request; one reply carries the boards of
        // several periods, and createArrayFromRawData picks the wanted one.
        if (eng::Dictionary* entry = boards->getLeaderBoardForCat(category)) return showLeaderBoardDataFromData(entry);
    }
    showActivityIndicator();
    boards->fetchLeaderBoard(category);
}

void LeaderBoardListLayer::showActivityIndicator() {
    removeSpinner();
    m_spinner = ActivityIndicator::activityIndicatorWithFile("spinner.png");
    if (!m_spinner) return;
    m_spinner->setPosition({getContentSize().width / 2, getContentSize().height / 2});
    addChild(m_spinner, kSpinnerZ);
    m_spinner->startAnimating();
}

void LeaderBoardListLayer::removeSpinner() {
    if (m_spinner) m_spinner->removeFromParentAndCleanup(true);
    m_spinner.reset();
}

void LeaderBoardListLayer::leaderboardDownloaded(eng::Object* object) {
    eng::Ref<LeaderBoardListLayer> hold{this};
    if (m_tab != kWorldTab) return;
    auto* entry = dynamic_cast<eng::Dictionary*>(object);
    // A board of another category than the one shown is somebody else's answer.
    if (entry && entry->text(LeaderBoardManager::kCategory) != std::to_string(static_cast<int>(m_category))) return;
    // Reached only for this category's answer or for a null one, so a foreign answer leaves the
    // spinner turning.
    removeSpinner();
    if (!entry) {
        board_challenge::alert("server_unreachable_try_again_later");
        return failed();
    }
    showLeaderBoardDataFromData(entry);
}

void LeaderBoardListLayer::failed() {
    removeSpinner();
    LeaderBoardWindow::s_isLoading = false;
}

void LeaderBoardListLayer::boardUnusable() {
    // The second request's answer comes back through leaderboardDownloaded. Until then s_isLoading
    // is left as it is, and a second unusable board falls through to the alert.
    if (!m_askedAgain) {
        m_askedAgain = true;
        if (LeaderBoardManager* boards = LeaderBoardManager::shared()) return boards->fetchLeaderBoard(m_category);
    }
    board_challenge::alert("server_unreachable_try_again_later");
    failed();
}

void LeaderBoardListLayer::showLeaderBoardDataFromData(eng::Dictionary* entry) {
    if (!entry) return;
    if (!createArrayFromRawData(entry->dictForKey(LeaderBoardManager::kData))) return boardUnusable();
    loadTableViewWithCurrentData(this, this);
    LeaderBoardWindow::s_isLoading = false;
}

bool LeaderBoardListLayer::createArrayFromRawData(eng::Dictionary* reply) {
    // An empty reply is a valid board without rows: m_rows stays as it was, which in a new list is
    // null and counts as 0 rows. Only a non-empty reply lacking the period's board returns false.
    if (!reply || reply->empty()) return true;
    const eng::Dictionary* board = reply->dictForKey(periodKey(m_period));
    if (!board) return false;
    if (m_period == 3) {
        m_remaining = 0;
    } else {
        // Both are read as 32-bit integers; the difference counts seconds.
        const auto reset = static_cast<int>(board->longValue("resetMillis"));
        const auto current = static_cast<int>(board->longValue("currentMillis"));
        // A double holds any 32-bit integer exactly, so the subtraction itself cannot overflow. A
        // reset of 90000 and a current value of 3600 give 86400.
        m_remaining = static_cast<int>(std::trunc(static_cast<double>(reset) - static_cast<double>(current)));
    }
    const eng::Array* ranks = board->arrayForKey("ranksList");
    if (!ranks || ranks->empty()) return true;
    const eng::Dictionary* users = reply->dictForKey("usersInfo");
    eng::Ref<eng::Array> rows = eng::Array::create();
    for (const eng::Ref<eng::Object>& item : *ranks) {
        const auto* rank = dynamic_cast<const eng::Dictionary*>(item.get());
        // An entry that is not a dictionary is dropped, and the rows after it move up one place.
        if (!rank) continue;
        const eng::Dictionary* profile = users ? users->dictForKey(rank->text("id")) : nullptr;
        // A ranked id without a profile keeps its place, with its score and no name: a row's index is its rank.
        eng::Ref<eng::Dictionary> row =
            profile ? eng::cast<eng::Dictionary>(eng::deepCopy(profile)) : eng::Dictionary::create();
        // The profile was deep-copied, so these writes leave the reply unchanged for a later
        // reading with another period.
        row->setText(rank->text("score"), "score");
        row->setText(rank->text("id"), "id");
        rows->addObject(row);
    }
    m_rows = rows;
    return true;
}

void LeaderBoardListLayer::fbLeaderBoardDownloaded(eng::Object* object) {
    eng::Ref<LeaderBoardListLayer> hold{this};
    removeSpinner();
    auto* rows = dynamic_cast<eng::Array*>(object);
    if (rows && m_tab == kFriendsTab) showFBLeaderBoardDataFromData(rows);
}

void LeaderBoardListLayer::showFBLeaderBoardDataFromData(eng::Array* rows) {
    m_rows = rows;
    // The table gets plain pointers to this source, so m_friendsSource must hold it for as long as
    // the table uses it.
    m_friendsSource = FBLeaderBoardDataSource::create();
    m_friendsSource->setTableViewData(rows, this);
    loadTableViewWithCurrentData(m_friendsSource.get(), m_friendsSource.get());
    LeaderBoardWindow::s_isLoading = false;
}

void LeaderBoardListLayer::loadTableViewWithCurrentData(eng::TableViewDelegate* delegate,
                                                        eng::TableViewDataSource* dataSource) {
    if (m_table) m_table->removeFromParentAndCleanup(true);
    m_table.reset();
    const bool world = m_tab == kWorldTab;
    eng::Size size = getContentSize();
    size.height *= kListHeightFactor * (world ? kWorldHeightFactor : 1.0f);
    m_table = eng::TableView::create(dataSource, size);
    if (m_table) {
        m_table->setVerticalFillOrder(eng::TableFillOrder::TopDown);
        m_table->setDelegate(delegate);
        // The layer's own touch methods feed the table, so it takes no touches by itself.
        m_table->setTouchEnabled(false);
        m_table->setPosition({0, getContentSize().height * (world ? kWorldOffsetFactor : kFriendsOffsetFactor)});
        addChild(m_table);
        m_table->reloadData();
    }
    eng::Ref<LeaderBoardWindow> window = m_window.lock();
    if (!window) return;
    window->setCategoryNotPlayedLabelVisible(!m_rows || m_rows->empty());
    if (world) return window->setTimeRemainingLable(m_remaining, m_period == 1 || m_period == 2);
    const GameState* state = GameManager::sharedManager()->getGameState();
    // The time elapsed since the last sync is taken off the stored reset time: 600 stored, with
    // current 1100 and last sync 1000, leaves 500.
    const double left =
        state ? state->getFbLeaderboardResetTime() - (state->getCurrentTime() - state->getLastSyncTime()) : 0;
    window->setFbTimeRemainingLable(static_cast<int>(std::trunc(left)));
}

eng::Size LeaderBoardListLayer::cellSizeForTable(eng::TableView*) {
    return {LeaderBoardRankCell::kWidth, LeaderBoardRankCell::kHeight};
}

eng::Ref<eng::TableViewCell> LeaderBoardListLayer::tableCellAtIndex(eng::TableView*, int index) {
    return rankCell(m_rows.get(), index, true);
}

int LeaderBoardListLayer::numberOfCellsInTableView(eng::TableView*) {
    return m_rows ? static_cast<int>(m_rows->count()) : 0;
}

bool LeaderBoardListLayer::touchBegan(eng::Touch* touch) {
    m_touchedChild.reset();
    m_touchClaimed = isVisible() && m_table && m_table->touchBegan(touch);
    if (!m_touchClaimed) return false;
    // The table has already accepted the touch; the first visible row whose child also accepts it
    // becomes the receiver of the later events.
    for (const eng::Ref<eng::TableViewCell>& cell : m_table->cellsInSight()) {
        auto* row = dynamic_cast<LeaderBoardRankCell*>(cell.get());
        if (row && row->touchBegan(touch)) {
            m_touchedChild = row;
            break;
        }
    }
    return true;
}

void LeaderBoardListLayer::touchMoved(eng::Touch* touch) {
    if (!m_touchClaimed) return;
    // While a row holds the touch the table gets no moves, so a drag that starts on a button does
    // not scroll the list. If the row has gone, the table takes over.
    if (auto row = eng::cast<LeaderBoardRankCell>(m_touchedChild.lock())) {
        row->touchMoved(touch);
        return;
    }
    if (m_table) m_table->touchMoved(touch);
}

void LeaderBoardListLayer::touchEnded(eng::Touch* touch) {
    if (!m_touchClaimed) return;
    eng::Ref<LeaderBoardListLayer> hold{this};
    // The row's action can replace m_table or release the list, so both are held until the touch
    // is finished.
    eng::Ref<eng::TableView> table = m_table;
    if (auto row = eng::cast<LeaderBoardRankCell>(m_touchedChild.lock())) {
        // The table also saw the touch begin; cancelling it keeps a button press from ending as a
        // touch on the table's cell as well.
        if (table) table->touchCancelled(touch);
        row->touchEnded(touch);
    } else if (table) {
        table->touchEnded(touch);
    }
    m_touchedChild.reset();
    m_touchClaimed = false;
}

void LeaderBoardListLayer::touchCancelled(eng::Touch* touch) {
    if (!m_touchClaimed) return;
    if (auto row = eng::cast<LeaderBoardRankCell>(m_touchedChild.lock()))
        row->touchCancelled(touch);
    else if (m_table)
        m_table->touchCancelled(touch);
    m_touchedChild.reset();
    m_touchClaimed = false;
}
