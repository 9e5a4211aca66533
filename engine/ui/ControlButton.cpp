/*
 * Chooses what a button shows in its current state and turns touches into events. The setters
 * store titles, colours, labels and backgrounds in maps keyed by state, then call needsLayout,
 * which picks the entries for the current state, hides the other nodes, sizes the background and
 * finally the button itself. Touches run from touchBegan through touchMoved to touchEnded or
 * touchCancelled, and follow-up calls are ignored unless m_tracking follows that touch.
 * Highlighting also drives the zoom, which tickZoom advances between m_restScale and its enlarged
 * value.
 */
#include "engine/ui/ControlButton.h"

#include <algorithm>

#include "engine/render/LabelTTF.h"
#include "engine/ui/Stretchable.h"

namespace eng {

namespace {
template <class Map>
auto forState(const Map& map, ControlState state) -> decltype(&map.begin()->second) {
    // With entries for Normal and Disabled, asking for Selected gives the Normal one; with neither
    // the state nor Normal present the result is null. The pointer leads into the map, so it must
    // not be kept once that entry may be erased.
    auto it = map.find(state);
    if (it == map.end()) it = map.find(ControlState::Normal);
    return it == map.end() ? nullptr : &it->second;
}
// A null node counts as an empty size, which lets layout measure a button without a label or
// background.
Size scaledSize(const Node* node) {
    if (!node) return {};
    const Size s = node->getContentSize();
    return {s.width * node->getScaleX(), s.height * node->getScaleY()};
}
}  // namespace

Ref<ControlButton> ControlButton::create(Node* label, Node* background) {
    Ref<ControlButton> button{new ControlButton};
    return button->initWithLabelAndBackground(label, background) ? button : nullptr;
}

Ref<ControlButton> ControlButton::create(std::string_view title, std::string_view fontName, float fontSize) {
    // The temporary reference lives until create returns, and by then m_labels holds the label as
    // well.
    return create(LabelTTF::create(title, fontName, fontSize), nullptr);
}

bool ControlButton::initWithLabelAndBackground(Node* label, Node* background) {
    if (!Control::init()) return false;
    m_laying = true;  // one layout at the end
    if (label) setTitleLabelForState(label, ControlState::Normal);
    // The label's text becomes the normal title. A label added later for another state will
    // therefore show this text too, unless that state is given a title of its own.
    if (auto* text = dynamic_cast<Label*>(label)) setTitleForState(text->getString(), ControlState::Normal);
    if (background) setBackgroundForState(background, ControlState::Normal);
    // Layout tints the label with the stored colour, and that is white when none is stored;
    // recording the label's own colour first keeps it.
    if (auto* tint = dynamic_cast<Tintable*>(label)) setTitleColorForState(tint->getColor(), ControlState::Normal);
    m_laying = false;
    needsLayout();
    return true;
}

void ControlButton::adopt(Node* node, int z) {
    if (!node || node->getParent() == this) return;
    // Detached without cleanup, because the node is only moving to a new parent.
    if (node->getParent()) node->removeFromParentAndCleanup(false);
    addChild(node, z);
}

void ControlButton::setTitleForState(const std::string& title, ControlState state) {
    m_titles[state] = title;
    needsLayout();
}

std::string ControlButton::getTitleForState(ControlState state) const {
    const std::string* title = forState(m_titles, state);
    return title ? *title : std::string{};
}

void ControlButton::setTitleColorForState(const Color3B& color, ControlState state) {
    m_titleColors[state] = color;
    needsLayout();
}

Color3B ControlButton::getTitleColorForState(ControlState state) const {
    const Color3B* color = forState(m_titleColors, state);
    return color ? *color : colors::white;
}

void ControlButton::setTitleLabelForState(Node* label, ControlState state) {
    auto it = m_labels.find(state);
    // Only the state's own entry is compared. Giving Highlighted the label it already borrows from
    // Normal still stores an entry.
    if (it != m_labels.end() && it->second.get() == label) return;
    // This reference keeps the replaced label alive after its map entry is overwritten, so it can
    // still be compared and removed below.
    Ref<Node> old = it != m_labels.end() ? it->second : nullptr;
    if (label) {
        // The map takes its reference before adopt, which may detach the label from a parent that
        // held the last one.
        m_labels[state] = Ref<Node>(label);
        adopt(label, 1);
    } else {
        // Without an entry of its own the state shows the normal label again.
        m_labels.erase(state);
    }
    // A node may serve several states; it leaves only when none keeps it.
    if (old && std::none_of(m_labels.begin(), m_labels.end(), [&](const auto& e) { return e.second == old; }))
        removeChild(old, true);
    needsLayout();
}

Node* ControlButton::getTitleLabelForState(ControlState state) const {
    const Ref<Node>* label = forState(m_labels, state);
    return label ? label->get() : nullptr;
}

void ControlButton::setBackgroundForState(Node* background, ControlState state) {
    auto it = m_backgrounds.find(state);
    if (it != m_backgrounds.end() && it->second.get() == background) return;
    Ref<Node> old = it != m_backgrounds.end() ? it->second : nullptr;
    if (background) {
        m_backgrounds[state] = Ref<Node>(background);
        adopt(background, 0);
        // Layout sizes only the background being shown, so one stored for another state receives
        // the preferred size here.
        if (m_preferredSize.width > 0 || m_preferredSize.height > 0)
            if (auto* stretch = dynamic_cast<Stretchable*>(background)) stretch->setPreferredSize(m_preferredSize);
    } else {
        m_backgrounds.erase(state);
    }
    // A background set for both Normal and Highlighted stays a child when only one of the two is
    // replaced.
    if (old && std::none_of(m_backgrounds.begin(), m_backgrounds.end(), [&](const auto& e) { return e.second == old; }))
        removeChild(old, true);
    needsLayout();
}

Node* ControlButton::getBackgroundForState(ControlState state) const {
    const Ref<Node>* background = forState(m_backgrounds, state);
    return background ? background->get() : nullptr;
}

void ControlButton::setPreferredSize(const Size& size) {
    m_preferredSize = size;
    // From here on layout takes the stored size instead of title plus margins, until
    // setAdjustBackgroundImage(true) reverses that; the preferred size is then kept but not used.
    m_adjustBackground = false;
    for (auto& [state, background] : m_backgrounds)
        if (auto* stretch = dynamic_cast<Stretchable*>(background.get())) stretch->setPreferredSize(size);
    needsLayout();
}

void ControlButton::setAdjustBackgroundImage(bool adjust) {
    m_adjustBackground = adjust;
    needsLayout();
}

void ControlButton::setMargins(float horizontal, float vertical) {
    m_marginH = horizontal, m_marginV = vertical;
    needsLayout();
}

void ControlButton::setLabelAnchorPoint(const Vec2& anchor) {
    m_labelAnchor = anchor;
    needsLayout();
}

LabelTTF* ControlButton::ownTextLabel(ControlState state) {
    // Looks in the map directly, without the fallback: changing the font of Highlighted must not
    // change the label it borrows from Normal.
    auto it = m_labels.find(state);
    if (it != m_labels.end())
        if (auto* text = dynamic_cast<LabelTTF*>(it->second.get())) return text;
    // The new label copies the font of the label shown for this state so far, or takes Helvetica
    // 12 when that is no LabelTTF. A state's own label of another kind is replaced.
    const auto* model = dynamic_cast<const LabelTTF*>(getTitleLabelForState(state));
    Ref<LabelTTF> label = LabelTTF::create(getTitleForState(state), model ? model->getFontName() : "Helvetica",
                                           model ? model->getFontSize() : 12);
    if (!label) return nullptr;
    setTitleLabelForState(label, state);
    return label.get();
}

void ControlButton::setTitleTTFForState(std::string_view fontName, ControlState state) {
    if (LabelTTF* label = ownTextLabel(state)) label->setFontName(fontName);
    // A new font changes the label's size, so the button has to be measured again.
    needsLayout();
}

void ControlButton::setTitleTTFSizeForState(float fontSize, ControlState state) {
    if (LabelTTF* label = ownTextLabel(state)) label->setFontSize(fontSize);
    needsLayout();
}

void ControlButton::applyTitle(Node* label, const std::string& title) {
    if (auto* text = dynamic_cast<Label*>(label)) text->setString(title);
}

void ControlButton::needsLayout() {
    // Holds back the setters called during init, and stops an applyTitle override that calls a
    // setter from starting a second layout inside this one.
    if (m_laying) return;
    m_laying = true;
    const ControlState state = getState();
    Node* label = getTitleLabelForState(state);
    Node* background = getBackgroundForState(state);
    // Compares nodes, not states: a node stored for both Normal and Disabled must stay visible in
    // either, whichever entry the loop meets last.
    for (auto& [s, node] : m_labels)
        node->setVisible(node.get() == label);
    for (auto& [s, node] : m_backgrounds)
        node->setVisible(node.get() == background);

    if (label) {
        // A label keeps its own text until a title is given.
        if (const std::string* title = forState(m_titles, state)) applyTitle(label, *title);
        if (auto* tint = dynamic_cast<Tintable*>(label)) tint->setColor(getTitleColorForState(state));
        label->setAnchorPoint(m_labelAnchor);
    }
    // Measured only after the title is applied, since the text decides the label's size.
    const Size title = scaledSize(label);
    if (auto* stretch = dynamic_cast<Stretchable*>(background)) {
        Size size = m_preferredSize;
        // A 100 by 20 title with the default margins of 24 and 12 gives a background of 148 by 44.
        if (m_adjustBackground) size = {title.width + m_marginH * 2, title.height + m_marginV * 2};
        // A side left at zero follows the title: a preferred size of 200 by 0 over a title 20 high
        // becomes 200 by 20.
        if (size.width <= 0) size.width = title.width;
        if (size.height <= 0) size.height = title.height;
        stretch->setPreferredSize(size);
    }
    const Size back = scaledSize(background);
    // Each side is chosen separately: a 100 by 20 label on an 80 by 50 picture makes a 100 by 50
    // button.
    const Size size{std::max(title.width, back.width), std::max(title.height, back.height)};
    setContentSize(size);
    // The label's anchor decides which of its points lands on the centre; with an anchor of 0, 0.5
    // the text starts there.
    if (label) label->setPosition(size.width / 2, size.height / 2);
    if (background) {
        background->setAnchorPoint({0.5f, 0.5f});
        background->setPosition(size.width / 2, size.height / 2);
    }
    m_laying = false;
}

void ControlButton::setHighlighted(bool highlighted) {
    // Read before the base call updates the state; repeating the same value must not restart the
    // zoom.
    const bool changed = highlighted != isHighlighted();
    Control::setHighlighted(highlighted);
    if (!changed || !m_zoomOnTouchDown) return;
    // A press that begins while the last one still shrinks keeps the scale the button had at rest.
    if (highlighted && !m_zoom.running) m_restScale = getScale();
    // Starts from the scale of this moment, so a reversal does not jump: with a rest scale of 1, a
    // release at 1.06 runs from 1.06 back to 1.
    m_zoom.start(getScale(), highlighted ? m_restScale * kZoomFactor : m_restScale, kZoomDuration);
    schedule(&ControlButton::tickZoom);
}

void ControlButton::tickZoom(float dt) {
    setScale(m_zoom.step(dt));
    if (!m_zoom.running) unschedule(&ControlButton::tickZoom);
}

bool ControlButton::touchBegan(Touch* touch) {
    if (!mayBegin(touch)) return false;
    // A handler may drop the last outside reference to the button; this one keeps it alive until
    // the method returns.
    Ref<ControlButton> hold(this);
    m_tracking.begin(touch);
    m_pushed = true;
    setHighlighted(true);
    sendActionsForControlEvents(ControlEvent::TouchDown);
    return true;
}

void ControlButton::touchMoved(Touch* touch) {
    if (!m_tracking.follows(touch)) return;
    Ref<ControlButton> hold(this);
    // A button disabled or selected during the press loses its highlight and reports no drags, but
    // the touch stays tracked so that its end is still handled.
    if (!isEnabled() || !m_pushed || isSelected()) {
        if (isHighlighted()) setHighlighted(false);
        return;
    }
    const bool inside = isTouchInside(touch);
    if (inside != isHighlighted()) setHighlighted(inside);
    // Sent for each move that gets this far, not just when the finger crosses the edge.
    sendActionsForControlEvents(inside ? ControlEvent::DragInside : ControlEvent::DragOutside);
}

void ControlButton::touchEnded(Touch* touch) {
    if (!m_tracking.follows(touch)) return;
    Ref<ControlButton> hold(this);
    // The press is fully cleared before handlers run, so they see a button that is neither pushed
    // nor highlighted.
    m_tracking.end();
    m_pushed = false;
    setHighlighted(false);
    // A button disabled or hidden while pressed does not act.
    if (!isEnabled() || !isVisibleInTree()) return;
    sendActionsForControlEvents(isTouchInside(touch) ? ControlEvent::TouchUpInside : ControlEvent::TouchUpOutside);
}

void ControlButton::touchCancelled(Touch* touch) {
    if (!m_tracking.follows(touch)) return;
    Ref<ControlButton> hold(this);
    m_tracking.end();
    m_pushed = false;
    setHighlighted(false);
    // Unlike a lift, a cancel is reported even if the button has been disabled or hidden
    // meanwhile.
    sendActionsForControlEvents(ControlEvent::TouchCancel);
}

void ControlButton::onExit() {
    m_pushed = false;
    if (isHighlighted()) {
        setHighlighted(false);
        m_zoom.running = false;
        unschedule(&ControlButton::tickZoom);
        setScale(m_restScale);
    }
    Control::onExit();
}

void ControlButton::cleanup() {
    // A zoom cut short jumps to its target: a button cleaned up at 1.04 on its way back to 1 is
    // left at 1.
    if (m_zoom.running) setScale(m_zoom.to);
    m_zoom.running = false;
    Control::cleanup();
}

}  // namespace eng
