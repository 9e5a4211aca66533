/*
 * Builds a popup with one text field and a search button, and passes the field to a target
 * supplied by the caller. createWithHeading runs the base initialisation and then addElements,
 * which lays the parts out from the popup's position and size. A press travels from the button
 * through searchPressed to the stored target. The remaining overrides carry the field and the
 * button strip along when the popup moves, and tidy the field and its keyboard when it closes or
 * leaves the scene.
 */
#include "social/FindPlayerPopup.h"

#include "bridges/AdsHandler.h"
#include "engine/scene/NinePatch.h"
#include "engine/ui/MenuItemImage.h"
#include "support/LocalizationManager.h"
#include "support/Utility.h"

namespace {
constexpr eng::Color4B kClear{127, 127, 255, 0};
constexpr eng::Size kSlot{500, 70};
constexpr eng::Size kField{480, 70};
}  // namespace

eng::Ref<FindPlayerPopup> FindPlayerPopup::createWithHeading(std::string_view heading, const eng::Size& size,
                                                             SearchTarget search) {
    eng::Ref<FindPlayerPopup> popup{new FindPlayerPopup};
    if (!popup->initWithHeading(heading, size, kDefaultFrame, true)) return nullptr;
    popup->addElements(std::move(search));
    return popup;
}

void FindPlayerPopup::addElements(SearchTarget search) {
    const eng::Vec2 box = getPopupPosition();
    const eng::Size size = getPopupSize();
    if (auto slot = eng::NinePatch::create("zx-popup-slot.png", {0, 0, 90, 90}, {30, 30, 30, 30})) {
        slot->setContentSize(kSlot);
        // The slot sits height / 2.41 above the popup's position, 153.5 for a height of 370, while
        // the field starts at the position itself. The two meet once setPopupPosition raises the
        // popup by kRaise, because that call moves the field and leaves the slot where it is.
        slot->setPosition({box.x, box.y + size.height / 2.41f});
        addChild(slot);
    }
    auto background = eng::NinePatch::create("zx-transparent.png", eng::Rect{1, 1, 2, 2});
    m_editBox = eng::EditBox::create(kField, background);
    if (m_editBox) {
        m_editBox->setPlaceHolder("");
        m_editBox->setFont("Calibri.ttf", Utility::getAdjustedHeight(18));
        m_editBox->setInputFlag(eng::EditInputFlag::InitialCapsAllCharacters);
        m_editBox->setFontColor({0, 0, 0});
        m_editBox->setAnchorPoint({0.5f, 0.5f});
        m_editBox->setPosition(box);
        m_editBox->setReturnType(eng::KeyboardReturnType::Done);
        m_editBox->setDelegate(this);
        addChild(m_editBox);
    }
    // Stored before the button is built, so the early returns below still leave a working target
    // for a direct call to searchPressed.
    m_search = std::move(search);

    auto button = eng::MenuItemImage::create("zx-button-orange.png", "zx-button-orange-p.png", "zx-button-grey.png",
                                             {this, &FindPlayerPopup::searchPressed});
    if (!button) return;
    button->setAnchorPoint({0, 0});
    button->setPosition({0, 0});
    const eng::Size picture = button->getContentSize();
    m_buttonLabel =
        eng::LabelTTF::create(LocalizationManager::getInstance()->getLocalizedString("search"), "Grobold.ttf", 40,
                              picture, eng::TextAlignment::Center, eng::VerticalTextAlignment::Center);
    if (m_buttonLabel) {
        m_buttonLabel->setAnchorPoint({0.5f, 0.5f});
        m_buttonLabel->setPosition({picture.width * 0.5f, picture.height * 0.5f + 4});
        button->addChild(m_buttonLabel);
    }
    m_buttonMenu = eng::Menu::create({button.get()});
    m_strip = UILayerColour::create(kClear, size.width * 0.95f, picture.height);
    if (!m_buttonMenu || !m_strip) return;
    m_buttonMenu->setContentSize(picture);
    m_buttonMenu->setAnchorPoint({0.5f, 0.5f});
    m_buttonMenu->setPosition(
        {size.width * 0.5f - picture.width * 0.5f, m_strip->getContentSize().height * 0.5f - picture.height * 0.5f});
    m_strip->addChild(m_buttonMenu);
    m_strip->setAnchorPoint({0.5f, 0.5f});
    // The two picture.height terms cancel, which leaves height / 2 - 27 below the popup's
    // position: 158 for a height of 370, whatever the button picture measures.
    m_strip->setPosition(box - eng::Vec2{m_strip->getContentSize().width / 2,
                                         size.height * 0.5f - picture.height * 0.5f - 27 + picture.height / 2});
    addChild(m_strip);
}

void FindPlayerPopup::searchPressed(eng::Object*) {
    // The target may close the popup, so this reference keeps the object alive until the call
    // returns.
    eng::Ref<FindPlayerPopup> hold{this};
    if (isClosing() || !m_editBox) return;
    if (m_search) m_search(m_editBox.get());
}

void FindPlayerPopup::focusNameTextField() {
    if (m_editBox) m_editBox->openKeyboard();
}

void FindPlayerPopup::setPopupPosition(const eng::Vec2& position) {
    // Measured before the base call changes the position; taken afterwards, the offset would be
    // zero and the nodes below would stay behind.
    const eng::Vec2 offset = position - getPopupPosition();
    ZXPopup::setPopupPosition(position);
    for (eng::Node* node : {static_cast<eng::Node*>(m_strip.get()), static_cast<eng::Node*>(getCloseMenu()),
                            static_cast<eng::Node*>(m_editBox.get())})
        if (node) node->setPosition(node->getPosition() + offset);
}

void FindPlayerPopup::closePopup(eng::Object* sender) {
    if (m_editBox) {
        m_editBox->setPlaceHolder("");
        m_editBox->setOpacity(0);
    }
    ZXPopup::closePopup(sender);
}

void FindPlayerPopup::editBoxReturn(eng::EditBox*) { AdsHandler::showBannerAd(false, false); }

void FindPlayerPopup::onExit() {
    // The keyboard is dismissed before the base class takes the popup off the stage, and left
    // alone if the field is not being edited.
    if (m_editBox && m_editBox->isEditing()) m_editBox->closeKeyboard();
    ZXPopup::onExit();
}
