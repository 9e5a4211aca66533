#pragma once
// One row (or column) of a table view. The table places it by its bottom-left corner and reuses it for other indexes
// once it scrolls out of sight; a reused cell is handed back only for the same reuse identifier.

#include <string>

#include "engine/scene/Node.h"

namespace eng {

class TableViewCell : public Node {
public:
    static constexpr int kInvalidIndex = -1;

    static Ref<TableViewCell> create() {
        Ref<TableViewCell> cell{new TableViewCell};
        return cell->init() ? cell : nullptr;
    }

    int getIdx() const { return m_idx; }
    void setIdx(int index) { m_idx = index; }
    /// Forgets the index; the table does this when the cell leaves sight.
    void reset() { m_idx = kInvalidIndex; }
    const std::string& getReuseIdentifier() const { return m_reuseIdentifier; }
    void setReuseIdentifier(std::string identifier) { m_reuseIdentifier = std::move(identifier); }

protected:
    TableViewCell() = default;

private:
    int m_idx = kInvalidIndex;
    std::string m_reuseIdentifier;
};

}  // namespace eng
