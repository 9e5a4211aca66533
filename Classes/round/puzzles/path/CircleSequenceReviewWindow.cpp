/*
 * Draws the finished path of a question on a reduced 4 x 4 grid and leaves the players' results to
 * showVerdicts. createGrid fills m_cells, which setQuestionData then uses to turn the path's cell
 * numbers into positions. The path goes on a layer of its own, which must have the grid's scale
 * and offset for the two to line up.
 */
#include "round/puzzles/path/CircleSequenceReviewWindow.h"

#include <cmath>

#include "round/puzzles/PuzzleRecords.h"
#include "round/puzzles/path/PathQuestion.h"
#include "support/Utility.h"

namespace {
// Used with kGridY for both the grid and the path layer; changing it for one alone would pull the
// lines off the circles.
constexpr float kGridScale = 0.6f;
constexpr float kGridY = 144;
constexpr float kPi = 3.14159f;
constexpr eng::Color3B kPathBlue{0, 158, 255};
}  // namespace

eng::Ref<CircleSequenceReviewWindow> CircleSequenceReviewWindow::create() {
    eng::Ref<CircleSequenceReviewWindow> window{new CircleSequenceReviewWindow};
    return window->init() ? window : nullptr;
}

bool CircleSequenceReviewWindow::init() {
    if (!ReviewQuestionTypeB::init()) return false;
    m_subCategory = kSubCategory;
    return true;
}

void CircleSequenceReviewWindow::createGrid() {
    const eng::Size size = windowSize();
    auto grid = eng::Layer::create();
    getQuestionLayer()->addChild(grid, 1);
    m_cells = eng::Array::createWithCapacity(16);
    float v = 0.6979f;
    for (int row = 0; row < PathQuestion::kSide; ++row) {
        float height = 0;
        for (int column = 0; column < PathQuestion::kSide; ++column) {
            auto cell = eng::Sprite::create("zx_ingame_memorypath_innercircle.png");
            // An empty sprite takes the place of a missing image, so m_cells still gets an entry
            // for every cell and its indexes stay equal to the cell numbers.
            if (!cell) cell = eng::Sprite::create();
            height = cell->getContentSize().height;
            // Positions are worked out for the full window; the scale on the whole grid shrinks
            // them afterwards.
            cell->setPosition((static_cast<float>(column) + 1) * size.width / 4 - size.width / 8, v * size.height);
            cell->setTag(row * PathQuestion::kSide + column);
            grid->addChild(cell);
            m_cells->addObject(cell);
        }
        // The two hundreds cancel out, leaving a step of four thirds of a cell's height. A height
        // of 90 in a window of 960 lowers v by 0.125.
        v -= (height + height / 3) * 100 / size.height / 100;
    }
    grid->setScale(kGridScale);
    grid->setPosition(0, kGridY);
}

// Joins two halves at the cell's centre, the right one being the same image flipped. They are
// placed straight on m_pathLayer, so that layer must exist before the call.
void CircleSequenceReviewWindow::setOuterCirlceForNode(const eng::Node* cell) {
    auto left = eng::Sprite::create("zx_ingame_memorypath_outersemicircle.png");
    if (!left) return;
    auto right = eng::Sprite::createWithTexture(left->getTexture());
    left->setAnchorPoint({1, 0.5f});
    right->setAnchorPoint({0, 0.5f});
    right->setFlipX(true);
    for (eng::Sprite* half : {left.get(), right.get()}) {
        half->setColor(kPathBlue);
        half->setPosition(cell->getPosition());
        m_pathLayer->addChild(half, 1);
    }
}

void CircleSequenceReviewWindow::setQuestionData(const eng::Dictionary* question,
                                                 const eng::Dictionary* initiaterAnswer,
                                                 const eng::Dictionary* invitedAnswer) {
    setSkeleton(initiaterAnswer != nullptr, invitedAnswer != nullptr);
    createGrid();
    // Takes away the path of an earlier call, so that two paths are not drawn over each other.
    if (m_pathLayer) m_pathLayer->removeFromParentAndCleanup(true);
    m_pathLayer = eng::Layer::create();
    m_pathLayer->setPosition(0, kGridY);
    m_pathLayer->setScale(kGridScale);
    getQuestionLayer()->addChild(m_pathLayer, 1);

    const std::optional<PathQuestion> path = PuzzleRecords::read<PathQuestion>(question);
    // The grid is in place by now, so an unreadable question shows bare circles.
    if (!path) return;
    // Cell numbers must lie between 0 and 15, the entries createGrid has filled.
    const auto cellAt = [&](int index) { return m_cells->at<eng::Node>(static_cast<size_t>(index)); };
    auto outer = eng::Sprite::create("zx_ingame_memorypath_outercircle.png");
    // An outer circle 130 wide gives a radius of 60, where the lines start and end.
    const float radius = (outer ? outer->getContentSize().width / 2 : 0) - 5;
    for (size_t i = 0; i + 1 < path->cells.size(); ++i) {
        const eng::Vec2 a = cellAt(path->cells[i])->getPosition();
        const eng::Vec2 b = cellAt(path->cells[i + 1])->getPosition();
        const auto angle = static_cast<float>(Utility::getAngleBetweenPoints(a, b));
        const auto back = static_cast<float>(Utility::getAngleBetweenPoints(b, a));
        const eng::Vec2 start = Utility::getCircleOuterPoint(a, a, b, radius, angle * kPi / 180);
        // The end point lies on the second circle's rim, on the side facing the first, hence the
        // angle back.
        const eng::Vec2 end = Utility::getCircleOuterPoint(b, b, a, radius, back * kPi / 180);
        if (auto line = eng::Sprite::create("zx_ingame_memorypath_line.png")) {
            line->setAnchorPoint({0, 0.5f});
            line->setPosition(start);
            // Set to the full length at once, as nothing is animated here; this too counts on a
            // line image one unit wide.
            line->setScaleX(std::hypot(end.x - start.x, end.y - start.y));
            line->setRotation(angle);
            m_pathLayer->addChild(line);
        }
        if (auto arrow = eng::Sprite::create("zx_ingame_memorypath_arrow.png")) {
            arrow->setRotation(angle);
            arrow->setPosition((a + b) * 0.5f);
            m_pathLayer->addChild(arrow);
        }
    }
    // A loop of its own, because the segment loop stops before the last cell, which needs a ring
    // too. The rings' higher z order puts them over the lines and arrows.
    for (const int index : path->cells)
        setOuterCirlceForNode(cellAt(index));
}

// The question is not used: the results come from the two answers alone, with no path compared
// here.
void CircleSequenceReviewWindow::setAnswers(const eng::Dictionary*, const eng::Dictionary* initiaterAnswer,
                                            const eng::Dictionary* invitedAnswer) {
    showVerdicts(initiaterAnswer, invitedAnswer, true);
}
