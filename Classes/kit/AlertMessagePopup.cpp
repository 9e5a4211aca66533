/*
 * Builds an alert on top of ZXPopup and decides what its OK button does. Initialisation lays out
 * the message, the shifted title and the button row, then shrinks the texts to the room left. The
 * callback is kept in two places by setTarget: ZXPopup uses one when the popup closes, and close
 * calls the other while the alert is persistent.
 */
#include "kit/AlertMessagePopup.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/ui/MenuItemImage.h"
#include "kit/FitText.h"
#include "support/LocalizationManager.h"
#include "support/SoundManager.h"

using eng::Ref;
using eng::Size;

Ref<AlertMessagePopup> AlertMessagePopup::create(std::string_view title, std::string_view message, Callback callback,
                                                 std::string_view framePicture, bool ninePatch) {
    Ref<AlertMessagePopup> popup{new AlertMessagePopup};
    return popup->init(title, message, std::move(callback), framePicture, ninePatch) ? popup : nullptr;
}

Ref<AlertMessagePopup> AlertMessagePopup::create(std::string_view title, std::string_view message,
                                                 std::string_view framePicture, bool ninePatch) {
    return create(title, message, Callback(), framePicture, ninePatch);
}

bool AlertMessagePopup::init(std::string_view title, std::string_view message, Callback callback,
                             std::string_view framePicture, bool ninePatch) {
    if (!initWithHeading(title, Size{kWidth, kHeight}, framePicture, ninePatch)) return false;
    m_persistent = false;
    m_buttonsDisabled = false;
    setTarget(std::move(callback));

    eng::Node* frame = getPopupNode();
    const Size frameSize = frame->getContentSize();
    m_messageLabel = eng::LabelTTF::create(message, "Calibri.ttf", 30, Size{400, 300}, eng::TextAlignment::Center,
                                           eng::VerticalTextAlignment::Center);
    m_messageLabel->setColor({19, 19, 19});
    m_messageLabel->setPosition(frameSize.width / 2, frameSize.height / 2);
    frame->addChild(m_messageLabel);
    // The line goes down with the title, or it would cross the descenders of a two-word heading.
    getTitleLabel()->setPositionY(getTitleLabel()->getPositionY() - kTitleDrop);
    UILayerColour* line = getSeparator();
    if (line) line->setPositionY(line->getPositionY() - kTitleDrop);

    Ref<eng::MenuItemImage> ok = eng::MenuItemImage::create("zx-button-orange.png", "zx-button-orange-p.png",
                                                            eng::MenuItem::Callback(this, &AlertMessagePopup::close));
    // Failing here makes create return null, so an alert without a way to answer it is never
    // shown.
    if (!ok) return false;
    const Size button = ok->getContentSize();
    ok->setAnchorPoint({0.5f, 0.5f});
    m_buttonMenu = eng::Menu::create({ok.get()});
    m_buttonMenu->setContentSize(button);
    m_buttonLabel =
        eng::LabelTTF::create(LocalizationManager::getInstance()->getLocalizedString("ok"), "Grobold.ttf",
                              kButtonFontSize, button, eng::TextAlignment::Center, eng::VerticalTextAlignment::Center);

    // The row sits on the panel's lower edge; the button's centre is the row's centre.
    const Size win = eng::Director::shared().getWinSize();
    const float rowWidth = 0.95f * kWidth;
    Ref<UILayerColour> row = UILayerColour::create(eng::Color4B{127, 127, 255, 0}, rowWidth, button.height);
    // With a panel 380 high and a button 80 high, the row's centre lies 190 - 80 + 15 = 125 below
    // the window's centre.
    row->setPosition((win.width - rowWidth) / 2,
                     (win.height - button.height) / 2 - (frameSize.height / 2 - button.height + 15));
    m_buttonMenu->setPosition(rowWidth / 2, button.height / 2);
    m_buttonLabel->setPosition(rowWidth / 2, button.height / 2 + 4);
    row->addChild(m_buttonMenu);
    row->addChild(m_buttonLabel);
    addChild(row);
    kit_text::fitToWidth(m_buttonLabel, button.width - 2 * kTextMargin);

    // The message's box reaches over the line and the button: its text keeps to the band between them, in the
    // panel's coordinates, so that tall scripts and long sentences stay clear of both.
    const float centre = frameSize.height / 2;
    // The button's upper edge measured from the panel's bottom: a button 80 high has its centre at
    // 65 and its top at 105.
    const float buttonTop = 1.5f * button.height - 15;
    const float lineBottom = line ? line->getPositionY() : frameSize.height;
    // The text is centred, so the nearer neighbour limits both halves. With the centre at 190, the
    // line at 300 and the button's top at 105, the smaller gap is 85 and the text gets 170 - 12 =
    // 158.
    kit_text::fitToHeight(m_messageLabel, 2 * std::min(lineBottom - centre, centre - buttonTop) - 2 * kTextMargin);
    return true;
}

// Ignored once closing has begun, so a second touch does not tell the target twice.
void AlertMessagePopup::close(eng::Object* sender) {
    if (m_buttonsDisabled || isClosing()) return;
    if (m_persistent && !m_target.expired()) {  // else whoever kept it open has gone
        // The target may remove the alert from the scene during the call; this reference keeps it
        // alive until the call returns.
        Ref<AlertMessagePopup> hold{this};
        m_target(this);
        return;
    }
    closePopup(sender);
}

// Skips the disabled and persistent checks, which makes it the way for code to take down a
// persistent alert.
void AlertMessagePopup::forceClose(eng::Object* sender) { closePopup(sender); }

void AlertMessagePopup::setTarget(Callback callback) {
    // Copied here because the next line moves the callback away.
    m_target = callback;
    setCloseButton(std::move(callback));
    setShouldShowCloseButton(false);
}

void AlertMessagePopup::setButtonText(std::string_view text) {
    if (!m_buttonLabel) return;
    m_buttonLabel->setString(text);
    // Back to full size before fitting, or a short text set after a long one could stay small.
    m_buttonLabel->setFontSize(kButtonFontSize);
    if (m_buttonMenu) kit_text::fitToWidth(m_buttonLabel, m_buttonMenu->getContentSize().width - 2 * kTextMargin);
}

std::string AlertMessagePopup::getButtonText() const { return m_buttonLabel ? m_buttonLabel->getString() : ""; }

void AlertMessagePopup::keyBackClicked() {
    if (!m_persistent) ZXPopup::keyBackClicked();
}
