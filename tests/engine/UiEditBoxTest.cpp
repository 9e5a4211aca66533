/*
 * Tests text entry from the keyboard side: the shared TextInput passes typed text to the box that
 * has the focus, and the box filters it, stores it and reports to its delegate. The delegate
 * writes the calls into a log, so both their order and the text at each step can be compared.
 * Limits and masking are checked with characters of several bytes, since both must count
 * characters and not bytes.
 */
#include <functional>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Utf8.h"

using namespace eng;
using eng::testing::UiTest;

namespace {
struct Events : Object, EditBoxDelegate {
    void editBoxEditingDidBegin(EditBox*) override { log.push_back("began"); }
    void editBoxEditingDidEnd(EditBox*) override { log.push_back("ended"); }
    void editBoxTextChanged(EditBox*, const std::string& text) override { log.push_back("changed " + text); }
    // The text is read from the box during the call, so the log shows what a handler would find
    // there.
    void editBoxReturn(EditBox* box) override { log.push_back("return " + box->getText()); }
    std::vector<std::string> log;
};

class EditBoxTest : public UiTest {
protected:
    // A 300 x 60 box centred at (320, 600).
    void SetUp() override {
        UiTest::SetUp();
        box = EditBox::create({300, 60}, nullptr);
        box->setPosition(320, 600);
        // The box gets a plain pointer; the fixture's own reference keeps the delegate alive
        // during the test.
        box->setDelegate(events.get());
        scene->addChild(box);
    }
    TextInput& input = TextInput::shared();
    Ref<EditBox> box;
    Ref<Events> events = make<Events>();
};
}  // namespace

TEST_F(EditBoxTest, ATapGivesTheFocusAndTypingIsReported) {
    // No box has the focus yet, so the text is not taken and the call returns false.
    EXPECT_FALSE(input.insertText("lost"));
    tap({320, 600});
    EXPECT_TRUE(box->isEditing());
    EXPECT_TRUE(input.isKeyboardShown());
    input.insertText("h\xC3\xA9");
    // The box has one line, so the pasted line break becomes a space.
    input.paste("llo\nworld");
    input.deleteBackward();
    EXPECT_EQ(box->getText(), "h\xC3\xA9llo worl");
    // A paste is reported once with the full text, not once for each character.
    EXPECT_EQ(events->log, (std::vector<std::string>{"began", "changed h\xC3\xA9", "changed h\xC3\xA9llo world",
                                                     "changed h\xC3\xA9llo worl"}));
    events->log.clear();
    input.enter();
    EXPECT_FALSE(box->isEditing());
    // The end of editing is reported before the return, and the box has already lost the focus
    // once enter comes back.
    EXPECT_EQ(events->log, (std::vector<std::string>{"ended", "return h\xC3\xA9llo worl"}));
    // A tap beside the box does not give it the focus.
    tap({471, 600});
    // The box reaches to x = 320 + 150 = 470, so the tap missed it by one point.
    EXPECT_FALSE(box->isEditing());
}

TEST_F(EditBoxTest, ReturnIsReportedHoweverTheKeyboardCloses) {
    // This box has no delegate, so the log holds the calls of the first box alone.
    auto other = EditBox::create({300, 60}, nullptr);
    other->setPosition(320, 300);
    scene->addChild(other);
    const std::vector<std::pair<std::string, std::function<void()>>> closers = {
        {"close keyboard", [&] { input.closeKeyboard(); }},
        {"its own close", [&] { box->closeKeyboard(); }},
        {"another box", [&] { other->openKeyboard(); }},
        {"leaving the scene", [&] { box->removeFromParentAndCleanup(false); }},
    };
    for (const auto& [name, close] : closers) {
        // A closer may have taken the box out of the scene, so it is put back before the next one.
        if (!box->getParent()) scene->addChild(box);
        box->openKeyboard();
        // Opening the keyboard logs "began", which is cleared so that just the closing calls are
        // compared.
        events->log.clear();
        close();
        EXPECT_EQ(events->log, (std::vector<std::string>{"ended", "return "})) << name;
        EXPECT_FALSE(box->isEditing()) << name;
    }
    // A box freed while it has the focus lowers the keyboard.
    auto loose = EditBox::create({100, 40}, nullptr);
    // This box is never added to the scene, so the reference held here is its only owner and the
    // reset below frees it.
    loose->openKeyboard();
    EXPECT_TRUE(input.isKeyboardShown());
    loose.reset();
    EXPECT_FALSE(input.isKeyboardShown());
}

TEST_F(EditBoxTest, LimitsCountCharactersAndModesFilterWhatIsTyped) {
    box->setMaxLength(5);
    box->openKeyboard();
    input.insertText("\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85 \xD8\xB9\xD9\x84\xD9\x8A\xD9\x83\xD9\x85");  // Arabic
    EXPECT_EQ(utf8::length(box->getText()), 5u);
    // The first word has four letters in eight bytes; with the space that makes five characters,
    // and the rest of the text is cut off.
    EXPECT_EQ(box->getText(), "\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85 ");
    input.insertText("x");  // full
    EXPECT_EQ(utf8::length(box->getText()), 5u);
    // Removing the space leaves four characters, so one emoji of four bytes fits and the second is
    // dropped whole.
    input.deleteBackward();
    input.insertText("\xF0\x9F\x98\x80\xF0\x9F\x98\x80");  // two emoji, room for one
    EXPECT_EQ(box->getText(), "\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85\xF0\x9F\x98\x80");
    input.insertText("\xFF\xFE");  // no text at all
    EXPECT_EQ(utf8::length(box->getText()), 5u);

    box->setText("");
    // A limit of 0 does not close the box to text, as the two digits accepted below show.
    box->setMaxLength(0);
    box->setInputMode(EditInputMode::Numeric);
    input.insertText("4a2\xD9\xA3!");
    // The Arabic digit is refused along with the letter and the sign, so numeric mode lets through
    // just the digits 0 to 9.
    EXPECT_EQ(box->getText(), "42");
}

TEST_F(EditBoxTest, PasswordsShowAStarACharacterAndThePlaceholderShowsWhileEmpty) {
    box->setPlaceHolder("password");
    box->setPlaceholderFontColor({1, 2, 3});
    TextField* field = box->getTextField();
    // The placeholder appears in the same label as the text, while getText on the box reports only
    // real text.
    EXPECT_EQ(field->getLabel()->getString(), "password");
    EXPECT_EQ(field->getLabel()->getColor(), (Color3B{1, 2, 3}));
    box->setInputFlag(EditInputFlag::Password);
    // The literal is split because the c would otherwise be read as a further hex digit of the
    // escape before it.
    box->setText(
        "s\xC3\xA9"
        "cret");
    // The password has six characters in seven bytes, so counting bytes would show seven stars.
    EXPECT_EQ(field->getLabel()->getString(), "******");  // one a character, not a byte
    EXPECT_EQ(box->getText(),
              "s\xC3\xA9"
              "cret");

    // The caret blinks while the box has the focus.
    box->openKeyboard();
    EXPECT_TRUE(field->isCaretShown());
    // The caret shows as soon as the focus arrives, and 0.55 s later it is in the hidden part of
    // its blink.
    frames(0.55f);
    EXPECT_FALSE(field->isCaretShown());
    box->closeKeyboard();
    EXPECT_FALSE(field->isCaretShown());
}
