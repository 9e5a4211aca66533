/*
 * Binds the nodes common to the friend rows, routes their presses to the derived row's menuAction
 * and fills in the friend's name and picture.
 */
#include "social/GiftFriendCell.h"

#include "social/GiftScreens.h"

using namespace gift_screens;

bool GiftFriendCell::assignMember(eng::Object* target, std::string_view name, eng::Node* node) {
    if (target != this) return false;
    return bindMember(name, "m_name", node, m_name) || bindMember(name, "m_dpFrame", node, m_dpFrame) ||
           bindMember(name, "m_avatar", node, m_avatar) || bindMember(name, "m_coinMI", node, m_coinMI) ||
           assignOwnMember(name, node);
}

eng::Handler<void(eng::Object*)> GiftFriendCell::resolveMenuSelector(eng::Object* target, std::string_view name) {
    if (target != this || name != "menuAction") return {};
    return {this, &GiftFriendCell::menuAction};
}

void GiftFriendCell::onNodeLoaded(eng::Node* node, eng::NodeLoader*) {
    if (node == this) raiseMenus(this);
}

bool GiftFriendCell::showFriend(eng::Dictionary* row) {
    // Stored even when null, so a reused cell does not keep its former friend.
    m_row = row;
    if (!row) return false;
    if (m_name) m_name->setString(row->text("first_name"));
    m_avatar = replacePlaceholder(m_avatar);
    showFriendPicture(m_avatar, row->text("uid"));
    return true;
}
