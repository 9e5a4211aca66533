/*
 * Routes typed input to the one receiver that has the focus, and raises or lowers the keyboard as
 * that focus comes and goes. attach, detach and forget change the focus; the platform's calls look
 * it up through focused() and forward to what it returns. The focus fields are updated before a
 * receiver's callback runs, so a callback that asks for the focus or passes it on sees the new
 * state.
 */
#include "engine/ui/TextInput.h"

#include <algorithm>

#include "engine/scene/Director.h"

namespace eng {

namespace {
constexpr float kKeyboardShare = 0.38f;     // of the design height, as a phone's keyboard covers it
constexpr float kKeyboardDuration = 0.25f;  // seconds
}  // namespace

TextInput& TextInput::shared() {
    static TextInput input;
    return input;
}

TextInput::TextInput() {
    // Read once, when shared() is first called. Without a Director the design is taken as 640 by
    // 1136, which makes the keyboard 1136 * 0.38 = 431.68 points high.
    const Size design = Director::exists() ? Director::shared().getWinSize() : Size{640, 1136};
    m_rect = {0, 0, design.width, design.height * kKeyboardShare};
}

TextReceiver* TextInput::focused() const {
    if (!m_focused) return nullptr;
    // A receiver that is also an Object reads as none once freed. Any other cannot be watched, so
    // its pointer is returned until detach, forget or reset clears it; such a receiver has to call
    // forget before it dies.
    return !m_focusWatch.object || m_focusWatch.watch.alive() ? m_focused : nullptr;
}

bool TextInput::insertText(std::string_view utf8) {
    TextReceiver* receiver = focused();
    if (!receiver) return false;
    // Keeps a watched receiver alive until the call returns, even if its own handler drops the
    // last other reference.
    Ref<Object> hold = m_focusWatch.watch.lock();
    receiver->insertText(utf8);
    return true;
}

bool TextInput::deleteBackward() {
    TextReceiver* receiver = focused();
    if (!receiver) return false;
    Ref<Object> hold = m_focusWatch.watch.lock();
    receiver->deleteBackward();
    return true;
}

bool TextInput::enter() {
    TextReceiver* receiver = focused();
    if (!receiver) return false;
    Ref<Object> hold = m_focusWatch.watch.lock();
    receiver->enter();
    return true;
}

bool TextInput::paste(std::string_view text) {
    TextReceiver* receiver = focused();
    if (!receiver) return false;
    Ref<Object> hold = m_focusWatch.watch.lock();
    receiver->paste(text);
    return true;
}

bool TextInput::closeKeyboard() {
    // The keyboard can be up with nobody focused, when the focused object was freed without
    // forget; it is then lowered with no receiver to tell.
    if (!m_shown && !focused()) return false;
    if (TextReceiver* receiver = focused())
        detach(receiver);
    else
        lower();
    return true;
}

bool TextInput::attach(TextReceiver* receiver) {
    if (!receiver) return false;
    // Already focused: no second didAttach and no listener calls.
    if (receiver == focused()) return true;
    Watched watched = watch(receiver);
    Ref<Object> hold = watched.watch.lock();
    if (TextReceiver* previous = focused()) {
        // The keyboard stays up while the focus passes from field to field.
        Ref<Object> holdPrevious = m_focusWatch.watch.lock();
        // Cleared before the callback, so a detach called from didDetach finds no focus and
        // returns at once, leaving the keyboard up.
        m_focused = nullptr;
        m_focusWatch = {};
        previous->didDetach();
    }
    m_focused = receiver;
    m_focusWatch = watched;
    const bool raise = !m_shown;
    if (raise) {
        // isKeyboardShown() still answers false during WillShow, and true by the time didAttach
        // and DidShow run.
        tell(Change::WillShow);
        m_shown = true;
    }
    receiver->didAttach();
    if (raise) tell(Change::DidShow);
    return true;
}

void TextInput::detach(TextReceiver* receiver) {
    if (!receiver || receiver != focused()) return;
    Ref<Object> hold = m_focusWatch.watch.lock();
    m_focused = nullptr;
    m_focusWatch = {};
    receiver->didDetach();
    // The field may have passed the focus on from its callback.
    if (!focused()) lower();
}

void TextInput::lower() {
    if (!m_shown) return;
    tell(Change::WillHide);
    m_shown = false;
    tell(Change::DidHide);
}

void TextInput::forget(TextReceiver* receiver) {
    // Compares the raw pointer, not focused(): a receiver in its destructor may already read as
    // dead there, and its focus would then stay behind.
    if (!receiver || receiver != m_focused) return;
    m_focused = nullptr;
    m_focusWatch = {};
    lower();
}

void TextInput::addKeyboardListener(KeyboardListener* listener) {
    if (!listener) return;
    // Adding a listener twice leaves one entry, now last in order, with a fresh watch.
    removeKeyboardListener(listener);
    m_listeners.emplace_back(listener, watch(listener));
}

void TextInput::removeKeyboardListener(KeyboardListener* listener) {
    std::erase_if(m_listeners, [&](const auto& entry) { return entry.first == listener; });
}

void TextInput::tell(Change change) {
    std::erase_if(m_listeners, [](const auto& e) { return e.second.object && !e.second.watch.alive(); });
    // Hidden below the screen when down.
    const Rect down{m_rect.origin.x, -m_rect.size.height, m_rect.size.width, m_rect.size.height};
    const bool showing = change == Change::WillShow || change == Change::DidShow;
    const KeyboardInfo info{showing ? down : m_rect, showing ? m_rect : down, kKeyboardDuration};
    // Iterates over a copy, since a callback may change m_listeners. One added meanwhile first
    // hears the next change; one removed meanwhile is skipped by the check below.
    const auto listeners = m_listeners;
    for (const auto& entry : listeners) {
        const auto& [listener, watched] = entry;
        // Listeners may come and go meanwhile.
        const bool still =
            std::any_of(m_listeners.begin(), m_listeners.end(), [&](const auto& e) { return e.first == entry.first; });
        if (!still || (watched.object && !watched.watch.alive())) continue;
        Ref<Object> hold = watched.watch.lock();
        switch (change) {
            case Change::WillShow:
                listener->keyboardWillShow(info);
                break;
            case Change::DidShow:
                listener->keyboardDidShow(info);
                break;
            case Change::WillHide:
                listener->keyboardWillHide(info);
                break;
            case Change::DidHide:
                listener->keyboardDidHide(info);
                break;
        }
    }
}

void TextInput::reset() {
    m_focused = nullptr;
    m_focusWatch = {};
    m_listeners.clear();
    m_shown = false;
}

}  // namespace eng
