/*
 * Fills an overlay with a round's number and category, as pictures and as localized words, and
 * then runs its timeline. The sprites and labels come through assignMember, which has to happen
 * before setRoundData for them to be filled. Categories 1 to 4 have a picture and a word; any
 * other number leaves both as they were.
 */
#include "round/RoundLoadingLayer.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "round/RoundSceneFile.h"
#include "support/LocalizationManager.h"

namespace {
std::string text(std::string_view key) { return LocalizationManager::getInstance()->getLocalizedString(key); }
// Gives the text key of a category, or null for an unknown one. The numbers must match those in
// getTextureNameForCategory, or the word and the picture would disagree.
const char* categoryKey(int category) {
    switch (category) {
        case 1:
            return "memory";
        case 2:
            return "logic";
        case 3:
            return "math";
        case 4:
            return "visual";
        default:
            return nullptr;
    }
}
}  // namespace

eng::Ref<RoundLoadingLayer> RoundLoadingLayer::create() {
    eng::Ref<RoundLoadingLayer> layer{new RoundLoadingLayer};
    return layer->init() ? layer : nullptr;
}

bool RoundLoadingLayer::init() {
    if (!eng::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

// The round number is not checked: round 2 needs the picture "zx-round-2.png" and the text key
// "round_2" to exist. A missing sprite is skipped.
void RoundLoadingLayer::setRoundData(int round, int category) {
    m_round = round;
    if (m_roundSp) m_roundSp->setImage("zx-round-" + std::to_string(round) + ".png");
    const std::string banner = getTextureNameForCategory(category);
    if (m_categorySp && !banner.empty()) m_categorySp->setImage(banner);
    round_scene::setWord(m_roundLabel.get(), text("round_" + std::to_string(round)), kPlaqueWidth);
    if (const char* key = categoryKey(category)) round_scene::setWord(m_categoryLabel.get(), text(key), kTileWidth);
    // Started last, so that the timeline plays with the new pictures and words in place.
    if (eng::AnimationManager* timelines = round_scene::timelines(this)) timelines->runAnimations(kTimeline);
}

std::string RoundLoadingLayer::getTextureNameForCategory(int category) {
    switch (category) {
        case 1:
            return "zx-round-memory.png";
        case 2:
            return "zx-round-logic.png";
        case 3:
            return "zx-round-math.png";
        case 4:
            return "zx-round-visual.png";
        default:
            return {};
    }
}

// Names must match those in the scene file exactly; false tells the caller that the name was not
// taken here.
bool RoundLoadingLayer::assignMember(eng::Object* target, std::string_view name, eng::Node* node) {
    if (target != this) return false;
    if (name == "m_roundSp")
        m_roundSp = eng::Ref<eng::Sprite>(eng::cast<eng::Sprite>(node));
    else if (name == "m_categorySp")
        m_categorySp = eng::Ref<eng::Sprite>(eng::cast<eng::Sprite>(node));
    else if (name == "m_roundLabel")
        m_roundLabel = eng::Ref<eng::LabelTTF>(eng::cast<eng::LabelTTF>(node));
    else if (name == "m_categoryLabel")
        m_categoryLabel = eng::Ref<eng::LabelTTF>(eng::cast<eng::LabelTTF>(node));
    else
        return false;
    return true;
}

void RoundLoadingLayer::registerWithTouchDispatcher() {
    eng::Director::shared().touchDispatcher().addTargetedDelegate(this, kTouchPriority, true);
}

bool RoundLoadingLayer::touchBegan(eng::Touch*) { return isVisible(); }

void RoundLoadingLayer::onExit() {
    setUserObject(nullptr);
    eng::Layer::onExit();
}
