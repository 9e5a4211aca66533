#pragma once
// A short row of the chat that shows someone typing: the player's dots on the right, the other player's on the left.

#include "engine/scene/Sprite.h"
#include "engine/ui/TableViewCell.h"
#include "social/BubbleData.h"

class BubbleTypingTableViewCell : public eng::TableViewCell {
public:
    static constexpr float kHeight = 40;
    static constexpr float kEdgeRoom = 20;  // points between the dots and the row's edge

    static eng::Ref<BubbleTypingTableViewCell> create();

    /// Shows who is typing in the cell's current size; nobody leaves the row empty.
    void setTypingType(BubbleTypingType type);
    BubbleTypingType getTypingType() const { return m_type; }
    eng::Sprite* getTypingImage() const { return m_typingImage.get(); }

private:
    BubbleTypingTableViewCell() = default;

    BubbleTypingType m_type = BubbleTypingTypeNobody;
    eng::Ref<eng::Sprite> m_typingImage;
};
