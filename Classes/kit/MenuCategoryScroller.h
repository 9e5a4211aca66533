#pragma once
// A one-row carousel of texts that wraps without end: five cells across the window, the item in the middle cell
// selected and drawn green. A swipe of more than 10 points moves the row by one cell in 0.2 s; when it settles the
// carousel clicks, jumps back into its middle copy of the items if it reached an end (the player sees the same
// cells), and tells its delegate which item is now in the middle. The wrap comes from holding the items three times.
//
// Touches: priority -128, not swallowing; the row does not follow the finger.

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Values.h"
#include "engine/render/LabelTTF.h"
#include "engine/ui/TableView.h"

class MenuCategoryScrollerDelegate {
public:
    virtual ~MenuCategoryScrollerDelegate() = default;
    virtual void menuItemDidSelect(std::string_view text) = 0;
};

class MenuCategoryScroller : public eng::TableView, public eng::TableViewDelegate, public eng::TableViewDataSource {
public:
    static constexpr int kTouchPriority = -128;
    static constexpr int kLabelTag = 101;
    static constexpr float kCellHeight = 43;
    static constexpr float kSwipeThreshold = 10;  // points
    static constexpr float kMoveDuration = 0.2f;  // seconds

    /// `items` holds texts; it is extended in place to three copies of them. The delegate is watched, not owned.
    static eng::Ref<MenuCategoryScroller> create(eng::Array* items, const eng::Size& viewSize,
                                                 MenuCategoryScrollerDelegate* delegate);

    void setData(eng::Array* items);
    void setScrollerDelegate(MenuCategoryScrollerDelegate* delegate) { m_delegate = delegate; }
    bool isMoving() const { return m_animating; }
    /// Jumps back into the middle copy (cell k - N at the left) when an end is reached, then selects the middle item.
    void resetContentOffset(int k);
    /// Greys every label and greens the one of cell p + 2, telling the delegate its text.
    void updatePageNo(int p);
    float cellWidth() const;

    // Table data and delegate.
    eng::Size cellSizeForTable(eng::TableView* table) override;
    eng::Ref<eng::TableViewCell> tableCellAtIndex(eng::TableView* table, int index) override;
    int numberOfCellsInTableView(eng::TableView* table) override;
    void scrollViewDidEndAnimatedScroll(eng::ScrollView* view) override;

    bool touchBegan(eng::Touch* touch) override;
    void touchMoved(eng::Touch* touch) override {}
    void touchEnded(eng::Touch* touch) override;
    void touchCancelled(eng::Touch* touch) override {}

protected:
    MenuCategoryScroller() = default;
    bool initWithItems(eng::Array* items, const eng::Size& viewSize, MenuCategoryScrollerDelegate* delegate);

private:
    float fittedSize(const std::string& name) const;

    eng::Ref<eng::Array> m_items;
    int m_givenCount = 0;
    float m_fontSize = 30;  // one size for every name, the largest at which each fits its cell
    std::map<int, eng::Ref<eng::LabelTTF>> m_labelsByIndex;
    eng::WeakDelegate<MenuCategoryScrollerDelegate> m_delegate;
    bool m_animating = false;
};
