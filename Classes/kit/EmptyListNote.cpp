/*
 * Replaces or removes the single note of a list, found in its holder by tag.
 */
#include "kit/EmptyListNote.h"

#include <algorithm>

#include "engine/render/LabelTTF.h"
#include "kit/FitText.h"
#include "support/LocalizationManager.h"

namespace kit_list {

namespace {
constexpr float kFontSize = 28, kMargin = 20;
}  // namespace

void showEmptyNote(eng::Node* holder, const eng::Rect& area, std::string_view key, bool empty, eng::Color3B colour) {
    if (!holder) return;
    // Removing first keeps repeated calls from stacking notes.
    holder->removeChildByTag(kEmptyNoteTag);
    if (!empty) return;
    // The margin comes off both sides, so 300 points leave 260; an area 30 points wide gives 1
    // instead of -10.
    const eng::Size box{std::max(area.size.width - 2 * kMargin, 1.0f), std::max(area.size.height - 2 * kMargin, 1.0f)};
    eng::Ref<eng::LabelTTF> note =
        eng::LabelTTF::create(LocalizationManager::getInstance()->getLocalizedString(key), "Dimbo.ttf", kFontSize, box,
                              eng::TextAlignment::Center, eng::VerticalTextAlignment::Center);
    if (!note) return;
    note->setColor(colour);
    note->setPosition(area.origin.x + area.size.width / 2, area.origin.y + area.size.height / 2);
    kit_text::fitToBox(note.get());
    holder->addChild(note, 10, kEmptyNoteTag);
}

}  // namespace kit_list
