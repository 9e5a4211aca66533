/*
 * Fills a list row from a match. Loading the scene file binds the sprites and labels, and
 * onNodeLoaded puts them in their starting state. takeGame then stores the match, which the name,
 * picture, poke and flag methods read, so it has to come before them. Parts that a row's scene
 * file lacks stay null, and the methods skip them.
 */
#include "hub/GameListCell.h"
#include <algorithm>
#include <cctype>
#include "engine/actions/Ease.h"
#include "engine/actions/ScaleTo.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/TableView.h"
#include "hub/GameListRules.h"
#include "model/GameManager.h"
#include "model/GameState.h"
#include "model/User.h"
#include "support/Utility.h"

namespace {

// Empty when nobody is signed in or the user has no id.
std::string myId() {
    const User* user = GameManager::sharedManager()->getUser();
    return user && user->getUserID() ? user->getUserID()->value() : std::string();
}

// True only when the name matches and the node has the member's type. On a wrong type the member
// becomes null and the result is false, so assignMember goes on through the other names, matches
// none and reports the node as not taken.
template <class T>
bool bindMember(std::string_view name, std::string_view wanted, eng::Node* node, eng::Ref<T>& member) {
    if (name != wanted) return false;
    member = eng::cast<T>(node);
    return member != nullptr;
}

}  // namespace

bool GameListCell::assignMember(eng::Object* target, std::string_view name, eng::Node* node) {
    if (target != this) return false;
    return bindMember(name, "m_backgroundSp", node, m_backgroundSp) ||
           bindMember(name, "m_selectedBackgroundSp", node, m_selectedBackgroundSp) ||
           bindMember(name, "m_dpFrameSp", node, m_dpFrameSp) ||
           bindMember(name, "m_friendNameLabel", node, m_friendNameLabel) ||
           bindMember(name, "m_timeLabel", node, m_timeLabel) || bindMember(name, "m_roundLabel", node, m_roundLabel) ||
           bindMember(name, "m_notificationBubble", node, m_notificationBubble) ||
           bindMember(name, "m_pokeIcon", node, m_pokeIcon) || bindMember(name, "m_arrow", node, m_arrow) ||
           bindMember(name, "m_countryFlag", node, m_countryFlag) ||
           bindMember(name, "m_countryFlagOverlay", node, m_countryFlagOverlay);
}

// Markers that depend on the match start hidden, and the methods below show them when they apply.
// The depths put the flag at 9 under its overlay at 10, both above the avatar frame and poke
// marker at 5.
void GameListCell::onNodeLoaded(eng::Node* node, eng::NodeLoader*) {
    if (node != this) return;
    if (m_selectedBackgroundSp) {
        // Both backgrounds get the same picture in setCellBackground; this grey tint sets the
        // selected one apart.
        m_selectedBackgroundSp->setColor({200, 200, 200});
        m_selectedBackgroundSp->setVisible(false);
    }
    if (m_notificationBubble) m_notificationBubble->setVisible(false);
    if (m_dpFrameSp) m_dpFrameSp->setZOrder(5);
    const std::pair<eng::Sprite*, int> hidden[] = {
        {m_pokeIcon.get(), 5}, {m_countryFlag.get(), 9}, {m_countryFlagOverlay.get(), 10}};
    for (auto [sprite, z] : hidden) {
        if (!sprite) continue;
        sprite->setVisible(false);
        sprite->setZOrder(z);
    }
}

// Drops the picture of the match shown before, so that a row used again does not show the wrong
// player. The new picture appears only when setIconLoader is called. The table is held weakly, so
// a row does not keep its table alive.
void GameListCell::takeGame(Game* game, int position, eng::TableView* table) {
    m_game = game;
    if (m_avatar) m_avatar->removeFromParentAndCleanup(true);
    m_avatar = nullptr;
    m_table = table;
    setCellBackground(position);
    setTimeLabel();
}

// If the picture cannot be loaded, the row keeps the background it has.
void GameListCell::setCellBackground(int position) {
    eng::Ref<eng::Texture> picture = eng::TextureCache::shared().addImage(GameListRules::backgroundPicture(position));
    if (!picture) return;
    const eng::Rect whole{{0, 0}, picture->contentSize()};
    for (eng::Sprite* sprite : {m_backgroundSp.get(), m_selectedBackgroundSp.get()}) {
        if (!sprite) continue;
        sprite->setTexture(picture);
        // The rectangle is set to the full picture, since the one from the former texture may not
        // fit.
        sprite->setTextureRect(whole);
    }
}

void GameListCell::setTimeLabel() {
    if (!m_timeLabel || !m_game) return;
    const GameState* state = GameManager::sharedManager()->getGameState();
    const double now = state ? state->getCurrentTime() : 0;
    // The difference is cut to whole units: a clock at 1000.9 and a change at 940.2 give 60.
    m_timeLabel->setString(Utility::formattedTime(static_cast<int>(now - m_game->getModifiedTime())));
}

void GameListCell::setOpponentName() {
    if (m_friendNameLabel && m_game)
        m_friendNameLabel->setString(GameListRules::shortenedName(GameListRules::opponentNick(*m_game, myId())));
}

// The opponent is whoever is on the other side: if the player started the match, the invited
// user's details are used, otherwise the initiater's. With no signed-in user, the player's own
// picture is requested with no ids at all.
void GameListCell::setIconLoader(bool mine) {
    if (mine) {
        const User* user = GameManager::sharedManager()->getUser();
        if (!user) return showPicture(nullptr, false, nullptr);
        return showPicture(user->getUserFBID(), user->getUseFBPic(), user->getCurrentAvatarID());
    }
    if (!m_game) return;
    if (m_game->amIInitiater())
        return showPicture(m_game->getInvitedFBID(), m_game->getUserInvitedFbPic(), m_game->getInvitedAvatarId());
    showPicture(m_game->getInitiaterFBID(), m_game->getUserInitiaterFbPic(), m_game->getInitiaterAvatarId());
}

// The old picture goes first, so a row without a frame ends up with none.
void GameListCell::showPicture(const eng::String* socialId, bool useSocialPicture, const eng::String* avatarId) {
    if (m_avatar) m_avatar->removeFromParentAndCleanup(true);
    m_avatar = nullptr;
    if (!m_dpFrameSp) return;
    const eng::Size frame = m_dpFrameSp->getContentSize();
    m_avatar = IconLoader::create({10, 0, 0, 0}, frame.width - 4, frame.height - 4);
    if (!m_avatar) return;
    const eng::Vec2 at = m_dpFrameSp->getPosition();
    // The frame's position is taken as its centre and the picture's as its lower left corner. A
    // frame of 64 by 64 at 40, 40 gives a picture of 60 by 60 at 10, 10.
    m_avatar->setPosition(at.x - frame.width / 2 + 2, at.y - frame.height / 2 + 2);
    // Over the frame's tile, under the poke marker that overlaps its corner.
    eng::Node* parent = pictureParent();
    // The frame's position was used unchanged, so pictureParent must return a node in whose
    // coordinates the frame is placed too.
    parent->addChild(m_avatar, m_dpFrameSp->getZOrder());
    // The frame and the marker both got depth 5 in onNodeLoaded and the picture takes the frame's,
    // so depth alone does not put the marker on top.
    if (m_pokeIcon && m_pokeIcon->getParent() == parent) m_pokeIcon->setZOrder(m_pokeIcon->getZOrder());
    // A missing id is passed on as an empty string.
    m_avatar->loadPlayerPicture(socialId ? socialId->value() : std::string{}, useSocialPicture,
                                avatarId ? avatarId->value() : std::string{}, true);
}

void GameListCell::checkRecievedPoke() {
    if (m_pokeIcon && m_game && GameListRules::hasReceivedPoke(*m_game)) m_pokeIcon->setVisible(true);
}

// Picks the opponent's side as setIconLoader does, and goes on only if that side's setting lets
// the country be shown.
void GameListCell::showOpponentCountry() {
    if (!m_game) return;
    const bool initiater = m_game->amIInitiater();
    if (initiater ? m_game->getShowInvitedCountry() : m_game->getShowInitiaterCountry())
        showOpponentCountry(initiater ? m_game->getInvitedCountry() : m_game->getInitiaterCountry());
}

// "GB" becomes "gb.png". If the code is empty, has other characters than letters or has no
// picture, the flag is left as it is.
void GameListCell::showOpponentCountry(const eng::String* country) {
    if (!country || country->empty() || !m_countryFlag) return;
    std::string code = country->value();
    // The code names a picture file: anything but letters is no country.
    if (!std::all_of(code.begin(), code.end(), [](unsigned char c) { return std::isalpha(c); })) return;
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::tolower(c); });
    eng::Ref<eng::Texture> flag = eng::TextureCache::shared().addImage(code + ".png");
    if (!flag) return;
    m_countryFlag->setTexture(flag);
    m_countryFlag->setTextureRect({{0, 0}, flag->contentSize()});
    m_countryFlag->setVisible(true);
    // The overlay appears only together with a flag, never alone.
    if (m_countryFlagOverlay) m_countryFlagOverlay->setVisible(true);
}

// Stopping the arrow's actions first keeps a quick second touch from running two scalings at once.
// The arrow then jumps to its start scale, 0.3 unless a row class overrides it, and springs back
// to 1 in 0.75 seconds.
void GameListCell::cellTouchBegin() {
    if (m_friendNameLabel) m_friendNameLabel->setColor(kTouchedName);
    if (!m_arrow) return;
    m_arrow->setColor(kTouchedArrow);
    m_arrow->stopAllActions();
    m_arrow->setScale(arrowStartScale());
    m_arrow->runAction(eng::Ease::elasticOut(eng::ScaleTo::create(0.75f, 1)));
}

// Only the colours are reset; the arrow's scaling runs on to its full size after the finger lifts.
void GameListCell::cellTouchEnd() {
    if (m_arrow) m_arrow->setColor(eng::colors::white);
    if (m_friendNameLabel) m_friendNameLabel->setColor(kName);
}
