#pragma once
// A scroll view that shows a list of cells, one after another along its direction, building only those in sight.
// Cells that leave sight go to a reuse queue (the delegate hears "will recycle" first); the data source takes them
// back with dequeueCell. A vertical table fills from the top (index 0 at the top) or from the bottom.
//
// A tap on a cell reports "touch began" when the finger comes down on it, "touch ended" when the finger lifts, drags
// or is cancelled, and "touched" (after "touch ended") when it lifts on the same cell within the view. Cells outside
// the view take no taps.

#include <optional>
#include <utility>
#include <vector>

#include "engine/ui/ScrollView.h"
#include "engine/ui/TableViewCell.h"

namespace eng {

class TableView;

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    /// Each cell's size along and across the table; the default asks cellSizeForTable.
    virtual Size tableCellSizeForIndex(TableView* table, int index) { return cellSizeForTable(table); }
    virtual Size cellSizeForTable(TableView* table) { return {}; }
    /// A cell for the index: one from table->dequeueCell() or a new one. Null leaves the place empty.
    virtual Ref<TableViewCell> tableCellAtIndex(TableView* table, int index) = 0;
    virtual int numberOfCellsInTableView(TableView* table) = 0;
};

class TableViewDelegate : public ScrollViewDelegate {
public:
    virtual void tableCellTouched(TableView* table, TableViewCell* cell) {}
    virtual void tableCellTouchBegan(TableView* table, TableViewCell* cell) {}
    virtual void tableCellTouchEnded(TableView* table, TableViewCell* cell) {}
    virtual void tableCellWillRecycle(TableView* table, TableViewCell* cell) {}
};

enum class TableFillOrder { TopDown, BottomUp };

class TableView : public ScrollView {
public:
    static Ref<TableView> create(TableViewDataSource* dataSource, const Size& viewSize, Node* container = nullptr);
    /// With a factor that widens the range of vertical offsets (see ScrollView::setMinScrollHeightFactor).
    static Ref<TableView> create(TableViewDataSource* dataSource, const Size& viewSize, float minScrollHeightFactor);
    bool initWithViewSize(const Size& viewSize, Node* container = nullptr) override;

    TableViewDataSource* getDataSource() const { return m_dataSource.get(); }
    void setDataSource(TableViewDataSource* source) { m_dataSource = source; }
    TableViewDelegate* getDelegate() const { return m_tableDelegate.get(); }
    void setDelegate(TableViewDelegate* delegate);
    TableFillOrder getVerticalFillOrder() const { return m_fillOrder; }
    void setVerticalFillOrder(TableFillOrder order);
    void setDirection(ScrollDirection direction) override;
    void setViewSize(const Size& size) override;

    /// Asks the data source again for everything; the offset stays where it is, within range.
    void reloadData();
    /// After the data source has gained a cell at `index`.
    void insertCellAtIndex(int index);
    /// After the data source has lost the cell at `index`.
    void removeCellAtIndex(int index);
    /// Rebuilds the cell at `index` if it is in sight.
    void updateCellAtIndex(int index);
    /// The cell built for the index, or null when it is not in sight.
    TableViewCell* cellAtIndex(int index) const;
    /// A cell out of sight with that identifier, ready for reuse, or null.
    Ref<TableViewCell> dequeueCell(const std::string& identifier = {});
    int numberOfCells() const;
    /// The content is never shorter than this along the table (0, the default: as long as its rows). Rows counted
    /// from the top start at the top of that length, and what lies beyond the last row stays out of sight until the
    /// table is pulled past its end.
    void setMinContentLength(float length);
    float getMinContentLength() const { return m_minContentLength; }
    /// For a table that an outer scroll view shows only in part: rows are built only within this band of the view,
    /// from and to along the table, in the view's units (bottom to top, or left to right). None: the whole view.
    void setSightBand(std::optional<std::pair<float, float>> band);
    /// The cells in sight, in order of index.
    const std::vector<Ref<TableViewCell>>& cellsInSight() const { return m_cellsUsed; }

    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;
    void onEnter() override;
    void onExit() override;

protected:
    TableView() = default;
    void offsetDidChange() override;

private:
    void updateCellPositions();
    void updateContentSize();
    void layoutVisibleCells();
    void layoutAfterEntering(float);
    /// Where the cell of that index sits in the container (its bottom-left corner).
    Vec2 offsetFromIndex(int index) const;
    /// The index of the cell at a point of the container, or kInvalidIndex.
    int indexFromOffset(Vec2 point) const;
    bool vertical() const { return getDirection() != ScrollDirection::Horizontal; }
    void placeCell(TableViewCell* cell, int index);
    void moveCellOutOfSight(TableViewCell* cell);
    void endCellTouch();

    WeakDelegate<TableViewDataSource> m_dataSource;
    WeakDelegate<TableViewDelegate> m_tableDelegate;
    TableFillOrder m_fillOrder = TableFillOrder::BottomUp;
    ScrollDirection m_placedDirection = ScrollDirection::None;
    std::vector<float> m_positions;  // start of each cell along the table, and the total at the end
    std::vector<Ref<TableViewCell>> m_cellsUsed;
    std::vector<Ref<TableViewCell>> m_cellsFreed;
    Ref<TableViewCell> m_touchedCell;
    std::optional<std::pair<float, float>> m_sightBand;
    float m_minContentLength = 0;
    bool m_laying = false;
    bool m_waitingForSetUp = false;  // inside create: no cells yet
};

}  // namespace eng
