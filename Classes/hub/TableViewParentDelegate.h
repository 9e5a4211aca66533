#pragma once
// What the screen that owns the game lists hears from them, and the shared words of the lists.

/// A row's place in its list, which picks its background.
enum kCellPosition { kCellPositionTop = 1, kCellPositionMiddle = 2, kCellPositionBottom = 3, kCellPositionSingle = 4 };

/// Which list a show-more row belongs to.
enum kShowMoreCell { kShowMoreTheirTurn = 1, kShowMoreFinished = 2 };

class TableViewParentDelegate {
public:
    virtual ~TableViewParentDelegate() = default;
    /// A list has just opened the score screen for a touched row.
    virtual void cellTouchHandled() = 0;
    virtual void showMoreGames(kShowMoreCell cell) = 0;
};
