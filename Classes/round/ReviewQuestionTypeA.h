#pragma once
// Review layout A: a long question box with the two players' long answer boxes stacked below it. Pages of this
// layout mark a player's row with a small tick or cross and write one "unavailable" line across a row that may not
// be shown.

#include <string_view>
#include <vector>

#include "round/ReviewWindow.h"

class ReviewQuestionTypeA : public ReviewWindow {
public:
    /// Draws the question box with the title, and for each side whose answer exists its box, picture and name.
    void setSkeleton(bool showInitiater, bool showInvited);

    eng::Layer* getQuestionLayer() const { return m_questionLayer.get(); }
    eng::Layer* getAnswerLayer(bool initiater) const {
        return initiater ? m_initiaterLayer.get() : m_invitedLayer.get();
    }

    /// Where a row of n items of the given width starts, and their scale: fitted into the window's width less 20
    /// when they are wider than that at full size, else at the usual scale and centred.
    struct Row {
        float scale = 1;
        float startX = 0;
    };
    static Row fitRow(int n, float itemWidth, float usualScale, float windowWidth);

protected:
    /// "opponent_review_unavailable" across the side's row.
    void showUnavailable(bool initiater);
    /// The small tick or cross under an item of a row: at its position lowered by half the given height.
    void showMark(eng::Node* layer, eng::Vec2 place, float height, bool correct, int zOrder);
    /// Places the children of the question layer with the given tags in child order, evenly spaced within the
    /// question box (anchor (0, 0.5)), and scales them down together when they are wider than the box.
    void alignEquation(const eng::Node* box, const std::vector<int>& tags);

private:
    eng::Ref<eng::Layer> m_questionLayer, m_initiaterLayer, m_invitedLayer;
};
