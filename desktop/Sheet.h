#pragma once
// A sheet of the desktop's phone services over the game: a dimmed screen, a cream panel with a heading, a message,
// an optional picture area, rows to choose from and buttons. It is modal: while it is up it takes every touch and
// the back key, which presses its back button. The driver sees it in the tree and taps it like any button.

#include <climits>
#include <functional>
#include <string>

#include "desktop/SheetBox.h"
#include "engine/input/Touch.h"
#include "engine/render/LabelTTF.h"

namespace desktop {

/// A label that tells the driver its text. In a box, its text shrinks from the label's size until it fits: some
/// languages need more room than others.
class SheetLabel : public eng::LabelTTF {
public:
    static eng::Ref<SheetLabel> create(std::string_view text, float size, eng::Size box = {},
                                       eng::Color3B colour = palette::ink);
    void setText(std::string_view text);
    void describe(eng::NodeFacts& facts) const override;

private:
    SheetLabel() = default;

    float m_size = 0;
};

class SheetButton : public eng::Node {
public:
    static eng::Ref<SheetButton> create(std::string title, BoxColours colours, eng::Size size,
                                        std::function<void()> action);
    const std::string& title() const { return m_title; }
    void setTitle(std::string title);
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    /// Runs the action when enabled; whether it ran.
    bool activate();
    bool hits(eng::Vec2 world) const;
    void describe(eng::NodeFacts& facts) const override;

private:
    SheetButton() = default;

    std::string m_title;
    BoxColours m_colours{};
    std::function<void()> m_action;
    bool m_enabled = true;
    eng::Ref<SheetBox> m_box;
    eng::Ref<SheetLabel> m_label;
};

class Sheet : public eng::Node, public eng::TouchHandler, public eng::BackKeyHandler {
public:
    /// Above every layer of the game: the lowest priority there is, which the game's popups and blocker share, so
    /// that a sheet (shown after them) is served first, as the phone's own windows over the game would be.
    static constexpr int kTouchPriority = INT_MIN;
    static constexpr float kPanelWidth = 560;

    static eng::Ref<Sheet> create(std::string title);

    void setMessage(std::string text);
    const std::string& message() const { return m_message; }
    /// A picture area of the size, above the rows; its node is returned for the caller to fill.
    eng::Node* setPictureArea(eng::Size size);
    SheetButton* addRow(std::string title, std::function<void()> action);
    /// `back` marks the button that the back key presses.
    SheetButton* addButton(std::string title, BoxColours colours, std::function<void()> action, bool back = false);
    SheetButton* button(std::string_view title) const;
    /// As a tap on the button with that title would; false when there is none or it is disabled.
    bool press(std::string_view title);
    /// Places everything; call after building or changing the sheet.
    void layout();

    void onEnter() override;
    void onExit() override;
    bool touchBegan(eng::Touch* touch) override;
    void touchEnded(eng::Touch* touch) override;
    void touchCancelled(eng::Touch*) override { m_pressed.reset(); }
    void keyBackClicked() override;

private:
    Sheet() = default;
    SheetButton* hit(eng::Vec2 world) const;

    std::string m_title, m_message;
    eng::Ref<SheetBox> m_panel;
    eng::Ref<SheetLabel> m_heading, m_messageLabel;
    eng::Ref<eng::Node> m_picture;
    std::vector<eng::Ref<SheetButton>> m_rows, m_buttons;
    eng::Weak<SheetButton> m_back, m_pressed;
};

}  // namespace desktop
