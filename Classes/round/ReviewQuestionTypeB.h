#pragma once
// Review layout B: a big question box above the two players' answer boxes side by side. Pages of this layout mark
// a player's answer with a tick or a cross in that player's box and write "opponent review" / "unavailable" on a
// half that may not be shown.

#include "round/ReviewWindow.h"

class ReviewQuestionTypeB : public ReviewWindow {
public:
    static constexpr float kBigMarkScale = 1.15f;

    /// Draws the question box with the title, and for each side whose answer exists its box, picture and name.
    void setSkeleton(bool showInitiater, bool showInvited);
    /// The tick or cross in the side's box: big in its middle, or small at its right.
    /// The mark it placed; null when there is none.
    eng::Sprite* showTickCross(bool initiater, bool correct, bool big);

    eng::Layer* getQuestionLayer() const { return m_questionLayer.get(); }
    eng::Layer* getAnswerLayer(bool initiater) const {
        return initiater ? m_initiaterLayer.get() : m_invitedLayer.get();
    }

protected:
    /// "opponent_review" above "unavailable" on the side's half.
    void showUnavailable(bool initiater);
    /// The big tick or cross and the frame's tint for a side that answered; the unavailable words for a side that
    /// may not be shown; nothing for a side that did not play the question.
    void showVerdicts(const eng::Dictionary* initiaterAnswer, const eng::Dictionary* invitedAnswer,
                      bool absentCountsAsCorrect);

private:
    eng::Ref<eng::Layer> m_questionLayer, m_initiaterLayer, m_invitedLayer;
};
