#pragma once
// The answer options puzzle (sub-category 9): an equation whose result is missing and four numbers to choose from;
// one press answers the question.

#include "engine/ui/Menu.h"
#include "round/puzzles/PuzzleTable.h"
#include "round/puzzles/maths/MathCategory.h"

class MissingAnswerOption : public MathCategory {
public:
    static constexpr int kAnswerBoxTag = 2;

    static eng::Ref<MissingAnswerOption> node();

    void buttonHandler(eng::Object* sender);
    void backBtnPressed(eng::Object*) { goBack(); }
    eng::Menu* optionsMenu() const { return m_optionsMenu.get(); }

protected:
    MissingAnswerOption() : MathCategory(subCategoryOf<MissingAnswerOption>()) {}

    void generateQuestionData() override { takeNextMathQuestion(); }
    void showQuestion() override;
    void showQuestionAnimation() override { restartHintBounce(); }
    void showHintPowerUp() override;
    void resumeSavedGame() override;

    void showOptions();
    void alignEquation() { alignTokens(0); }

private:
    eng::Ref<eng::Menu> m_optionsMenu;
};
