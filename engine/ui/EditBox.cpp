/*
 * Wraps a TextField in a control that opens the keyboard on a tap and passes the field's editing
 * events on to its own delegate. Initialisation builds the field, makes the box its delegate and
 * lays the optional background beneath it. A touch is only tracked while down; the keyboard opens
 * on the lift.
 */
#include "engine/ui/EditBox.h"

#include <algorithm>

#include "engine/ui/Stretchable.h"

namespace eng {

namespace {
constexpr const char* kDefaultFont = "Arial";
constexpr float kDefaultFontSize = 20;
}  // namespace

Ref<EditBox> EditBox::create(const Size& size, Node* background) {
    Ref<EditBox> box{new EditBox};
    return box->initWithSizeAndBackground(size, background) ? box : nullptr;
}

bool EditBox::initWithSizeAndBackground(const Size& size, Node* background) {
    if (!Control::init()) return false;
    setContentSize(size);
    // The inset is taken off both sides: a box 300 wide gets a field of 284, and one narrower than
    // 16 gets 0, not a negative width.
    m_field = TextField::create({}, {std::max(0.0f, size.width - 2 * kInset), size.height}, TextAlignment::Left,
                                kDefaultFont, kDefaultFontSize);
    // Other methods use m_field without a check, so a box without a field must not be handed out.
    if (!m_field) return false;
    m_field->setDelegate(this);
    m_field->setAnchorPoint({0, 0});
    addChild(m_field, 1);
    if (background) {
        // Referenced before it leaves its old parent, which may hold the last other reference.
        m_background = Ref<Node>(background);
        if (background->getParent()) background->removeFromParentAndCleanup(false);
        addChild(background, 0);
    }
    layout();
    return true;
}

void EditBox::layout() {
    const Size size = getContentSize();
    m_field->setPosition(kInset, 0);
    if (!m_background) return;
    if (auto* stretch = dynamic_cast<Stretchable*>(m_background.get())) stretch->setPreferredSize(size);
    m_background->setAnchorPoint({0.5f, 0.5f});
    m_background->setPosition(size.width / 2, size.height / 2);
}

void EditBox::setFont(std::string_view fontName, float fontSize) {
    m_field->setFontName(fontName);
    m_field->setFontSize(fontSize);
}

void EditBox::setInputFlag(EditInputFlag flag) {
    m_inputFlag = flag;
    // Password is the one flag that affects the field; the others are just stored.
    m_field->setSecureTextEntry(flag == EditInputFlag::Password);
}

void EditBox::openKeyboard() { m_field->attachWithIME(); }

void EditBox::closeKeyboard() { m_field->detachWithIME(); }

bool EditBox::touchBegan(Touch* touch) {
    if (!mayBegin(touch)) return false;
    m_tracking.begin(touch);
    return true;
}

void EditBox::touchEnded(Touch* touch) {
    if (!m_tracking.follows(touch)) return;
    m_tracking.end();
    // Sliding off the box before lifting, or disabling it meanwhile, leaves the keyboard closed.
    if (isEnabled() && isTouchInside(touch)) openKeyboard();
}

void EditBox::touchCancelled(Touch* touch) {
    if (m_tracking.follows(touch)) m_tracking.end();
}

void EditBox::textFieldDidBeginEditing(TextField*) { m_delegate.call(&EditBoxDelegate::editBoxEditingDidBegin, this); }

void EditBox::textFieldDidChange(TextField* field) {
    m_delegate.call(&EditBoxDelegate::editBoxTextChanged, this, field->getString());
}

void EditBox::textFieldDidEndEditing(TextField*) { m_delegate.call(&EditBoxDelegate::editBoxEditingDidEnd, this); }

void EditBox::textFieldDidReturn(TextField*) { m_delegate.call(&EditBoxDelegate::editBoxReturn, this); }

}  // namespace eng
