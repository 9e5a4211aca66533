/*
 * Shows the two players of a match and keeps the coin display informed. Scene nodes are bound by
 * name through assignSharedMember; setPlayersData then copies names, pictures and flags from
 * m_game into whichever nodes were bound, so both the game and the nodes must be in place before
 * it is called. From init until the window leaves the scene or is destroyed, it observes
 * kCoinNotification, which calls updateCoinUI.
 */
#include "round/MatchWindow.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/Notifications.h"
#include "engine/render/TextureCache.h"
#include "model/GameManager.h"
#include "support/SafePath.h"
#include "support/Utility.h"

using eng::Ref;

namespace {
// A missing or empty nick gives a single space. Otherwise the name is formatted first and then
// cut, so the limit applies to the text as shown.
std::string shownName(const eng::String* nick) {
    if (!nick || nick->value().empty()) return " ";
    return Utility::limitText(Utility::getFormattedName(nick->value()), MatchWindow::kNameLimit);
}
}  // namespace

MatchWindow::~MatchWindow() {
    // A window that never entered the scene never left it either: it must not stay an observer once freed.
    eng::NotificationCenter::shared().removeObserver(this, kCoinNotification);
}

bool MatchWindow::init() {
    if (!UILayer::init()) return false;
    m_coinSprites = eng::Array::create();
    m_bottomMenu = eng::Menu::create();
    m_bottomMenu->setPosition({0, 0});
    addChild(m_bottomMenu.get(), 1);
    setKeypadEnabled(true);
    eng::NotificationCenter::shared().addObserver(this, kCoinNotification, {this, &MatchWindow::updateCoinUI});
    return true;
}

void MatchWindow::onExit() {
    // Removed before the base class exits, so no coin update reaches a window that is being taken
    // down.
    eng::NotificationCenter::shared().removeObserver(this, kCoinNotification);
    UILayer::onExit();
}

bool MatchWindow::assignSharedMember(std::string_view name, eng::Node* node) {
    // The node type is deduced from the member, so each name is cast to the type its member needs.
    // A failed cast leaves that member null and returns false, the same answer as for an unknown
    // name.
    auto bind = [node]<class T>(Ref<T>& member) {
        member = eng::cast<T>(node);
        return member != nullptr;
    };
    if (name == "m_initiaterName") return bind(m_initiaterName);
    if (name == "m_invitedName") return bind(m_invitedName);
    if (name == "m_initiaterAvatar") return bind(m_initiaterAvatar);
    if (name == "m_invitedAvatar") return bind(m_invitedAvatar);
    if (name == "m_timeLabel") return bind(m_timeLabel);
    if (name == "m_coinLabel") return bind(m_coinLabel);
    if (name == "m_nextCoinLabel") return bind(m_nextCoinLabel);
    if (name == "m_notificationBubble") return bind(m_notificationBubble);
    if (name == "m_firstCoin") return bind(m_firstCoin);
    if (name == "m_initCountryFlag") return bind(m_initCountryFlag);
    if (name == "m_initCountryFlagOL") return bind(m_initCountryFlagOL);
    if (name == "m_invitedCountryFlag") return bind(m_invitedCountryFlag);
    if (name == "m_invitedCountryFlagOL") return bind(m_invitedCountryFlagOL);
    return false;
}

void MatchWindow::setPlayersData() {
    // Without a game the nodes keep whatever they showed before.
    if (!m_game) return;
    if (m_initiaterName) m_initiaterName->setString(shownName(m_game->getInitiaterNick()));
    if (m_invitedName) m_invitedName->setString(shownName(m_game->getInvitedNick()));
    showPicture(m_initiaterAvatar.get(), m_game->getInitiaterFBID(), m_game->getUserInitiaterFbPic(),
                m_game->getInitiaterAvatarId(), false);
    // The invited player is passed as the opponent, whichever side the local player is on.
    showPicture(m_invitedAvatar.get(), m_game->getInvitedFBID(), m_game->getUserInvitedFbPic(),
                m_game->getInvitedAvatarId(), true);
    showFlag(m_initCountryFlag.get(), m_initCountryFlagOL.get(), m_game->getShowInitiaterCountry(),
             m_game->getInitiaterCountry());
    showFlag(m_invitedCountryFlag.get(), m_invitedCountryFlagOL.get(), m_game->getShowInvitedCountry(),
             m_game->getInvitedCountry());
}

// The opponent flag affects only the log lines; both players' pictures are loaded in the same way.
void MatchWindow::showPicture(IconLoader* loader, eng::String* socialId, bool useSocialPicture, eng::String* avatarId,
                              bool opponent) {
    if (!loader) return;
    // Null ids become empty strings, here and for the avatar below, so the loader is given a
    // string in every case.
    const std::string id = socialId ? socialId->value() : std::string{};
    if (opponent && useSocialPicture && !id.empty()) {
        Utility::GLog("MatchWindow::setPlayersData, tring to get actual image of invied person");
        Utility::GLog("MatchWindow::setPlayersData, pic_url: %s", IconLoader::socialPictureAddress(id).c_str());
    }
    loader->loadPlayerPicture(id, useSocialPicture, avatarId ? avatarId->value() : std::string{}, false);
}

void MatchWindow::showFlag(eng::Sprite* flag, eng::Sprite* frame, bool show, eng::String* country) {
    // An empty country has no flag, so its frame stays hidden too.
    const bool shown = show && country != nullptr && !country->value().empty();
    // The frame follows the same condition as the flag and is set first, as the hidden case
    // returns early.
    if (frame) frame->setVisible(shown);
    if (!shown) {
        if (flag) flag->setVisible(false);
        return;
    }
    // The flag is made visible in there, once its picture has loaded.
    loadCountryImage(flag, country->value());
}

void MatchWindow::loadCountryImage(eng::Sprite* sprite, std::string_view countryCode) {
    if (!sprite || countryCode.empty()) return;
    std::string code(countryCode);
    // The code becomes a lower-case file name: "US" loads us.png. The unsigned char parameter
    // matters, as tolower is undefined for negative char values.
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::tolower(c); });
    // The code names a picture file: a code that could leave the pictures' folder names none.
    if (!SafePath::isSafeId(code)) return;
    Ref<eng::Texture> picture = eng::TextureCache::shared().addImage(code + ".png");
    // The sprite is changed only after the picture is known to exist.
    if (!picture) return;
    sprite->setVisible(true);
    sprite->setTexture(picture.get());
    const eng::Size size = picture->contentSize();
    // Covers the whole new picture, whatever rectangle the sprite had before.
    sprite->setTextureRect({0, 0, size.width, size.height});
}
