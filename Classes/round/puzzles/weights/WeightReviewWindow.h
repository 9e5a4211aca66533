#pragma once
// The review page of the weights puzzle (layout B): the question's scales and choices, and in each player's box the
// object chosen with a small tick or cross beside it.

#include "round/ReviewQuestionTypeB.h"
#include "round/puzzles/PuzzleTable.h"

struct WeightQuestion;

class WeightReviewWindow : public ReviewQuestionTypeB {
public:
    static constexpr int kSubCategory = subCategoryOf<WeightReviewWindow>();
    static constexpr int kChoicesTag = 650;
    static constexpr int kObjectTag = 604;
    static constexpr const char* kChoicePicture = "zx_ingame_weight-answer_bg.png";
    static eng::Ref<WeightReviewWindow> create();
    bool init() override;

    void setQuestionData(const eng::Dictionary* question, const eng::Dictionary* initiaterAnswer,
                         const eng::Dictionary* invitedAnswer) override;
    void setAnswers(const eng::Dictionary* question, const eng::Dictionary* initiaterAnswer,
                    const eng::Dictionary* invitedAnswer) override;
    using ReviewWindow::setQuestionData;

private:
    WeightReviewWindow() = default;
    void showScales(const WeightQuestion& question);
    void showChoices(const WeightQuestion& question);
    /// A choice's background with its object on it.
    static eng::Ref<eng::Sprite> choicePicture(int objectId);

    eng::Ref<eng::Menu> m_choices;
};
