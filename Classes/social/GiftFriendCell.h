#pragma once
// What the friend rows of the gift lists share: the friend's name and picture in its frame, a coin button, and the
// shared friend row that the cell keeps. Each row's own file adds its other labels and buttons.

#include <string_view>

#include "engine/render/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/NodeLoader.h"
#include "engine/scenefile/SceneBindings.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/TableViewCell.h"
#include "store/IconLoader.h"

class GiftFriendCell : public eng::TableViewCell,
                       public eng::MemberAssigner,
                       public eng::SelectorResolver,
                       public eng::NodeLoadedListener {
public:
    static constexpr int kCoinTag = 302;

    virtual void menuAction(eng::Object* sender) = 0;

    bool assignMember(eng::Object* target, std::string_view name, eng::Node* node) override;
    eng::Handler<void(eng::Object*)> resolveMenuSelector(eng::Object* target, std::string_view name) override;
    void onNodeLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    eng::MenuItemImage* getCoinButton() const { return m_coinMI.get(); }
    eng::LabelTTF* getName() const { return m_name.get(); }

protected:
    GiftFriendCell() = default;
    /// Keeps the row and shows its friend's first name and picture; false when there is no row.
    bool showFriend(eng::Dictionary* row);
    /// A member of the row's own file beyond the shared ones; true when it was the row's to take.
    virtual bool assignOwnMember(std::string_view name, eng::Node* node) { return false; }

    eng::Ref<eng::LabelTTF> m_name;
    eng::Ref<eng::Sprite> m_dpFrame;
    eng::Ref<IconLoader> m_avatar;
    eng::Ref<eng::MenuItemImage> m_coinMI;
    eng::Ref<eng::Dictionary> m_row;
};
