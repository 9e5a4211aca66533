/*
 * Shows a label as a menu item and animates the item's scale as it is pressed and let go.
 * Selecting and unselecting start a zoom that a scheduled tick carries on, and activation ends it
 * at once. The zooms are measured from the scale at rest, and the label's enabled colour is kept
 * aside while the disabled one shows.
 */
#include "engine/ui/MenuItemLabel.h"

namespace eng {

Ref<MenuItemLabel> MenuItemLabel::create(Node* label, Callback callback) {
    Ref<MenuItemLabel> item{new MenuItemLabel};
    return item->initWithLabel(label, std::move(callback)) ? item : nullptr;
}

bool MenuItemLabel::initWithLabel(Node* label, Callback callback) {
    if (!MenuItem::initWithCallback(std::move(callback))) return false;
    m_originalScale = getScale();
    setLabel(label);
    return true;
}

void MenuItemLabel::setLabel(Node* label) {
    if (label == m_label.get()) return;
    if (m_label) removeChild(m_label, true);
    // The reference is taken before the label leaves its old parent, which may have held the only
    // other one.
    m_label = Ref<Node>(label);
    // Without a label the item has no size and so takes no taps.
    if (!label) return setContentSize({});
    if (label->getParent()) label->removeFromParentAndCleanup(false);
    label->setAnchorPoint({0, 0});
    addChild(label);
    setContentSize(label->getContentSize());
    if (auto* tint = dynamic_cast<Tintable*>(label)) m_enabledColor = tint->getColor();
}

void MenuItemLabel::zoomTo(float scale) {
    m_zoom.start(getScale(), scale, kZoomDuration);
    schedule(&MenuItemLabel::tickZoom);
}

void MenuItemLabel::tickZoom(float dt) {
    setScale(m_zoom.step(dt));
    if (!m_zoom.running) unschedule(&MenuItemLabel::tickZoom);
}

void MenuItemLabel::activate() {
    if (!isEnabled()) return;
    // The zoom is dropped and the resting scale restored first, so the callback finds the item at
    // its normal size.
    m_zoom.running = false;
    unschedule(&MenuItemLabel::tickZoom);
    setScale(m_originalScale);
    MenuItem::activate();
}

void MenuItemLabel::selected() {
    if (!isEnabled()) return;
    MenuItem::selected();
    // A press that begins while the last one still shrinks keeps the scale the item had at rest.
    if (!m_zoom.running) m_originalScale = getScale();
    // At a resting scale of 0.5 the target is 0.6; a new press at 0.55 on the way back still aims
    // for 0.6, not 0.66.
    zoomTo(m_originalScale * kZoomFactor);
}

void MenuItemLabel::unselected() {
    if (!isEnabled()) return;
    MenuItem::unselected();
    zoomTo(m_originalScale);
}

void MenuItemLabel::setEnabled(bool enabled) {
    // Disabling twice would otherwise save the disabled colour as the enabled one.
    if (isEnabled() == enabled) return;
    auto* tint = dynamic_cast<Tintable*>(m_label.get());
    if (tint && !enabled) {
        m_enabledColor = tint->getColor();
        tint->setColor(m_disabledColor);
    } else if (tint) {
        tint->setColor(m_enabledColor);
    }
    MenuItem::setEnabled(enabled);
}

void MenuItemLabel::setColor(const Color3B& color) {
    MenuItem::setColor(color);
    m_enabledColor = color;
    // While the item is disabled the colour is only remembered, and setEnabled(true) applies it.
    if (auto* tint = dynamic_cast<Tintable*>(m_label.get()); tint && isEnabled()) tint->setColor(color);
}

void MenuItemLabel::setOpacity(uint8_t opacity) {
    MenuItem::setOpacity(opacity);
    if (auto* tint = dynamic_cast<Tintable*>(m_label.get())) tint->setOpacity(opacity);
}

void MenuItemLabel::cleanup() {
    // A zoom cut short jumps to its target, so the item is not left at a scale in between.
    if (m_zoom.running) setScale(m_zoom.to);
    m_zoom.running = false;
    MenuItem::cleanup();
}

}  // namespace eng
