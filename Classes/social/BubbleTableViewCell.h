#pragma once
// One row of the chat: a speech bubble stretched around the message, on the right for the player's own messages and
// on the left for the other player's, with an optional avatar beside it.

#include "engine/scene/NinePatch.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/TableViewCell.h"
#include "social/BubbleData.h"

class BubbleTableViewCell : public eng::TableViewCell {
public:
    static constexpr float kEdgeRoom = 45;          // points between a message's outer edge and the row's edge
    static constexpr float kBubbleWidthExtra = 63;  // the bubble's size beyond the message's, in points
    static constexpr float kBubbleHeightExtra = 40;
    static constexpr float kBubbleShiftX = 10;  // the bubble against its message, outwards and down
    static constexpr float kBubbleShiftY = -8;

    static eng::Ref<BubbleTableViewCell> create();

    /// Stores the data and lays the row out for the cell's current size.
    void setData(BubbleData* data);
    BubbleData* getData() const { return m_data.get(); }
    void setShowAvatar(bool show) { m_showAvatar = show; }
    bool getShowAvatar() const { return m_showAvatar; }
    eng::Node* getCustomView() const { return m_customView.get(); }
    eng::NinePatch* getBubbleImage() const { return m_bubbleImage.get(); }
    eng::Sprite* getAvatarImage() const { return m_avatarImage.get(); }

    /// The row height that holds a bubble around a message of this height without reaching into its neighbours.
    static float heightForMessage(float messageHeight, float minimum);

private:
    BubbleTableViewCell() = default;

    eng::Weak<BubbleData> m_data;
    bool m_showAvatar = false;
    eng::Weak<eng::Node> m_customView;
    eng::Ref<eng::NinePatch> m_bubbleImage;
    eng::Ref<eng::Sprite> m_avatarImage;
};
