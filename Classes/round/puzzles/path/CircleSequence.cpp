// The path puzzle: the question, the grid and the reveal of the path. Tracing is in CircleSequenceTrace.cpp.

#include "round/puzzles/path/CircleSequence.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/scene/Director.h"
#include "round/puzzles/PuzzleRecords.h"
#include "round/puzzles/PuzzleTable.h"
#include "support/SoundManager.h"
#include "support/Utility.h"

namespace {
constexpr int kLineTag = 5000;
// Names the pause that ends the reveal, so that a hint can stop it.
constexpr int kRevealEndTag = 5001;
const eng::Color3B kRevealBlue{0, 158, 255};
constexpr float kSegmentTime = 0.3f;  // seconds a segment of the reveal takes
}  // namespace

eng::Ref<CircleSequence> CircleSequence::create() {
    eng::Ref<CircleSequence> screen{new CircleSequence};
    if (!screen->init()) return nullptr;
    screen->setTouchPriority(1);
    screen->setSwallowsTouches(true);
    return screen;
}

CircleSequence::CircleSequence() : PuzzleScreen(subCategoryOf<CircleSequence>()) {}

void CircleSequence::loadGameLayer() { makeLayers(); }

// Also called on resume, so layers from an earlier call are taken off first. The highlight layer
// has the lower z order, which draws the reveal behind the circles.
void CircleSequence::makeLayers() {
    if (m_gameLayer) m_gameLayer->removeFromParent();
    if (m_highlightLayer) m_highlightLayer->removeFromParent();
    m_gameLayer = eng::Node::create();
    addChild(m_gameLayer.get(), 3);
    m_highlightLayer = eng::Node::create();
    addChild(m_highlightLayer.get(), 0);
}

// Needs the layers from makeLayers. Stopping the game layer's actions also cancels a pending end
// of the reveal, which would otherwise enable touches during the next question.
void CircleSequence::clearPreviousData() {
    m_gameLayer->stopAllActions();
    m_gameLayer->removeAllChildren();
    m_isTouching = false;
    m_isAnswering = false;
    // A plain pointer into m_circles, so it must be reset before that list is emptied below.
    m_lastCircle = nullptr;
    m_currentLine = nullptr;
    for (auto& line : m_lines)
        line->removeFromParent();
    m_lines.clear();
    m_highlightLayer->removeAllChildren();
    m_circles.clear();
    m_nodesTried.clear();
    m_touched.assign(16, false);
    m_pathIndex = 0;
    m_highlightIndex = 0;
}

void CircleSequence::generateQuestionData() {
    clearPreviousData();
    startRecords("Memory", "CircleOrder");
    m_questionData = drawQuestion();
    // An unreadable question gives an empty path, for which showHighlightAnimation returns at
    // once.
    m_path = PuzzleRecords::read<PathQuestion>(m_questionData.get()).value_or(PathQuestion{});
}

void CircleSequence::showQuestion() {
    createGrid();
    m_lines.clear();
    // Power-ups stay off while the path is shown; highlightAnimationFinished turns them on again.
    setPowerUps(false);
}

void CircleSequence::createGrid() {
    const eng::Size w = eng::Director::shared().getWinSize();
    auto grid = eng::Node::create();
    m_gameLayer->addChild(grid.get());
    m_circles.clear();
    float f = 0.7291f;
    for (int row = 0; row < 4; ++row) {
        float height = 0;
        for (int column = 0; column < 4; ++column) {
            auto circle = eng::Sprite::create("zx_ingame_memorypath_innercircle.png");
            // The tag is the cell number, counted row by row, and equals the circle's index in
            // m_circles because they are added in the same order. Row 1, column 2 is cell 6.
            circle->setTag(4 * row + column);
            // Centres each circle in a quarter of the width: 80, 240, 400 and 560 in a window 640
            // wide.
            circle->setPosition({(column + 1) * w.width / 4 - w.width / 8, f * w.height});
            grid->addChild(circle.get());
            height = circle->getContentSize().height;
            m_circles.push_back(circle);
        }
        // Rows are four thirds of a circle's height apart, as a share of the window. Circles 90
        // high in a window of 960 give 120 / 960 = 0.125, so f goes from 0.7291 to 0.6041.
        f -= (height + height / 3) / w.height;
    }
}

// Gives null for a number outside the grid, or for any number before createGrid has run.
eng::Sprite* CircleSequence::circle(int cell) const {
    return cell >= 0 && static_cast<size_t>(cell) < m_circles.size() ? m_circles[static_cast<size_t>(cell)].get()
                                                                     : nullptr;
}

float CircleSequence::rimRadius() const {
    // Created only to be measured; it is never added to a layer.
    auto outer = eng::Sprite::create("zx_ingame_memorypath_outercircle.png");
    return outer->getContentSize().width / 2 - 5;
}

// Builds a full ring from one half image. The left half is anchored on its right edge and the
// mirrored copy on its left edge, so they meet at the position given.
eng::Ref<eng::Node> CircleSequence::ring(eng::Node* layer, eng::Vec2 at, eng::Color3B colour) {
    auto left = eng::Sprite::create("zx_ingame_memorypath_outersemicircle.png");
    left->setAnchorPoint({1, 0.5f});
    auto right = eng::Sprite::createWithTexture(left->getTexture());
    right->setAnchorPoint({0, 0.5f});
    right->setFlipX(true);
    auto pair = eng::Node::create();
    pair->setPosition(at);
    for (auto* half : {left.get(), right.get()}) {
        half->setColor(colour);
        pair->addChild(half);
    }
    layer->addChild(pair.get(), 1);
    return pair;
}

// Points from one position to the other and sits halfway between them. The caller has to add it to
// a layer.
eng::Ref<eng::Sprite> CircleSequence::arrow(eng::Vec2 from, eng::Vec2 to) {
    auto sprite = eng::Sprite::create("zx_ingame_memorypath_arrow.png");
    sprite->setRotation(static_cast<float>(Utility::getAngleBetweenPoints(from, to)));
    sprite->setPosition({(from.x + to.x) / 2, (from.y + to.y) / 2});
    return sprite;
}

void CircleSequence::showQuestionAnimation() {
    m_highlightIndex = 0;
    showHighlightAnimation();
}

// Draws one segment per call, and the end of that segment's growth calls it again. With three
// cells, two calls draw segments and the third rings the last cell and starts the closing pause,
// about 0.9 seconds in all.
void CircleSequence::showHighlightAnimation() {
    const std::vector<int>& cells = m_path.cells;
    if (cells.empty()) return;
    if (static_cast<size_t>(m_highlightIndex) + 1 < cells.size()) {
        eng::Sprite* a = circle(cells[static_cast<size_t>(m_highlightIndex)]);
        eng::Sprite* b = circle(cells[static_cast<size_t>(m_highlightIndex) + 1]);
        if (!a || !b) return;
        // Advanced before the action starts, so that the next call takes the following pair of
        // cells.
        ++m_highlightIndex;
        ring(m_highlightLayer.get(), a->getPosition(), kRevealBlue);
        const float r = rimRadius();
        const auto angle = static_cast<float>(Utility::getAngleBetweenPoints(a->getPosition(), b->getPosition()));
        const auto back = static_cast<float>(Utility::getAngleBetweenPoints(b->getPosition(), a->getPosition()));
        // The line runs from rim to rim, not centre to centre, so each end uses the angle towards
        // the other circle. Angles are in degrees for setRotation and are converted to radians
        // here.
        const eng::Vec2 start = Utility::getCircleOuterPoint(a->getPosition(), {}, {}, r, angle * 3.14159f / 180);
        const eng::Vec2 end = Utility::getCircleOuterPoint(b->getPosition(), {}, {}, r, back * 3.14159f / 180);
        auto line = eng::Sprite::create("zx_ingame_memorypath_line.png");
        line->setTag(kLineTag);
        line->setRotation(angle);
        // Anchored at its left end, the line grows away from the first circle as its x scale rises
        // from 0. The scale is the distance itself, which gives the right length for an image one
        // unit wide.
        line->setAnchorPoint({0, 0.5f});
        line->setPosition(start);
        line->setScaleX(0);
        m_highlightLayer->addChild(line.get());
        line->runAction(eng::Sequence::create(eng::ScaleTo::create(kSegmentTime, start.distance(end), 1),
                                              eng::CallFunc::create(this, &CircleSequence::showHighlightAnimation))
                            .get());
        auto pointer = arrow(a->getPosition(), b->getPosition());
        pointer->setVisible(false);
        m_highlightLayer->addChild(pointer.get(), 1);
        // The arrow shows up when the line is half grown.
        pointer->runAction(eng::Sequence::create(eng::DelayTime::create(kSegmentTime / 2), eng::Show::create()).get());
        return;
    }
    if (eng::Sprite* last = circle(cells.back())) ring(m_highlightLayer.get(), last->getPosition(), kRevealBlue);
    auto finish = eng::Sequence::create(eng::DelayTime::create(kSegmentTime),
                                        eng::CallFunc::create(this, &CircleSequence::highlightAnimationFinished));
    finish->setTag(kRevealEndTag);
    // Runs on the game layer, so clearing the highlight layer does not stop it; showHintPowerUp
    // has to do that by tag.
    m_gameLayer->runAction(finish.get());
}

void CircleSequence::highlightAnimationFinished() {
    // With m_showAnswers set the path stays in view while the player traces.
    if (!m_showAnswers) m_highlightLayer->removeAllChildren();
    setTouchEnabled(true);
    setPowerUps(true);
    restartHintBounce();
}

void CircleSequence::showHintPowerUp() {
    if (inVerdict()) return;
    // A hint during a reveal starts it over rather than running a second one beside it.
    m_highlightLayer->removeAllChildren();
    m_gameLayer->stopActionByTag(kRevealEndTag);
    m_highlightIndex = 0;
    showHighlightAnimation();
}

void CircleSequence::resumeSavedGame() {
    const bool judged = savedQuestionJudged();
    makeLayers();
    resumeLevels();
    // A question already judged is not played again: a new one is made. Otherwise the saved
    // question returns with an empty trace and is revealed from the start.
    if (judged) {
        m_answerData = eng::Dictionary::create();
        generateAndShowQuestion();
        return showQuestionAnimation();
    }
    m_questionData = resumedQuestion();
    m_path = PuzzleRecords::read<PathQuestion>(m_questionData.get()).value_or(PathQuestion{});
    m_answerData = eng::Dictionary::create();
    // Only the tracing state needs a reset here, as makeLayers has already replaced the layers and
    // showQuestion rebuilds the circles.
    m_nodesTried.clear();
    m_touched.assign(16, false);
    m_pathIndex = 0;
    showQuestion();
    showQuestionAnimation();
}

void CircleSequence::correctAnswer() {
    scoreRight();
    SoundManager::sharedSoundManager()->playCorrectSound(m_categoryType, 1, m_subCategoryType);
}

bool CircleSequence::wrongAnswer() {
    SoundManager::sharedSoundManager()->playWrongSound(m_categoryType, m_subCategoryType);
    return scoreWrong();
}
