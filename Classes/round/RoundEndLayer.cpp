/*
 * Builds the time-up overlay from its scene file and puts the localized word on its label. The
 * label arrives through assignMember during the read, so the word can be set only afterwards, and
 * only if the read gave a layer.
 */
#include "round/RoundEndLayer.h"

#include "engine/scene/Director.h"
#include "round/RoundSceneFile.h"
#include "support/LocalizationManager.h"

eng::Ref<RoundEndLayer> RoundEndLayer::create() {
    eng::Ref<RoundEndLayer> layer{new RoundEndLayer};
    return layer->init() ? layer : nullptr;
}

bool RoundEndLayer::init() {
    if (!eng::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

eng::Ref<RoundEndLayer> RoundEndLayer::getRoundEndLayerFromCCB(eng::AnimationManagerDelegate* delegate) {
    eng::Ref<RoundEndLayer> layer = round_scene::read<RoundEndLayer>("timeup", "RoundEndLayer", delegate);
    if (layer)
        round_scene::setWord(layer->m_wordLabel.get(),
                             LocalizationManager::getInstance()->getLocalizedString("times_up"), kWordWidth);
    return layer;
}

bool RoundEndLayer::assignMember(eng::Object* target, std::string_view name, eng::Node* node) {
    if (target != this || name != "m_wordLabel") return false;
    m_wordLabel = eng::Ref<eng::LabelTTF>(eng::cast<eng::LabelTTF>(node));
    return true;
}

// The layer claims a touch only while visible, since touchBegan returns isVisible().
void RoundEndLayer::registerWithTouchDispatcher() {
    eng::Director::shared().touchDispatcher().addTargetedDelegate(this, kTouchPriority, true);
}

// The user object is dropped before the base class's exit, so a layer shown again would lack it.
void RoundEndLayer::onExit() {
    setUserObject(nullptr);
    eng::Layer::onExit();
}
