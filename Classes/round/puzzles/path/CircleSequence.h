#pragma once
// The path puzzle's screen: a path lights up over a 4 x 4 grid of circles, then the player traces it from memory
// with one finger, straight or diagonal steps from circle to circle.

#include <vector>

#include "engine/scene/Sprite.h"
#include "round/puzzles/PuzzleScreen.h"
#include "round/puzzles/path/PathQuestion.h"

class CircleSequence : public PuzzleScreen {
public:
    static eng::Ref<CircleSequence> create();

    bool touchBegan(eng::Touch* touch) override;
    void touchMoved(eng::Touch* touch) override;
    void touchEnded(eng::Touch* touch) override;
    void touchCancelled(eng::Touch*) override {}

    // Read by tests and the driver.
    const PathQuestion& path() const { return m_path; }
    /// The circle of a cell, 0-15.
    eng::Sprite* circle(int cell) const;
    bool isTracing() const { return isTouchEnabled(); }
    size_t revealSprites() const { return m_highlightLayer ? m_highlightLayer->getChildrenCount() : 0; }

protected:
    CircleSequence();

    void loadGameLayer() override;
    void generateQuestionData() override;
    void showQuestion() override;
    void showHintPowerUp() override;
    void resumeSavedGame() override;
    void showQuestionAnimation() override;
    void correctAnswer() override;
    bool wrongAnswer() override;

private:
    void makeLayers();
    void clearPreviousData();
    void createGrid();
    eng::Sprite* getCircleAtPoint(eng::Vec2 point) const;
    void circleTouched(eng::Sprite* circle);
    void newCircleTouched(eng::Sprite* circle);
    void setLine(eng::Vec2 from, eng::Vec2 to, bool toRim);
    void startLine(eng::Sprite* circle);
    void wrongSequence();
    void showHighlightAnimation();
    void highlightAnimationFinished();
    eng::Ref<eng::Node> ring(eng::Node* layer, eng::Vec2 at, eng::Color3B colour);
    eng::Ref<eng::Sprite> arrow(eng::Vec2 from, eng::Vec2 to);
    float rimRadius() const;
    void writeAnswer(bool right);

    PathQuestion m_path;
    std::vector<eng::Ref<eng::Sprite>> m_circles;
    std::vector<bool> m_touched = std::vector<bool>(16, false);
    std::vector<int> m_nodesTried;
    std::vector<eng::Ref<eng::Sprite>> m_lines;
    eng::Ref<eng::Node> m_highlightLayer;
    eng::Sprite* m_lastCircle = nullptr;  // one of m_circles
    eng::Ref<eng::Sprite> m_currentLine;
    int m_pathIndex = 0;
    int m_highlightIndex = 0;
    bool m_isTouching = false;
    bool m_isAnswering = false;
    bool m_touchStartedOnCircle = false;
};
