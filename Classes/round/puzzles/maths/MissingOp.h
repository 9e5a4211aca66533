#pragma once
// The missing operator puzzle (sub-category 8): an equation with its result in which one operator is missing, and a
// tray of the four operators; one press answers the question.

#include "engine/ui/Menu.h"
#include "round/puzzles/PuzzleTable.h"
#include "round/puzzles/maths/MathCategory.h"

class MissingOp : public MathCategory {
public:
    static constexpr int kOperatorBoxTag = 2;
    static constexpr int kResultBoxTag = 14;

    static eng::Ref<MissingOp> node();

    void opHandler(eng::Object* sender);
    void backBtnPressed(eng::Object*) { goBack(); }
    eng::Menu* trayMenu() const { return m_trayMenu.get(); }

protected:
    MissingOp() : MathCategory(subCategoryOf<MissingOp>()) {}

    void generateQuestionData() override { takeNextMathQuestion(); }
    void showQuestion() override;
    void showQuestionAnimation() override { restartHintBounce(); }
    void showHintPowerUp() override;
    void resumeSavedGame() override;

    void createTray();
    void alignEquation() { alignTokens(kOperatorBoxTag); }

private:
    eng::Ref<eng::Menu> m_trayMenu;
};
