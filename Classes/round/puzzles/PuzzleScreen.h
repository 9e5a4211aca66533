#pragma once
// What the puzzle screens share on top of the round controller: their puzzle's rules, which make and check the
// questions and move the level; the verdict that ends a question; and a resume that never asks a scored question
// again. Once the time is up a screen takes no more answers: the score sent is the score shown.

#include <memory>
#include <vector>

#include "engine/core/Geometry.h"
#include "round/Category.h"
#include "round/puzzles/PuzzleRandom.h"
#include "round/puzzles/PuzzleRules.h"

class PuzzleScreen : public Category {
public:
    static eng::Ref<eng::Array> decimalTexts(const std::vector<int>& values);

protected:
    explicit PuzzleScreen(int subCategory);

    /// The puzzle's tables, as its rules pay them.
    void initQuestionScoreAndBonusPoints() override;

    PuzzleRules& rules() { return *m_rules; }
    static PuzzleRandom random();

    /// New empty records; the question holds its "type" and "subtype".
    void startRecords(const char* type, const char* subtype);
    /// The record of the question to ask now: the opponent's of this number when it can be played, else a fresh one.
    eng::Ref<eng::Dictionary> drawQuestion();
    /// A right answer, or a wrong one, as the puzzle's rules score it.
    void scoreRight() { Category::scoreRight(*m_rules); }
    bool scoreWrong() { return Category::scoreWrong(*m_rules); }

    /// How the answer stands against the current question, as the puzzle's rules judge it; the answer record by
    /// default.
    Verdict judge(const Json::Value& answer) const;
    Verdict judge() const;

    /// On resume, before the records are replaced: whether the saved question had been judged (the save was made in
    /// the verdict pause), so that the round goes on to the next question and scores nothing twice.
    bool savedQuestionJudged() const;
    /// The saved question as the puzzle plays it; a fresh question in its place when it cannot be played.
    eng::Ref<eng::Dictionary> resumedQuestion();
    /// The level as a resumed round has it.
    void resumeLevels() { Category::resumeLevels(*m_rules); }

    /// The tick or the cross at a point of the game layer, then the next question after the pause.
    void showVerdict(bool right, eng::Vec2 at, float pause = 0.5f, int tag = kNextQuestionActionTag);
    void questionEnded();
    /// Whether the verdict pause is running.
    bool inVerdict() const;
    /// The hint button bounces again every 7 s from now.
    void restartHintBounce();

private:
    void nextAfterVerdict() { nextQuestion(nullptr); }

    std::unique_ptr<PuzzleRules> m_rules;
};
