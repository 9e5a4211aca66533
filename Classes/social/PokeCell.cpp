/*
 * Shows one shop item in a cell that the table can use again. The scene file fills the node
 * members first; then setCellContent stores the item and its row and writes picture, title and
 * price, and reuseCell does the same for a later item after renewing the thumbnail. A press on the
 * cell's button is passed to the row, which the cell holds weakly.
 */
#include "social/PokeCell.h"

#include "bridges/FreeVideoManager.h"
#include "kit/BadgeWord.h"
#include "social/GiftScreens.h"
#include "social/PokeRow.h"

using gift_screens::bindMember;

bool PokeCell::assignMember(eng::Object* target, std::string_view name, eng::Node* node) {
    if (target != this) return false;
    return bindMember(name, "m_iconLoader", node, m_iconLoader) ||
           bindMember(name, "m_displayName", node, m_displayName) ||
           bindMember(name, "m_displayPrice", node, m_displayPrice) ||
           bindMember(name, "m_backgroundSp", node, m_backgroundSp) || bindMember(name, "m_sendBtn", node, m_sendBtn) ||
           bindMember(name, "m_bottomButton", node, m_bottomButton) ||
           bindMember(name, "m_priceNode", node, m_priceNode) || bindMember(name, "m_freeIcon", node, m_freeIcon) ||
           bindMember(name, "sendUIFile", node, sendUIFile);
}

eng::Handler<void(eng::Object*)> PokeCell::resolveMenuSelector(eng::Object* target, std::string_view name) {
    if (target != this || name != "menuCallBack") return {};
    return {this, &PokeCell::menuCallBack};
}

void PokeCell::onNodeLoaded(eng::Node* node, eng::NodeLoader*) {
    if (node != this) return;
    if (sendUIFile) sendUIFile->setString("Send");
    kit_text::addBadgeWord(m_freeIcon.get(), "badge_free");
}

void PokeCell::setCellContent(VItem* item, PokeRow* row) {
    m_item = item;
    m_row = row;
    // Without an item the stored references are already replaced, but the nodes keep what they
    // last showed.
    if (!item) return;
    if (m_iconLoader) {
        m_iconLoader->setOrignalSize(false);  // thumbnails fill their box
        m_iconLoader->loadResource(item, true, isBig());
    }
    if (m_displayName) m_displayName->setString(item->getTitle() ? item->getTitle()->value() : std::string());
    if (m_displayPrice) m_displayPrice->setString(std::to_string(item->getPrice()));
    if (m_bottomButton && row && row->isViewOnlyMode()) m_bottomButton->setVisible(false);
    setCellCost();
}

// Exactly one of price and free mark is visible. Without an item the cell counts as not free, so
// the price node shows.
void PokeCell::setCellCost() {
    const bool free = m_item && FreeVideoManager::sharedManager()->isPokeFree(m_item->getPrice());
    if (m_priceNode) m_priceNode->setVisible(!free);
    if (m_freeIcon) m_freeIcon->setVisible(free);
}

void PokeCell::reuseCell(VItem* item) {
    if (m_iconLoader && m_backgroundSp) {
        auto fresh = ResourceIconLoader::create();
        if (fresh) {
            fresh->setContentSize(m_iconLoader->getContentSize());
            fresh->setPosition(m_iconLoader->getPosition());
            // Big cells carry over the old thumbnail's z order, small ones its anchor point; size
            // and position are copied for both.
            if (isBig())
                fresh->setZOrder(m_iconLoader->getZOrder());
            else
                fresh->setAnchorPoint(m_iconLoader->getAnchorPoint());
            fresh->ignoreAnchorPointForPosition(m_iconLoader->isIgnoreAnchorPointForPosition());
            m_iconLoader->removeFromParentAndCleanup(true);
            m_backgroundSp->addChild(fresh, fresh->getZOrder());
            m_iconLoader = fresh;
        }
    }
    // The row may be gone by now. It is then passed as null, and setCellContent skips the
    // view-only test.
    setCellContent(item, m_row.lock().get());
}

void PokeCell::menuCallBack(eng::Object* sender) {
    // Keeps the cell alive through the call, in case the row's handling of the press removes it.
    eng::Ref<PokeCell> hold{this};
    if (eng::Ref<PokeRow> row = m_row.lock()) row->pokeCellButtonPressed(this, sender);
}
