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

void Category::scoreRight(const PuzzleRules& rules) {
    RoundProgress p = progress();
    rules.correct(p);
    Category::correctAnswer();
    takeLevels(p);
}

bool Category::scoreWrong(const PuzzleRules& rules) {
    RoundProgress p = progress();
    const bool lowered = rules.wrong(p);
    m_streak = 0;
    increaseIncorrectStreak();
    // The rules count the answers: a wrong pair of cards ends no question and counts none.
    m_answeredCount = p.answeredCount;
    takeLevels(p);
    return lowered;
}

void Category::correctAnswer() {
    logAnswer(true);
    ++m_correctCount;
    m_wrongStreak = 0;
    if (m_hasScoreTable) addScore(static_cast<unsigned short>(m_scoreTable[std::min<unsigned>(m_scoreLevel, 2)]));
    increaseStreak();
    ++m_complexityCounter;
    ++m_answeredCount;
}

bool Category::wrongAnswer() {
    logAnswer(false);
    m_streak = 0;
    increaseIncorrectStreak();
    ++m_answeredCount;
    if (m_wrongStreak % 3 == 0 && m_scoreLevel > 0) {
        --m_scoreLevel;
        return true;
    }
    return false;
}

void Category::increaseIncorrectStreak() {
    ++m_wrongStreak;
    SoundManager::sharedSoundManager()->playVO(m_wrongStreak, false);
}

void Category::addScore(unsigned short points) {
    m_score = static_cast<unsigned short>(m_score + points);
    if (m_hud) m_hud->showScore(m_score, true);
}

void Category::increaseStreak() {
    if (!m_hasScoreTable) return;
    ++m_streak;
    const std::optional<size_t> milestone = ScoreTables::milestone(m_streak);
    if (!milestone) return;
    int word = m_streak;
    if (m_streak == 3) {
        m_threeStreakVoice = static_cast<short>(m_threeStreakVoice == 3 ? 4 : 3);
        word = m_threeStreakVoice;
    }
    const int bonus = m_streakBonusTable[*milestone];
    if (bonus <= 0) return;
    SoundManager::sharedSoundManager()->playVO(word, true);
    showVoiceOverForStreak(word, bonus);
}

void Category::showVoiceOverForStreak(int word, int bonus) {
    if (auto popup = VoiceOverPopup::getVoiceOverPopupFromCCB(word, bonus, this)) addChild(popup.get(), 100);
    if (m_hud) m_hud->highlightScore();
}
