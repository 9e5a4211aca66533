/*
 * Runs a round whose questions and level changes come from m_rules, while this class keeps the
 * counters, the records and the feedback. takeNextQuestion fills both records; a verdict goes
 * through correctAnswer or wrongAnswer, which hand the rules a RoundProgress copy and write fields
 * of it back; endQuestion then passes the records on and queues askNextQuestion. loadGameLayer and
 * takeNextQuestion must have run before endQuestion, which uses the game layer and the answer
 * record unchecked. The right and wrong animations share feedbackLabel, which splits an item's
 * label from the item so that the two move a moment apart.
 */
#include "round/RuledCategory.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Ease.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/actions/TintTo.h"
#include "engine/core/Random.h"
#include "engine/scene/Sprite.h"
#include "model/GameManager.h"
#include "round/puzzles/PuzzleRecords.h"
#include "support/SoundManager.h"

namespace {
constexpr float kHintBounce = 7;  // seconds between two bounces of the hint button
}  // namespace

// forRound may give no rules; the object is still built, and each later use of m_rules in this
// file checks for null first.
RuledCategory::RuledCategory(int subCategory) : m_rules(PuzzleRules::forRound(subCategory, eng::random())) {
    if (!m_rules) return;
    m_categoryType = m_rules->categoryType();
    m_subCategoryType = m_rules->subCategory();
}

eng::Ref<eng::Sprite> RuledCategory::picture(std::string_view file) {
    // The empty sprite stands in for a missing picture, so disableWrongChoice can place and fade
    // the result without a null check.
    eng::Ref<eng::Sprite> sprite = eng::Sprite::create(file);
    return sprite ? sprite : eng::Sprite::create();
}

void RuledCategory::initQuestionScoreAndBonusPoints() {
    if (!m_rules) return;
    m_hasScoreTable = true;
    m_scoreTable = m_rules->scoreTable();
    m_streakBonusTable = {10, 20, 30, 30, 40, 50, 50, 60, 70, 80, 100};
}

void RuledCategory::loadGameLayer() {
    m_gameLayer = eng::Node::create();
    m_gameLayer->setPosition({0, 0});
    addChild(m_gameLayer.get(), 1);
}

// A copy, not a view: what the rules change in it reaches the round only through the fields a
// caller writes back.
RoundProgress RuledCategory::progress() const {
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

void RuledCategory::takeNextQuestion() {
    // A new answer record for each question keeps the last verdict out of it; resumeQuestion takes
    // a "correct" entry as the sign that the saved question was answered.
    m_answerData = eng::Dictionary::create();
    if (!m_rules) {
        m_questionData = eng::Dictionary::create();
        return;
    }
    m_questionData =
        PuzzleRecords::question(*m_rules, m_opponentQuestions.get(), m_questionNo, progress(), eng::random());
}

bool RuledCategory::resumeQuestion() {
    if (!m_rules) return false;
    RoundProgress p = progress();
    m_rules->resume(p);
    // The level alone is copied back here; the other counters keep their restored values.
    m_scoreLevel = static_cast<unsigned short>(p.scoreLevel);
    // The answer was scored and handed over before the save: asking it again would score it twice.
    const bool answered = m_answerData && m_answerData->objectForKey("correct");
    // Must follow the check above, since the new record has no "correct" entry to find.
    m_answerData = eng::Dictionary::create();
    if (answered) {
        // Saved during the verdict of question 4, the round goes on with 5. A question the rules
        // refuse below leaves the number alone, so 4 is asked anew.
        ++m_questionNo;
        return false;
    }
    const std::optional<Json::Value> saved = m_rules->accept(PuzzleRecords::toJson(m_questionData.get()));
    if (!saved) return false;
    m_questionData = PuzzleRecords::toDictionary(*saved);
    return true;
}

void RuledCategory::correctAnswer() {
    // Copied before the base class counts the answer, so the rules judge by the counters as they
    // stood until now.
    RoundProgress p = progress();
    if (m_rules) m_rules->correct(p);
    Category::correctAnswer();
    // Written after the base call so that the rules' level and counter are the ones that stand.
    m_scoreLevel = static_cast<unsigned short>(p.scoreLevel);
    m_complexityCounter = static_cast<unsigned short>(p.complexityCounter);
    SoundManager::sharedSoundManager()->playCorrectSound(m_categoryType, m_streak, 0);
}

bool RuledCategory::wrongAnswer() {
    RoundProgress p = progress();
    const bool lowered = m_rules && m_rules->wrong(p);
    m_streak = 0;
    increaseIncorrectStreak();
    // Comes after increaseIncorrectStreak so that the count in the rules' copy replaces whatever
    // that call left.
    m_wrongStreak = static_cast<unsigned short>(p.wrongStreak);
    m_answeredCount = p.answeredCount;
    m_scoreLevel = static_cast<unsigned short>(p.scoreLevel);
    m_complexityCounter = static_cast<unsigned short>(p.complexityCounter);
    SoundManager::sharedSoundManager()->playWrongSound(m_categoryType, 0);
    return lowered;
}

void RuledCategory::endQuestion(bool right, float seconds) {
    // The verdict has to be in the record before questionEnded receives it on the next line.
    m_answerData->setText(right ? "1" : "0", "correct");
    GameManager::sharedManager()->questionEnded(m_questionData, m_answerData);
    auto next =
        eng::Sequence::create(eng::DelayTime::create(seconds),
                              eng::CallFunc::create(eng::Handler<void()>(this, &RuledCategory::askNextQuestion)));
    // The tag lets the waiting action be found on the game layer while the verdict shows.
    next->setTag(kNextQuestionActionTag);
    m_gameLayer->runAction(next.get());
}

void RuledCategory::askNextQuestion() { nextQuestion(this); }

void RuledCategory::restartHintBounce() {
    unschedule(&Category::hightlightHint);
    schedule(&Category::hightlightHint, kHintBounce);
}

eng::Node* RuledCategory::feedbackLabel(eng::MenuItem* item) {
    // A second call for the same item finds the label here, because the first call took it off the
    // item and kept it as the user object.
    if (auto* kept = dynamic_cast<eng::Node*>(item->getUserObject())) return kept;
    // This reference keeps the label alive between leaving the item and joining the game layer.
    eng::Ref<eng::Node> label = item->getChildByTag<eng::Node>(kLabelTag);
    if (!label || !m_gameLayer) return nullptr;
    eng::Node* parent = item->getParent();
    // The item's position counts in its parent's space, so it goes through world space to reach
    // the game layer's.
    const eng::Vec2 world = parent ? parent->convertToWorldSpace(item->getPosition()) : item->getPosition();
    label->removeFromParentAndCleanup(false);
    label->setPosition(m_gameLayer->convertToNodeSpace(world));
    m_gameLayer->addChild(label.get(), 5);
    item->setUserObject(label);
    return label.get();
}

void RuledCategory::showCorrectAnimation(eng::MenuItem* item) {
    if (!item) return;
    eng::Node* label = feedbackLabel(item);
    // Builds a new sequence per call, as item and label each run their own. Scale drops to 0.86 in
    // 0.15 s, then springs to 1.15 over 0.42 s and stays there; the label follows 0.06 s behind.
    auto bounce = [] {
        return eng::Sequence::create(eng::ScaleTo::create(0.15f, 0.86f),
                                     eng::Ease::elasticOut(eng::ScaleTo::create(0.42f, 1.15f)));
    };
    item->stopAllActions();
    item->runAction(bounce().get());
    item->runAction(eng::Sequence::create(eng::DelayTime::create(0.12f), eng::TintTo::create(0.06f, 0, 255, 0)).get());
    if (!label) return;
    label->stopAllActions();
    label->runAction(eng::Sequence::create(eng::DelayTime::create(0.06f), bounce()).get());
}

void RuledCategory::showWrongAnimation(eng::MenuItem* item) {
    if (!item) return;
    eng::Node* label = feedbackLabel(item);
    // Ends where it began: an item at x 300 slides to 280, then springs back to 300. The label
    // gets its own position, as it lies in the game layer's space.
    auto shake = [](eng::Vec2 at) {
        return eng::Sequence::create(eng::MoveTo::create(0.15f, {at.x - 20, at.y}),
                                     eng::Ease::elasticOut(eng::MoveTo::create(0.42f, at)));
    };
    item->stopAllActions();
    item->runAction(shake(item->getPosition()).get());
    item->runAction(eng::Sequence::create(eng::DelayTime::create(0.12f), eng::TintTo::create(0.06f, 255, 0, 0)).get());
    if (!label) return;
    label->stopAllActions();
    label->runAction(eng::Sequence::create(eng::DelayTime::create(0.06f), shake(label->getPosition())).get());
}

void RuledCategory::disableWrongChoice(eng::MenuItem* item) {
    if (!item) return;
    item->runAction(eng::Ease::elasticOut(eng::ScaleTo::create(0.48f, 0.8f)).get());
    auto off = picture("zx_ingame_weight-answer_bg_off.png");
    const eng::Size size = item->getContentSize();
    off->setPosition({size.width / 2, size.height / 2});
    off->setOpacity(0);
    off->runAction(eng::FadeTo::create(0.15f, 255).get());
    item->addChild(off.get(), 1);
    // Finds the label only while it still sits on the item; after feedbackLabel has moved it, it
    // is not dimmed.
    if (eng::Node* label = item->getChildByTag<eng::Node>(kLabelTag))
        label->runAction(eng::FadeTo::create(0.15f, 100).get());
}
