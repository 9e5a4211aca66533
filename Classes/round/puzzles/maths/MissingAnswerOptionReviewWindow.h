#pragma once
// The review page of the answer options puzzle (layout A): the equation with its empty answer box, and for each
// player the four options with a tick or cross on the one chosen.

#include <string>
#include <vector>

#include "round/ReviewQuestionTypeA.h"
#include "round/puzzles/PuzzleTable.h"

class MissingAnswerOptionReviewWindow : public ReviewQuestionTypeA {
public:
    static constexpr int kSubCategory = subCategoryOf<MissingAnswerOptionReviewWindow>();
    static constexpr int kOptionsTag = 650;
    static constexpr int kBoxTag = 12, kTokenTag = 1, kAnswerBoxTag = 2;
    static eng::Ref<MissingAnswerOptionReviewWindow> create();
    bool init() override;

    void setQuestionData(const eng::Dictionary* question, const eng::Dictionary* initiaterAnswer,
                         const eng::Dictionary* invitedAnswer) override;
    void setAnswers(const eng::Dictionary* question, const eng::Dictionary* initiaterAnswer,
                    const eng::Dictionary* invitedAnswer) override;
    using ReviewWindow::setQuestionData;

private:
    MissingAnswerOptionReviewWindow() = default;
    /// The four option buttons, disabled, centred on the position.
    eng::Menu* showOptions(const std::vector<std::string>& options, eng::Node* layer, eng::Vec2 position);
};
