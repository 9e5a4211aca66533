#pragma once
// A table view that draws its cells beyond its view rectangle too (nothing is clipped), and lets the touches it
// scrolls with pass on to the buttons above and behind it.

#include "engine/ui/TableView.h"

class FriendListTableView : public eng::TableView {
public:
    static eng::Ref<FriendListTableView> create(eng::TableViewDataSource* dataSource, const eng::Size& viewSize);
    bool initWithViewSize(const eng::Size& viewSize, eng::Node* container = nullptr) override;

protected:
    FriendListTableView() = default;
};
