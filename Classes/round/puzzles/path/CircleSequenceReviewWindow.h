#pragma once
// The review page of the path puzzle (layout B): the grid with the path to trace, ringed and drawn cell to cell
// with its arrows, and a tick or cross for each player. The players' traces are not drawn.

#include "round/ReviewQuestionTypeB.h"
#include "round/puzzles/PuzzleTable.h"

class CircleSequenceReviewWindow : public ReviewQuestionTypeB {
public:
    static constexpr int kSubCategory = subCategoryOf<CircleSequenceReviewWindow>();
    static eng::Ref<CircleSequenceReviewWindow> create();
    bool init() override;

    void setQuestionData(const eng::Dictionary* question, const eng::Dictionary* initiaterAnswer,
                         const eng::Dictionary* invitedAnswer) override;
    void setAnswers(const eng::Dictionary* question, const eng::Dictionary* initiaterAnswer,
                    const eng::Dictionary* invitedAnswer) override;
    using ReviewWindow::setQuestionData;

    eng::Array* getCells() const { return m_cells.get(); }
    eng::Layer* getPathLayer() const { return m_pathLayer.get(); }

private:
    CircleSequenceReviewWindow() = default;
    void createGrid();
    /// A ring in the path's blue around the cell: two mirrored half rings.
    void setOuterCirlceForNode(const eng::Node* cell);

    eng::Ref<eng::Array> m_cells;
    eng::Ref<eng::Layer> m_pathLayer;
};
