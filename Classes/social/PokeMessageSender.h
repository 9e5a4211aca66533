/*
 * Keeps the parts of the message popup together: the edit box it builds, the labels and menu bound
 * from the scene file, and a watched delegate. Text changes come in through the edit box's
 * delegate interface and update the counter, while touches come in through the layer and are
 * passed on to the menu. The text itself stays in the box, where the delegate can read it through
 * getMessageBox.
 */
#pragma once
// The message popup before a poke goes: a text box for a short message with the characters left, a Send and a
// Cancel button, both answered by the delegate. Built from "poke-msg-sender-popup".

#include "engine/render/LabelTTF.h"
#include "engine/scenefile/LayerLoader.h"
#include "engine/scenefile/SceneBindings.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Menu.h"
#include "engine/ui/WeakDelegate.h"
#include "kit/UILayer.h"
#include "login/LoginPopupDelegate.h"

class PokeMessageSender : public UILayer,
                          public eng::EditBoxDelegate,
                          public eng::MemberAssigner,
                          public eng::SelectorResolver,
                          public eng::NodeLoadedListener {
public:
    static constexpr int kLimit = 75;  // bytes of the message
    // Tags for telling the two buttons apart; menuAction does not look at them and passes the
    // sender on as it is.
    static constexpr int kSendTag = 1, kCancelTag = 2;

    static eng::Ref<PokeMessageSender> create();
    /// The delegate is watched, not owned.
    static eng::Ref<PokeMessageSender> getPokeMessageSenderFromUIFile(LoginPopupDelegate* delegate);

    virtual eng::EditBox* getMessageBox() const { return m_messageBox.get(); }
    // Swaps the held reference and nothing more: the new box is neither added to the scene nor
    // given this popup as its delegate.
    virtual void setMessageBox(eng::EditBox* box) { m_messageBox = box; }
    virtual LoginPopupDelegate* getDelegate() const { return m_delegate.get(); }
    virtual void setDelegate(LoginPopupDelegate* delegate) { m_delegate = delegate; }
    void editBoxReturn(eng::EditBox* box) override;
    void editBoxTextChanged(eng::EditBox* box, const std::string& text) override;
    void menuAction(eng::Object* sender);
    eng::LabelTTF* getCountLabel() const { return m_countLabel.get(); }

    bool touchBegan(eng::Touch* touch) override;
    void touchMoved(eng::Touch* touch) override;
    void touchEnded(eng::Touch* touch) override;
    void touchCancelled(eng::Touch* touch) override;
    void registerWithTouchDispatcher() override;
    void keyBackClicked() override;
    void onExit() override;

    bool assignMember(eng::Object* target, std::string_view name, eng::Node* node) override;
    eng::Handler<void(eng::Object*)> resolveMenuSelector(eng::Object* target, std::string_view name) override;
    void onNodeLoaded(eng::Node* node, eng::NodeLoader* loader) override;

protected:
    PokeMessageSender() = default;

private:
    // Takes the length of the typed text in bytes and shows what is left of kLimit.
    void showCount(size_t bytes);

    // Null until onNodeLoaded has built it from m_msg.
    eng::Ref<eng::EditBox> m_messageBox;
    eng::WeakDelegate<LoginPopupDelegate> m_delegate;
    // True from a touchBegan the menu accepted until that touch ends or is cancelled.
    bool m_menuTouched = false;
    // m_msg is held just until onNodeLoaded has copied its look to the box.
    eng::Ref<eng::LabelTTF> m_msg, m_countLabel, titleUIFile, cancelUIFile;
    eng::Ref<eng::Label> sendUIFile;
    eng::Ref<eng::Menu> m_menu;
};
