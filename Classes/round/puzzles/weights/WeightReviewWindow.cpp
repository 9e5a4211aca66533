/*
 * Rebuilds a played weights question for review and shows what each player chose.
 * setQuestionData() lays out the page with its scales and choices, and setAnswers() then fills the
 * two players' boxes. The order matters: setAnswers() looks the chosen object up in m_choices,
 * which showChoices() fills, to tell whether the question offered it. Nothing on the page can be
 * tapped as an answer, since the row of choices is disabled.
 */
#include "round/puzzles/weights/WeightReviewWindow.h"

#include <algorithm>
#include <string>

#include "engine/ui/MenuItemSprite.h"
#include "round/puzzles/PuzzleRecords.h"
#include "round/puzzles/RecordFields.h"
#include "round/puzzles/weights/Scale.h"
#include "round/puzzles/weights/WeightQuestion.h"

namespace {
constexpr float kChoiceScale = 0.6f;  // the choices and the scales alike
constexpr float kMarkGap = 12;        // between the chosen object and its tick or cross
constexpr int kNoChoice = -1;

// A missing answer, a missing "selectedOption" and text that is not an integer all come out as
// kNoChoice, so the caller has a single case to handle.
int choiceOf(const eng::Dictionary* answer) {
    const eng::String* text = answer ? answer->stringForKey("selectedOption") : nullptr;
    return text ? RecordFields::integerText(text->value()).value_or(kNoChoice) : kNoChoice;
}
}  // namespace

eng::Ref<WeightReviewWindow> WeightReviewWindow::create() {
    eng::Ref<WeightReviewWindow> window{new WeightReviewWindow};
    return window->init() ? window : nullptr;
}

bool WeightReviewWindow::init() {
    if (!ReviewQuestionTypeB::init()) return false;
    m_subCategory = kSubCategory;
    return true;
}

// Each call makes a new sprite, because a node can have only one parent and the same choice is
// needed as normal image, pressed image and copy in a player's box. Without the background the
// result is null; without the object's picture it is the bare background.
eng::Ref<eng::Sprite> WeightReviewWindow::choicePicture(int objectId) {
    auto background = eng::Sprite::create(kChoicePicture);
    if (!background) return nullptr;
    if (auto object = eng::Sprite::create("weight-" + std::to_string(objectId) + ".png")) {
        object->setPosition(background->getContentSize().width / 2, background->getContentSize().height / 2);
        background->addChild(object, 0, kObjectTag);
    }
    return background;
}

void WeightReviewWindow::setQuestionData(const eng::Dictionary* question, const eng::Dictionary* initiaterAnswer,
                                         const eng::Dictionary* invitedAnswer) {
    // Cleared before the record is read, so that after an unreadable question setAnswers() finds
    // no choices left from an earlier one.
    m_choices = nullptr;
    setSkeleton(initiaterAnswer != nullptr, invitedAnswer != nullptr);
    const std::optional<WeightQuestion> weights = PuzzleRecords::read<WeightQuestion>(question);
    if (!weights) return;
    showScales(*weights);
    showChoices(*weights);
}

void WeightReviewWindow::showScales(const WeightQuestion& question) {
    // Where one, two or three scales stand, as fractions of the window.
    static constexpr eng::Vec2 kOne[] = {{0.5f, 0.654f}};
    static constexpr eng::Vec2 kTwo[] = {{0.27f, 0.69f}, {0.73f, 0.59f}};
    static constexpr eng::Vec2 kThree[] = {{0.5f, 0.69f}, {0.27f, 0.58f}, {0.73f, 0.58f}};
    // There are places for three scales at most, and any beyond that are not drawn. A count of
    // zero picks kThree, but the loop then never reads it.
    const size_t count = std::min<size_t>(question.scales.size(), 3);
    const eng::Vec2* places = count == 1 ? kOne : count == 2 ? kTwo : kThree;
    const eng::Size size = windowSize();
    for (size_t i = 0; i < count; ++i) {
        auto scale = Scale::create(question.scales[i].left, question.scales[i].right);
        if (!scale) continue;
        scale->setScale(kChoiceScale);
        scale->setPosition(places[i].x * size.width, places[i].y * size.height);
        getQuestionLayer()->addChild(scale);
        scale->playScaleAnimation();
    }
}

void WeightReviewWindow::showChoices(const WeightQuestion& question) {
    const eng::Size size = windowSize();
    m_choices = eng::Menu::create();
    m_choices->setPosition(0, 0);
    m_choices->setEnabled(false);
    getQuestionLayer()->addChild(m_choices, 1, kChoicesTag);
    auto sample = eng::Sprite::create(kChoicePicture);
    const float width = sample ? sample->getContentSize().width : 0;
    // Centres the row. The buttons are anchored at their left edge and x moves on by one scaled
    // width each time: in a window 640 wide, with four backgrounds of 100, the row is 240 wide,
    // starts at 200 and has its buttons at 200, 260, 320 and 380.
    float x = (size.width - kChoiceScale * width * static_cast<float>(question.choices.size())) / 2;
    for (const WeightObject& choice : question.choices) {
        auto normal = choicePicture(choice.objectId);
        auto selected = choicePicture(choice.objectId);
        if (!normal || !selected) break;
        auto button = eng::MenuItemSprite::create(normal.get(), selected.get());
        button->setAnchorPoint({0, 0.5f});
        button->setScale(kChoiceScale);
        button->setTag(choice.objectId);
        button->setPosition(x, 0.505f * size.height);
        m_choices->addChild(button);
        x += kChoiceScale * width;
    }
}

void WeightReviewWindow::setAnswers(const eng::Dictionary*, const eng::Dictionary* initiaterAnswer,
                                    const eng::Dictionary* invitedAnswer) {
    const eng::Size size = windowSize();
    for (const bool initiater : {true, false}) {
        const eng::Dictionary* answer = initiater ? initiaterAnswer : invitedAnswer;
        const int chosen = choiceOf(answer);
        // Without a readable choice the box gets at most the notice, and the loop goes on to the
        // other player.
        if (chosen == kNoChoice) {
            if (unavailable(initiater, nullptr)) showUnavailable(initiater);
            continue;
        }
        // The mark and the frame are set before the check that the object was on offer, so a
        // player whose choice is not in the row still sees the verdict.
        const bool correct = isCorrect(answer, false);
        const eng::Sprite* mark = showTickCross(initiater, correct, false);
        highlightDPFrame(initiater, correct);
        // A choice the question did not offer has no object to copy.
        if (!m_choices || !m_choices->getChildByTag(chosen)) continue;
        if (auto copy = choicePicture(chosen)) {
            copy->setScale(kChoiceScale);
            float x = (initiater ? 0.25f : 0.741f) * size.width;
            // The object stands clear of its mark, to the left of it.
            if (mark) {
                // The mark's x is taken as its centre, so half its scaled width gives its left
                // edge. With a window of 640, a mark at 200 that is 40 wide and a background of
                // 100, the edge is 180 and the copy's centre may be at most 180 - 12 - 30 = 138,
                // which wins over the usual 160.
                const float markLeft = mark->getPositionX() - mark->getContentSize().width * mark->getScaleX() / 2;
                x = std::min(x, markLeft - kMarkGap - copy->getContentSize().width * kChoiceScale / 2);
            }
            copy->setPosition(x, 0.25f * size.height);
            getAnswerLayer(initiater)->addChild(copy);
        }
    }
}
