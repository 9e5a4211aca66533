/*
 * Draws the parts shared by review pages with answer boxes side by side. setSkeleton must run
 * first, since it creates the question and answer layers and, through addPlayer, the picture
 * frames. showVerdicts then settles both sides, using showTickCross and the frame tint for an
 * answer and showUnavailable for a side that is hidden.
 */
#include "round/ReviewQuestionTypeB.h"

#include "support/LocalizationManager.h"
#include "support/Utility.h"

namespace {
constexpr int kNameLimit = 12;
constexpr float kHalfRoom = 280;  // within an answer box

float topOf(const eng::Node& box) { return box.getPositionY() + box.getContentSize().height / 2; }
}  // namespace

// New layers are made on each call and belong to the current page, so they leave the screen when
// the next question clears it. Both answer layers exist even if a side's box is not drawn.
void ReviewQuestionTypeB::setSkeleton(bool showInitiater, bool showInvited) {
    const eng::Size size = windowSize();
    m_questionLayer = eng::Layer::create();
    m_initiaterLayer = eng::Layer::create();
    m_invitedLayer = eng::Layer::create();
    for (eng::Layer* layer : {m_questionLayer.get(), m_initiaterLayer.get(), m_invitedLayer.get()}) {
        layer->setPosition(0, 0);
        getPage()->addChild(layer);
    }
    if (auto box = eng::Sprite::create("zx-review-question-bigbox.png")) {
        box->setPosition(0.498f * size.width, 0.654f * size.height);
        m_questionLayer->addChild(box);
        addTitle(m_questionLayer, {size.width / 2, topOf(*box) - 0.1f * box->getContentSize().height});
    }
    const auto side = [&](bool initiater) {
        auto box = eng::Sprite::create("zx-review-ans-bigbox.png");
        if (!box) return;
        eng::Layer* layer = getAnswerLayer(initiater);
        // In a window 640 wide the boxes are centred at about x 162 for the initiater and 474 for
        // the invited player.
        box->setPosition((initiater ? 0.253f : 0.741f) * size.width, 0.25f * size.height);
        layer->addChild(box);
        const float top = topOf(*box), height = box->getContentSize().height;
        addPlayer(initiater, layer, {(initiater ? 0.05f : 0.538f) * size.width, top - 0.15f * height},
                  {(initiater ? 0.153f : 0.64f) * size.width, top - 0.1f * height}, 200, kNameLimit);
    };
    if (showInitiater) side(true);
    if (showInvited) side(false);
}

// Null is returned before setSkeleton has made the layers or when the picture is missing. The
// layer owns the mark, so the returned pointer is good only while the page keeps it. In a window
// 640 wide the initiater's big mark stands at x 160 and the small one at about 251.
eng::Sprite* ReviewQuestionTypeB::showTickCross(bool initiater, bool correct, bool big) {
    eng::Layer* layer = getAnswerLayer(initiater);
    auto mark = eng::Sprite::create(correct ? "zx-review-tick.png" : "zx-review-cross.png");
    if (!layer || !mark) return nullptr;
    const eng::Size size = windowSize();
    const float x = initiater ? (big ? 0.25f : 0.392f) : (big ? 0.741f : 0.873f);
    mark->setPosition(x * size.width, 0.253f * size.height);
    if (big) mark->setScale(kBigMarkScale);
    layer->addChild(mark, 1);
    return mark.get();
}

// The words go straight onto the page, not onto the side's layer. They are two separate labels,
// each shrunk on its own to 280, and both sit a little higher on the tall screen.
void ReviewQuestionTypeB::showUnavailable(bool initiater) {
    const eng::Size size = windowSize();
    const bool tall = Utility::isIPhone5();
    const auto line = [&](std::string_view key, float y) {
        auto label =
            eng::LabelTTF::create(LocalizationManager::getInstance()->getLocalizedString(key), "Grobold.ttf", 30);
        label->setColor({255, 20, 20});
        fitWidth(label, kHalfRoom);
        label->setPosition((initiater ? 0.25f : 0.75f) * size.width, y * size.height);
        getPage()->addChild(label);
    };
    line("opponent_review", tall ? 0.29f : 0.275f);
    line("unavailable", tall ? 0.25f : 0.235f);
}

// An existing answer is decided first, so the unavailable words appear only for a side without
// one. absentCountsAsCorrect settles an answer that has no "correct" entry; it does not turn a
// missing answer into a tick.
void ReviewQuestionTypeB::showVerdicts(const eng::Dictionary* initiaterAnswer, const eng::Dictionary* invitedAnswer,
                                       bool absentCountsAsCorrect) {
    for (const bool initiater : {true, false}) {
        const eng::Dictionary* answer = initiater ? initiaterAnswer : invitedAnswer;
        if (answer) {
            const bool correct = isCorrect(answer, absentCountsAsCorrect);
            showTickCross(initiater, correct, true);
            highlightDPFrame(initiater, correct);
        } else if (unavailable(initiater, answer)) {
            showUnavailable(initiater);
        }
    }
}
