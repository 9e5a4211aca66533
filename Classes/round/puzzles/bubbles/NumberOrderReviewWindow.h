#pragma once
// The review page of the bubbles puzzle (layout A): the question's bubbles in ascending order, and each player's
// bubbles in the order tapped, with a tick or cross after the last.

#include <string>
#include <vector>

#include "round/ReviewQuestionTypeA.h"
#include "round/puzzles/PuzzleTable.h"

class NumberOrderReviewWindow : public ReviewQuestionTypeA {
public:
    static constexpr int kSubCategory = subCategoryOf<NumberOrderReviewWindow>();
    static constexpr int kQuestionRowTag = 20, kInitiaterRowTag = 21, kInvitedRowTag = 22;
    static constexpr const char* kBubblePicture = "zx_ingame_logic-bubble.png";
    static eng::Ref<NumberOrderReviewWindow> create();
    bool init() override;

    void setQuestionData(const eng::Dictionary* question, const eng::Dictionary* initiaterAnswer,
                         const eng::Dictionary* invitedAnswer) override;
    void setAnswers(const eng::Dictionary* question, const eng::Dictionary* initiaterAnswer,
                    const eng::Dictionary* invitedAnswer) override;
    using ReviewWindow::setQuestionData;

private:
    NumberOrderReviewWindow() = default;
    /// A bubble of the picture's size with the text under the see-through picture.
    eng::Ref<eng::Node> bubbleFor(const std::string& text) const;

    bool m_ascending = true;  // the question row's order
};
