/*
 * Shows a row of names that seems endless by holding the items three times and jumping between
 * equal cells. A swipe starts an animated move by one cell; when it ends, resetContentOffset jumps
 * back if an end was reached, and updatePageNo colours the middle label and tells the delegate.
 * Offsets are zero or negative: the leftmost cell is -x divided by the cell width, and the
 * selected one is two further on. m_animating blocks new touches from the swipe until the move has
 * settled.
 */
#include "kit/MenuCategoryScroller.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/scene/Director.h"
#include "kit/FitText.h"
#include "support/SoundManager.h"

using eng::Ref;

namespace {
const eng::Color3B kGrey{175, 178, 178};
const eng::Color3B kGreen{0, 214, 29};
constexpr float kFontSize = 30;
constexpr float kCellMargin = 10;  // points kept free between two names
constexpr float kSmallestSize = 16;
constexpr float kLabelY = 3;
}  // namespace

Ref<MenuCategoryScroller> MenuCategoryScroller::create(eng::Array* items, const eng::Size& viewSize,
                                                       MenuCategoryScrollerDelegate* delegate) {
    Ref<MenuCategoryScroller> scroller{new MenuCategoryScroller};
    return scroller->initWithItems(items, viewSize, delegate) ? scroller : nullptr;
}

bool MenuCategoryScroller::initWithItems(eng::Array* items, const eng::Size& viewSize,
                                         MenuCategoryScrollerDelegate* delegate) {
    if (!initWithViewSize(viewSize)) return false;
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(false);
    TableView::setDelegate(this);
    setDataSource(this);
    // The data has to be in place before reloadData, because the cell count is read from m_items.
    setData(items);
    setDirection(eng::ScrollDirection::Horizontal);
    reloadData();
    // Set before the first reset, so the delegate hears of the initial selection while create is
    // still running.
    m_delegate = delegate;
    // With an offset of 0, k = 2 puts cell N - 2 at the left and so cell N, the first item, in the
    // middle.
    resetContentOffset(2);
    return true;
}

// The largest size, from the carousel's own down, at which the name fits its cell with room to the next one, and
// the letters of a script that stand taller than the Latin ones (the dots of Arabic) stay within the cell's height.
float MenuCategoryScroller::fittedSize(const std::string& name) const {
    Ref<eng::LabelTTF> probe = eng::LabelTTF::create(name, "Grobold.ttf", kFontSize);
    if (!probe) return kFontSize;
    // In a window 320 points wide a cell is 64, which leaves 54 for the name.
    kit_text::fitToWidth(probe, cellWidth() - kCellMargin);
    while (probe->getFontSize() > kSmallestSize && kLabelY + kit_text::inkBox(probe).maxY() > kCellHeight)
        probe->setFontSize(probe->getFontSize() - 2);
    return probe->getFontSize();
}

// The given array itself grows, so passing the same one again would take its three copies as the
// items: 4 texts become 12, then 36. The table is not reloaded here.
void MenuCategoryScroller::setData(eng::Array* items) {
    m_items = items ? Ref<eng::Array>(items) : eng::Array::create();
    m_givenCount = static_cast<int>(m_items->count());
    // The names of a row read as one: all take the size of the one that needs the smallest.
    m_fontSize = kFontSize;
    for (int i = 0; i < m_givenCount; ++i)
        if (const auto* text = m_items->at<eng::String>(static_cast<size_t>(i)))
            m_fontSize = std::min(m_fontSize, fittedSize(text->value()));
    // With 4 items, item 1 ends up at cells 1, 5 and 9. The copies are references to the same
    // objects.
    for (int copy = 0; copy < 2; ++copy)
        for (int i = 0; i < m_givenCount; ++i)
            m_items->addObject(Ref<eng::Object>(m_items->objectAtIndex(static_cast<size_t>(i))));
}

float MenuCategoryScroller::cellWidth() const { return eng::Director::shared().getWinSize().width / 5; }

eng::Size MenuCategoryScroller::cellSizeForTable(eng::TableView*) { return {cellWidth(), kCellHeight}; }

int MenuCategoryScroller::numberOfCellsInTableView(eng::TableView*) { return static_cast<int>(m_items->count()); }

Ref<eng::TableViewCell> MenuCategoryScroller::tableCellAtIndex(eng::TableView* table, int index) {
    Ref<eng::TableViewCell> cell = table->dequeueCell();
    // Only a new cell builds a label; a reused one keeps its label and gets its text and size
    // below.
    if (!cell) {
        cell = eng::TableViewCell::create();
        Ref<eng::LabelTTF> label = eng::LabelTTF::create("", "Grobold.ttf", kFontSize);
        label->setAnchorPoint({0.5f, 0});
        label->setPosition(cellWidth() / 2, kLabelY);
        label->setColor(kGrey);
        cell->addChild(label, 0, kLabelTag);
    }
    auto* label = cell->getChildByTag<eng::LabelTTF>(kLabelTag);
    if (label) {
        m_labelsByIndex[index] = Ref<eng::LabelTTF>(label);
        const auto* text = m_items->at<eng::String>(static_cast<size_t>(index));
        label->setString(text ? text->value() : std::string());
        label->setFontSize(m_fontSize);
    }
    cell->setIdx(index);
    return cell;
}

// With 4 items and cells of 64, the ends are x = 0 (cell 0) and x = -512 (cell 8). For k = 0 both
// jump to -256, where cell 4 shows the same item. Truncation makes -0.4 count as 0.
void MenuCategoryScroller::resetContentOffset(int k) {
    if (m_givenCount == 0) return;
    const float w = cellWidth();
    const eng::Vec2 offset = getContentOffset();
    const float x = std::trunc(offset.x);
    if (x >= 0 || x <= -2.0f * static_cast<float>(m_givenCount) * w)
        setContentOffset({static_cast<float>(k - m_givenCount) * w, offset.y}, false);
    updatePageNo(static_cast<int>(std::lround(std::fabs(getContentOffset().x / w))));
}

void MenuCategoryScroller::updatePageNo(int p) {
    for (auto& [index, label] : m_labelsByIndex)
        label->setColor(kGrey);
    // Five cells span the window, so the middle one is two after the leftmost. If it has no label
    // yet, nothing is selected and the delegate is not called.
    auto found = m_labelsByIndex.find(p + 2);
    if (found == m_labelsByIndex.end()) return;
    found->second->setColor(kGreen);
    // A copy, so the text stays valid even if the delegate changes the label.
    const std::string text = found->second->getString();
    m_delegate.call(&MenuCategoryScrollerDelegate::menuItemDidSelect, text);
}

bool MenuCategoryScroller::touchBegan(eng::Touch* touch) {
    if (m_animating || !isVisibleInTree()) return false;
    const eng::Node* parent = getParent();
    // The bounding box is in the parent's space, so the touch is converted to that space first.
    const eng::Vec2 at = parent ? parent->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
    return boundingBox().containsPoint(at);
}

void MenuCategoryScroller::touchEnded(eng::Touch* touch) {
    // A drag from 200 to 150 gives d = 50 and moves the row one cell left, towards later items; a
    // drag to the right shows earlier ones. Exactly 10 points is still no swipe.
    const float d = touch->getStartLocation().x - touch->getLocation().x;
    const float w = cellWidth();
    if (d >= -kSwipeThreshold && d <= kSwipeThreshold) return;
    m_animating = true;
    const eng::Vec2 offset = getContentOffset();
    setContentOffsetInDuration({offset.x + (d < 0 ? w : -w), offset.y}, kMoveDuration);
}

void MenuCategoryScroller::scrollViewDidEndAnimatedScroll(eng::ScrollView*) {
    SoundManager::sharedSoundManager()->playPlayButtonSound();
    resetContentOffset(0);
    // Cleared last, so isMoving is still true while the delegate hears of the selection.
    m_animating = false;
}
