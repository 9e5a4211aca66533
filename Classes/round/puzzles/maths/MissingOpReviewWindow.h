#pragma once
// The review page of the missing operator puzzle (layout A): the equation with its gap, and for each player the
// operator tray with a tick or cross on the operator chosen.

#include "round/ReviewQuestionTypeA.h"
#include "round/puzzles/PuzzleTable.h"

class MissingOpReviewWindow : public ReviewQuestionTypeA {
public:
    static constexpr int kSubCategory = subCategoryOf<MissingOpReviewWindow>();
    static constexpr int kTrayTag = 650;
    static constexpr int kBoxTag = 12, kTokenTag = 1, kGapTag = 2;
    static eng::Ref<MissingOpReviewWindow> create();
    bool init() override;

    void setQuestionData(const eng::Dictionary* question, const eng::Dictionary* initiaterAnswer,
                         const eng::Dictionary* invitedAnswer) override;
    void setAnswers(const eng::Dictionary* question, const eng::Dictionary* initiaterAnswer,
                    const eng::Dictionary* invitedAnswer) override;
    using ReviewWindow::setQuestionData;

private:
    MissingOpReviewWindow() = default;
    /// The four operator buttons, disabled, centred on the position.
    eng::Menu* createTray(eng::Node* layer, eng::Vec2 position);
};
