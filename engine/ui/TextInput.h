#pragma once
// The keyboard. One text receiver at a time has the focus; what the player types goes to it. The window (and the
// driver's type and enter commands) call insertText, deleteBackward, enter and paste; they answer false when no field
// has the focus. Giving the focus raises the keyboard, and taking it away (or closeKeyboard, which the back key does
// before anything else) lowers it; listeners hear both with the rectangle the keyboard covers.

#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace eng {

/// A field that takes typed text while it has the focus.
class TextReceiver {
public:
    virtual ~TextReceiver() = default;
    virtual void insertText(std::string_view utf8) = 0;
    virtual void deleteBackward() = 0;
    /// The return key.
    virtual void enter() = 0;
    virtual void paste(std::string_view text) { insertText(text); }
    /// The focus came: the keyboard is up.
    virtual void didAttach() {}
    /// The focus went, however that happened: the keyboard closed for this field.
    virtual void didDetach() {}
};

struct KeyboardInfo {
    Rect begin;          // design points, where the keyboard comes from or lay before
    Rect end;            // where it ends up
    float duration = 0;  // seconds the movement takes
};

class KeyboardListener {
public:
    virtual ~KeyboardListener() = default;
    virtual void keyboardWillShow(const KeyboardInfo& info) {}
    virtual void keyboardDidShow(const KeyboardInfo& info) {}
    virtual void keyboardWillHide(const KeyboardInfo& info) {}
    virtual void keyboardDidHide(const KeyboardInfo& info) {}
};

class TextInput {
public:
    static TextInput& shared();

    // The platform's side.
    bool insertText(std::string_view utf8);
    bool deleteBackward();
    bool enter();
    bool paste(std::string_view text);
    /// Lowers the keyboard if it is up; answers whether it was.
    bool closeKeyboard();

    // The fields' side.
    /// Gives the focus to `receiver`, taking it from any other first. False for none.
    bool attach(TextReceiver* receiver);
    /// Takes the focus from `receiver` if it has it.
    void detach(TextReceiver* receiver);
    TextReceiver* focused() const;
    /// For a receiver that is going away: drops its focus without calling it, and lowers the keyboard.
    void forget(TextReceiver* receiver);
    bool isKeyboardShown() const { return m_shown; }
    /// Where the keyboard lies while up; by default the lower part of the design screen, as on a phone.
    const Rect& keyboardRect() const { return m_rect; }
    void setKeyboardRect(const Rect& rect) { m_rect = rect; }

    void addKeyboardListener(KeyboardListener* listener);
    void removeKeyboardListener(KeyboardListener* listener);

    /// Drops the focus and every listener without telling anyone; for tests and the end of the process.
    void reset();

private:
    TextInput();
    struct Watched {
        Object* object = nullptr;
        Weak<Object> watch;
    };
    template <class T>
    static Watched watch(T* thing) {
        auto* object = dynamic_cast<Object*>(thing);
        return {object, Weak<Object>(object)};
    }
    enum class Change { WillShow, DidShow, WillHide, DidHide };
    void tell(Change change);
    void lower();

    TextReceiver* m_focused = nullptr;
    Watched m_focusWatch;
    std::vector<std::pair<KeyboardListener*, Watched>> m_listeners;
    Rect m_rect;
    bool m_shown = false;
};

}  // namespace eng
