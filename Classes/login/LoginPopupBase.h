#pragma once
// What the e-mail popup and the wrong-password popup share: an e-mail box and a password box made from two labels of
// the popup's file, the labels the file binds by name, the one selector "menuAction", and a hold on every touch while
// the popup is visible, so that nothing beneath it reacts.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/scenefile/SceneBindings.h"
#include "engine/ui/EditBox.h"

class LoginPopupDelegate;

class LoginPopupBase : public eng::Layer,
                       public eng::MemberAssigner,
                       public eng::SelectorResolver,
                       public eng::NodeLoadedListener,
                       public eng::EditBoxDelegate {
public:
    static constexpr int kTouchPriority = -128;

    LoginPopupDelegate* getDelegate() const;
    /// Watched, not owned; the delegate must be an engine object.
    void setDelegate(LoginPopupDelegate* delegate);
    eng::EditBox* getEmailBox() const { return m_emailBox.get(); }
    void setEmailBox(eng::Ref<eng::EditBox> box) { m_emailBox = std::move(box); }
    eng::EditBox* getPasswordBox() const { return m_passwordBox.get(); }
    void setPasswordBox(eng::Ref<eng::EditBox> box) { m_passwordBox = std::move(box); }

    bool init() override;
    bool assignMember(eng::Object* target, std::string_view name, eng::Node* node) override;
    eng::Handler<void(eng::Object*)> resolveMenuSelector(eng::Object* target, std::string_view name) override;
    void onNodeLoaded(eng::Node* node, eng::NodeLoader* loader) override;
    void registerWithTouchDispatcher() override;
    bool touchBegan(eng::Touch* touch) override;
    void keyBackClicked() override;
    void onExit() override;

    void menuAction(eng::Object* sender);
    /// Closes the keyboard of both boxes.
    void hideKeyboards();

protected:
    struct Member {
        const char* name;
        bool bitmapFont;  // a bitmap-font label, else a TTF label
        std::string text;
        bool localised;  // the text is a key of the language file
        eng::Ref<eng::Node> node = nullptr;
    };
    explicit LoginPopupBase(std::vector<Member> labels) : m_labels(std::move(labels)) {}
    /// Input flag of the e-mail box.
    virtual std::optional<eng::EditInputFlag> emailFlag() const = 0;

private:
    eng::Ref<eng::EditBox> boxFromTemplate(eng::Node* label, bool email);

    LoginPopupDelegate* m_delegate = nullptr;
    eng::Weak<eng::Object> m_delegateWatch;
    eng::Ref<eng::Node> m_emailTemplate, m_passwordTemplate;
    eng::Ref<eng::EditBox> m_emailBox, m_passwordBox;
    std::vector<Member> m_labels;
    bool m_built = false;
};
