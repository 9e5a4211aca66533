#pragma once
// The chat's scrolling table of speech bubbles. It pulls its rows from a data source, is its own table data source
// and delegate, and offers pull to refresh: pulling the newest rows up by more than kPullDistance and letting go asks
// the table's container (the chat window) to fetch the conversation at once.

#include "engine/core/Values.h"
#include "engine/render/LabelTTF.h"
#include "engine/ui/TableView.h"
#include "social/BubbleData.h"
#include "social/BubbleTableViewDataSource.h"

class ChatWindow;

class BubbleTableView : public eng::TableView, public eng::TableViewDataSource, public eng::TableViewDelegate {
public:
    static constexpr float kRowHeight = 175;     // the height of every row whose bubble fits in it
    static constexpr float kPullDistance = 100;  // points past the newest row that arm a refresh
    static constexpr float kPullLabelY = -50;

    static eng::Ref<BubbleTableView> create(const eng::Rect& frame);
    bool initWithFrame(const eng::Rect& frame);

    void setBubbleDataSource(BubbleTableViewDataSource* source) { m_bubbleDataSource = source; }
    void setSnapInterval(float interval) { m_snapInterval = interval; }
    float getSnapInterval() const { return m_snapInterval; }
    void setTypingBubble(BubbleTypingType type) { m_typingBubble = type; }
    BubbleTypingType getTypingBubble() const { return m_typingBubble; }
    void setShowAvatars(bool show) { m_showAvatars = show; }
    bool getShowAvatars() const { return m_showAvatars; }
    void setTableContainer(ChatWindow* container);
    ChatWindow* getTableContainer() const;
    eng::Array* getBubbleSection() const { return m_bubbleSection.get(); }
    bool isScrolling() const { return m_isScrolling; }
    void setIsScrolling(bool scrolling) { m_isScrolling = scrolling; }
    bool isRefreshArmed() const { return m_refreshArmed; }
    eng::LabelTTF* getPullLabel() const { return m_pullLabel.get(); }

    /// Rebuilds the rows from the data source and reloads the table.
    void reloadData();
    /// Empties the rows built so far; their bubbles may then go into other rows.
    void clearAll();

    // Table data source and delegate.
    eng::Size tableCellSizeForIndex(eng::TableView* table, int index) override;
    eng::Ref<eng::TableViewCell> tableCellAtIndex(eng::TableView* table, int index) override;
    int numberOfCellsInTableView(eng::TableView* table) override;
    void scrollViewDidScroll(eng::ScrollView* view) override;
    void scrollViewIsScrolling(eng::ScrollView* view) override;

    bool touchBegan(eng::Touch* touch) override;
    void touchMoved(eng::Touch* touch) override;
    void touchEnded(eng::Touch* touch) override;
    void touchCancelled(eng::Touch* touch) override;

private:
    BubbleTableView() = default;
    void initializator();
    /// The first section, or null without one.
    eng::Array* rows() const;
    BubbleData* bubbleAt(int index) const;

    eng::Ref<eng::Array> m_bubbleSection;
    eng::WeakDelegate<BubbleTableViewDataSource> m_bubbleDataSource;
    float m_snapInterval = 120;
    BubbleTypingType m_typingBubble = BubbleTypingTypeNobody;
    bool m_showAvatars = false;
    eng::Weak<eng::Object> m_tableContainer;
    bool m_isScrolling = false;
    bool m_refreshArmed = false;
    eng::Ref<eng::LabelTTF> m_pullLabel;
};
