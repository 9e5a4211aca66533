#pragma once
// The review page of the card pair puzzle (layout B): the question's pairs face up, dealt anew at every load, and a
// tick or cross for each player.

#include "round/ReviewQuestionTypeB.h"
#include "round/puzzles/PuzzleTable.h"

class CardPairReviewWindow : public ReviewQuestionTypeB {
public:
    static constexpr int kSubCategory = subCategoryOf<CardPairReviewWindow>();
    static eng::Ref<CardPairReviewWindow> create();
    bool init() override;

    void setQuestionData(const eng::Dictionary* question, const eng::Dictionary* initiaterAnswer,
                         const eng::Dictionary* invitedAnswer) override;
    void setAnswers(const eng::Dictionary* question, const eng::Dictionary* initiaterAnswer,
                    const eng::Dictionary* invitedAnswer) override;
    using ReviewWindow::setQuestionData;

private:
    CardPairReviewWindow() = default;
};
