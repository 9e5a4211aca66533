#include "kit/CoinsRecievedAnimation.h"

#include <string>

#include "engine/scenefile/NodeLoaderLibrary.h"
#include "engine/scenefile/SceneReader.h"
#include "kit/CoinsRecievedAnimationLoader.h"
#include "support/Utility.h"

using eng::Ref;

Ref<CoinsRecievedAnimation> CoinsRecievedAnimation::create() {
    Ref<CoinsRecievedAnimation> layer{new CoinsRecievedAnimation};
    return layer->init() ? layer : nullptr;
}

Ref<CoinsRecievedAnimation> CoinsRecievedAnimation::getCoinsRecievedAnimationFromCCB(int coins) {
    Ref<eng::NodeLoaderLibrary> library = eng::NodeLoaderLibrary::createWithDefaults();
    library->registerLoader("CoinsRecievedAnimation", eng::make<CoinsRecievedAnimationLoader>());
    Ref<eng::SceneReader> reader = eng::SceneReader::create(library);
    Ref<CoinsRecievedAnimation> layer = eng::cast<CoinsRecievedAnimation>(reader->readNodeGraphFromFile(kSceneFile));
    if (!layer) return nullptr;
    // The reader keeps the timelines as the layer's user object.
    if (eng::AnimationManager* timelines = reader->getAnimationManager()) {
        timelines->setDelegate(layer.get());
        layer->setLayerData(coins);
        Utility::GLog("Running animation %s", timelines->getRunningSequenceName().c_str());
    } else {
        layer->setLayerData(coins);
    }
    return layer;
}

void CoinsRecievedAnimation::setLayerData(int coins) {
    if (m_coinsRecievedLabel) m_coinsRecievedLabel->setString("+ " + std::to_string(coins));
}

bool CoinsRecievedAnimation::assignMember(eng::Object* target, std::string_view name, eng::Node* node) {
    if (target != this || name != "m_coinsRecievedLabel") return false;
    m_coinsRecievedLabel = eng::cast<eng::LabelTTF>(node);
    return m_coinsRecievedLabel != nullptr;
}

void CoinsRecievedAnimation::completedAnimationSequenceNamed(std::string_view name) {
    if (name == kEntryTimeline) {
        if (auto* timelines = dynamic_cast<eng::AnimationManager*>(getUserObject()))
            timelines->runAnimations(kExitTimeline);
    } else if (name == kExitTimeline) {
        removeFromParentAndCleanup(true);
    }
}
