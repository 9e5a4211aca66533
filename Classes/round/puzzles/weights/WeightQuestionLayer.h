#pragma once
// The weights puzzle (sub-category 4): one to three balance scales loaded with objects, and a row of the objects to
// choose from; the player taps the heaviest.

#include <vector>

#include "engine/ui/Menu.h"
#include "round/puzzles/ChoiceScreen.h"
#include "round/puzzles/PuzzleTable.h"
#include "round/puzzles/weights/Scale.h"
#include "round/puzzles/weights/WeightQuestion.h"

class WeightQuestionLayer : public ChoiceScreen {
public:
    static constexpr float kChoicesY = 232;
    static constexpr float kChoicePadding = 16;

    static eng::Ref<WeightQuestionLayer> create();

    void optionSelected(eng::Object* sender);
    void backBtnPressed(eng::Object*) { goBack(); }
    int getCurrentScale() const { return m_scoreLevel; }
    /// 0-3: how many objects beside the choices the pans carry, from the counter alone.
    int getCurrentComplexity() const { return WeightQuestion::complexityForCounter(m_complexityCounter); }
    static std::vector<int> getAllWeightObjects() { return ScaleFactory::getAllWeightObjects(); }
    eng::Menu* choicesMenu() const { return m_choicesMenu.get(); }
    const std::vector<eng::Ref<Scale>>& scales() const { return m_scales; }
    int correctObject() const { return m_correctObject; }

protected:
    WeightQuestionLayer() : ChoiceScreen(subCategoryOf<WeightQuestionLayer>()) {}

    void generateQuestionData() override { takeNextQuestion(); }
    void showQuestion() override;
    void showQuestionAnimation() override;
    void showHintPowerUp() override;
    void resumeSavedGame() override;
    /// The miss sounds first, then the voice of a run of misses.
    bool wrongAnswer() override;

    void showChoices(const std::vector<WeightObject>& choices);

private:
    int m_correctObject = 0;
    eng::Ref<eng::Menu> m_choicesMenu;
    std::vector<eng::Ref<Scale>> m_scales;
};
