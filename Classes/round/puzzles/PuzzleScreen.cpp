/*
 * Joins a round screen to one rules object, made in the constructor, which supplies the scores,
 * the questions and the judgement. The current question and answer are held as dictionaries and
 * turned into JSON when the rules read them. Showing a verdict also sets up the delayed step to
 * the next question.
 */
#include "round/puzzles/PuzzleScreen.h"

#include <algorithm>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "model/GameManager.h"
#include "round/puzzles/PuzzleRecords.h"

// The number must be one the puzzle table has: for any other, forRound gives null, and the body
// uses the rules at once.
PuzzleScreen::PuzzleScreen(int subCategory) : m_rules(PuzzleRules::forRound(subCategory, random())) {
    m_categoryType = m_rules->categoryType();
    m_subCategoryType = subCategory;
}

void PuzzleScreen::initQuestionScoreAndBonusPoints() { setScoreTables(m_rules->scoreTables()); }

PuzzleRandom PuzzleScreen::random() { return PuzzleRandom(eng::random()); }

void PuzzleScreen::startRecords(const char* type, const char* subtype) {
    m_questionData = eng::Dictionary::create();
    m_answerData = eng::Dictionary::create();
    m_questionData->setText(type, "type");
    m_questionData->setText(subtype, "subtype");
}

eng::Ref<eng::Dictionary> PuzzleScreen::drawQuestion() {
    return PuzzleRecords::question(*m_rules, m_opponentQuestions.get(), m_questionNo, progress(), random());
}

Verdict PuzzleScreen::judge(const Json::Value& answer) const {
    return m_rules->judge(PuzzleRecords::toJson(m_questionData.get()), answer);
}

Verdict PuzzleScreen::judge() const { return judge(PuzzleRecords::toJson(m_answerData.get())); }

bool PuzzleScreen::savedQuestionJudged() const {
    // The presence of the key decides, not its value, so an answer recorded as wrong counts as
    // judged too.
    return m_answerData && m_answerData->objectForKey("correct") != nullptr;
}

eng::Ref<eng::Dictionary> PuzzleScreen::resumedQuestion() {
    if (std::optional<Json::Value> playable = m_rules->accept(PuzzleRecords::toJson(m_questionData.get())))
        return PuzzleRecords::toDictionary(*playable);
    // Generated from the current progress, so a level restored after this call has no effect on
    // the question.
    return PuzzleRecords::toDictionary(m_rules->generate(progress(), random()));
}

void PuzzleScreen::showVerdict(bool right, eng::Vec2 at, float pause, int tag) {
    auto mark = eng::Sprite::create(right ? "zx-review-tick.png" : "zx-review-cross.png");
    mark->setScale(1.5f);
    mark->setPosition(at);
    m_gameLayer->addChild(mark.get(), 2);
    // The wait runs as an action on the game layer, so that layer must exist by now; the tag
    // identifies the action there.
    auto next =
        eng::Sequence::create(eng::DelayTime::create(pause),
                              eng::CallFunc::create(eng::Handler<void()>(this, &PuzzleScreen::nextAfterVerdict)));
    next->setTag(tag);
    m_gameLayer->runAction(next.get());
}

void PuzzleScreen::questionEnded() { GameManager::sharedManager()->questionEnded(m_questionData, m_answerData); }

eng::Ref<eng::Array> PuzzleScreen::decimalTexts(const std::vector<int>& values) {
    auto array = eng::Array::create();
    for (int value : values)
        array->addObject(eng::String::create(std::to_string(value)));
    return array;
}

// The verdict has no flag of its own: it is read from whether the hint can be shown.
bool PuzzleScreen::inVerdict() const { return !canShowHint(); }

void PuzzleScreen::restartHintBounce() {
    // The earlier timer is dropped first, so that the seven seconds count from this call.
    unschedule(&Category::hightlightHint);
    schedule(&Category::hightlightHint, 7);
}
