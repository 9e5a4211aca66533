/*
 * Writes a localised word across a badge as a tagged child label, sized from the badge itself.
 */
#include "kit/BadgeWord.h"

#include "engine/render/LabelTTF.h"
#include "kit/FitText.h"
#include "support/LocalizationManager.h"

namespace kit_text {

namespace {
constexpr int kWordTag = 7301;
constexpr float kMargin = 8;  // points kept free at the badge's rounded ends
}  // namespace

void addBadgeWord(eng::Node* badge, std::string_view key) {
    if (!badge) return;
    const eng::Size size = badge->getContentSize();
    // The height sets the font size, 31 for a badge 50 high; the width can then reduce it.
    auto word = eng::LabelTTF::create(LocalizationManager::getInstance()->getLocalizedString(key), "Grobold.ttf",
                                      size.height * 0.62f);
    if (!word) return;
    fitToWidth(word.get(), size.width - 2 * kMargin);
    word->setColor({255, 255, 255});
    word->setPosition(size.width / 2, size.height / 2);
    // The old word goes once the new label exists, so a failed creation leaves it standing.
    if (eng::Node* old = badge->getChildByTag(kWordTag)) old->removeFromParentAndCleanup(true);
    badge->addChild(word, 1, kWordTag);
}

}  // namespace kit_text
