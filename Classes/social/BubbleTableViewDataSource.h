#pragma once
// Where a bubble table takes its rows from: how many, and the bubble of each.

class BubbleData;
class BubbleTableView;

class BubbleTableViewDataSource {
public:
    virtual ~BubbleTableViewDataSource() = default;
    virtual int rowsForBubbleTable(BubbleTableView* table) = 0;
    virtual BubbleData* bubbleTableView(BubbleTableView* table, int row) = 0;
};
