/*
 * Arranges menu items about its own origin and lets one touch choose among them. A touch is
 * claimed only if it lands on a usable item; as the finger slides, the selection moves to
 * whichever item lies beneath it, and lifting activates that item. The tracked touch and
 * m_selected together describe the press, and letGo clears both. Item callbacks may change or
 * release the menu, so the touch methods hold a reference to it while they run.
 */
#include "engine/ui/Menu.h"

#include <algorithm>

#include "engine/core/Values.h"
#include "engine/scene/Director.h"
#include "engine/ui/ScrollView.h"

namespace eng {

Ref<Menu> Menu::create() {
    Ref<Menu> menu{new Menu};
    return menu->init() ? menu : nullptr;
}

Ref<Menu> Menu::create(std::initializer_list<MenuItem*> items) {
    Ref<Menu> menu{new Menu};
    return menu->initWithItems(std::vector<MenuItem*>(items)) ? menu : nullptr;
}

Ref<Menu> Menu::createWithArray(const Array* items, int touchPriority) {
    Ref<Menu> menu{new Menu};
    return menu->initWithArray(items, touchPriority) ? menu : nullptr;
}

bool Menu::initWithArray(const Array* items, int touchPriority) {
    std::vector<MenuItem*> list;
    // A null array gives an empty menu, and objects that are not menu items are skipped.
    if (items)
        for (const auto& object : *items)
            if (auto* item = dynamic_cast<MenuItem*>(object.get())) list.push_back(item);
    return initWithItems(list, touchPriority);
}

bool Menu::initWithItems(const std::vector<MenuItem*>& items, int touchPriority) {
    if (!Layer::init()) return false;
    setTouchPriority(touchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    const Size win = Director::shared().getWinSize();
    // The align methods centre the items on the menu's origin, so placing that at the middle of
    // the window centres the group there.
    setPosition(win.width / 2, win.height / 2);
    int z = 0;
    // Later items get a higher z, so they are drawn over earlier ones and are also hit first. Null
    // entries use up no z.
    for (MenuItem* item : items)
        if (item) addChild(item, z++);
    return true;
}

// Layout.

namespace {
Size scaledSize(const Node* node) {
    const Size s = node->getContentSize();
    return {s.width * node->getScaleX(), s.height * node->getScaleY()};
}
}  // namespace

void Menu::alignItemsVerticallyWithPadding(float padding) {
    const auto& children = getChildren();
    // The loop adds one padding per child, one more than there are gaps, so the sum starts a
    // padding short. Two items 40 high with padding 10 make 90; y starts at 45 and the centres
    // fall at 25 and -25.
    float height = -padding;
    for (const auto& child : children)
        height += scaledSize(child).height + padding;
    float y = height / 2;
    for (const auto& child : children) {
        const float h = scaledSize(child).height;
        child->setPosition(0, y - h / 2);
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
    const auto& children = getChildren();
    float width = -padding;
    for (const auto& child : children)
        width += scaledSize(child).width + padding;
    // Runs left to right from the negative half: widths 60 and 100 with padding 10 make 170, so x
    // starts at -85 and the centres fall at -55 and 35.
    float x = -width / 2;
    for (const auto& child : children) {
        const float w = scaledSize(child).width;
        child->setPosition(x + w / 2, 0);
        x += w + padding;
    }
}

void Menu::alignItemsInColumns(const std::vector<int>& itemsPerRow) {
    const auto& children = getChildren();
    // Each row is as tall as its tallest item.
    std::vector<float> rowHeights;
    // Two passes are needed: the top edge depends on the total height, which is known only once
    // every used row has been measured.
    size_t row = 0;
    int inRow = 0;
    float rowHeight = 0;
    for (const auto& child : children) {
        // A row of zero or fewer items takes no child but still counts as a row of height 0, with
        // its padding.
        while (row < itemsPerRow.size() && itemsPerRow[row] <= 0)
            rowHeights.push_back(0), ++row;
        // Children beyond the sum of the counts are not measured, and the second pass leaves them
        // where they are.
        if (row >= itemsPerRow.size()) break;
        rowHeight = std::max(rowHeight, scaledSize(child).height);
        if (++inRow >= itemsPerRow[row]) {
            rowHeights.push_back(rowHeight);
            inRow = 0, rowHeight = 0, ++row;
        }
    }
    // The last row may run out of children before it is full; its height counts all the same.
    if (inRow > 0) rowHeights.push_back(rowHeight);
    float height = -kDefaultPadding;
    for (float h : rowHeights)
        height += h + kDefaultPadding;

    const float width = Director::shared().getWinSize().width;
    float y = height / 2;
    row = 0, inRow = 0;
    for (const auto& child : children) {
        // There is at most one height per entry of itemsPerRow, so checking against rowHeights
        // also keeps the index into itemsPerRow in range.
        while (row < rowHeights.size() && itemsPerRow[row] <= 0)
            y -= rowHeights[row++] + kDefaultPadding;
        if (row >= rowHeights.size()) break;
        // Two items across a width of 480 get a step of 160 and stand at -80 and 80. The step
        // comes from the requested count, so a row of three holding a single item puts it at the
        // left place, -120.
        const float step = width / static_cast<float>(itemsPerRow[row] + 1);
        child->setPosition(step * static_cast<float>(inRow + 1) - width / 2, y - rowHeights[row] / 2);
        if (++inRow >= itemsPerRow[row]) {
            y -= rowHeights[row++] + kDefaultPadding;
            inRow = 0;
        }
    }
}

// The same two passes as alignItemsInColumns with the axes exchanged: children fill a column from
// top to bottom, then the next one to the right.
void Menu::alignItemsInRows(const std::vector<int>& itemsPerColumn) {
    const auto& children = getChildren();
    // Each column is as wide as its widest item.
    std::vector<float> columnWidths;
    size_t column = 0;
    int inColumn = 0;
    float columnWidth = 0;
    for (const auto& child : children) {
        while (column < itemsPerColumn.size() && itemsPerColumn[column] <= 0)
            columnWidths.push_back(0), ++column;
        if (column >= itemsPerColumn.size()) break;
        columnWidth = std::max(columnWidth, scaledSize(child).width);
        if (++inColumn >= itemsPerColumn[column]) {
            columnWidths.push_back(columnWidth);
            inColumn = 0, columnWidth = 0, ++column;
        }
    }
    if (inColumn > 0) columnWidths.push_back(columnWidth);
    float width = -kDefaultPadding;
    for (float w : columnWidths)
        width += w + kDefaultPadding;

    const float height = Director::shared().getWinSize().height;
    float x = -width / 2;
    column = 0, inColumn = 0;
    for (const auto& child : children) {
        while (column < columnWidths.size() && itemsPerColumn[column] <= 0)
            x += columnWidths[column++] + kDefaultPadding;
        if (column >= columnWidths.size()) break;
        const float step = height / static_cast<float>(itemsPerColumn[column] + 1);
        // Three items in a height of 320 get a step of 80 and stand at 80, 0 and -80.
        child->setPosition(x + columnWidths[column] / 2, height / 2 - step * static_cast<float>(inColumn + 1));
        if (++inColumn >= itemsPerColumn[column]) {
            x += columnWidths[column++] + kDefaultPadding;
            inColumn = 0;
        }
    }
}

// Touches.

MenuItem* Menu::itemForTouch(const Touch* touch) const {
    const Vec2 world = touch->getLocation();
    const auto& children = getChildren();
    // The item drawn on top wins.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(it->get());
        // Hidden and disabled items are passed over, so a touch on one can still reach a usable
        // item beneath it.
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        if (item->containsWorldPoint(world) && ScrollView::isPointVisible(item, world)) return item;
    }
    return nullptr;
}

void Menu::letGo() {
    m_tracking.end();
    // Taken out of m_selected before unselected() runs, so a callback that leads back here finds
    // no item to unselect twice.
    Ref<MenuItem> item = std::move(m_selected);
    if (item) item->unselected();
}

bool Menu::touchBegan(Touch* touch) {
    if (!touch || !m_enabled || !isVisibleInTree() || !m_tracking.canBegin(touch)) return false;
    Ref<Menu> hold(this);
    if (m_tracking.active()) letGo();  // a touch whose end never came
    MenuItem* item = itemForTouch(touch);
    // Refusing a touch that hits no item leaves it to whatever lies behind the menu.
    if (!item) return false;
    m_tracking.begin(touch);
    m_selected = Ref<MenuItem>(item);
    item->selected();
    return true;
}

bool Menu::draggedBeneath() const {
    // Looks through all ancestors, since the scroll view need not be the direct parent. One that
    // is pressed but has not moved yet leaves the tap alive.
    for (const Node* n = getParent(); n; n = n->getParent())
        if (const auto* view = dynamic_cast<const ScrollView*>(n); view && view->isDragging() && view->isTouchMoved())
            return true;
    return false;
}

void Menu::touchMoved(Touch* touch) {
    if (!m_tracking.follows(touch)) return;
    // A drag of the scroll view that holds the menu is no tap.
    if (draggedBeneath()) {
        Ref<Menu> hold(this);
        // This also ends the tracking, so further moves and the lift of this touch are ignored,
        // even if the finger returns to the item.
        return letGo();
    }
    MenuItem* item = itemForTouch(touch);
    if (item == m_selected.get()) return;
    Ref<Menu> hold(this);
    if (Ref<MenuItem> old = std::move(m_selected)) old->unselected();
    m_selected = Ref<MenuItem>(item);
    // With no item under the finger the touch stays tracked, so sliding back onto an item selects
    // it again.
    if (item) item->selected();
}

void Menu::touchEnded(Touch* touch) {
    if (!m_tracking.follows(touch)) return;
    Ref<Menu> hold(this);
    // Copied before letGo empties m_selected. The item is unselected first and activated last, as
    // either callback may alter the menu.
    Ref<MenuItem> item = draggedBeneath() ? nullptr : m_selected;
    letGo();
    // Only a menu still usable, and the item still under the finger, act.
    if (!item || !m_enabled || !isVisibleInTree() || item->getParent() != this || itemForTouch(touch) != item) return;
    item->activate();
}

void Menu::touchCancelled(Touch* touch) {
    if (!m_tracking.follows(touch)) return;
    Ref<Menu> hold(this);
    letGo();
}

void Menu::removeChild(Node* child, bool cleanup) {
    // The item is dropped without unselected(), but tracking goes on: the finger may still move to
    // another item, and lifting with none selected does nothing.
    if (child && child == m_selected.get()) m_selected.reset();
    Layer::removeChild(child, cleanup);
}

void Menu::onExit() {
    // Leaving the scene in mid-press unselects the item without activating it.
    letGo();
    Layer::onExit();
}

void Menu::setColor(const Color3B& color) {
    TintState::setColor(color);
    // Overwrites the colour of tintable direct children; anything deeper is left to the child's
    // own setColor.
    for (const auto& child : getChildren())
        if (auto* tint = dynamic_cast<Tintable*>(child.get())) tint->setColor(color);
}

void Menu::setOpacity(uint8_t opacity) {
    TintState::setOpacity(opacity);
    // The value is set as it is, not multiplied by the opacity a child had before.
    for (const auto& child : getChildren())
        if (auto* tint = dynamic_cast<Tintable*>(child.get())) tint->setOpacity(opacity);
}

}  // namespace eng
