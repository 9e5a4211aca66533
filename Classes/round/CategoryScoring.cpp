// Answers, score and streaks of a round.

#include <algorithm>
#include <string>

#include "engine/scene/Director.h"
#include "round/Category.h"
#include "round/HUDLayer.h"
#include "round/VoiceOverPopup.h"
#include "round/puzzles/PuzzleRules.h"
#include "support/SoundManager.h"
#include "support/Utility.h"

void Category::logAnswer(bool correct) const {
    auto answer = eng::Dictionary::create();
    answer->setText(Utility::getCategoryNameForType(m_subCategoryType),
                    "FLURRY_EVENT_QUESTION_ANSWERED_PARAMETER_CATEGORY");
    answer->setText(std::to_string(m_scoreLevel), "FLURRY_EVENT_QUESTION_ANSWERED_PARAMETER_DIFFICULTY");
    answer->setText(correct ? "Yes" : "No", "FLURRY_EVENT_QUESTION_ANSWERED_PARAMETER_CORRECT");
    Utility::logFlurryEvent("FLURRY_EVENT_QUESTION_ANSWERED", answer.get());
}

void Category::setScoreTables(const ScoreTables& tables) {
    m_hasScoreTable = true;
    m_scoreTable = tables.points;
    m_streakBonusTable = tables.bonuses;
}

RoundProgress Category::progress() const {
    RoundProgress p;
    p.complexityCounter = m_complexityCounter;
    p.scoreLevel = m_scoreLevel;
    p.streak = m_streak;
    p.wrongStreak = m_wrongStreak;
    p.correctCount = m_correctCount;
    p.answeredCount = m_answeredCount;
    p.score = m_score;
    return p;
}

void Category::takeLevels(const RoundProgress& p) {
    m_complexityCounter = static_cast<unsigned short>(std::max(1, p.complexityCounter));
    m_scoreLevel = static_cast<unsigned short>(std::clamp(p.scoreLevel, 0, 2));
    m_wrongStreak = static_cast<unsigned short>(std::max(0, p.wrongStreak));
}

ScoreTables Category::scoreTables() const { return {m_scoreTable, m_streakBonusTable}; }

// The rules count every answer; the round takes what they worked out and shows it: the analytics event at the level
// the answer was given at, the miss's voice, the points at once and a milestone's bonus through its popup. It pays
// from the tables its puzzle's hook filled, which are those the rules pay from.
void Category::takeAnswer(const RoundProgress& p, bool right) {
    if (p.steps.controllerStep) logAnswer(right);
    m_correctCount = static_cast<unsigned short>(std::max(0, p.correctCount));
    m_answeredCount = p.answeredCount;
    takeLevels(p);
    if (p.steps.miss > 0) SoundManager::sharedSoundManager()->playVO(p.steps.miss, false);
    // Without tables a right answer pays nothing and the streak is not counted.
    if (!m_hasScoreTable) return;
    const bool streakGrew = p.streak > m_streak;
    m_streak = static_cast<unsigned short>(std::max(0, p.streak));
    if (p.steps.paidLevel) addScore(static_cast<unsigned short>(m_scoreTable[*p.steps.paidLevel]));
    if (streakGrew) voiceStreak(RoundProgress::streakBonus(m_streak, m_streakBonusTable));
}

void Category::scoreRight(const PuzzleRules& rules) {
    RoundProgress p = progress();
    rules.correct(p);
    takeAnswer(p, true);
}

bool Category::scoreWrong(const PuzzleRules& rules) {
    RoundProgress p = progress();
    const bool lowered = rules.wrong(p);
    takeAnswer(p, false);
    return lowered;
}

void Category::resumeLevels(const PuzzleRules& rules) {
    RoundProgress p = progress();
    rules.resume(p);
    takeLevels(p);
}

void Category::correctAnswer() {
    RoundProgress p = progress();
    p.baseCorrect(scoreTables());
    takeAnswer(p, true);
}

bool Category::wrongAnswer() {
    RoundProgress p = progress();
    const bool lowered = p.baseWrong();
    takeAnswer(p, false);
    return lowered;
}

void Category::increaseIncorrectStreak() {
    RoundProgress p = progress();
    p.breakStreak();
    takeAnswer(p, false);
}

void Category::addScore(unsigned short points) {
    m_score = static_cast<unsigned short>(m_score + points);
    if (m_hud) m_hud->showScore(m_score, true);
}

void Category::increaseStreak() {
    if (!m_hasScoreTable) return;
    RoundProgress p = progress();
    p.increaseStreak(m_streakBonusTable);
    takeAnswer(p, true);
}

// The voice word of a milestone is the streak itself, except at 3, where it alternates between 3 and 4.
void Category::voiceStreak(int bonus) {
    int word = m_streak;
    if (m_streak == 3) {
        m_threeStreakVoice = static_cast<short>(m_threeStreakVoice == 3 ? 4 : 3);
        word = m_threeStreakVoice;
    }
    if (bonus <= 0) return;
    SoundManager::sharedSoundManager()->playVO(word, true);
    showVoiceOverForStreak(word, bonus);
}

void Category::showVoiceOverForStreak(int word, int bonus) {
    if (auto popup = VoiceOverPopup::getVoiceOverPopupFromCCB(word, bonus, this)) addChild(popup.get(), 100);
    if (m_hud) m_hud->highlightScore();
}
