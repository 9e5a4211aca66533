#include "round/VoiceOverPopup.h"

#include <string>
#include <utility>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "round/Category.h"

eng::Ref<VoiceOverPopup> VoiceOverPopup::create(int word, int bonus, Category* category) {
    eng::Ref<VoiceOverPopup> popup{new VoiceOverPopup};
    return popup->init(word, bonus, category) ? popup : nullptr;
}

bool VoiceOverPopup::init(int word, int bonus, Category* category) {
    if (!eng::Layer::init()) return false;
    m_bonus = bonus;
    m_category = category;
    const eng::Size w = eng::Director::shared().getWinSize();
    // pending: the streak popup's scene file; its two pictures stand here.
    // The bonus comes from the puzzle's table: one without a picture still pays, it only shows no number.
    const std::pair<std::string, float> pictures[] = {{"zx-vo-word-" + std::to_string(word) + ".png", 0.6f},
                                                      {"zx-streak-score-" + std::to_string(bonus) + ".png", 0.5f}};
    for (const auto& [name, height] : pictures) {
        auto sprite = eng::Sprite::create(name);
        if (!sprite) continue;
        sprite->setPosition({w.width / 2, w.height * height});
        addChild(sprite.get());
    }
    scheduleOnce(&VoiceOverPopup::addBonusScore, kBonusDelay);
    runAction(eng::Sequence::create(eng::DelayTime::create(kTimeline),
                                    eng::CallFunc::create(eng::Handler<void()>(this, &VoiceOverPopup::timelineEnded)))
                  .get());
    return true;
}

void VoiceOverPopup::addBonusScore(float) {
    if (Category* category = m_category.get()) category->addScore(static_cast<unsigned short>(m_bonus));
}

void VoiceOverPopup::timelineEnded() {
    if (getParent()) getParent()->removeChild(this, true);
}
