/*
 * Keeps the typed text in m_text and shows it, or the placeholder, through a child label. Changes
 * to the text or its look mostly end in refresh, which derives the label's string and colour, the
 * node's size and the caret's position. Keyboard input is claimed from the shared TextInput;
 * didAttach and didDetach then switch the caret and inform the delegate. Typed text passes through
 * filtered before it is appended.
 */
#include "engine/ui/TextField.h"

#include <algorithm>

#include "engine/render/DrawList.h"
#include "engine/render/TextRasterizer.h"
#include "engine/ui/Utf8.h"

namespace eng {

namespace {
const std::string kHidden = "*";      // one per hidden character
constexpr float kCaretWidth = 2;      // design points
constexpr float kCaretHeight = 1.2f;  // times the font size

// Judges a character without regard to its place, so Decimal admits "1-2" as well as "-1.2"; code
// that reads the number has to parse it with that in mind.
bool allowed(EditInputMode mode, char32_t c) {
    const bool digit = c >= '0' && c <= '9';
    switch (mode) {
        case EditInputMode::Numeric:
            return digit;
        case EditInputMode::Decimal:
            return digit || c == '.' || c == '-';
        case EditInputMode::PhoneNumber:
            return digit || c == '+' || c == '*' || c == '#' || c == '(' || c == ')' || c == '-' || c == ' ';
        default:
            return true;
    }
}
}  // namespace

Ref<TextField> TextField::create(std::string_view placeholder, std::string_view fontName, float fontSize) {
    // Empty dimensions mean no fixed box, and draw then puts the caret right after the text.
    return create(placeholder, {}, TextAlignment::Left, fontName, fontSize);
}

Ref<TextField> TextField::create(std::string_view placeholder, const Size& dimensions, TextAlignment alignment,
                                 std::string_view fontName, float fontSize) {
    Ref<TextField> field{new TextField};
    return field->initWithPlaceHolder(placeholder, dimensions, alignment, fontName, fontSize) ? field : nullptr;
}

// The shared input may still refer to this field, so it has to let go before the memory does.
TextField::~TextField() { TextInput::shared().forget(this); }

bool TextField::initWithPlaceHolder(std::string_view placeholder, const Size& dimensions, TextAlignment alignment,
                                    std::string_view fontName, float fontSize) {
    m_label = LabelTTF::create({}, fontName, fontSize, dimensions, alignment, VerticalTextAlignment::Center);
    if (!m_label) return false;
    setAnchorPoint({0.5f, 0.5f});
    // With its corner on the node's origin, the label shares the node's coordinates, which draw
    // relies on for the caret.
    m_label->setAnchorPoint({0, 0});
    addChild(m_label);
    m_placeholder = placeholder;
    m_dimensions = dimensions;
    m_alignment = alignment;
    refresh();
    return true;
}

size_t TextField::getCharCount() const { return utf8::length(m_text); }

// Text set from code skips filtered, so neither the input mode nor the maximum length applies, and
// the delegate is not told.
void TextField::setString(std::string_view text) {
    m_text = text;
    refresh();
}

void TextField::setPlaceHolder(std::string_view placeholder) {
    m_placeholder = placeholder;
    refresh();
}

void TextField::setColorSpaceHolder(const Color3B& color) {
    m_placeholderColor = color;
    refresh();
}

void TextField::setColor(const Color3B& color) {
    // Stored first, because refresh reads the colour back through getColor.
    TintState::setColor(color);
    refresh();
}

void TextField::setOpacity(uint8_t opacity) {
    TintState::setOpacity(opacity);
    m_label->setOpacity(opacity);
}

void TextField::setFontName(std::string_view fontName) {
    m_label->setFontName(fontName);
    refresh();
}

void TextField::setFontSize(float fontSize) {
    m_label->setFontSize(fontSize);
    refresh();
}

void TextField::setDimensions(const Size& dimensions) {
    m_dimensions = dimensions;
    m_label->setDimensions(dimensions);
    refresh();
}

void TextField::setHorizontalAlignment(TextAlignment alignment) {
    m_alignment = alignment;
    m_label->setHorizontalAlignment(alignment);
    refresh();
}

void TextField::setSecureTextEntry(bool secure) {
    m_secure = secure;
    refresh();
}

// Counts characters, not bytes, so a two-byte "é" shows a single star.
std::string TextField::displayText() const {
    if (!m_secure) return m_text;
    std::string hidden;
    for (size_t i = utf8::length(m_text); i > 0; --i)
        hidden += kHidden;
    return hidden;
}

void TextField::refresh() {
    const bool empty = m_text.empty();
    const std::string shown = empty ? m_placeholder : displayText();
    m_label->setString(shown);
    m_label->setColor(empty ? m_placeholderColor : getColor());
    m_label->setOpacity(getOpacity());
    // The label's size depends on the string just set, so it is copied to the node only now.
    setContentSize(m_label->getContentSize());
    // Where the caret goes: after what the player typed, not after the placeholder.
    TextRequest request = m_label->getTextRequest();
    request.text = empty ? std::string{} : shown;
    // Measured without the box, to get the width of the text itself: 60 points of text in a field
    // 200 wide give 60.
    request.box = {};
    m_textWidth = request.text.empty() ? 0 : TextRasterizer::measure(request).width;
}

std::string TextField::filtered(std::string_view typed) const {
    std::string text = utf8::clean(typed);
    if (m_inputMode == EditInputMode::Numeric || m_inputMode == EditInputMode::Decimal ||
        m_inputMode == EditInputMode::PhoneNumber) {
        // Only ASCII characters pass these modes, so a byte is a character here.
        std::erase_if(text, [&](char c) { return !allowed(m_inputMode, static_cast<unsigned char>(c)); });
    }
    // Applied after the mode's filter, so rejected characters use up no room: in Numeric mode with
    // room for three, "12a34" becomes "123". A limit of 0 means none.
    if (m_maxLength > 0) {
        const size_t have = utf8::length(m_text);
        // Compared before subtracting, since the unsigned difference would wrap when setString has
        // left more than the limit: 8 characters with a limit of 5 give room 0.
        const size_t room = have < static_cast<size_t>(m_maxLength) ? static_cast<size_t>(m_maxLength) - have : 0;
        text = std::string(utf8::prefix(text, room));
    }
    return text;
}

void TextField::insertText(std::string_view utf8) {
    const std::string text = filtered(utf8);
    // Input that is filtered away entirely causes no change notice.
    if (text.empty()) return;
    // The delegate may drop the last outside reference to the field during the call.
    Ref<TextField> hold(this);
    m_text += text;
    refresh();
    m_delegate.call(&TextFieldDelegate::textFieldDidChange, this);
}

void TextField::deleteBackward() {
    // Removes a whole character, however many bytes it has; on empty text nothing happens and the
    // delegate stays silent.
    if (!utf8::popBack(m_text)) return;
    Ref<TextField> hold(this);
    refresh();
    m_delegate.call(&TextFieldDelegate::textFieldDidChange, this);
}

void TextField::enter() { detachWithIME(); }

bool TextField::attachWithIME() { return TextInput::shared().attach(this); }

// m_attached is left to didAttach and didDetach, so calling this on a field without the input does
// nothing and returns false.
bool TextField::detachWithIME() {
    if (!m_attached) return false;
    TextInput::shared().detach(this);
    return true;
}

void TextField::didAttach() {
    Ref<TextField> hold(this);
    m_attached = true;
    m_caretOn = true;
    schedule(&TextField::blink, kCaretBlink);
    m_delegate.call(&TextFieldDelegate::textFieldDidBeginEditing, this);
}

// The state is reset before the delegate is called, so a callback that attaches the field again is
// not undone by the rest of this method. Both notices are sent on each detachment, the end of
// editing first.
void TextField::didDetach() {
    Ref<TextField> hold(this);
    m_attached = false;
    m_caretOn = false;
    unschedule(&TextField::blink);
    m_delegate.call(&TextFieldDelegate::textFieldDidEndEditing, this);
    m_delegate.call(&TextFieldDelegate::textFieldDidReturn, this);
}

void TextField::blink(float) { m_caretOn = !m_caretOn; }

void TextField::onExit() {
    // Gives up the input before leaving the scene, so typing does not go on into a field that is
    // no longer shown.
    detachWithIME();
    Node::onExit();
}

void TextField::draw(DrawList& list, const AffineTransform& toWorld) {
    if (!isCaretShown() || getOpacity() == 0) return;
    const Size size = getContentSize();
    const float height = m_label->getFontSize() * kCaretHeight;
    // For 60 points of text in a field 200 wide, the caret goes to 60 when left-aligned, to 130
    // when centred and to 200 when right-aligned. The cap below turns that 200 into 198, and also
    // keeps the caret inside the field when the text is wider than it.
    float x = m_textWidth;
    if (m_dimensions.width > 0 && m_alignment == TextAlignment::Center) x = (m_dimensions.width + m_textWidth) / 2;
    if (m_dimensions.width > 0 && m_alignment == TextAlignment::Right) x = m_dimensions.width;
    if (m_dimensions.width > 0) x = std::min(x, m_dimensions.width - kCaretWidth);
    // Centred vertically like the label's text: at font size 20 the caret is 24 high, so in a node
    // 40 high it starts at 8.
    const float y = (size.height - height) / 2;
    const Color4B c = displayedColor();
    const Vertex quad[4] = {{toWorld.apply(Vec2{x, y}), 0, 0, c},
                            {toWorld.apply(Vec2{x + kCaretWidth, y}), 0, 0, c},
                            {toWorld.apply(Vec2{x, y + height}), 0, 0, c},
                            {toWorld.apply(Vec2{x + kCaretWidth, y + height}), 0, 0, c}};
    list.addQuad(nullptr, quad);
}

}  // namespace eng
