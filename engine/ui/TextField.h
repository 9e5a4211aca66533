#pragma once
// A line of editable text. It shows its text, or its placeholder in the placeholder colour while empty, or one "*"
// per character for secure entry. While it has the keyboard's focus a caret blinks after the text and what the player
// types is added: whole UTF-8 characters, cleaned of control characters, up to the maximum length in characters, and
// for numeric input digits only. Taps are its owner's business: the owner calls attachWithIME.
//
// The delegate hears "began" when the focus comes, "changed" after each edit, and, however the focus goes (the return
// key, another field, closeKeyboard, leaving the scene), "ended" followed by "return".

#include <string>
#include <string_view>

#include "engine/render/LabelTTF.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/WeakDelegate.h"

namespace eng {

class TextField;

/// What the keyboard offers; the numbers are those the scene files and screens use.
enum class EditInputMode {
    Any = 0,
    EmailAddress = 1,
    Numeric = 2,
    PhoneNumber = 3,
    Url = 4,
    Decimal = 5,
    SingleLine = 6
};
/// Password hides the text; the others are hints for a phone's keyboard, which a desktop keyboard ignores.
enum class EditInputFlag {
    Password = 0,
    Sensitive = 1,
    InitialCapsWord = 2,
    InitialCapsSentence = 3,
    InitialCapsAllCharacters = 4
};
enum class KeyboardReturnType { Default = 0, Done = 1, Send = 2, Search = 3, Go = 4 };

class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate() = default;
    virtual void textFieldDidBeginEditing(TextField* field) {}
    virtual void textFieldDidChange(TextField* field) {}
    virtual void textFieldDidEndEditing(TextField* field) {}
    virtual void textFieldDidReturn(TextField* field) {}
};

class TextField : public Node, public TintState, public TextReceiver {
public:
    static constexpr float kCaretBlink = 0.5f;  // seconds on, then off

    /// As wide as its text.
    static Ref<TextField> create(std::string_view placeholder, std::string_view fontName, float fontSize);
    /// In a box of `dimensions`, the text aligned within it.
    static Ref<TextField> create(std::string_view placeholder, const Size& dimensions, TextAlignment alignment,
                                 std::string_view fontName, float fontSize);
    ~TextField() override;
    virtual bool initWithPlaceHolder(std::string_view placeholder, const Size& dimensions, TextAlignment alignment,
                                     std::string_view fontName, float fontSize);

    const std::string& getString() const { return m_text; }
    virtual void setString(std::string_view text);
    size_t getCharCount() const;
    const std::string& getPlaceHolder() const { return m_placeholder; }
    void setPlaceHolder(std::string_view placeholder);
    const Color3B& getColorSpaceHolder() const { return m_placeholderColor; }
    void setColorSpaceHolder(const Color3B& color);
    void setColor(const Color3B& color) override;
    void setOpacity(uint8_t opacity) override;
    void setFontName(std::string_view fontName);
    void setFontSize(float fontSize);
    void setDimensions(const Size& dimensions);
    void setHorizontalAlignment(TextAlignment alignment);

    /// In characters; 0 for no limit. Text already longer stays as it is.
    int getMaxLength() const { return m_maxLength; }
    void setMaxLength(int characters) { m_maxLength = characters > 0 ? characters : 0; }
    bool isSecureTextEntry() const { return m_secure; }
    void setSecureTextEntry(bool secure);
    EditInputMode getInputMode() const { return m_inputMode; }
    void setInputMode(EditInputMode mode) { m_inputMode = mode; }

    TextFieldDelegate* getDelegate() const { return m_delegate.get(); }
    void setDelegate(TextFieldDelegate* delegate) { m_delegate = delegate; }
    LabelTTF* getLabel() const { return m_label.get(); }

    /// Takes the keyboard's focus; false when the field cannot have it.
    virtual bool attachWithIME();
    virtual bool detachWithIME();
    bool isAttached() const { return m_attached; }
    bool isCaretShown() const { return m_attached && m_caretOn; }

    // TextReceiver.
    void insertText(std::string_view utf8) override;
    void deleteBackward() override;
    void enter() override;
    void didAttach() override;
    void didDetach() override;

    void onExit() override;
    void draw(DrawList& list, const AffineTransform& nodeToWorld) override;

protected:
    TextField() = default;
    /// What the label shows for the current text.
    virtual std::string displayText() const;
    /// Shows the text (or placeholder) again after a change.
    void refresh();

private:
    std::string filtered(std::string_view typed) const;
    void blink(float dt);

    Ref<LabelTTF> m_label;
    std::string m_text;
    std::string m_placeholder;
    Color3B m_placeholderColor{127, 127, 127};
    Size m_dimensions;
    TextAlignment m_alignment = TextAlignment::Left;
    int m_maxLength = 0;
    bool m_secure = false;
    EditInputMode m_inputMode = EditInputMode::Any;
    WeakDelegate<TextFieldDelegate> m_delegate;
    bool m_attached = false;
    bool m_caretOn = false;
    float m_textWidth = 0;  // of what the label shows, design points
};

}  // namespace eng
