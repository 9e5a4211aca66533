/*
 * Keeps up to three pictures as children of the item and shows one at a time. Each change of
 * picture, selection or enabling ends in updateImagesVisibility, which works out the picture to
 * show from the item's current state. The base class must therefore record a new state before that
 * call.
 */
#include "engine/ui/MenuItemSprite.h"

namespace eng {

Ref<MenuItemSprite> MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Callback callback) {
    Ref<MenuItemSprite> item{new MenuItemSprite};
    return item->initWithNormalSprite(normal, selected, disabled, std::move(callback)) ? item : nullptr;
}

bool MenuItemSprite::initWithNormalSprite(Node* normal, Node* selected, Node* disabled, Callback callback) {
    if (!MenuItem::initWithCallback(std::move(callback))) return false;
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

void MenuItemSprite::replaceImage(Ref<Node>& slot, Node* image) {
    // Setting the same picture again must not remove it with cleanup and add it back.
    if (image == slot.get()) return;
    if (slot) removeChild(slot, true);
    // The slot takes its reference before the picture leaves its old parent, so the picture
    // outlives the move.
    slot = Ref<Node>(image);
    if (!image) return;
    if (image->getParent()) image->removeFromParentAndCleanup(false);
    image->setAnchorPoint({0, 0});
    addChild(image);
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(m_normal, image);
    // A null picture leaves the size as it was. At creation that is an empty size, so the item
    // takes no taps.
    if (image) setContentSize(image->getContentSize());
    updateImagesVisibility();
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(m_selectedImage, image);
    updateImagesVisibility();
}

void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(m_disabled, image);
    updateImagesVisibility();
}

// Starts from the normal picture and replaces it only if the state has a picture of its own. A
// disabled item never shows the selected picture: with no disabled one it shows the normal, even
// while selected.
void MenuItemSprite::updateImagesVisibility() {
    Node* shown = m_normal.get();
    if (!isEnabled() && m_disabled) shown = m_disabled.get();
    if (isEnabled() && isSelected() && m_selectedImage) shown = m_selectedImage.get();
    for (Node* image : {m_normal.get(), m_selectedImage.get(), m_disabled.get()})
        if (image) image->setVisible(image == shown);
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

void MenuItemSprite::setColor(const Color3B& color) {
    MenuItem::setColor(color);
    // The cast gives null for an empty slot as well as for a node without a tint, so both are
    // skipped.
    for (Node* image : {m_normal.get(), m_selectedImage.get(), m_disabled.get()})
        if (auto* tint = dynamic_cast<Tintable*>(image)) tint->setColor(color);
}

void MenuItemSprite::setOpacity(uint8_t opacity) {
    MenuItem::setOpacity(opacity);
    for (Node* image : {m_normal.get(), m_selectedImage.get(), m_disabled.get()})
        if (auto* tint = dynamic_cast<Tintable*>(image)) tint->setOpacity(opacity);
}

}  // namespace eng
