/*
 * Reads the coin animation from its scene file, writes the amount into its label and steers its
 * timelines. The layer makes itself the timelines' delegate, so the end of the entry starts the
 * exit and the end of the exit removes the layer.
 */
#include "kit/CoinsRecievedAnimation.h"

#include <string>

#include "kit/CoinsRecievedAnimationLoader.h"
#include "kit/SceneFile.h"
#include "support/Utility.h"

using eng::Ref;

Ref<CoinsRecievedAnimation> CoinsRecievedAnimation::create() {
    Ref<CoinsRecievedAnimation> layer{new CoinsRecievedAnimation};
    return layer->init() ? layer : nullptr;
}

Ref<CoinsRecievedAnimation> CoinsRecievedAnimation::getCoinsRecievedAnimationFromCCB(int coins) {
    eng::AnimationManager* timelines = nullptr;
    auto layer = eng::cast<CoinsRecievedAnimation>(kit_scene::readFile(
        kSceneFile, {{"CoinsRecievedAnimation", eng::make<CoinsRecievedAnimationLoader>()}}, nullptr, &timelines));
    if (!layer) return nullptr;
    layer->setLayerData(coins);
    if (timelines) {
        timelines->setDelegate(layer.get());
        Utility::GLog("Running animation %s", timelines->getRunningSequenceName().c_str());
    }
    return layer;
}

// An amount of 25 reads "+ 25"; without a bound label nothing happens.
void CoinsRecievedAnimation::setLayerData(int coins) {
    if (m_coinsRecievedLabel) m_coinsRecievedLabel->setString("+ " + std::to_string(coins));
}

// Accepts the one label it knows, and reports false for other names or a node that is not a
// LabelTTF.
bool CoinsRecievedAnimation::assignMember(eng::Object* target, std::string_view name, eng::Node* node) {
    if (target != this || name != "m_coinsRecievedLabel") return false;
    m_coinsRecievedLabel = eng::cast<eng::LabelTTF>(node);
    return m_coinsRecievedLabel != nullptr;
}

// Relies on the layer's user object being the animation manager; otherwise the exit is not started
// and the layer stays.
void CoinsRecievedAnimation::completedAnimationSequenceNamed(std::string_view name) {
    if (name == kEntryTimeline) {
        if (auto* timelines = dynamic_cast<eng::AnimationManager*>(getUserObject()))
            timelines->runAnimations(kExitTimeline);
    } else if (name == kExitTimeline) {
        removeFromParentAndCleanup(true);
    }
}
