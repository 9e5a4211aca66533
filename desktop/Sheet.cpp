/*
 * Builds the modal sheet from a dimming quad, a panel and a stack of labels and buttons, and turns
 * touches and the back key into button actions. Callers add the parts first; layout then sizes the
 * panel to them and sets their positions, so it has to run again after a part is added. While the
 * sheet is in the scene it is registered with the touch and keypad dispatchers. A touch remembers
 * the button it began on and fires it only when it ends there too. Taps, the back key and press by
 * title all end in SheetButton::activate.
 */
#include "desktop/Sheet.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"

namespace desktop {

namespace {
constexpr const char* kFont = "Grobold";
// A row takes 78 of the panel's height, but its button is 12 lower than that, which leaves the gap
// between rows.
constexpr float kPad = 30, kHeading = 60, kMessage = 170, kRow = 78, kButtons = 100, kGap = 18;

// The dimmed screen behind the panel.
class Dim : public eng::Node {
public:
    static eng::Ref<Dim> create(eng::Size size) {
        eng::Ref<Dim> dim{new Dim};
        dim->init();
        dim->setContentSize(size);
        return dim;
    }
    void draw(eng::DrawList& list, const eng::AffineTransform& t) override {
        const eng::Size s = getContentSize();
        // An alpha of 170 out of 255 covers about two thirds, so the game still shows through.
        const eng::Color4B shade{6, 36, 60, 170};
        // The corners go in a Z: lower left, lower right, upper left, upper right. Each is
        // transformed here, so the quad follows the node.
        const eng::Vertex quad[4] = {{t.apply({0, 0}), 0, 0, shade},
                                     {t.apply({s.width, 0}), 0, 0, shade},
                                     {t.apply({0, s.height}), 0, 0, shade},
                                     {t.apply({s.width, s.height}), 0, 0, shade}};
        list.addQuad(nullptr, quad);
    }

private:
    Dim() = default;
};
}  // namespace

eng::Ref<SheetLabel> SheetLabel::create(std::string_view text, float size, eng::Size box, eng::Color3B colour) {
    eng::Ref<SheetLabel> label{new SheetLabel};
    // Starts out empty: the real text goes through setText, which needs m_size to be set first.
    label->initWithString("", kFont, size, box, eng::TextAlignment::Center, eng::VerticalTextAlignment::Center);
    label->setColor(colour);
    label->m_size = size;
    label->setText(text);
    return label;
}

void SheetLabel::setText(std::string_view text) {
    // Back to full size first, so that a short text after a long one isn't left small.
    setFontSize(m_size);
    setString(text);
    const eng::Size box = getDimensions();
    // A label without a box has nothing to fit into and keeps its full size.
    if (box.width <= 0 || box.height <= 0) return;
    constexpr float kSmallest = 14;
    float size = m_size;
    // Open at the bottom, the probe's height is the wrapped text's own.
    for (; size > kSmallest; size -= 1) {
        // Measures the text at the given width, one point smaller each time, until it is low
        // enough. From 28 that is at most 14 probes, 28 down to 15; a text still too tall then
        // gets 14. A probe that can't be made ends the search at the current size.
        auto probe = eng::LabelTTF::create(text, kFont, size, {box.width, 0}, eng::TextAlignment::Center);
        if (!probe || probe->getContentSize().height <= box.height) break;
    }
    if (size != m_size) setFontSize(size);
}

void SheetLabel::describe(eng::NodeFacts& facts) const {
    facts.text = getString();
    facts.hasText = true;
}

eng::Ref<SheetButton> SheetButton::create(std::string title, BoxColours colours, eng::Size size,
                                          std::function<void()> action) {
    eng::Ref<SheetButton> button{new SheetButton};
    button->init();
    button->setContentSize(size);
    // Centred, because layout hands out the middle of each button's place.
    button->setAnchorPoint({0.5f, 0.5f});
    button->m_colours = colours;
    button->m_action = std::move(action);
    button->m_box = SheetBox::create(size, colours, 20, 6);
    button->m_box->setPosition(size.width / 2, size.height / 2);
    button->addChild(button->m_box);
    // Coin buttons are recognised by their top colour and get their own ink in place of white.
    const bool light = colours.top == palette::coins.top;
    button->m_label =
        SheetLabel::create("", 30, {size.width - 16, size.height}, light ? palette::coinInk : eng::colors::white);
    button->m_label->setPosition(size.width / 2, size.height / 2);
    button->addChild(button->m_label, 1);
    // Comes last, as setTitle writes into m_label.
    button->setTitle(std::move(title));
    return button;
}

void SheetButton::setTitle(std::string title) {
    m_title = std::move(title);
    m_label->setText(m_title);
}

// m_colours keeps the button's own colours, so enabling brings them back. A disabled button is
// still hit by touches; activate is what refuses.
void SheetButton::setEnabled(bool enabled) {
    m_enabled = enabled;
    m_box->setColours(enabled ? m_colours : palette::disabled);
}

bool SheetButton::activate() {
    if (!m_enabled || !m_action) return false;
    // A copy, with the button held: the action may close the sheet.
    eng::Ref<SheetButton> hold(this);
    const auto action = m_action;
    action();
    return true;
}

// The point is brought into the button's own space, where the box runs from 0 to its size, edges
// included. A button hidden by itself or by a parent is never hit.
bool SheetButton::hits(eng::Vec2 world) const {
    if (!isVisibleInTree()) return false;
    const eng::Vec2 p = convertToNodeSpace(world);
    const eng::Size s = getContentSize();
    return p.x >= 0 && p.y >= 0 && p.x <= s.width && p.y <= s.height;
}

void SheetButton::describe(eng::NodeFacts& facts) const {
    facts.isButton = true;
    facts.enabled = m_enabled;
    facts.text = m_title;
    facts.hasText = true;
}

eng::Ref<Sheet> Sheet::create(std::string title) {
    eng::Ref<Sheet> sheet{new Sheet};
    sheet->init();
    const eng::Size win = eng::Director::shared().getWinSize();
    sheet->setContentSize(win);
    sheet->addChild(Dim::create(win), -1);
    sheet->m_title = std::move(title);
    // The height of 400 is provisional: the layout call below replaces it with 120, the heading
    // and two margins.
    sheet->m_panel = SheetBox::create({kPanelWidth, 400}, palette::panel, 30, 10);
    sheet->addChild(sheet->m_panel);
    sheet->m_heading = SheetLabel::create(sheet->m_title, 40, {kPanelWidth - 2 * kPad, kHeading});
    sheet->m_panel->addChild(sheet->m_heading, 1);
    sheet->layout();
    return sheet;
}

void Sheet::setMessage(std::string text) {
    m_message = std::move(text);
    // The label is made on first use and adds its height to the panel only at the next layout.
    // Later messages just change the text, so they can be set while the sheet is up.
    if (!m_messageLabel) {
        m_messageLabel = SheetLabel::create("", 28, {kPanelWidth - 2 * kPad, kMessage});
        m_panel->addChild(m_messageLabel, 1);
    }
    m_messageLabel->setText(m_message);
}

eng::Node* Sheet::setPictureArea(eng::Size size) {
    // A second call resizes the same node and keeps what the caller has put into it.
    if (!m_picture) {
        m_picture = eng::Node::create();
        m_panel->addChild(m_picture, 1);
    }
    m_picture->setContentSize(size);
    return m_picture;
}

SheetButton* Sheet::addRow(std::string title, std::function<void()> action) {
    auto row =
        SheetButton::create(std::move(title), palette::logic, {kPanelWidth - 2 * kPad, kRow - 12}, std::move(action));
    m_panel->addChild(row, 1);
    m_rows.push_back(row);
    return row;
}

// The sheet holds the button; the returned pointer is for the caller's use only. If several are
// marked as back, the last one counts.
SheetButton* Sheet::addButton(std::string title, BoxColours colours, std::function<void()> action, bool back) {
    auto button = SheetButton::create(std::move(title), colours, {220, 80}, std::move(action));
    m_panel->addChild(button, 1);
    m_buttons.push_back(button);
    if (back) m_back = button.get();
    return button;
}

SheetButton* Sheet::button(std::string_view title) const {
    // Buttons are searched before rows and the first exact match wins, so a row titled like a
    // button isn't found by its title.
    for (const auto* list : {&m_buttons, &m_rows})
        for (const auto& b : *list)
            if (b->title() == title) return b.get();
    return nullptr;
}

bool Sheet::press(std::string_view title) {
    SheetButton* b = button(title);
    return b && b->activate();
}

// Adds up the heights of the parts present, then places them from the top down. A message, three
// rows and buttons give 30 + 60 + 170 + 234 + 100 + 30 = 624.
void Sheet::layout() {
    const float pictureHeight = m_picture ? m_picture->getContentSize().height + kGap : 0;
    const float height = kPad + kHeading + (m_messageLabel ? kMessage : 0) + pictureHeight +
                         static_cast<float>(m_rows.size()) * kRow + (m_buttons.empty() ? 0 : kButtons) + kPad;
    const eng::Size win = getContentSize();
    m_panel->setContentSize({kPanelWidth, height});
    m_panel->setPosition(win.width / 2, win.height / 2);
    // y is the top edge of what is still free. In a panel 624 high the heading is centred at 564,
    // the message at 449 and the rows at 325, 247 and 169.
    float y = height - kPad - kHeading / 2;
    m_heading->setPosition(kPanelWidth / 2, y);
    y -= kHeading / 2;
    if (m_messageLabel) {
        m_messageLabel->setPosition(kPanelWidth / 2, y - kMessage / 2);
        y -= kMessage;
    }
    if (m_picture) {
        const eng::Size s = m_picture->getContentSize();
        // The picture is placed by its lower left corner, unlike the centred parts, with half the
        // gap above it and half below.
        m_picture->setPosition((kPanelWidth - s.width) / 2, y - s.height - kGap / 2);
        y -= pictureHeight;
    }
    for (const auto& row : m_rows) {
        row->setPosition(kPanelWidth / 2, y - kRow / 2);
        y -= kRow;
    }
    // The width inside the margins is shared equally. Two buttons get 250 each and are centred at
    // 155 and 405.
    const float step = m_buttons.empty() ? 0 : (kPanelWidth - 2 * kPad) / static_cast<float>(m_buttons.size());
    for (size_t i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->setPosition(kPad + step * (static_cast<float>(i) + 0.5f), kPad + 40);
}

void Sheet::onEnter() {
    eng::Node::onEnter();
    // The dispatchers are given this sheet itself, so onExit has to take it out of both again.
    eng::Director::shared().touchDispatcher().addTargetedDelegate(this, kTouchPriority, true);
    eng::Director::shared().keypadDispatcher().addDelegate(this);
}

void Sheet::onExit() {
    eng::Director::shared().touchDispatcher().removeDelegate(this);
    eng::Director::shared().keypadDispatcher().removeDelegate(this);
    eng::Node::onExit();
}

SheetButton* Sheet::hit(eng::Vec2 world) const {
    for (const auto* list : {&m_buttons, &m_rows})
        for (const auto& b : *list)
            if (b->hits(world)) return b.get();
    return nullptr;
}

bool Sheet::touchBegan(eng::Touch* touch) {
    // Held weakly, so a button that goes away during the touch simply reads as null at its end.
    m_pressed = hit(touch->getLocation());
    return true;  // modal: nothing beneath hears it
}

void Sheet::touchEnded(eng::Touch* touch) {
    SheetButton* pressed = m_pressed.get();
    // Forgotten before the action runs, as the action may close this sheet.
    m_pressed.reset();
    // Sliding off the button before letting go cancels the tap; sliding back onto it makes it
    // count again.
    if (pressed && pressed == hit(touch->getLocation())) pressed->activate();
}

void Sheet::keyBackClicked() {
    // Goes through activate, so a disabled back button does nothing, and neither does a sheet
    // without one.
    if (SheetButton* back = m_back.get()) back->activate();
}

}  // namespace desktop
