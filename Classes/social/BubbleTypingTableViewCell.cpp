/*
 * Shows at most one typing picture per row, replacing the old one on each change of type and
 * placing it by the cell's size at that moment, so the size must be set first.
 */
#include "social/BubbleTypingTableViewCell.h"

eng::Ref<BubbleTypingTableViewCell> BubbleTypingTableViewCell::create() {
    eng::Ref<BubbleTypingTableViewCell> cell{new BubbleTypingTableViewCell};
    return cell->init() ? cell : nullptr;
}

void BubbleTypingTableViewCell::setTypingType(BubbleTypingType type) {
    m_type = type;
    if (m_typingImage) m_typingImage->removeFromParentAndCleanup(true);
    m_typingImage.reset();
    if (type == BubbleTypingTypeNobody) return;

    const bool mine = type == BubbleTypingTypeMe;
    m_typingImage = eng::Sprite::create(mine ? "typingMine.png" : "typingSomeone.png");
    if (!m_typingImage) return;
    const eng::Size row = getContentSize();
    // The anchor is the picture's outer edge, so its width does not matter: in a row 640 wide the
    // player's dots end at 620.
    m_typingImage->setAnchorPoint({mine ? 1.0f : 0.0f, 0.5f});
    m_typingImage->setPosition({mine ? row.width - kEdgeRoom : kEdgeRoom, row.height / 2});
    addChild(m_typingImage);
}
