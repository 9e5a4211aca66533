/*
 * Fills a scrolling list with just the cells that overlap its visible part and recycles the rest.
 * Lookups of a cell's place, or of the cell at a point, go through m_positions, so a change in the
 * data is followed in a fixed order: positions, content size, then layoutVisibleCells. Scrolling
 * reaches the same layout through offsetDidChange. Layout moves cells between m_cellsUsed, sorted
 * by index, and the reuse queue m_cellsFreed. Touches are handled by the scroll view, while the
 * table tracks the one touched cell alongside.
 */
#include "engine/ui/TableView.h"

#include <algorithm>

namespace eng {

Ref<TableView> TableView::create(TableViewDataSource* dataSource, const Size& viewSize, Node* container) {
    Ref<TableView> table{new TableView};
    if (!table->initWithViewSize(viewSize, container)) return nullptr;
    table->setDataSource(dataSource);
    // Cells are built once the table is set up: on reloadData, on the first scroll, or before the first frame it is
    // in. Built here, a table filled top-down and then reloaded, as nearly every list is, would build each row three
    // times, and a row may download a picture.
    table->m_waitingForSetUp = true;
    // updateContentSize moves the offset, which comes back to layoutVisibleCells through
    // offsetDidChange; the flag makes that call return at once.
    table->updateCellPositions();
    table->updateContentSize();
    table->m_waitingForSetUp = false;
    return table;
}

Ref<TableView> TableView::create(TableViewDataSource* dataSource, const Size& viewSize, float minScrollHeightFactor) {
    Ref<TableView> table = create(dataSource, viewSize);
    if (table) table->setMinScrollHeightFactor(minScrollHeightFactor);
    return table;
}

bool TableView::initWithViewSize(const Size& viewSize, Node* container) {
    if (!ScrollView::initWithViewSize(viewSize, container)) return false;
    // A scroll view starts out moving both ways, but m_positions describes a single axis.
    ScrollView::setDirection(ScrollDirection::Vertical);
    return true;
}

// The object is stored twice: the base keeps it for scroll events, the table for cell events. Call
// this on a TableView, because the base setter is not virtual and would replace only the scroll
// half.
void TableView::setDelegate(TableViewDelegate* delegate) {
    m_tableDelegate = delegate;
    ScrollView::setDelegate(delegate);
}

void TableView::setVerticalFillOrder(TableFillOrder order) {
    if (m_fillOrder == order) return;
    m_fillOrder = order;
    if (m_cellsUsed.empty()) return;
    // The same rows in new places: those still in sight stay built.
    for (auto& cell : m_cellsUsed)
        cell->setPosition(offsetFromIndex(cell->getIdx()));
    // A drag or a running animation owns the offset, so the content is not pulled back into range
    // under it.
    if (!isDragging() && !isAnimating()) relocateContainer(false);
    layoutVisibleCells();
}

void TableView::setDirection(ScrollDirection direction) {
    // A table runs one way only.
    ScrollView::setDirection(direction == ScrollDirection::Horizontal ? direction : ScrollDirection::Vertical);
}

void TableView::setViewSize(const Size& size) {
    ScrollView::setViewSize(size);
    // A larger view can reveal rows while the offset stays the same, so layout is requested
    // directly.
    layoutVisibleCells();
}

int TableView::numberOfCells() const {
    TableViewDataSource* source = m_dataSource.get();
    if (!source) return 0;
    return std::max(0, source->numberOfCellsInTableView(const_cast<TableView*>(this)));
}

// Stores running starts with the total as an extra last entry: sizes 40, 60 and 50 give {0, 40,
// 100, 150}, and an empty table gives {0}. Negative sizes count as 0, which keeps the list
// ascending as the binary searches need.
void TableView::updateCellPositions() {
    const int count = numberOfCells();
    m_positions.assign(static_cast<size_t>(count) + 1, 0);
    TableViewDataSource* source = m_dataSource.get();
    float position = 0;
    for (int i = 0; i < count && source; ++i) {
        m_positions[static_cast<size_t>(i)] = position;
        const Size size = source->tableCellSizeForIndex(this, i);
        position += std::max(0.0f, vertical() ? size.height : size.width);
    }
    m_positions.back() = position;
}

void TableView::setMinContentLength(float length) {
    const float minimum = std::max(0.0f, length);
    if (minimum == m_minContentLength) return;
    m_minContentLength = minimum;
    // Without positions the value is only stored; updateContentSize reads it once they have been
    // computed.
    if (m_positions.empty()) return;
    updateContentSize();
    for (auto& cell : m_cellsUsed)
        cell->setPosition(offsetFromIndex(cell->getIdx()));
    layoutVisibleCells();
}

void TableView::updateContentSize() {
    const float total = std::max(m_positions.empty() ? 0 : m_positions.back(), m_minContentLength);
    const Size view = getViewSize();
    // Read before setContentSize, because the correction below needs the difference between the
    // two heights.
    const float oldHeight = getContentSize().height;
    setContentSize(vertical() ? Size{view.width, total} : Size{total, view.height});
    if (m_placedDirection != getDirection()) {
        // A new table shows its start: the left, or the top.
        m_placedDirection = getDirection();
        setContentOffset(vertical() ? Vec2{0, minContainerOffset().y} : Vec2{0, 0});
    } else if (vertical() && m_fillOrder == TableFillOrder::TopDown && total != oldHeight) {
        // Rows counted from the top keep their place on screen when the content grows or shrinks below them.
        const Vec2 offset = getContentOffset();
        // Top-down rows sit at a distance from the content's top edge, so growth raises them in
        // the container. With content going from 1000 to 1100 at offset -700, each row rises by
        // 100 and the offset becomes -800, which leaves the picture unchanged.
        setContentOffset({offset.x, offset.y - (total - oldHeight)});
    }
}

// The index must be within the laid-out rows, since the top-down case also reads the entry after
// it. With positions {0, 40, 100, 150} and a content height of 150, row 0 sits at y = 0 bottom-up
// and at 150 - 40 = 110 top-down.
Vec2 TableView::offsetFromIndex(int index) const {
    const float start = m_positions[static_cast<size_t>(index)];
    if (!vertical()) return {start, 0};
    if (m_fillOrder == TableFillOrder::BottomUp) return {0, start};
    return {0, getContainer()->getContentSize().height - m_positions[static_cast<size_t>(index) + 1]};
}

int TableView::indexFromOffset(Vec2 point) const {
    if (m_positions.size() < 2) return TableViewCell::kInvalidIndex;
    float along = vertical() ? point.y : point.x;
    if (vertical() && m_fillOrder == TableFillOrder::TopDown) along = getContainer()->getContentSize().height - along;
    // The upper limit is the end of the last row, not of the content: the stretch added by a
    // minimum content length belongs to no cell. The negated comparison also turns away NaN.
    if (!(along >= 0) || along >= m_positions.back()) return TableViewCell::kInvalidIndex;
    // Finds the last start not beyond the point, so a shared edge belongs to the later cell: with
    // {0, 40, 100, 150}, 40 gives index 1. A cell of zero length is never hit.
    const auto it = std::upper_bound(m_positions.begin(), m_positions.end() - 1, along);
    return static_cast<int>(it - m_positions.begin()) - 1;
}

TableViewCell* TableView::cellAtIndex(int index) const {
    for (const auto& cell : m_cellsUsed)
        if (cell->getIdx() == index) return cell.get();
    return nullptr;
}

// The longest-waiting match leaves the queue, so the caller's reference must keep it alive until
// it is placed.
Ref<TableViewCell> TableView::dequeueCell(const std::string& identifier) {
    for (auto it = m_cellsFreed.begin(); it != m_cellsFreed.end(); ++it) {
        if ((*it)->getReuseIdentifier() != identifier) continue;
        Ref<TableViewCell> cell = *it;
        m_cellsFreed.erase(it);
        return cell;
    }
    return nullptr;
}

// The delegate is called first, while the cell still has its index and its parent. The local
// reference keeps the cell alive while the list and the container let go of it.
void TableView::moveCellOutOfSight(TableViewCell* cell) {
    Ref<TableViewCell> hold(cell);
    m_tableDelegate.call(&TableViewDelegate::tableCellWillRecycle, this, cell);
    if (cell == m_touchedCell.get()) endCellTouch();
    std::erase_if(m_cellsUsed, [&](const auto& c) { return c.get() == cell; });
    if (std::find(m_cellsFreed.begin(), m_cellsFreed.end(), hold) == m_cellsFreed.end()) m_cellsFreed.push_back(hold);
    cell->reset();
    if (cell->getParent() == getContainer()) getContainer()->removeChild(cell, true);
}

void TableView::placeCell(TableViewCell* cell, int index) {
    Ref<TableViewCell> hold(cell);
    // The data source may return a cell that is queued or already in use; dropping it from both
    // lists keeps it from being listed twice.
    std::erase_if(m_cellsFreed, [&](const auto& c) { return c.get() == cell; });
    std::erase_if(m_cellsUsed, [&](const auto& c) { return c.get() == cell; });
    cell->ignoreAnchorPointForPosition(false);
    cell->setAnchorPoint({0, 0});
    cell->setPosition(offsetFromIndex(index));
    cell->setIdx(index);
    if (cell->getParent() != getContainer()) {
        if (cell->getParent()) cell->removeFromParentAndCleanup(false);
        getContainer()->addChild(cell);
    }
    // Inserts in index order: with 3, 4 and 6 in use, 5 goes before 6.
    const auto at = std::lower_bound(m_cellsUsed.begin(), m_cellsUsed.end(), index,
                                     [](const Ref<TableViewCell>& c, int i) { return c->getIdx() < i; });
    m_cellsUsed.insert(at, hold);
}

void TableView::layoutVisibleCells() {
    // Data source and delegate callbacks may scroll the table and so lead back here; m_laying
    // stops the nested pass from changing the lists in the middle of this one.
    if (m_laying || m_waitingForSetUp || !getContainer()) return;
    m_laying = true;
    Ref<TableView> hold(this);
    const int laidOut = static_cast<int>(m_positions.size()) - 1;
    // The data source may already have gained or lost cells before the positions are rebuilt. The
    // smaller count keeps indexes valid for both.
    const int count = std::min(laidOut, numberOfCells());
    int first = 0, last = -1;
    if (count > 0) {
        // The part of the container in sight, along the table, in the container's units.
        const Vec2 offset = getContentOffset();
        const Node* container = getContainer();
        const float scale = vertical() ? container->getScaleY() : container->getScaleX();
        // Converts view units to container units: at scale 2, a view of 300 covers 150 of the
        // container. A scale of 0 counts as 1 to avoid a division by zero.
        const float unit = scale != 0 ? scale : 1;
        const float view = vertical() ? getViewSize().height : getViewSize().width;
        float low = 0, high = view;
        if (m_sightBand) {
            low = std::max(low, m_sightBand->first);
            high = std::min(high, m_sightBand->second);
        }
        const float start = (-(vertical() ? offset.y : offset.x) + low) / unit;
        const float length = std::max(0.0f, high - low) / unit;
        float from = start, to = start + length;
        if (vertical() && m_fillOrder == TableFillOrder::TopDown) {
            const float height = container->getContentSize().height;
            from = height - (start + length);
            to = height - start;
        }
        const auto begin = m_positions.begin(), end = m_positions.begin() + count;
        // For rows of 100, content of 1000, a view of 300 and offset -700, the top-down range is 0
        // to 300: first is 0 and last is 2. A row starting exactly at the far edge is left out.
        first = static_cast<int>(std::upper_bound(begin, end, from) - begin) - 1;
        last = static_cast<int>(std::lower_bound(begin, end, to) - begin) - 1;
        first = std::max(first, 0);
        // With an empty band, or content pulled wholly out of view, last falls below first: the
        // used cells are recycled and none are built.
        if (length <= 0 || to <= 0 || from >= m_positions[static_cast<size_t>(count)]) last = -1;
    }
    // Iterates over a copy, because the loop removes entries from m_cellsUsed.
    auto used = m_cellsUsed;
    for (auto& cell : used) {
        if (cell->getParent() != getContainer()) {
            // Taken out by someone else: built again where it is still in sight.
            if (cell == m_touchedCell) endCellTouch();
            std::erase(m_cellsUsed, cell);
            cell->reset();
            m_cellsFreed.push_back(cell);
        } else if (cell->getIdx() < first || cell->getIdx() > last) {
            moveCellOutOfSight(cell);
        }
    }
    TableViewDataSource* source = m_dataSource.get();
    for (int i = first; i <= last && source; ++i) {
        if (cellAtIndex(i)) continue;
        Ref<TableViewCell> cell = source->tableCellAtIndex(this, i);
        if (cell) placeCell(cell, i);
        // Fetched again on each round, because the callback may have cleared or replaced the data
        // source. An index answered with null stays empty and is asked for again at the next
        // layout.
        source = m_dataSource.get();
    }
    m_laying = false;
}

void TableView::offsetDidChange() { layoutVisibleCells(); }

void TableView::setSightBand(std::optional<std::pair<float, float>> band) {
    if (band == m_sightBand) return;
    m_sightBand = band;
    layoutVisibleCells();
}

void TableView::reloadData() {
    Ref<TableView> hold(this);
    auto used = m_cellsUsed;
    // Recycled before the positions change, so the delegate sees the old indexes and the data
    // source can reuse these cells in the layout that follows.
    for (auto& cell : used)
        moveCellOutOfSight(cell);
    updateCellPositions();
    updateContentSize();
    if (!isDragging() && !isAnimating()) relocateContainer(false);
    layoutVisibleCells();
}

// Expects the data source to have grown already, so the new last index is valid. Inserting at 2
// turns built cells 1, 2, 3 into 1, 3, 4, and layout then asks for 2 if it is in sight. The
// renumbering comes first because updateContentSize may itself trigger a layout.
void TableView::insertCellAtIndex(int index) {
    const int count = numberOfCells();
    if (index < 0 || index >= count) return;
    for (auto& cell : m_cellsUsed)
        if (cell->getIdx() >= index) cell->setIdx(cell->getIdx() + 1);
    updateCellPositions();
    updateContentSize();
    for (auto& cell : m_cellsUsed)
        cell->setPosition(offsetFromIndex(cell->getIdx()));
    layoutVisibleCells();
}

void TableView::removeCellAtIndex(int index) {
    const int count = numberOfCells();
    // The count is already the reduced one, so index == count is valid: it names the former last
    // cell.
    if (index < 0 || index > count) return;
    if (TableViewCell* cell = cellAtIndex(index)) moveCellOutOfSight(cell);
    for (auto& cell : m_cellsUsed)
        if (cell->getIdx() > index) cell->setIdx(cell->getIdx() - 1);
    updateCellPositions();
    updateContentSize();
    // offsetFromIndex reads the entry after the index, so a cell numbered beyond the new count
    // must not be looked up.
    for (auto& cell : m_cellsUsed)
        if (cell->getIdx() < count) cell->setPosition(offsetFromIndex(cell->getIdx()));
    layoutVisibleCells();
}

void TableView::updateCellAtIndex(int index) {
    if (index < 0 || index >= numberOfCells() || index + 1 >= static_cast<int>(m_positions.size())) return;
    TableViewCell* old = cellAtIndex(index);
    if (!old) {
        // Only cells in sight are built.
        layoutVisibleCells();
        return;
    }
    // Queued before the data source is asked, so it may get this same cell back from dequeueCell.
    // Sizes are not measured again: a row whose size has changed needs reloadData.
    moveCellOutOfSight(old);
    TableViewDataSource* source = m_dataSource.get();
    if (!source) return;
    Ref<TableViewCell> cell = source->tableCellAtIndex(this, index);
    if (cell) placeCell(cell, index);
}

// Touches.

void TableView::endCellTouch() {
    // The field is emptied before the delegate is called, so a callback that leads back here does
    // not report the same touch twice.
    Ref<TableViewCell> cell = std::move(m_touchedCell);
    if (cell) m_tableDelegate.call(&TableViewDelegate::tableCellTouchEnded, this, cell.get());
}

bool TableView::touchBegan(Touch* touch) {
    Ref<TableView> hold(this);
    if (!ScrollView::touchBegan(touch)) return false;
    endCellTouch();
    // Container space already accounts for the scroll offset and scale, so the point can be
    // compared with the positions directly.
    const int index = indexFromOffset(getContainer()->convertToNodeSpace(touch->getLocation()));
    TableViewCell* cell = index == TableViewCell::kInvalidIndex ? nullptr : cellAtIndex(index);
    if (cell) {
        m_touchedCell = Ref<TableViewCell>(cell);
        m_tableDelegate.call(&TableViewDelegate::tableCellTouchBegan, this, cell);
    }
    return true;
}

void TableView::touchMoved(Touch* touch) {
    if (!follows(touch)) return;
    Ref<TableView> hold(this);
    ScrollView::touchMoved(touch);
    // Checked after the base has handled the move, which updates isTouchMoved; smaller movements
    // still count as a tap.
    if (m_touchedCell && isTouchMoved()) endCellTouch();
}

void TableView::touchEnded(Touch* touch) {
    if (!follows(touch)) return;
    Ref<TableView> hold(this);
    // Kept locally because endCellTouch clears the field, and its callback may recycle the cell.
    // The parent check matters then: a recycled cell has index -1, which would equal the result
    // for a finger on no row.
    Ref<TableViewCell> cell = m_touchedCell;
    endCellTouch();
    // The finger lifts on the same cell, where it can be seen.
    const Vec2 world = touch->getLocation();
    const bool onCell = cell && cell->getParent() == getContainer() &&
                        indexFromOffset(getContainer()->convertToNodeSpace(world)) == cell->getIdx();
    if (onCell && getViewRect().containsPoint(world) && isPointVisible(getContainer(), world))
        m_tableDelegate.call(&TableViewDelegate::tableCellTouched, this, cell.get());
    ScrollView::touchEnded(touch);
}

void TableView::touchCancelled(Touch* touch) {
    if (!follows(touch)) return;
    Ref<TableView> hold(this);
    endCellTouch();
    ScrollView::touchCancelled(touch);
}

void TableView::onEnter() {
    ScrollView::onEnter();
    // A table that enters unbuilt builds its rows before the next frame is drawn, unless a reload of the same frame
    // (the usual set-up: fill order, parent, then reloadData) has built them already.
    if (m_cellsUsed.empty()) scheduleOnce(&TableView::layoutAfterEntering, 0);
}

// Where a reload has already built the rows, this pass finds them in place and builds nothing new.
void TableView::layoutAfterEntering(float) { layoutVisibleCells(); }

void TableView::onExit() {
    // The touch in progress will not end here.
    m_touchedCell.reset();
    ScrollView::onExit();
}

}  // namespace eng
