/*
 * Shows the players of a search as rows in a table, starts a match against a chosen one and opens
 * a new search on request. updateSearchList keeps the rows and loadData builds a table from them;
 * the table asks the popup for cells, and each cell fills itself from its dictionary. Menus and
 * table have their own touch handling switched off, so touches come to the popup, which passes
 * them on. The popup has to be read from its scene file before the rows are set, since the table
 * sits in a node bound by that read.
 */
#include "social/SearchPlayerPopup.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"
#include "kit/FitText.h"
#include "kit/MatchStarter.h"
#include "kit/SceneFile.h"
#include "kit/SceneMember.h"
#include "model/GameManager.h"
#include "store/IconLoaderLoader.h"
#include "support/LocalizationManager.h"
#include "support/SoundManager.h"

namespace {
class SearchPlayerPlayCellLoader : public eng::ClassLoader<SearchPlayerPlayCell, eng::NodeLoader> {};
}  // namespace

// The row.

eng::Ref<SearchPlayerPlayCell> SearchPlayerPlayCell::create() {
    eng::Ref<SearchPlayerPlayCell> cell{new SearchPlayerPlayCell};
    return cell->init() ? cell : nullptr;
}

eng::Ref<SearchPlayerPlayCell> SearchPlayerPlayCell::getSearchPlayerCellFromUIFile() {
    auto cell = kit_scene::read<SearchPlayerPlayCell>(
        "searchPlayerPlayCell.ccbi", {{"SearchPlayerPlayCell", eng::make<SearchPlayerPlayCellLoader>()},
                                      {"IconLoader", eng::make<IconLoaderLoader>()}});
    // The menus of a row take no touches by themselves; the popup offers them in rowMenuAt, so
    // that a press and a scroll are not both handled.
    if (cell)
        for (const eng::Ref<eng::Node>& child : cell->getChildren())
            if (auto* menu = dynamic_cast<eng::Menu*>(child.get())) menu->setTouchEnabled(false);
    return cell;
}

// The names must match those in the scene file. A node with an unknown name stays unbound, which
// is why setDataForCell tests the members for null before it uses them.
bool SearchPlayerPlayCell::assignMember(eng::Object* target, std::string_view name, eng::Node* node) {
    if (target != this) return false;
    if (name == "m_name") return kit_scene::bindMember(m_name, node);
    if (name == "m_dpFrame") return kit_scene::bindMember(m_dpFrame, node);
    if (name == "m_avatar") return kit_scene::bindMember(m_avatar, node);
    if (name == "m_playButton") return kit_scene::bindMember(m_playButton, node);
    return false;
}

eng::Handler<void(eng::Object*)> SearchPlayerPlayCell::resolveMenuSelector(eng::Object* target, std::string_view name) {
    if (target == this && name == "menuAction") return {this, &SearchPlayerPlayCell::menuAction};
    return {};
}

void SearchPlayerPlayCell::setDataForCell(eng::Dictionary* row) {
    m_row = row;
    // The row is stored before this test, so after a null row playGame finds nothing to start.
    if (!row) return;
    if (m_name) m_name->setString(row->text("nick"));
    if (m_playButton) m_playButton->setEnabled(true);
    if (!m_avatar) return;
    // A fresh picture holder, so that a reused row never shows the picture of the row it showed before.
    eng::Ref<IconLoader> fresh =
        IconLoader::create({10, 0, 0, 0}, m_avatar->getContentSize().width, m_avatar->getContentSize().height);
    if (!fresh) return;
    fresh->setPosition(m_avatar->getPosition());
    fresh->setAnchorPoint(m_avatar->getAnchorPoint());
    fresh->ignoreAnchorPointForPosition(m_avatar->isIgnoreAnchorPointForPosition());
    if (eng::Node* parent = m_avatar->getParent()) {
        parent->addChild(fresh, m_avatar->getZOrder());
        // m_avatar still owns the old holder here, so the removal does not free it. If the old
        // holder waits for a download, it keeps itself alive and the late answer goes to it, not
        // to the new one.
        m_avatar->removeFromParentAndCleanup(true);
    }
    m_avatar = fresh;
    const std::string& socialId = row->text("facebookId");
    if (!socialId.empty())
        m_avatar->loadPlayerPicture(socialId, true, "", true);
    else
        m_avatar->loadDefaultImage();
}

void SearchPlayerPlayCell::menuAction(eng::Object* sender) {
    SoundManager::sharedSoundManager()->playPlayButtonSound();
    auto* node = dynamic_cast<eng::Node*>(sender);
    if (node && node->getTag() == kPlayTag) playGame();
}

void SearchPlayerPlayCell::playGame() {
    if (!m_row) return;
    // Closing the popup can release the table and this row with it, so the row holds itself until
    // the method returns.
    eng::Ref<SearchPlayerPlayCell> hold{this};
    // Starting a match from the search checks no coins.
    eng::Ref<SearchPlayerPopup> popup = m_popup.lock();
    // The opponent is a temporary that lives until this call ends. The popup was locked before the
    // call, so it can still be closed after it.
    MatchStarter::startWithPlayer(MatchStarter::opponentFromPlayer(m_row).get(), true, 0, false);
    if (popup) popup->closeWindow();
}

// The list.

eng::Ref<SearchPlayerPopup> SearchPlayerPopup::create() {
    eng::Ref<SearchPlayerPopup> popup{new SearchPlayerPopup};
    return popup->init() ? popup : nullptr;
}

eng::Ref<SearchPlayerPopup> SearchPlayerPopup::getSearchPlayerPopupFromUIFile() {
    return kit_scene::read<SearchPlayerPopup>("searchPlayerPopup.ccbi",
                                              {{"SearchPlayerPopup", eng::make<SearchPlayerPopupLoader>()}});
}

bool SearchPlayerPopup::init() {
    if (!eng::Layer::init()) return false;
    setKeypadEnabled(true);
    setTouchEnabled(true);
    return true;
}

bool SearchPlayerPopup::assignMember(eng::Object* target, std::string_view name, eng::Node* node) {
    if (target != this) return false;
    if (name == "m_tableViewNode") {
        // Any node will do here, so it is stored as it comes. A null one is reported yet still
        // counts as handled, and loadData then builds no table.
        m_tableViewNode = node;
        if (!node) kit_scene::reportWrongMember(eng::SourceLocation::current());
        return true;
    }
    if (name == "m_title") return kit_scene::bindMember(m_title, node);
    if (name == "description") return kit_scene::bindMember(description, node);
    if (name == "search") return kit_scene::bindMember(search, node);
    return false;
}

eng::Handler<void(eng::Object*)> SearchPlayerPopup::resolveMenuSelector(eng::Object* target, std::string_view name) {
    if (target == this && name == "menuAction") return {this, &SearchPlayerPopup::menuAction};
    return {};
}

void SearchPlayerPopup::onNodeLoaded(eng::Node* node, eng::NodeLoader*) {
    if (node != this) return;
    if (m_title) m_title->setString("Search");
    if (search) search->setString("Search");
    if (description) {
        description->setString(LocalizationManager::getInstance()->getLocalizedString("play_game_with_friends"));
        kit_text::fitToBox(description.get());  // some languages need more room than the box above the list gives
    }
    for (const eng::Ref<eng::Node>& child : getChildren())
        if (auto* menu = dynamic_cast<eng::Menu*>(child.get())) menu->setTouchEnabled(false);
}

void SearchPlayerPopup::setHost(SearchHost* host) {
    m_host = host;
    // A host that is not an eng::Object cannot be watched; openSearchWindow then counts it as gone
    // and opens no new search.
    m_hostWatch = dynamic_cast<eng::Object*>(host);
}

void SearchPlayerPopup::updateSearchList(eng::Array* rows) {
    m_rows = rows;
    loadData();
}

void SearchPlayerPopup::loadData() {
    // The old table goes first, so repeated calls do not stack tables in the node. If the node was
    // not bound, the rows stay in m_rows and nothing is shown.
    if (m_table) m_table->removeFromParentAndCleanup(true);
    m_table.reset();
    if (!m_tableViewNode) return;
    m_table = eng::TableView::create(this, m_tableViewNode->getContentSize());
    if (!m_table) return;
    m_table->setDelegate(this);
    m_table->setTouchEnabled(false);
    m_table->setVerticalFillOrder(eng::TableFillOrder::TopDown);
    m_tableViewNode->addChild(m_table, 10);
    m_table->reloadData();
}

eng::Ref<eng::TableViewCell> SearchPlayerPopup::tableCellAtIndex(eng::TableView* table, int index) {
    eng::Ref<SearchPlayerPlayCell> cell = eng::cast<SearchPlayerPlayCell>(table->dequeueCell());
    // A reused cell comes first, then one from the file. The last resort is a bare cell without
    // labels or picture, which setDataForCell accepts, so the table still gets a cell for the
    // index.
    if (!cell) cell = SearchPlayerPlayCell::getSearchPlayerCellFromUIFile();
    if (!cell) cell = SearchPlayerPlayCell::create();
    cell->setIdx(index);
    cell->setDataForCell(m_rows ? m_rows->at<eng::Dictionary>(static_cast<size_t>(index)) : nullptr);
    cell->setParentView(this);
    return cell;
}

int SearchPlayerPopup::numberOfCellsInTableView(eng::TableView*) {
    return m_rows ? static_cast<int>(m_rows->count()) : 0;
}

void SearchPlayerPopup::menuAction(eng::Object* sender) {
    SoundManager::sharedSoundManager()->playPlayButtonSound();
    auto* node = dynamic_cast<eng::Node*>(sender);
    // A sender that is not a node gives -1, which matches neither tag, so only the sound plays.
    const int tag = node ? node->getTag() : -1;
    if (tag == kCloseTag) return closeWindow();
    if (tag == kSearchAgainTag) openSearchWindow();
}

void SearchPlayerPopup::openSearchWindow() {
    // The host is read before the popup goes.
    SearchHost* host = m_hostWatch.alive() ? m_host : nullptr;
    // Removal from the parent may drop the last other reference; the hold keeps the popup alive
    // until this method returns.
    eng::Ref<SearchPlayerPopup> hold{this};
    closeWindow();
    if (host) PlayerSearch::openFindPopup(host);
}

void SearchPlayerPopup::closeWindow() { removeFromParentAndCleanup(true); }

void SearchPlayerPopup::keyBackClicked() { closeWindow(); }

void SearchPlayerPopup::registerWithTouchDispatcher() {
    eng::Director::shared().touchDispatcher().addTargetedDelegate(this, kTouchPriority, true);
}

// Asks the popup's own menus first, then those of the cells in sight, and stops at the first that
// accepts. Asking has an effect, because the accepting menu has then begun the touch;
// m_touchedMenu remembers it so that the later events reach the same menu.
eng::TouchHandler* SearchPlayerPopup::rowMenuAt(eng::Touch* touch) {
    m_touchedMenu.reset();
    // Collected first as owning references, so the nodes stay valid and no child list is being
    // walked while a menu runs its code.
    std::vector<eng::Ref<eng::Node>> candidates;
    for (const eng::Ref<eng::Node>& child : getChildren())
        if (dynamic_cast<eng::Menu*>(child.get())) candidates.push_back(child);
    if (m_table)
        for (const eng::Ref<eng::TableViewCell>& cell : m_table->cellsInSight())
            for (const eng::Ref<eng::Node>& child : cell->getChildren())
                if (dynamic_cast<eng::Menu*>(child.get())) candidates.push_back(child);
    for (const eng::Ref<eng::Node>& node : candidates) {
        auto* menu = dynamic_cast<eng::Menu*>(node.get());
        if (menu->touchBegan(touch)) {
            m_touchedMenu = node.get();
            return menu;
        }
    }
    return nullptr;
}

bool SearchPlayerPopup::touchBegan(eng::Touch* touch) {
    if (!isVisible()) return false;
    // The table gets the touch only when no menu took it, so a drag that begins on a play button
    // does not scroll the list.
    if (!rowMenuAt(touch)) m_touchClaimed = m_table && m_table->touchBegan(touch);
    return true;
}

void SearchPlayerPopup::touchMoved(eng::Touch* touch) {
    if (auto menu = eng::cast<eng::Menu>(m_touchedMenu.lock())) return menu->touchMoved(touch);
    if (m_touchClaimed && m_table) m_table->touchMoved(touch);
}

void SearchPlayerPopup::touchEnded(eng::Touch* touch) {
    // A menu's action can close the popup, so the popup holds itself until the touch is finished.
    eng::Ref<SearchPlayerPopup> hold{this};
    if (auto menu = eng::cast<eng::Menu>(m_touchedMenu.lock())) {
        m_touchedMenu.reset();
        return menu->touchEnded(touch);
    }
    if (m_touchClaimed && m_table) m_table->touchEnded(touch);
    m_touchClaimed = false;
}

void SearchPlayerPopup::touchCancelled(eng::Touch* touch) {
    if (auto menu = eng::cast<eng::Menu>(m_touchedMenu.lock())) {
        m_touchedMenu.reset();
        return menu->touchCancelled(touch);
    }
    if (m_touchClaimed && m_table) m_table->touchCancelled(touch);
    m_touchClaimed = false;
}
