#include "login/LoginPopupBase.h"

#include "engine/render/LabelBMFont.h"
#include "engine/render/LabelTTF.h"
#include "engine/scene/Director.h"
#include "engine/scene/NinePatch.h"
#include "kit/FitText.h"
#include "kit/SceneMember.h"
#include "login/LoginPopupDelegate.h"
#include "support/LocalizationManager.h"

LoginPopupDelegate* LoginPopupBase::getDelegate() const { return m_delegateWatch ? m_delegate : nullptr; }

void LoginPopupBase::setDelegate(LoginPopupDelegate* delegate) {
    m_delegate = delegate;
    m_delegateWatch = dynamic_cast<eng::Object*>(delegate);
}

bool LoginPopupBase::init() {
    if (!eng::Layer::init()) return false;
    setKeypadEnabled(true);
    return true;
}

bool LoginPopupBase::assignMember(eng::Object* target, std::string_view name, eng::Node* node) {
    if (target != this) return false;
    const auto templateSlot = [&](eng::Ref<eng::Node>& slot) {
        if (!dynamic_cast<eng::LabelTTF*>(node)) kit_scene::reportWrongMember(eng::SourceLocation::current());
        slot = node;
        return true;
    };
    if (name == "m_email") return templateSlot(m_emailTemplate);
    if (name == "m_password") return templateSlot(m_passwordTemplate);
    for (Member& member : m_labels) {
        if (name != member.name) continue;
        const bool fits = member.bitmapFont ? dynamic_cast<eng::LabelBMFont*>(node) != nullptr
                                            : dynamic_cast<eng::LabelTTF*>(node) != nullptr;
        if (!fits) kit_scene::reportWrongMember(eng::SourceLocation::current());
        member.node = node;
        return true;
    }
    return false;
}

eng::Handler<void(eng::Object*)> LoginPopupBase::resolveMenuSelector(eng::Object* target, std::string_view name) {
    if (target == this && name == "menuAction") return {this, &LoginPopupBase::menuAction};
    return {};
}

eng::Ref<eng::EditBox> LoginPopupBase::boxFromTemplate(eng::Node* node, bool email) {
    auto* label = dynamic_cast<eng::LabelTTF*>(node);
    if (!label) return nullptr;
    auto background = eng::NinePatch::create("zx-transparent.png", eng::Rect{1, 1, 2, 2});
    auto box = eng::EditBox::create(label->getContentSize(), background);
    if (!box) return nullptr;
    // The file's text for the box is a key of the language file, so that the hint reads in the player's language.
    box->setPlaceHolder(LocalizationManager::getInstance()->getLocalizedString(label->getString()));
    box->setFont(label->getFontName(), label->getFontSize() / 2);
    box->setFontColor(label->getColor());
    box->setReturnType(eng::KeyboardReturnType::Done);
    if (email) {
        box->setInputMode(eng::EditInputMode::EmailAddress);
        if (const auto flag = emailFlag()) box->setInputFlag(*flag);
    } else {
        box->setInputFlag(eng::EditInputFlag::Password);
    }
    box->setAnchorPoint(label->getAnchorPoint());
    box->setPosition(label->getPosition());
    box->setDelegate(this);
    if (eng::Node* parent = label->getParent()) {
        parent->addChild(box, label->getZOrder());
        label->removeFromParentAndCleanup(true);
    }
    return box;
}

void LoginPopupBase::onNodeLoaded(eng::Node* node, eng::NodeLoader*) {
    if (node != this || m_built) return;
    m_built = true;
    m_emailBox = boxFromTemplate(m_emailTemplate, true);
    m_passwordBox = boxFromTemplate(m_passwordTemplate, false);
    m_emailTemplate.reset();
    m_passwordTemplate.reset();
    for (const Member& member : m_labels) {
        auto* label = dynamic_cast<eng::Label*>(member.node.get());
        if (!label) continue;
        label->setString(member.localised ? LocalizationManager::getInstance()->getLocalizedString(member.text)
                                          : member.text);
        if (auto* ttf = dynamic_cast<eng::LabelTTF*>(label)) kit_text::fitToBox(ttf);
    }
    kit_text::localiseLabels(this);  // the words of the file's own buttons
    setTouchEnabled(true);
}

void LoginPopupBase::registerWithTouchDispatcher() {
    eng::Director::shared().touchDispatcher().addTargetedDelegate(this, kTouchPriority, true);
}

bool LoginPopupBase::touchBegan(eng::Touch*) { return isVisible(); }

void LoginPopupBase::keyBackClicked() {
    // The back key is the popup's own back item, so that it never reaches the screen beneath.
    hideKeyboards();
    eng::Ref<eng::Node> back = eng::Node::create();
    back->setTag(2);
    if (LoginPopupDelegate* delegate = getDelegate()) delegate->popupBtnPressed(this, back);
}

void LoginPopupBase::onExit() {
    hideKeyboards();
    eng::Layer::onExit();
}

void LoginPopupBase::menuAction(eng::Object* sender) {
    hideKeyboards();
    eng::Ref<LoginPopupBase> hold{this};
    if (LoginPopupDelegate* delegate = getDelegate()) delegate->popupBtnPressed(this, dynamic_cast<eng::Node*>(sender));
}

void LoginPopupBase::hideKeyboards() {
    if (m_emailBox && m_emailBox->isEditing()) m_emailBox->closeKeyboard();
    if (m_passwordBox && m_passwordBox->isEditing()) m_passwordBox->closeKeyboard();
}
