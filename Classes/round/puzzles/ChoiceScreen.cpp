/*
 * Carries a question with menu item answers from drawing to verdict, leaving the scoring and the
 * choice of question to the methods it calls. takeNextQuestion sets up both records, correctAnswer
 * or wrongAnswer scores and plays the sound, and endQuestion reports the result and queues the
 * next question on the game layer. loadGameLayer and takeNextQuestion therefore have to run before
 * endQuestion. The feedback animations move an item's label to the game layer once and animate it
 * beside the item.
 */
#include "round/puzzles/ChoiceScreen.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Ease.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/TintTo.h"
#include "support/SoundManager.h"

eng::Ref<eng::Sprite> ChoiceScreen::picture(std::string_view file) {
    eng::Ref<eng::Sprite> sprite = eng::Sprite::create(file);
    // An empty sprite instead of null lets disableWrongChoice use the result unchecked.
    return sprite ? sprite : eng::Sprite::create();
}

void ChoiceScreen::loadGameLayer() {
    m_gameLayer = eng::Node::create();
    addChild(m_gameLayer.get(), 1);
}

void ChoiceScreen::takeNextQuestion() {
    // Renewed with each question so that no verdict of the last one is carried over.
    m_answerData = eng::Dictionary::create();
    m_questionData = drawQuestion();
}

bool ChoiceScreen::resumeQuestion() {
    // Asked first, while the restored records and levels are still untouched by the lines below.
    const bool judged = savedQuestionJudged();
    resumeLevels();
    m_answerData = eng::Dictionary::create();
    if (judged) {
        // Asking it again would score it twice and shift the opponent's replay.
        ++m_questionNo;
        return false;
    }
    m_questionData = resumedQuestion();
    return true;
}

void ChoiceScreen::correctAnswer() {
    scoreRight();
    // Played after scoreRight, so the sound goes by the streak that the scoring leaves.
    SoundManager::sharedSoundManager()->playCorrectSound(m_categoryType, m_streak, 0);
}

bool ChoiceScreen::wrongAnswer() {
    const bool lowered = scoreWrong();
    SoundManager::sharedSoundManager()->playWrongSound(m_categoryType, 0);
    return lowered;
}

void ChoiceScreen::endQuestion(bool right, float seconds) {
    // Set before questionEnded so that the verdict is in the record when the question is reported.
    m_answerData->setText(right ? "1" : "0", "correct");
    questionEnded();
    auto next =
        eng::Sequence::create(eng::DelayTime::create(seconds),
                              eng::CallFunc::create(eng::Handler<void()>(this, &ChoiceScreen::askNextQuestion)));
    // Marks the pending step so that it can be found among the game layer's actions.
    next->setTag(kNextQuestionActionTag);
    m_gameLayer->runAction(next.get());
}
eng::Node* ChoiceScreen::feedbackLabel(eng::MenuItem* item) {
    // Set by an earlier call, when the label had already left the item; searching the item again
    // would find nothing.
    if (auto* kept = dynamic_cast<eng::Node*>(item->getUserObject())) return kept;
    // An owning reference, since removing the label from the item could otherwise destroy it
    // before it is added again.
    eng::Ref<eng::Node> label = item->getChildByTag<eng::Node>(kLabelTag);
    if (!label || !m_gameLayer) return nullptr;
    eng::Node* parent = item->getParent();
    // Worked out through world space, because the item's parent and the game layer may have
    // different origins.
    const eng::Vec2 world = parent ? parent->convertToWorldSpace(item->getPosition()) : item->getPosition();
    label->removeFromParentAndCleanup(false);
    label->setPosition(m_gameLayer->convertToNodeSpace(world));
    m_gameLayer->addChild(label.get(), 5);
    item->setUserObject(label);
    return label.get();
}

eng::Ref<eng::Sequence> ChoiceScreen::bounce() {
    // Each call returns a new sequence, one for the item and one for its label. It ends at scale
    // 1.15, not at 1, so a right answer stays enlarged.
    return eng::Sequence::create(eng::ScaleTo::create(0.15f, 0.86f),
                                 eng::Ease::elasticOut(eng::ScaleTo::create(0.42f, 1.15f)));
}

eng::Ref<eng::Sequence> ChoiceScreen::shake(eng::Vec2 at) {
    // Moves 20 points left and springs back to `at`, so the node ends where it was when the caller
    // read its position.
    return eng::Sequence::create(eng::MoveTo::create(0.15f, {at.x - 20, at.y}),
                                 eng::Ease::elasticOut(eng::MoveTo::create(0.42f, at)));
}

void ChoiceScreen::showCorrectAnimation(eng::MenuItem* item) {
    if (!item) return;
    eng::Node* label = feedbackLabel(item);
    item->stopAllActions();
    item->runAction(bounce().get());
    // Runs beside the bounce: the item is fully green after 0.12 + 0.06 = 0.18 s, shortly after
    // the shrinking ends at 0.15 s.
    item->runAction(eng::Sequence::create(eng::DelayTime::create(0.12f), eng::TintTo::create(0.06f, 0, 255, 0)).get());
    if (!label) return;
    label->stopAllActions();
    label->runAction(eng::Sequence::create(eng::DelayTime::create(0.06f), bounce()).get());
}

void ChoiceScreen::showWrongAnimation(eng::MenuItem* item) {
    if (!item) return;
    eng::Node* label = feedbackLabel(item);
    item->stopAllActions();
    item->runAction(shake(item->getPosition()).get());
    item->runAction(eng::Sequence::create(eng::DelayTime::create(0.12f), eng::TintTo::create(0.06f, 255, 0, 0)).get());
    if (!label) return;
    label->stopAllActions();
    // The label shakes about its own place in the game layer and trails the item by 0.06 s.
    label->runAction(eng::Sequence::create(eng::DelayTime::create(0.06f), shake(label->getPosition())).get());
}

void ChoiceScreen::disableWrongChoice(eng::MenuItem* item) {
    if (!item) return;
    item->runAction(eng::Ease::elasticOut(eng::ScaleTo::create(0.48f, 0.8f)).get());
    auto off = picture("zx_ingame_weight-answer_bg_off.png");
    const eng::Size size = item->getContentSize();
    off->setPosition({size.width / 2, size.height / 2});
    // Starts invisible so that the fade to 255 brings the cover in gradually over the item's
    // centre.
    off->setOpacity(0);
    off->runAction(eng::FadeTo::create(0.15f, 255).get());
    item->addChild(off.get(), 1);
    // A label already moved by feedbackLabel is no longer a child of the item and keeps its
    // opacity.
    if (eng::Node* label = item->getChildByTag<eng::Node>(kLabelTag))
        label->runAction(eng::FadeTo::create(0.15f, 100).get());
}
