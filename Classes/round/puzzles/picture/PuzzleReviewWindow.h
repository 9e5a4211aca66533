#pragma once
// The review page of the picture puzzle (layout B): the picture with its holes, every piece offered, shuffled anew
// at each load, with the right ones ticked, and a tick or cross for each player. Which pieces a player tried is not
// shown.

#include "round/ReviewQuestionTypeB.h"
#include "round/puzzles/PuzzleTable.h"

class PuzzleReviewWindow : public ReviewQuestionTypeB {
public:
    static constexpr int kSubCategory = subCategoryOf<PuzzleReviewWindow>();
    static constexpr int kPiecesTag = 650;
    static eng::Ref<PuzzleReviewWindow> create();
    bool init() override;

    void setQuestionData(const eng::Dictionary* question, const eng::Dictionary* initiaterAnswer,
                         const eng::Dictionary* invitedAnswer) override;
    void setAnswers(const eng::Dictionary* question, const eng::Dictionary* initiaterAnswer,
                    const eng::Dictionary* invitedAnswer) override;
    using ReviewWindow::setQuestionData;

    eng::Array* getPieces() const { return m_pieces.get(); }
    eng::Array* getCorrectPieces() const { return m_correctPieces.get(); }

private:
    PuzzleReviewWindow() = default;
    /// The piece of cell v cut from the picture, with its bevel; null when a picture is missing.
    eng::Ref<eng::Node> pieceButton(eng::Sprite* picture, int cell) const;
    void showAllOptions();

    eng::Ref<eng::Array> m_pieces, m_correctPieces;
};
