/*
 * Lays out one chat row by stacking up to three nodes: avatar, stretched bubble picture, then the
 * message view. setData places everything from the cell's current size and avatar flag, so both
 * must be set before it is called. The message is placed first and the bubble is sized and
 * positioned from it, so heightForMessage has to allow for the same extra height and downward
 * shift.
 */
#include "social/BubbleTableViewCell.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr eng::Rect kBubblePicture{0, 0, 86, 64};
constexpr eng::Rect kMineCentre{23, 29, 19, 7};  // the stretchable middle, from the picture's top left
constexpr eng::Rect kSomeoneCentre{37, 28, 19, 7};
// What a bubble without its sender's picture shows in the picture's place.
constexpr const char* kDefaultAvatar = "zx-mainmenu-cell-arrow.png";
}  // namespace

eng::Ref<BubbleTableViewCell> BubbleTableViewCell::create() {
    eng::Ref<BubbleTableViewCell> cell{new BubbleTableViewCell};
    return cell->init() ? cell : nullptr;
}

// With a minimum of 175, a message 100 high needs 156 and gets 175; one 150 high gets 206.
float BubbleTableViewCell::heightForMessage(float messageHeight, float minimum) {
    // The bubble is centred on the row and dropped by |kBubbleShiftY|, so its lower edge needs that much more room.
    return std::max(minimum, messageHeight + kBubbleHeightExtra + 2 * std::fabs(kBubbleShiftY));
}

void BubbleTableViewCell::setData(BubbleData* data) {
    m_data = data;
    // No cleanup here, because the message view and avatar come from the data and may be shown
    // again in another row.
    removeAllChildrenWithCleanup(false);
    m_customView.reset();
    if (!data || data->isDummy()) return;

    const eng::Size row = getContentSize();
    const bool mine = data->getType() == BubbleTypeMine;
    if (m_showAvatar) {
        m_avatarImage = data->getAvatar();
        if (!m_avatarImage) m_avatarImage = eng::Sprite::create(kDefaultAvatar);
        if (m_avatarImage) {
            m_avatarImage->setScale(0.1f);
            m_avatarImage->setPosition(mine ? eng::Vec2{row.width - 52, row.height - 50}
                                            : eng::Vec2{2, row.height - 50});
            m_avatarImage->removeFromParentAndCleanup(false);
            addChild(m_avatarImage);
        }
    }

    eng::Ref<eng::Node> view{data->getView()};
    if (!view) return;
    m_customView = view.get();
    const eng::Size size = view->getContentSize();
    view->setAnchorPoint({0.5f, 0.5f});
    // In a row 640 wide, a message 200 wide gets a shift of 175. The player's own is then centred
    // at 495 and ends at 595, 45 short of the edge.
    const float shift = std::fabs(row.width - size.width) * 0.5f - kEdgeRoom;
    view->setPosition({row.width / 2 + (mine ? shift : -shift), row.height / 2});

    m_bubbleImage = eng::NinePatch::create(mine ? "bubbleMine@2x.png" : "bubbleSomeone@2x.png", kBubblePicture,
                                           mine ? kMineCentre : kSomeoneCentre);
    if (m_bubbleImage) {
        m_bubbleImage->setPreferredSize({size.width + kBubbleWidthExtra, size.height + kBubbleHeightExtra});
        m_bubbleImage->setPosition(view->getPosition() +
                                   eng::Vec2{mine ? kBubbleShiftX : -kBubbleShiftX, kBubbleShiftY});
        addChild(m_bubbleImage);
    }
    // The view may still hang in another row's cell, so it is detached first; the local reference
    // keeps it alive meanwhile. Adding it after the bubble draws it on top.
    view->removeFromParentAndCleanup(false);
    addChild(view);
}
