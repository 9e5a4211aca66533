/*
 * Checks the UTF-8 helpers on plain strings, then drives the shared text input through its focus
 * and keyboard rules. Field and Watcher append their callbacks to one log, so a single comparison
 * covers both what was called and in which order across several objects. The fixture resets the
 * shared input after each test, because focus, listeners and keyboard state would otherwise carry
 * over into the next one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/TextInput.h"
#include "engine/ui/Utf8.h"

using namespace eng;

namespace {
struct Field : Object, TextReceiver {
    explicit Field(std::vector<std::string>* log, std::string name) : log(log), name(std::move(name)) {}
    void insertText(std::string_view utf8) override { log->push_back(name + " +" + std::string(utf8)); }
    void deleteBackward() override { log->push_back(name + " del"); }
    void enter() override {
        log->push_back(name + " enter");
        // Gives up the focus from inside the callback, so the input has to cope with its receiver
        // detaching before enter() returns.
        TextInput::shared().detach(this);
    }
    void didAttach() override { log->push_back(name + " attach"); }
    void didDetach() override { log->push_back(name + " detach"); }
    std::vector<std::string>* log;
    std::string name;
};
struct Watcher : Object, KeyboardListener {
    explicit Watcher(std::vector<std::string>* log) : log(log) {}
    void keyboardWillShow(const KeyboardInfo& info) override {
        log->push_back("will show");
        shownAt = info.end;
    }
    void keyboardDidShow(const KeyboardInfo&) override { log->push_back("did show"); }
    void keyboardWillHide(const KeyboardInfo&) override { log->push_back("will hide"); }
    void keyboardDidHide(const KeyboardInfo&) override { log->push_back("did hide"); }
    std::vector<std::string>* log;
    Rect shownAt;
};

class TextInputTest : public ::testing::Test {
protected:
    void TearDown() override { TextInput::shared().reset(); }
    TextInput& input = TextInput::shared();
    std::vector<std::string> log;
};
}  // namespace

TEST(Utf8Test, CountsCutsAndDeletesWholeCharacters) {
    // One, two, two and four bytes: nine in all for four characters. Counting bytes would give 9
    // as the length, and deleting one byte would leave a broken emoji.
    const std::string text = "a\xC3\xA9\xD8\xB3\xF0\x9F\x98\x80";  // a, é, Arabic sin, an emoji
    EXPECT_EQ(utf8::length(text), 4u);
    EXPECT_EQ(utf8::prefix(text, 3), "a\xC3\xA9\xD8\xB3");
    EXPECT_EQ(utf8::prefix(text, 9), text);
    std::string edited = text;
    ASSERT_TRUE(utf8::popBack(edited));
    EXPECT_EQ(edited, "a\xC3\xA9\xD8\xB3");
    ASSERT_TRUE(utf8::popBack(edited));
    EXPECT_EQ(edited, "a\xC3\xA9");
    std::string empty;
    EXPECT_FALSE(utf8::popBack(empty));

    // Each pair is raw input and what remains of it. A line break or a tab becomes one space, a
    // carriage return with its line feed counting once; other control characters and malformed
    // bytes vanish without a substitute.
    const std::vector<std::pair<std::string, std::string>> cleaned = {
        {"plain", "plain"},
        {"two\nlines\r\nand\ttab", "two lines and tab"},
        {"bell\x07", "bell"},
        {"cut \xE2\x82", "cut "},  // a sequence broken off
        {"\xC0\xAF"
         "over",
         "over"},  // an overlong slash
        {"\xED\xA0\x80"
         "sur",
         "sur"},  // a surrogate
        {"\xC2\x85"
         "c1",
         "c1"},                                  // a C1 control
        {"ok \xE2\x82\xAC", "ok \xE2\x82\xAC"},  // the euro sign
    };
    for (const auto& [in, out] : cleaned)
        EXPECT_EQ(utf8::clean(in), out) << in;
}

TEST_F(TextInputTest, FocusPassesBetweenFieldsWithTheKeyboardUpOnce) {
    auto watcher = make<Watcher>(&log);
    input.addKeyboardListener(watcher);
    auto a = make<Field>(&log, "a"), b = make<Field>(&log, "b");
    EXPECT_FALSE(input.insertText("x"));  // nothing has the focus
    EXPECT_TRUE(input.attach(a));
    EXPECT_TRUE(input.insertText("x"));
    EXPECT_TRUE(input.attach(b));
    EXPECT_TRUE(input.deleteBackward());
    EXPECT_TRUE(input.enter());  // b lets go from its return key
    EXPECT_FALSE(input.isKeyboardShown());
    // Moving from a to b swaps the receivers with no hide and no second show; the keyboard goes
    // down only after the last detach.
    EXPECT_EQ(log, (std::vector<std::string>{"will show", "a attach", "did show", "a +x", "a detach", "b attach",
                                             "b del", "b enter", "b detach", "will hide", "did hide"}));
    EXPECT_EQ(watcher->shownAt, input.keyboardRect());
    EXPECT_GT(input.keyboardRect().size.height, 0);
}

TEST_F(TextInputTest, CloseKeyboardAndFreedReceiversOrListeners) {
    auto a = make<Field>(&log, "a");
    EXPECT_FALSE(input.closeKeyboard());
    input.attach(a);
    EXPECT_TRUE(input.closeKeyboard());
    EXPECT_EQ(input.focused(), nullptr);
    EXPECT_EQ(log.back(), "a detach");
    EXPECT_FALSE(input.closeKeyboard());

    auto watcher = make<Watcher>(&log);
    input.addKeyboardListener(watcher);
    input.attach(a);
    a.reset();
    watcher.reset();
    // The test held the field's last reference, so the text has no taker, although nobody told the
    // input to let go.
    EXPECT_FALSE(input.insertText("x"));
    EXPECT_TRUE(input.closeKeyboard());  // the keyboard was still up
    EXPECT_FALSE(input.isKeyboardShown());

    // A receiver on its way out gives the focus back without being called.
    auto b = make<Field>(&log, "b");
    input.attach(b);
    // Drops the lines that attaching b wrote, so that the empty log below speaks for forget()
    // alone.
    log.clear();
    input.forget(b);
    EXPECT_FALSE(input.isKeyboardShown());
    EXPECT_TRUE(log.empty());
}
