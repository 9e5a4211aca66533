/*
 * Shows the word and bonus of a streak and pays the bonus into the round. getVoiceOverPopupFromCCB
 * reads the popup, makes it the listener of its own timelines and calls setVoiceOver, which starts
 * both the timeline and the delayed addBonusScore. The end of the timeline removes the popup, so
 * it must come after the bonus is paid.
 */
#include "round/VoiceOverPopup.h"

#include <string>

#include "round/Category.h"
#include "round/RoundSceneFile.h"
#include "support/LocalizationManager.h"

eng::Ref<VoiceOverPopup> VoiceOverPopup::create() {
    eng::Ref<VoiceOverPopup> popup{new VoiceOverPopup};
    return popup->init() ? popup : nullptr;
}

eng::Ref<VoiceOverPopup> VoiceOverPopup::getVoiceOverPopupFromCCB(int word, int bonus, Category* category) {
    eng::Ref<VoiceOverPopup> popup = round_scene::read<VoiceOverPopup>("voice-over-popup", "VoiceOverPopup", nullptr);
    if (!popup) {
        // The streak still pays without its picture.
        if (category) category->addScore(static_cast<unsigned short>(bonus));
        return nullptr;
    }
    // The popup does not exist until read returns, so it could not be passed as listener there.
    // This must precede setVoiceOver, which starts the timeline.
    if (eng::AnimationManager* timelines = round_scene::timelines(popup.get())) timelines->setDelegate(popup.get());
    popup->setVoiceOver(word, bonus, category);
    return popup;
}

void VoiceOverPopup::setVoiceOver(int word, int bonus, Category* category) {
    m_bonus = bonus;
    // Held weakly: the round may go away during the delay, and addBonusScore then pays nothing.
    m_category = category;
    // A bonus or word without a picture of its own still pays; it only shows nothing.
    const std::pair<eng::Sprite*, std::string> pictures[] = {
        {m_score.get(), "zx-streak-score-" + std::to_string(bonus) + ".png"},
        {m_word.get(), "zx-vo-word-" + std::to_string(word) + ".png"}};
    // The transparent picture replaces whatever the scene file had in that place, so a bonus of 35
    // without a picture does not show another number.
    for (const auto& [sprite, name] : pictures)
        if (sprite && !sprite->setImage(name)) sprite->setImage("zx-transparent.png");
    // A word 600 points wide is scaled by 420 / 600 = 0.7; one that fits keeps scale 1.
    round_scene::setWord(m_wordLabel.get(),
                         LocalizationManager::getInstance()->getLocalizedString("streak_word_" + std::to_string(word)),
                         kWordWidth);
    if (eng::AnimationManager* timelines = round_scene::timelines(this)) timelines->runAnimations(kTimeline);
    scheduleOnce(&VoiceOverPopup::addBonusScore, kBonusDelay);
}

void VoiceOverPopup::addBonusScore(float) {
    if (Category* category = m_category.get()) category->addScore(static_cast<unsigned short>(m_bonus));
}

bool VoiceOverPopup::assignMember(eng::Object* target, std::string_view name, eng::Node* node) {
    if (target != this) return false;
    if (name == "m_word")
        m_word = eng::Ref<eng::Sprite>(eng::cast<eng::Sprite>(node));
    else if (name == "m_score")
        m_score = eng::Ref<eng::Sprite>(eng::cast<eng::Sprite>(node));
    else if (name == "m_wordLabel")
        m_wordLabel = eng::Ref<eng::LabelTTF>(eng::cast<eng::LabelTTF>(node));
    else
        return false;
    return true;
}

void VoiceOverPopup::completedAnimationSequenceNamed(std::string_view name) {
    // Removal may destroy the popup, so it is the last step.
    if (name == kTimeline && getParent()) getParent()->removeChild(this, true);
}

void VoiceOverPopup::onExit() {
    // Lets go of the timelines, which have this popup as their listener.
    setUserObject(nullptr);
    eng::Layer::onExit();
}
