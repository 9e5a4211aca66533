/*
 * Lays chat messages out as table rows and turns a pull past a limit into a refresh of the chat.
 * The table is its own data source and delegate: reloadData copies the rows from the bubble source
 * into m_bubbleSection, and the sizes, cells and row count are then answered from that copy. The
 * touch methods pass each touch to the base table and keep two flags beside it, one for scrolling
 * and one that arms the refresh until the finger lifts.
 */
#include "social/BubbleTableView.h"

#include "engine/scene/Director.h"
#include "social/BubbleTableViewCell.h"
#include "social/ChatWindow.h"
#include "support/LocalizationManager.h"

namespace {
std::string localized(std::string_view key) { return LocalizationManager::getInstance()->getLocalizedString(key); }
float screenWidth() { return eng::Director::shared().getWinSize().width; }
}  // namespace

eng::Ref<BubbleTableView> BubbleTableView::create(const eng::Rect& frame) {
    eng::Ref<BubbleTableView> table{new BubbleTableView};
    return table->initWithFrame(frame) ? table : nullptr;
}

bool BubbleTableView::initWithFrame(const eng::Rect& frame) {
    if (!eng::TableView::initWithViewSize(frame.size)) return false;
    setDataSource(this);
    setDelegate(this);
    initializator();
    return true;
}

// Also puts the pull label into the container, so that it moves with the rows and comes into view
// as they are pulled.
void BubbleTableView::initializator() {
    m_bubbleSection.reset();
    m_isScrolling = false;
    m_refreshArmed = false;
    m_snapInterval = 120;
    m_typingBubble = BubbleTypingTypeNobody;
    m_pullLabel = eng::LabelTTF::create(localized("pull_to_refresh"), "Calibri-Bold.ttf", 31);
    if (!m_pullLabel) return;
    m_pullLabel->setAnchorPoint({0, 0});
    // The anchor is the lower left corner, so half the label's width is taken off: a view of 640
    // and a label of 200 give x 220.
    m_pullLabel->setPosition({getViewSize().width / 2 - m_pullLabel->getContentSize().width / 2, kPullLabelY});
    getContainer()->addChild(m_pullLabel);
}

void BubbleTableView::setTableContainer(ChatWindow* container) { m_tableContainer = container; }

// Null when no container is set or when it is not a ChatWindow; touchEnded checks for this.
ChatWindow* BubbleTableView::getTableContainer() const { return dynamic_cast<ChatWindow*>(m_tableContainer.get()); }

// The rows form a single section at index 0. Null means there are no rows, either before the first
// reload or after a source announced none.
eng::Array* BubbleTableView::rows() const {
    if (!m_bubbleSection || m_bubbleSection->count() == 0) return nullptr;
    return m_bubbleSection->at<eng::Array>(0);
}

// An index past the end wraps round: with 5 rows, index 7 gives row 2. The empty check must come
// first, as the remainder by zero is undefined.
BubbleData* BubbleTableView::bubbleAt(int index) const {
    eng::Array* section = rows();
    if (!section || section->count() == 0 || index < 0) return nullptr;
    return section->at<BubbleData>(static_cast<size_t>(index) % section->count());
}

void BubbleTableView::reloadData() {
    // A new list each time, so rows from the previous load are dropped even when the source is
    // gone or has none.
    m_bubbleSection = eng::Array::create();
    const int count = m_bubbleDataSource ? m_bubbleDataSource.get()->rowsForBubbleTable(this) : 0;
    if (count > 0) {
        auto section = eng::Array::createWithCapacity(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            // The source is tested again for each row, so one that goes away during the loop gives
            // blank rows instead of a call through null.
            BubbleData* data = m_bubbleDataSource ? m_bubbleDataSource.get()->bubbleTableView(this, i) : nullptr;
            // A source that has no bubble for a row it announced gives an empty row, never a hole in the table.
            if (!data) {
                auto blank = BubbleData::createWithText({}, 0, BubbleTypeMine);
                if (blank) blank->setDummy(true);
                section->addObject(blank);
                continue;
            }
            section->addObject(eng::Ref<eng::Object>(data));
        }
        m_bubbleSection->addObject(section);
    }
    // Comes last, because the base table asks this class for counts, sizes and cells, which are
    // read from the new section.
    eng::TableView::reloadData();
}

void BubbleTableView::clearAll() {
    for (int i = numberOfCells() - 1; i >= 0; --i) {
        if (eng::TableViewCell* cell = cellAtIndex(i)) {
            // Keeps the cell alive through both removals, since the first reference to go could
            // otherwise be its last.
            eng::Ref<eng::TableViewCell> hold{cell};
            cell->removeAllChildrenWithCleanup(true);
            cell->removeFromParentAndCleanup(true);
        }
    }
}

eng::Size BubbleTableView::tableCellSizeForIndex(eng::TableView*, int index) {
    // A row grows with a message too tall for it, so that no bubble reaches into its neighbours.
    const BubbleData* data = bubbleAt(index);
    // A dummy row or one without a view counts as a message of height 0, and heightForMessage then
    // settles the row's height.
    const float message = data && !data->isDummy() && data->getView() ? data->getView()->getContentSize().height : 0;
    return {screenWidth(), BubbleTableViewCell::heightForMessage(message, kRowHeight)};
}

eng::Ref<eng::TableViewCell> BubbleTableView::tableCellAtIndex(eng::TableView* table, int index) {
    // A cell out of use is taken first and a new one made only if there is none. A reused cell
    // still carries its former row's state, so size, avatar setting and data are all set again.
    eng::Ref<BubbleTableViewCell> cell = eng::cast<BubbleTableViewCell>(dequeueCell());
    if (!cell) cell = BubbleTableViewCell::create();
    if (!cell) return nullptr;
    cell->setContentSize(tableCellSizeForIndex(table, index));
    cell->setShowAvatar(m_showAvatars);
    cell->setData(bubbleAt(index));
    return cell;
}

int BubbleTableView::numberOfCellsInTableView(eng::TableView*) {
    eng::Array* section = rows();
    return section ? static_cast<int>(section->count()) : 0;
}

void BubbleTableView::scrollViewDidScroll(eng::ScrollView*) { m_isScrolling = false; }

void BubbleTableView::scrollViewIsScrolling(eng::ScrollView*) { m_isScrolling = true; }

bool BubbleTableView::touchBegan(eng::Touch* touch) {
    const bool claimed = eng::TableView::touchBegan(touch);
    // Counts as scrolling from the first touch, but only if the base table took it.
    if (claimed) m_isScrolling = true;
    return claimed;
}

void BubbleTableView::touchMoved(eng::Touch* touch) {
    m_isScrolling = true;
    eng::TableView::touchMoved(touch);
    // Read after the base table has handled the move, so that the offset includes it.
    const bool pulled = getContentOffset().y > kPullDistance;
    if (pulled) {
        m_isScrolling = false;
        // Only noted here; the refresh itself waits for touchEnded, so that the chat is not
        // reloaded under a moving finger.
        m_refreshArmed = true;
    }
    if (m_pullLabel) m_pullLabel->setString(localized(pulled ? "release_to_refresh" : "pull_to_refresh"));
}

void BubbleTableView::touchEnded(eng::Touch* touch) {
    // Refreshing the chat could drop the last reference to this table or to its window, so both
    // are held until the method ends.
    eng::Ref<BubbleTableView> hold{this};
    m_isScrolling = false;
    eng::TableView::touchEnded(touch);
    ChatWindow* container = getTableContainer();
    if (container && m_refreshArmed) {
        // Cleared before the call, so that one pull gives one refresh even if updateChat leads
        // back here.
        m_refreshArmed = false;
        eng::Ref<ChatWindow> holdContainer{container};
        container->updateChat(0);
    }
}

void BubbleTableView::touchCancelled(eng::Touch* touch) {
    m_isScrolling = false;
    eng::TableView::touchCancelled(touch);
}
