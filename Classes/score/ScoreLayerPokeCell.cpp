/*
 * Fills a poke cell from an item and passes its button presses to the parent layer. The scene-file
 * reader binds the nodes and connects menuCallBack, onNodeLoaded prepares the free mark, and
 * setCellContent then supplies item, parent and price. Each node is checked before use, so a scene
 * file lacking one still gives a working cell.
 */
#include "score/ScoreLayerPokeCell.h"

#include "bridges/FreeVideoManager.h"
#include "kit/BadgeWord.h"
#include "score/ScoreLayer.h"
#include "social/GiftScreens.h"
#include "store/ResourceIconLoaderLoader.h"
#include "support/Utility.h"

using gift_screens::bindMember;

eng::Ref<ScoreLayerPokeCell> ScoreLayerPokeCell::create() {
    eng::Ref<ScoreLayerPokeCell> cell{new ScoreLayerPokeCell};
    return cell->init() ? cell : nullptr;
}

eng::Ref<ScoreLayerPokeCell> ScoreLayerPokeCell::getCellFromUIFile() {
    return eng::cast<ScoreLayerPokeCell>(gift_screens::readFile(
        Utility::getUIFileName(kSceneFile), {{"ScoreLayerPokeCell", eng::make<ScoreLayerPokeCellLoader>()},
                                             {"ResourceIconLoader", eng::make<ResourceIconLoaderLoader>()}}));
}

bool ScoreLayerPokeCell::assignMember(eng::Object* target, std::string_view name, eng::Node* node) {
    if (target != this) return false;
    return bindMember(name, "m_iconLoader", node, m_iconLoader) ||
           bindMember(name, "m_displayPrice", node, m_displayPrice) || bindMember(name, "m_sendBtn", node, m_sendBtn) ||
           bindMember(name, "m_pokeTitle", node, m_pokeTitle) || bindMember(name, "m_freeIcon", node, m_freeIcon) ||
           bindMember(name, "m_priceNode", node, m_priceNode);
}

eng::Handler<void(eng::Object*)> ScoreLayerPokeCell::resolveMenuSelector(eng::Object* target, std::string_view name) {
    // Another target or name gets an empty handler.
    if (target != this || name != "menuCallBack") return {};
    return {this, &ScoreLayerPokeCell::menuCallBack};
}

void ScoreLayerPokeCell::onNodeLoaded(eng::Node* node, eng::NodeLoader*) {
    if (node != this || !m_freeIcon) return;
    // Hidden until setCellContent knows the price and can decide whether the mark applies.
    m_freeIcon->setVisible(false);
    kit_text::addBadgeWord(m_freeIcon.get(), "badge_free");
}

void ScoreLayerPokeCell::setCellContent(VItem* item, ScoreLayer* parent, bool canSend) {
    m_item = item;
    m_parent = parent;
    setSendButton(canSend);
    // A null item still updates the parent and the button, but leaves the icon, texts and price as
    // they were.
    if (!item) return;
    if (m_iconLoader) {
        m_iconLoader->setOrignalSize(false);  // the thumbnail fills its box
        m_iconLoader->loadResource(item, true, true);
    }
    if (m_displayPrice) m_displayPrice->setString(std::to_string(item->getPrice()));
    if (m_pokeTitle) m_pokeTitle->setString(item->getTitle() ? item->getTitle()->value() : std::string());
    // Watched videos that pay for the price make it free.
    const bool free = FreeVideoManager::sharedManager()->isPokeFree(item->getPrice());
    // Price and free mark exclude each other: when isPokeFree accepts the price, the price node
    // hides and the mark appears.
    if (m_priceNode) m_priceNode->setVisible(!free);
    if (m_freeIcon) m_freeIcon->setVisible(free);
}

void ScoreLayerPokeCell::setSendButton(bool enabled) {
    if (m_sendBtn) m_sendBtn->setEnabled(enabled);
}

void ScoreLayerPokeCell::menuCallBack(eng::Object* sender) {
    // The parent may drop this cell while handling the press, so a reference is held until the
    // call returns.
    eng::Ref<ScoreLayerPokeCell> hold{this};
    if (eng::Ref<ScoreLayer> parent = m_parent.lock()) parent->pokeCellButtonPressed(this, sender);
}
