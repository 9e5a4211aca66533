/*
 * Builds a yes/no question whose two buttons run replaceable callbacks. A button is known by its
 * index, 0 for yes and 1 for no, which serves as its menu tag and as its place in kLooks and
 * m_callbacks. Presses go through buttonPressed, which looks up the callback at that moment. A
 * live callback has to close the popup itself; the popup plays its own exit only when the
 * callback's target has gone.
 */
#include "kit/BinaryOptionPopup.h"

#include <algorithm>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "support/LocalizationManager.h"
#include "support/SoundManager.h"
#include "support/Utility.h"

using eng::Ref;
using eng::Size;

namespace {
struct ButtonLook {
    const char* normal;
    const char* pressed;
    const char* labelKey;
};
constexpr ButtonLook kLooks[2] = {{"zx-resign-redbtn.png", "zx-resign-redbtn-p.png", "yes"},
                                  {"zx-resign-greenbtn.png", "zx-resign-greenbtn-p.png", "no"}};
}  // namespace

Ref<BinaryOptionPopup> BinaryOptionPopup::createWithHeading(std::string_view heading, const Size& size,
                                                            Callback confirm, Callback cancel,
                                                            std::string_view framePicture, bool ninePatch) {
    Ref<BinaryOptionPopup> popup{new BinaryOptionPopup};
    return popup->initWithHeading(heading, size, std::move(confirm), std::move(cancel), framePicture, ninePatch)
               ? popup
               : nullptr;
}

bool BinaryOptionPopup::initWithHeading(std::string_view heading, const Size& size, Callback confirm, Callback cancel,
                                        std::string_view framePicture, bool ninePatch) {
    if (!ZXPopup::initWithHeading(heading, size, framePicture, ninePatch)) return false;
    // Stored before the buttons are made, so that a press finds its callback in place.
    m_callbacks = {std::move(confirm), std::move(cancel)};
    addElements();
    // addElements returns before making the menu when a button picture fails, so a null menu means
    // the popup is incomplete and creation gives null.
    return m_buttonMenu != nullptr;
}

void BinaryOptionPopup::addElements() {
    const Size size = getPopupSize();
    std::vector<Ref<eng::MenuItemImage>> items;
    // The popup owns its buttons, so a strong reference in their callbacks would form a cycle and
    // keep the popup alive for ever.
    const eng::Weak<BinaryOptionPopup> self{this};
    float rowHeight = 0;
    for (int i = 0; i < 2; ++i) {
        // A button calls through the popup, so that a re-targeted handler is the one that runs.
        Ref<eng::MenuItemImage> item = eng::MenuItemImage::create(
            kLooks[i].normal, kLooks[i].pressed, eng::MenuItem::Callback([self, i](eng::Object* sender) {
                if (Ref<BinaryOptionPopup> popup = self.lock()) popup->buttonPressed(i, sender);
            }));
        if (!item) return;
        const Size button = item->getContentSize();
        const std::string text = LocalizationManager::getInstance()->getLocalizedString(kLooks[i].labelKey);
        Ref<eng::LabelTTF> label = eng::LabelTTF::create(text, "Grobold.ttf", 36);
        label->setPosition(button.width / 2, button.height / 2);
        // As a child of the button, the label moves with it; its tag lets getButtonLabel find it
        // again.
        item->addChild(label, 1, kLabelTagBase + i);
        Utility::GLog("Resign button text: %s", text.c_str());
        item->setTag(i);
        // The centres lie at a quarter and three quarters of nine tenths of the popup's width: for
        // a width of 600, at 135 and 405.
        item->setPosition((0.25f + 0.5f * static_cast<float>(i)) * 0.9f * size.width, button.height / 2);
        // The row takes the height of the taller button.
        rowHeight = std::max(rowHeight, button.height);
        items.push_back(item);
    }
    m_buttonMenu = eng::Menu::create();
    for (const Ref<eng::MenuItemImage>& item : items)
        m_buttonMenu->addChild(item);
    // Fitting finds the buttons through m_buttonMenu, so it has to wait until both have been
    // added.
    for (int i = 0; i < 2; ++i)
        fitButtonLabel(i);
    m_buttonMenu->setAnchorPoint({0, 0});
    m_buttonMenu->ignoreAnchorPointForPosition(false);
    m_buttonMenu->setPosition(0, 0);

    const Size win = eng::Director::shared().getWinSize();
    const float rowWidth = 0.95f * size.width;
    Ref<UILayerColour> row = UILayerColour::create(eng::Color4B{127, 127, 255, 0}, rowWidth, rowHeight);
    // Centred across the window and lowered towards the panel's bottom edge: with a frame 380 high
    // and a row 80 high, the row's centre is 190 - 80 + 15 = 125 below the window's centre.
    row->setPosition((win.width - rowWidth) / 2,
                     (win.height - rowHeight) / 2 - (getPopupNode()->getContentSize().height / 2 - rowHeight + 15));
    row->addChild(m_buttonMenu);
    addChild(row);

    eng::Node* frame = getPopupNode();
    const Size frameSize = frame->getContentSize();
    // The default question is about resigning; setDescriptionText replaces it for other uses.
    m_description = eng::LabelTTF::create(
        LocalizationManager::getInstance()->getLocalizedString("are_you_sure_want_resign_game_question"),
        "Calibri-Bold.ttf", 35, Size{0.9f * size.width, 0.5f * size.height}, eng::TextAlignment::Center,
        eng::VerticalTextAlignment::Center);
    m_description->setColor({151, 70, 11});
    m_description->setPosition(frameSize.width / 2, frameSize.height / 2);
    frame->addChild(m_description, 1);
}

// Presses during the exit animation are ignored, so an answer is not given again while the popup
// leaves.
void BinaryOptionPopup::buttonPressed(int index, eng::Object* sender) {
    if (isClosing() || index < 0 || index > 1) return;
    // The callback may close or remove the popup; this keeps it alive until the call is over.
    Ref<BinaryOptionPopup> hold{this};
    const Callback& callback = m_callbacks[static_cast<size_t>(index)];
    // The screen that asked may have gone while the question was up; nobody is left to close it but the popup.
    if (callback.expired()) return playExitAnimation();
    callback(sender);
}

// Null before the menu exists or when no button has this tag; the setters below rely on that to
// ignore such an index.
eng::MenuItemImage* BinaryOptionPopup::getButton(int index) const {
    return m_buttonMenu ? m_buttonMenu->getChildByTag<eng::MenuItemImage>(index) : nullptr;
}

eng::LabelTTF* BinaryOptionPopup::getButtonLabel(int index) const {
    eng::MenuItemImage* button = getButton(index);
    return button ? button->getChildByTag<eng::LabelTTF>(kLabelTagBase + index) : nullptr;
}

// Changes just the stored callback. The button itself stays untouched, since its press looks the
// callback up by index.
void BinaryOptionPopup::setSelector(int index, Callback callback) {
    if (index < 0 || index > 1 || !getButton(index)) return;
    m_callbacks[static_cast<size_t>(index)] = std::move(callback);
}

// An empty name, or a picture that cannot be loaded, leaves that state's present image in place.
void BinaryOptionPopup::setImage(int index, std::string_view normal, std::string_view selected,
                                 std::string_view disabled) {
    eng::MenuItemImage* button = getButton(index);
    if (!button) return;
    if (!normal.empty())
        if (Ref<eng::Sprite> sprite = eng::Sprite::create(normal)) button->setNormalImage(sprite);
    if (!selected.empty())
        if (Ref<eng::Sprite> sprite = eng::Sprite::create(selected)) button->setSelectedImage(sprite);
    if (!disabled.empty())
        if (Ref<eng::Sprite> sprite = eng::Sprite::create(disabled)) button->setDisabledImage(sprite);
}

// The new text is fitted afresh, since its width differs from the old one's.
void BinaryOptionPopup::setText(int index, std::string_view text) {
    if (eng::LabelTTF* label = getButtonLabel(index)) label->setString(text);
    fitButtonLabel(index);
}

void BinaryOptionPopup::fitButtonLabel(int index) {
    eng::MenuItemImage* button = getButton(index);
    eng::LabelTTF* label = getButtonLabel(index);
    if (!button || !label) return;
    const float room = button->getContentSize().width - 2 * kLabelMargin;
    const float width = label->getContentSize().width;
    // The content size does not include the scale, so repeated fitting does not shrink the label
    // further. A label 250 wide with room for 200 is scaled to 0.8; one that fits returns to 1.
    label->setScale(width > room && room > 0 ? room / width : 1.0f);
}

void BinaryOptionPopup::setDescriptionText(std::string_view text) {
    if (m_description) m_description->setString(text);
}
