#pragma once
// The layer that the three game lists share: it keeps the matches newest first, holds the table of rows that the main
// menu scrolls, and opens a touched match, fetching the whole match first when the list holds only its summary.
#include <string_view>
#include "engine/net/HttpClient.h"
#include "engine/scene/Layer.h"
#include "engine/ui/TableView.h"
#include "engine/ui/WeakDelegate.h"
#include "hub/TableViewParentDelegate.h"
#include "kit/BlockerOwner.h"
#include "model/Game.h"
#include "support/ScreenNumbers.h"

class GameListTable : public eng::Layer, public eng::TableViewDataSource, public eng::TableViewDelegate {
public:
    /// The main menu's own window type, which the score screen returns to.
    static constexpr int kMainMenuWindow = kScreenMainMenu;
    /// The blocker of a match being fetched for its row: the list alone raises and lowers it.
    static constexpr BlockerOwner kFetchBlocker{0, "game list fetch"};

    void setDelegate(TableViewParentDelegate* delegate) { m_delegate = delegate; }
    TableViewParentDelegate* getDelegate() const { return m_delegate.get(); }
    /// Null when the list holds no match.
    eng::TableView* getTableView() const;
    eng::Array* getGames() const { return m_games.get(); }
    Game* getCurrentGame() const { return m_currentGame.get(); }
    /// The owner forwards the list's touches: it tells the list when the current finger has dragged, so that no
    /// button in a row acts on a drag.
    void setTouchDragged(bool dragged) { m_touchDragged = dragged; }
    bool wasTouchDragged() const { return m_touchDragged; }

    /// Builds the rows that the enclosing scroll view shows and lets go of the others; the owner calls it whenever
    /// that view scrolls or changes size. Without an enclosing scroll view every row of the list is in sight.
    void updateSight();
    void onEnter() override;

    /// Opens a match as if its row were touched.
    virtual void loadGame(Game* game) = 0;
    /// Opens the first match known to the server with that id; false when the list holds none.
    bool loadGameFromPushNotification(std::string_view gameId);

    eng::Size cellSizeForTable(eng::TableView* table) override;
    int numberOfCellsInTableView(eng::TableView* table) override;
    void tableCellTouched(eng::TableView* table, eng::TableViewCell* cell) override;
    void tableCellTouchBegan(eng::TableView* table, eng::TableViewCell* cell) override;
    void tableCellTouchEnded(eng::TableView* table, eng::TableViewCell* cell) override;

    void onHttpRequestCompleted(eng::HttpClient* client, eng::HttpResponse* response);

protected:
    GameListTable() = default;
    bool initWithGames(const eng::Rect& rect, eng::Array* games);

    /// Shows the blocker and asks the server for the whole match.
    void fetchGame(Game* game);
    /// The score screen for a match the list has ready, when the list has an owner.
    void showScoreWindow(Game* game, bool publishWin = false);
    /// The fetched match, already known to be one.
    virtual void gameFetched(eng::Ref<Game> game) = 0;
    /// Moves the fetched copy into the model's lists in place of the stale one.
    void replaceStaleCopy(Game* fresh, bool bothLists);
    void logCellClicked(std::string_view cellType) const;
    /// Rows are built anew for every request: the rows that went out of sight are not kept for reuse.
    static void dropRowsOutOfSight(eng::TableView* table);
    static void showUnreachableAlert();

    eng::Ref<eng::Array> m_games;
    eng::Ref<Game> m_currentGame;  // held while its fetch is out, so its stale copy can be replaced
    eng::WeakDelegate<TableViewParentDelegate> m_delegate;
    eng::Ref<eng::TableView> m_tableView;
    bool m_touchDragged = false;
};
