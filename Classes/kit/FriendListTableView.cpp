/*
 * Sets the table up in a fixed order: the base view first, then the clipping and touch settings,
 * then the data source.
 */
#include "kit/FriendListTableView.h"

eng::Ref<FriendListTableView> FriendListTableView::create(eng::TableViewDataSource* dataSource,
                                                          const eng::Size& viewSize) {
    eng::Ref<FriendListTableView> table{new FriendListTableView};
    if (!table->initWithViewSize(viewSize)) return nullptr;
    table->setDataSource(dataSource);
    // Comes last, because the cells are asked of the data source set just above.
    table->reloadData();
    return table;
}

bool FriendListTableView::initWithViewSize(const eng::Size& viewSize, eng::Node* container) {
    if (!eng::TableView::initWithViewSize(viewSize, container)) return false;
    setClippingToBounds(false);
    setTouchPriority(0);
    setSwallowsTouches(false);
    return true;
}
