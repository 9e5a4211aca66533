/*
 * Declares a table row and the popup that holds the rows. Both bind themselves to their scene
 * files: nodes come in through assignMember, and button actions are looked up through
 * resolveMenuSelector. The popup owns the row data and the table and serves as the table's data
 * source and delegate, while a row points back to it only weakly, so the two do not keep each
 * other alive. Buttons are told apart by the tags given here, which have to match those in the
 * scene files.
 */
#pragma once
// The players a search found, one row each with a play button that starts a match against that player, and a
// button that searches again on the same host.

#include "engine/input/Touch.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/LayerLoader.h"
#include "engine/scenefile/SceneBindings.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewCell.h"
#include "social/PlayerSearch.h"
#include "store/IconLoader.h"

class SearchPlayerPopup;

class SearchPlayerPlayCell : public eng::TableViewCell,
                             public eng::MemberAssigner,
                             public eng::SelectorResolver,
                             public eng::NodeLoadedListener {
public:
    static constexpr int kPlayTag = 6;

    static eng::Ref<SearchPlayerPlayCell> create();
    static eng::Ref<SearchPlayerPlayCell> getSearchPlayerCellFromUIFile();
    void setDataForCell(eng::Dictionary* row);
    void setParentView(SearchPlayerPopup* popup) { m_popup = popup; }
    void playGame();
    void menuAction(eng::Object* sender);
    eng::LabelTTF* getNameLabel() const { return m_name.get(); }

    bool assignMember(eng::Object* target, std::string_view name, eng::Node* node) override;
    eng::Handler<void(eng::Object*)> resolveMenuSelector(eng::Object* target, std::string_view name) override;
    // Nothing is left to do after loading, since the name and the picture come with
    // setDataForCell.
    void onNodeLoaded(eng::Node* node, eng::NodeLoader* loader) override {}

private:
    SearchPlayerPlayCell() = default;

    eng::Ref<eng::LabelTTF> m_name;
    eng::Ref<eng::Sprite> m_dpFrame;
    eng::Ref<IconLoader> m_avatar;
    eng::Ref<eng::MenuItemImage> m_playButton;
    // The player shown; while it is null, playGame does nothing.
    eng::Ref<eng::Dictionary> m_row;
    // Weak, because the popup owns the table and through it the rows. If the popup is gone,
    // playGame simply has none to close.
    eng::Weak<SearchPlayerPopup> m_popup;
};

class SearchPlayerPopup : public eng::Layer,
                          public eng::MemberAssigner,
                          public eng::SelectorResolver,
                          public eng::NodeLoadedListener,
                          public eng::TableViewDataSource,
                          public eng::TableViewDelegate {
public:
    static constexpr int kCloseTag = 7;
    static constexpr int kSearchAgainTag = 4;
    static constexpr int kTouchPriority = -128;
    // One size for all rows: 10 rows take 10 x 114 = 1140 units of height.
    static constexpr eng::Size kCellSize{490, 114};

    static eng::Ref<SearchPlayerPopup> create();
    /// Read from "searchPlayerPopup"; null when the file cannot be read.
    static eng::Ref<SearchPlayerPopup> getSearchPlayerPopupFromUIFile();
    void updateSearchList(eng::Array* rows);
    /// The screen that a new search opens on; watched, not owned.
    void setHost(SearchHost* host);
    void openSearchWindow();
    void closeWindow();
    void loadData();
    eng::TableView* getTable() const { return m_table.get(); }

    void menuAction(eng::Object* sender);
    bool init() override;
    bool assignMember(eng::Object* target, std::string_view name, eng::Node* node) override;
    eng::Handler<void(eng::Object*)> resolveMenuSelector(eng::Object* target, std::string_view name) override;
    void onNodeLoaded(eng::Node* node, eng::NodeLoader* loader) override;
    eng::Size cellSizeForTable(eng::TableView* table) override { return kCellSize; }
    eng::Ref<eng::TableViewCell> tableCellAtIndex(eng::TableView* table, int index) override;
    int numberOfCellsInTableView(eng::TableView* table) override;
    void registerWithTouchDispatcher() override;
    bool touchBegan(eng::Touch* touch) override;
    void touchMoved(eng::Touch* touch) override;
    void touchEnded(eng::Touch* touch) override;
    void touchCancelled(eng::Touch* touch) override;
    void keyBackClicked() override;

private:
    SearchPlayerPopup() = default;
    /// The row's menu that took the touch, if any.
    eng::TouchHandler* rowMenuAt(eng::Touch* touch);

    eng::Ref<eng::Node> m_tableViewNode;
    eng::Ref<eng::LabelTTF> m_title, description;
    eng::Ref<eng::LabelBMFont> search;
    eng::Ref<eng::TableView> m_table;
    // Kept because the table asks for cells long after updateSearchList has returned; null counts
    // as no rows.
    eng::Ref<eng::Array> m_rows;
    SearchHost* m_host = nullptr;
    // Tells whether m_host still exists, which the plain pointer cannot. Both are set together in
    // setHost.
    eng::Weak<eng::Object> m_hostWatch;
    // The table accepted the touch in progress, so later events go to it; cleared when that touch
    // ends or is cancelled.
    bool m_touchClaimed = false;
    // The menu that accepted the touch in progress; it goes before the table when events are
    // passed on.
    eng::Weak<eng::Node> m_touchedMenu;
};

class SearchPlayerPopupLoader : public eng::ClassLoader<SearchPlayerPopup, eng::LayerLoader> {};
