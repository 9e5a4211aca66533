#include "kit/FitText.h"

#include "engine/render/LabelTTF.h"
#include "engine/render/TextLayout.h"
#include "support/LocalizationManager.h"

namespace kit_text {

namespace {
constexpr float kSmallest = 16;  // the smallest size that reads on a phone
constexpr float kStep = 2;
constexpr const char* kLocalisedName = "localised";
}  // namespace

void fitToBox(eng::LabelTTF* label) {
    if (!label) return;
    const eng::Size box = label->getDimensions();
    if (box.width <= 0 || box.height <= 0) return;
    fitToHeight(label, box.height);
}

void fitToHeight(eng::LabelTTF* label, float height) {
    if (!label || height <= 0) return;
    const float width = label->getDimensions().width;
    if (width <= 0) return;
    float size = label->getFontSize();
    while (size > kSmallest) {
        // Open at the bottom, the probe's height is the wrapped text's own.
        auto probe = eng::LabelTTF::create(label->getString(), label->getFontName(), size, {width, 0},
                                           label->getHorizontalAlignment());
        if (!probe || probe->getContentSize().height <= height) break;
        size -= kStep;
    }
    label->setFontSize(size);
}

void fitToWidth(eng::LabelTTF* label, float width) {
    if (!label || width <= 0) return;
    float size = label->getFontSize();
    while (size > kSmallest) {
        // Without a box the probe keeps to one line.
        auto probe = eng::LabelTTF::create(label->getString(), label->getFontName(), size);
        if (!probe || probe->getContentSize().width <= width) break;
        size -= kStep;
    }
    label->setFontSize(size);
}

void fitRowToWidth(std::span<eng::LabelTTF* const> labels, float width) {
    float smallest = 0;
    for (eng::LabelTTF* label : labels) {
        if (!label) continue;
        fitToWidth(label, width);
        if (smallest == 0 || label->getFontSize() < smallest) smallest = label->getFontSize();
    }
    for (eng::LabelTTF* label : labels)
        if (label && label->getFontSize() != smallest) label->setFontSize(smallest);
}

eng::Rect inkBox(const eng::LabelTTF* label) {
    if (!label) return {};
    const eng::Size content = label->getContentSize();
    const eng::PlacedText placed = eng::placeText(label->getTextRequest());
    if (!placed.hasInk) return {0, 0, content.width, content.height};
    const auto x0 = static_cast<float>(placed.inkX0), x1 = static_cast<float>(placed.inkX1);
    const auto top = static_cast<float>(placed.inkY0), bottom = static_cast<float>(placed.inkY1);
    return {x0, content.height - bottom, x1 - x0, bottom - top};
}

void placeAfter(const eng::Node* caption, eng::Node* follower, float gap) {
    if (!caption || !follower) return;
    const float captionEnd = caption->getPositionX() +
                             (1 - caption->getAnchorPoint().x) * caption->getContentSize().width * caption->getScaleX();
    const float followerStart = follower->getAnchorPoint().x * follower->getContentSize().width * follower->getScaleX();
    follower->setPositionX(captionEnd + gap + followerStart);
}

void localiseLabels(eng::Node* node) {
    if (!node) return;
    for (const eng::Ref<eng::Node>& child : node->getChildren()) {
        auto* label = dynamic_cast<eng::LabelTTF*>(child.get());
        if (label && child->getName() == kLocalisedName) {
            label->setString(LocalizationManager::getInstance()->getLocalizedString(label->getString()));
            fitToBox(label);
        }
        localiseLabels(child.get());
    }
}

}  // namespace kit_text
