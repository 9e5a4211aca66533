#pragma once
// The review page of the card sequence puzzle (layout A): the row to rebuild, and below it each player's row as
// tapped, with a tick or cross after its last card.

#include <vector>

#include "round/ReviewQuestionTypeA.h"
#include "round/puzzles/PuzzleTable.h"

class CardSequenceReviewWindow : public ReviewQuestionTypeA {
public:
    static constexpr int kSubCategory = subCategoryOf<CardSequenceReviewWindow>();
    static constexpr int kQuestionRowTag = 20, kInitiaterRowTag = 21, kInvitedRowTag = 22;
    static eng::Ref<CardSequenceReviewWindow> create();
    bool init() override;

    void setQuestionData(const eng::Dictionary* question, const eng::Dictionary* initiaterAnswer,
                         const eng::Dictionary* invitedAnswer) override;
    void setAnswers(const eng::Dictionary* question, const eng::Dictionary* initiaterAnswer,
                    const eng::Dictionary* invitedAnswer) override;
    using ReviewWindow::setQuestionData;

private:
    CardSequenceReviewWindow() = default;
    /// The cards of a row centred at height y on the layer; the last card, or null for none.
    eng::Node* createObjects(const std::vector<int>& ids, eng::Node* layer, float y);
};
