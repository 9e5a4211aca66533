#include "round/RoundEndLayer.h"

#include "engine/scene/Director.h"
#include "round/RoundSceneFile.h"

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
    return RoundSceneFile::read<RoundEndLayer>("timeup", "RoundEndLayer", delegate);
}

void RoundEndLayer::registerWithTouchDispatcher() {
    eng::Director::shared().touchDispatcher().addTargetedDelegate(this, kTouchPriority, true);
}

void RoundEndLayer::onExit() {
    setUserObject(nullptr);
    eng::Layer::onExit();
}
