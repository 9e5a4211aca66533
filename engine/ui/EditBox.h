#pragma once
// A box to type into: a background (stretched to the box when Stretchable) with a text field inside. A tap on the box
// opens the keyboard for it; the delegate hears "began", "text changed" after each edit, and, however the keyboard
// closes (the return key, another field, closeKeyboard, leaving the scene), "ended" followed by "return".
//
// Touches: priority -128, swallowing, like every control.

#include <string>
#include <string_view>

#include "engine/ui/Control.h"
#include "engine/ui/TextField.h"

namespace eng {

class EditBox;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox* box) {}
    virtual void editBoxEditingDidEnd(EditBox* box) {}
    virtual void editBoxTextChanged(EditBox* box, const std::string& text) {}
    virtual void editBoxReturn(EditBox* box) {}
};

class EditBox : public Control, public TextFieldDelegate {
public:
    static constexpr float kInset = 8;  // points between the box's left edge and its text

    static Ref<EditBox> create(const Size& size, Node* background);
    virtual bool initWithSizeAndBackground(const Size& size, Node* background);

    const std::string& getText() const { return m_field->getString(); }
    void setText(std::string_view text) { m_field->setString(text); }
    const std::string& getPlaceHolder() const { return m_field->getPlaceHolder(); }
    void setPlaceHolder(std::string_view text) { m_field->setPlaceHolder(text); }
    void setFont(std::string_view fontName, float fontSize);
    void setFontColor(const Color3B& color) { m_field->setColor(color); }
    void setPlaceholderFontColor(const Color3B& color) { m_field->setColorSpaceHolder(color); }
    int getMaxLength() const { return m_field->getMaxLength(); }
    /// In characters; 0 for no limit.
    void setMaxLength(int characters) { m_field->setMaxLength(characters); }
    EditInputMode getInputMode() const { return m_field->getInputMode(); }
    void setInputMode(EditInputMode mode) { m_field->setInputMode(mode); }
    EditInputFlag getInputFlag() const { return m_inputFlag; }
    void setInputFlag(EditInputFlag flag);
    KeyboardReturnType getReturnType() const { return m_returnType; }
    void setReturnType(KeyboardReturnType type) { m_returnType = type; }
    Node* getBackground() const { return m_background.get(); }
    TextField* getTextField() const { return m_field.get(); }

    EditBoxDelegate* getDelegate() const { return m_delegate.get(); }
    void setDelegate(EditBoxDelegate* delegate) { m_delegate = delegate; }

    /// Gives the box the keyboard, as a tap does.
    void openKeyboard();
    /// Takes the keyboard away, reporting the end of editing and return.
    void closeKeyboard();
    bool isEditing() const { return m_field->isAttached(); }

    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override {}
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;

    // TextFieldDelegate, for its own field.
    void textFieldDidBeginEditing(TextField* field) override;
    void textFieldDidChange(TextField* field) override;
    void textFieldDidEndEditing(TextField* field) override;
    void textFieldDidReturn(TextField* field) override;

protected:
    EditBox() = default;

private:
    void layout();

    Ref<Node> m_background;
    Ref<TextField> m_field;
    EditInputFlag m_inputFlag = EditInputFlag::InitialCapsAllCharacters;
    KeyboardReturnType m_returnType = KeyboardReturnType::Default;
    WeakDelegate<EditBoxDelegate> m_delegate;
};

}  // namespace eng
