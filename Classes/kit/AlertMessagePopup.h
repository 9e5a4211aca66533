#pragma once
// The game's alert: a title, a message and one OK button. Closing it tells its target, with the popup, once it has
// gone. A persistent alert stays open: each OK tells the target, and the back key does nothing, so an alert that
// must be answered (a forced upgrade) cannot be dismissed.

#include <string_view>

#include "kit/ZXPopup.h"

class AlertMessagePopup : public ZXPopup {
public:
    static constexpr float kWidth = 550;
    static constexpr float kHeight = 380;
    static constexpr float kTitleDrop = 15;  // points the title sits lower than on other popups
    static constexpr float kButtonFontSize = 40;
    static constexpr float kTextMargin = 6;  // points between a text and what lies next to it

    static eng::Ref<AlertMessagePopup> create(std::string_view title, std::string_view message, Callback callback,
                                              std::string_view framePicture = kDefaultFrame, bool ninePatch = true);
    template <class T, class M>
    static eng::Ref<AlertMessagePopup> create(std::string_view title, std::string_view message, T* target,
                                              void (M::*selector)(eng::Object*),
                                              std::string_view framePicture = kDefaultFrame, bool ninePatch = true) {
        return create(title, message, Callback(target, selector), framePicture, ninePatch);
    }
    /// Without a target.
    static eng::Ref<AlertMessagePopup> create(std::string_view title, std::string_view message,
                                              std::string_view framePicture, bool ninePatch);

    using ZXPopup::init;
    virtual bool init(std::string_view title, std::string_view message, Callback callback,
                      std::string_view framePicture, bool ninePatch);

    /// The OK button: nothing while the buttons are disabled; a persistent alert tells its target and stays.
    void close(eng::Object* sender);
    /// Closes whatever the flags.
    void forceClose(eng::Object* sender);
    /// The target hears of the closing; the corner close button stays hidden.
    void setTarget(Callback callback);
    template <class T, class M>
    void setTarget(T* target, void (M::*selector)(eng::Object*)) {
        setTarget(Callback(target, selector));
    }

    void setIsPersistent(bool persistent) { m_persistent = persistent; }
    bool isPersistent() const { return m_persistent; }
    void disbaleUIButtons() { m_buttonsDisabled = true; }
    bool areUIButtonsDisabled() const { return m_buttonsDisabled; }
    void setButtonText(std::string_view text);
    std::string getButtonText() const;
    eng::LabelTTF* getButtonLabel() const { return m_buttonLabel.get(); }
    eng::LabelTTF* getTitleLabel() const { return getHeadingLabel(); }
    eng::LabelTTF* getMessageLabel() const { return m_messageLabel.get(); }
    eng::Menu* getButtonMenu() const { return m_buttonMenu.get(); }

    void keyBackClicked() override;

protected:
    AlertMessagePopup() = default;

private:
    eng::Ref<eng::LabelTTF> m_messageLabel;
    eng::Ref<eng::Menu> m_buttonMenu;
    eng::Ref<eng::LabelTTF> m_buttonLabel;
    Callback m_target;
    bool m_persistent = false;
    bool m_buttonsDisabled = false;
};
