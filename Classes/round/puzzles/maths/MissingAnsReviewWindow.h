#pragma once
// The review page of the missing answer puzzle: the equation with its answer in the box, and nothing of the players,
// whose typed answers are not kept.

#include "engine/render/LabelTTF.h"
#include "round/ReviewWindow.h"
#include "round/puzzles/PuzzleTable.h"

class MissingAnsReviewWindow : public ReviewWindow {
public:
    static constexpr int kSubCategory = subCategoryOf<MissingAnsReviewWindow>();
    static constexpr int kTokenTag = 1, kAnswerBoxTag = 2;
    static eng::Ref<MissingAnsReviewWindow> create();
    bool init() override;

    void setQuestionData(const eng::Dictionary* question, const eng::Dictionary* initiaterAnswer,
                         const eng::Dictionary* invitedAnswer) override;
    void setAnswers(const eng::Dictionary*, const eng::Dictionary*, const eng::Dictionary*) override {}
    using ReviewWindow::setQuestionData;

    eng::LabelTTF* getAnswerLabel() const { return m_answerLabel.get(); }

private:
    MissingAnsReviewWindow() = default;
    void alignEquation(eng::Node* container);

    eng::Ref<eng::LabelTTF> m_answerLabel;
};
