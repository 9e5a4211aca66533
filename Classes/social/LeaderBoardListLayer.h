#pragma once
// The rows of the leaderboard screen for one tab, category and period. It shows a fresh stored board at once or asks
// for one behind a spinner, turns the board into rows of rank cells, and tells its window whether it has rows and how
// long the board has until it resets. The window makes a new list for every change.

#include "engine/input/Touch.h"
#include "engine/scene/Layer.h"
#include "engine/ui/TableView.h"
#include "kit/ActivityIndicator.h"
#include "net/LeaderBoardManager.h"

class LeaderBoardWindow;
class LeaderBoardListLayer;

/// Serves the friends' rows to the list's table.
class FBLeaderBoardDataSource : public eng::Object, public eng::TableViewDataSource, public eng::TableViewDelegate {
public:
    static eng::Ref<FBLeaderBoardDataSource> create() { return eng::make<FBLeaderBoardDataSource>(); }
    void setTableViewData(eng::Array* rows, LeaderBoardListLayer* list);
    eng::Array* getRows() const { return m_rows.get(); }

    eng::Size cellSizeForTable(eng::TableView* table) override;
    eng::Ref<eng::TableViewCell> tableCellAtIndex(eng::TableView* table, int index) override;
    int numberOfCellsInTableView(eng::TableView* table) override;

private:
    eng::Ref<eng::Array> m_rows;
};

class LeaderBoardListLayer : public eng::Layer, public eng::TableViewDataSource, public eng::TableViewDelegate {
public:
    static constexpr int kFriendsTab = 1;
    static constexpr int kWorldTab = 2;
    static constexpr int kSpinnerZ = 10;

    static eng::Ref<LeaderBoardListLayer> create(LeaderBoardWindow* window);

    void loadLeaderBoardData(kCategoryType category, int tab, int period, bool force);
    void showLeaderBoardDataFromData(eng::Dictionary* entry);
    void showFBLeaderBoardDataFromData(eng::Array* rows);
    /// False when the board of the list's period is missing.
    bool createArrayFromRawData(eng::Dictionary* reply);
    void loadTableViewWithCurrentData(eng::TableViewDelegate* delegate, eng::TableViewDataSource* dataSource);
    void showActivityIndicator();

    void leaderboardDownloaded(eng::Object* entry);
    void fbLeaderBoardDownloaded(eng::Object* rows);

    eng::Array* getRows() const { return m_rows.get(); }
    eng::TableView* getTable() const { return m_table.get(); }
    int getRemaining() const { return m_remaining; }

    eng::Size cellSizeForTable(eng::TableView* table) override;
    eng::Ref<eng::TableViewCell> tableCellAtIndex(eng::TableView* table, int index) override;
    int numberOfCellsInTableView(eng::TableView* table) override;

    void onEnter() override;
    void onExit() override;
    bool touchBegan(eng::Touch* touch) override;
    void touchMoved(eng::Touch* touch) override;
    void touchEnded(eng::Touch* touch) override;
    void touchCancelled(eng::Touch* touch) override;

private:
    LeaderBoardListLayer() = default;
    void removeSpinner();
    /// A board that cannot be shown is asked for once more; then the list gives up.
    void boardUnusable();
    void failed();

    eng::Weak<LeaderBoardWindow> m_window;
    eng::Ref<eng::TableView> m_table;
    eng::Weak<eng::Node> m_touchedChild;
    eng::Ref<ActivityIndicator> m_spinner;
    kCategoryType m_category = kCategoryAll;
    int m_period = -1;
    int m_tab = -1;
    eng::Ref<eng::Array> m_rows;
    eng::Ref<FBLeaderBoardDataSource> m_friendsSource;
    int m_remaining = 0;
    bool m_touchClaimed = false;
    bool m_askedAgain = false;
};
