/*
 * Measures text by building throwaway labels at falling font sizes and gives the real label the
 * size the search stops at. The box version goes through the height version, and the row version
 * runs the width version on its labels before evening them out. Localising swaps the text first
 * and fits afterwards, since a fit measures whatever the label holds at that moment. The other
 * helpers work from placed glyphs, node geometry or raw UTF-8 and share no state.
 */
#include "kit/FitText.h"

#include <cctype>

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

// The size never goes up here, so a shorter text set later does not grow back by itself. For a 30
// point label that fits at 26, probes run at 30, 28 and 26.
void fitToHeight(eng::LabelTTF* label, float height) {
    if (!label || height <= 0) return;
    const float width = label->getDimensions().width;
    if (width <= 0) return;
    float size = label->getFontSize();
    while (size > kSmallest) {
        // Open at the bottom, the probe's height is the wrapped text's own.
        auto probe = eng::LabelTTF::create(label->getString(), label->getFontName(), size, {width, 0},
                                           label->getHorizontalAlignment());
        // A probe that can't be made ends the search at the size being tried.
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
    // 0 stands for no label measured yet. Labels that fit at 24, 20 and 22 all end at 20; null
    // entries are skipped in both passes.
    float smallest = 0;
    for (eng::LabelTTF* label : labels) {
        if (!label) continue;
        fitToWidth(label, width);
        if (smallest == 0 || label->getFontSize() < smallest) smallest = label->getFontSize();
    }
    for (eng::LabelTTF* label : labels)
        if (label && label->getFontSize() != smallest) label->setFontSize(smallest);
}

bool readsRightToLeft(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        // A sequence cut off by the end of the text counts as not right-to-left; its absent bytes
        // are not read.
        if (i + static_cast<size_t>(length) > text.size()) return false;
        // The shift leaves the lead byte's payload bits: for the bytes D7 90 it keeps 0x17, and
        // the loop below makes 0x5D0, a Hebrew letter.
        char32_t letter = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k)
            letter = (letter << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        i += static_cast<size_t>(length);
        if (letter < 0x80 && !std::isalpha(static_cast<int>(letter))) continue;  // digits, spaces and signs say nothing
        return (letter >= 0x0590 && letter <= 0x08FF) || (letter >= 0xFB1D && letter <= 0xFDFF) ||
               (letter >= 0xFE70 && letter <= 0xFEFF);
    }
    return false;
}

eng::Rect inkBox(const eng::LabelTTF* label) {
    if (!label) return {};
    const eng::Size content = label->getContentSize();
    const eng::PlacedText placed = eng::placeText(label->getTextRequest());
    if (!placed.hasInk) return {0, 0, content.width, content.height};
    const auto x0 = static_cast<float>(placed.inkX0), x1 = static_cast<float>(placed.inkX1);
    const auto top = static_cast<float>(placed.inkY0), bottom = static_cast<float>(placed.inkY1);
    // Ink rows count down from the top, hence the flip: ink from 5 to 45 in a box 40 high gives y
    // -5 and height 40.
    return {x0, content.height - bottom, x1 - x0, bottom - top};
}

void placeAfter(const eng::Node* caption, eng::Node* follower, float gap) {
    if (!caption || !follower) return;
    const float captionEnd = caption->getPositionX() +
                             (1 - caption->getAnchorPoint().x) * caption->getContentSize().width * caption->getScaleX();
    const float followerStart = follower->getAnchorPoint().x * follower->getContentSize().width * follower->getScaleX();
    // Both nodes need the same parent space. At scale 1, a caption centred at 100 and 60 wide ends
    // at 130; a gap of 8 and a centred follower 20 wide give 130 + 8 + 10 = 148.
    follower->setPositionX(captionEnd + gap + followerStart);
}

void localiseLabels(eng::Node* node) {
    if (!node) return;
    for (const eng::Ref<eng::Node>& child : node->getChildren()) {
        auto* label = dynamic_cast<eng::LabelTTF*>(child.get());
        if (label && child->getName() == kLocalisedName) {
            // The text is its own key, so a second run over the same nodes would look up the
            // translation instead.
            label->setString(LocalizationManager::getInstance()->getLocalizedString(label->getString()));
            fitToBox(label);
        }
        localiseLabels(child.get());
    }
}

}  // namespace kit_text
