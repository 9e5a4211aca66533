#pragma once
// The missing answer puzzle (sub-category 7): an equation whose result is missing and a twelve-key keypad; the
// result is typed digit by digit and judged after every key.

#include <string>

#include "engine/render/LabelBMFont.h"
#include "engine/ui/Menu.h"
#include "round/puzzles/PuzzleTable.h"
#include "round/puzzles/maths/MathCategory.h"

class MissingAns : public MathCategory {
public:
    // Key tags: a digit key is 1000 + its digit.
    static constexpr int kDigitTag = 1000;
    static constexpr int kBackspaceTag = 1;
    static constexpr int kClearTag = 2;

    static eng::Ref<MissingAns> node();

    void buttonHandler(eng::Object* sender);
    void highlightNextDigit();
    void backBtnPressed(eng::Object*) { goBack(); }
    const std::string& typed() const { return m_typed; }
    eng::Menu* keypad() const { return m_keypadMenu.get(); }

protected:
    MissingAns() : MathCategory(subCategoryOf<MissingAns>()) {}

    void generateQuestionData() override { takeNextMathQuestion(); }
    void showQuestion() override;
    void showQuestionAnimation() override {}
    void showHintPowerUp() override;
    void resumeSavedGame() override;

    void showKeypad();

private:
    eng::Ref<eng::Menu> m_keypadMenu;
    eng::Ref<eng::LabelBMFont> m_answerLabel;
    eng::Ref<eng::Node> m_cursor;
    std::string m_typed;
    std::string m_hintDigits;
    size_t m_hintDigitIndex = 0;
};
