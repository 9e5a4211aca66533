// The path puzzle's tracing: one finger from circle to circle, judged at every circle it reaches.

#include "engine/scene/Director.h"
#include "round/puzzles/path/CircleSequence.h"
#include "support/SoundManager.h"
#include "support/Utility.h"

namespace {
constexpr int kLineTag = 5000;
const eng::Color3B kRight{0, 255, 6};
const eng::Color3B kWrong{255, 0, 0};
}  // namespace

// The test uses the whole rectangle of the circle's image, edges included, so a touch in a corner
// outside a round drawing still counts. A point in a gap gives null.
eng::Sprite* CircleSequence::getCircleAtPoint(eng::Vec2 point) const {
    for (const auto& circle : m_circles) {
        const eng::Vec2 local = circle->convertToNodeSpace(point);
        const eng::Size size = circle->getContentSize();
        if (local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height) return circle.get();
    }
    return nullptr;
}

bool CircleSequence::touchBegan(eng::Touch* touch) {
    if (isRoundOver()) return false;
    m_touchStartedOnCircle = false;
    // A touch anywhere stops the scheduled hint, even one that misses the circles.
    unschedule(&Category::hightlightHint);
    // The flags come first: the first circle may already end the question.
    m_isAnswering = true;
    m_isTouching = true;
    // A touch that starts between circles leaves this null, so touchMoved ignores the whole drag
    // and touchEnded does not score it.
    m_lastCircle = nullptr;
    if (eng::Sprite* circle = getCircleAtPoint(touch->getLocation())) {
        m_touchStartedOnCircle = true;
        m_lastCircle = circle;
        startLine(circle);
        circleTouched(circle);
    }
    return true;
}

// The anchor sits at the middle of the left edge, so a growing x scale stretches the line away
// from its start; at scale 0 it does not show. The line is a child of the screen itself, not of
// m_gameLayer as the arrows are, so emptying that layer leaves it in place.
void CircleSequence::startLine(eng::Sprite* circle) {
    m_currentLine = eng::Sprite::create("zx_ingame_memorypath_line_green.png");
    m_currentLine->setAnchorPoint({0, 0.5f});
    m_currentLine->setTag(kLineTag);
    m_currentLine->setPosition(circle->getPosition());
    m_currentLine->setScaleX(0);
    addChild(m_currentLine.get(), 2);
    m_lines.push_back(m_currentLine);
}

// Between circles the line follows the finger, on a new circle the step is judged, and back on the
// last circle the line shrinks to nothing. Only the reported points are tested, so a circle jumped
// over between two events is not part of the trace.
void CircleSequence::touchMoved(eng::Touch* touch) {
    if (!m_isTouching || !m_isAnswering || !m_lastCircle) return;
    eng::Sprite* circle = getCircleAtPoint(touch->getLocation());
    if (!circle)
        setLine(m_lastCircle->getPosition(), touch->getLocation(), false);
    else if (circle != m_lastCircle)
        newCircleTouched(circle);
    else if (m_currentLine)
        m_currentLine->setScaleX(0);
}

void CircleSequence::setLine(eng::Vec2 from, eng::Vec2 to, bool toRim) {
    if (!m_currentLine) return;
    const float r = rimRadius();
    const auto angle = static_cast<float>(Utility::getAngleBetweenPoints(from, to));
    // The helper's angle is in degrees, which setRotation below takes as it is; the rim point
    // needs radians.
    const eng::Vec2 start = Utility::getCircleOuterPoint(from, {}, {}, r, angle * 3.14159f / 180);
    eng::Vec2 end = to;
    if (toRim) {
        const auto back = static_cast<float>(Utility::getAngleBetweenPoints(to, from));
        end = Utility::getCircleOuterPoint(to, {}, {}, r, back * 3.14159f / 180);
    }
    m_currentLine->setPosition(start);
    m_currentLine->setRotation(angle);
    // The scale is the length itself. Between centres 100 apart with a rim radius of 20, a line
    // drawn to the rim gets 100 - 2 * 20 = 60.
    m_currentLine->setScaleX(start.distance(end));
}

// The order matters: the finished line is placed while m_lastCircle is still the old circle, and
// circleTouched comes last because a verdict there resets m_lastCircle to null.
void CircleSequence::newCircleTouched(eng::Sprite* circle) {
    const eng::Vec2 from = m_lastCircle->getPosition();
    const eng::Vec2 to = circle->getPosition();
    setLine(from, to, true);
    m_gameLayer->addChild(arrow(from, to).get(), 1);
    if (m_currentLine) {
        // Both ends stop the same distance short of their centres, so the midpoint of the centres
        // is also the line's middle; this replaces the rim position setLine gave it.
        m_currentLine->setAnchorPoint({0.5f, 0.5f});
        m_currentLine->setPosition({(from.x + to.x) / 2, (from.y + to.y) / 2});
    }
    m_lastCircle = circle;
    startLine(circle);
    circleTouched(circle);
}

void CircleSequence::circleTouched(eng::Sprite* circle) {
    const int n = circle->getTag();
    eng::Ref<eng::Node> mark = ring(m_gameLayer.get(), circle->getPosition(), kRight);
    const auto tint = [&](eng::Color3B colour) {
        for (const auto& half : mark->getChildren())
            if (auto* sprite = dynamic_cast<eng::Sprite*>(half.get())) sprite->setColor(colour);
    };
    // Recorded before judging, so a wrong trace ends with its wrong cell.
    m_nodesTried.push_back(n);
    // A circle already traced is wrong at once, without the selection sound and without moving
    // m_pathIndex.
    if (m_touched[static_cast<size_t>(n)]) {
        tint(kWrong);
        writeAnswer(false);
        return wrongSequence();
    }
    SoundManager::sharedSoundManager()->playSelectedSound(m_categoryType, m_pathIndex + 1, m_subCategoryType);
    // Past the end of the path -1 stands in, which equals no tag, since tags also index m_touched.
    const int expected =
        static_cast<size_t>(m_pathIndex) < m_path.cells.size() ? m_path.cells[static_cast<size_t>(m_pathIndex)] : -1;
    ++m_pathIndex;
    if (n != expected) {
        tint(kWrong);
        writeAnswer(false);
        return wrongSequence();
    }
    m_touched[static_cast<size_t>(n)] = true;
    if (static_cast<size_t>(m_pathIndex) < m_path.cells.size()) return;
    correctAnswer();
    setTouchEnabled(false);
    // The finger is still down here. With this flag cleared, lifting it does not make touchEnded
    // score the finished trace as wrong.
    m_isAnswering = false;
    m_lastCircle = nullptr;
    writeAnswer(true);
    const eng::Size w = eng::Director::shared().getWinSize();
    showVerdict(true, {w.width / 2, w.height / 2});
    questionEnded();
}

// Even one right circle followed by a lift is a wrong answer, as a trace cannot be continued by a
// second touch.
void CircleSequence::touchEnded(eng::Touch*) {
    m_isTouching = false;
    if (!m_isAnswering || !m_touchStartedOnCircle) return;
    // Lifted before the path was complete: wrong, and recorded as wrong for the review.
    writeAnswer(false);
    wrongSequence();
}

// The presence of "correct" marks the trace as closed, which lets PathRules::judge tell a lifted
// finger from a trace still under way.
void CircleSequence::writeAnswer(bool right) {
    m_answerData->setObject(decimalTexts(m_nodesTried), "nodes_tried");
    m_answerData->setText(right ? "1" : "0", "correct");
}

// Callers write the answer first, because questionEnded closes the question here.
void CircleSequence::wrongSequence() {
    setTouchEnabled(false);
    m_isAnswering = false;
    m_lastCircle = nullptr;
    wrongAnswer();
    const eng::Size w = eng::Director::shared().getWinSize();
    showVerdict(false, {w.width / 2, w.height / 2});
    questionEnded();
}
