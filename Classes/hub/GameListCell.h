#pragma once
// The row that the three game lists share: background by position, the opponent's shortened name, the time since the
// match last changed, the player's picture in the avatar frame, the received-poke marker, the opponent's flag and the
// touch feedback. Each list's row class reads its own scene file and adds what only it shows.
#include <string_view>
#include "engine/render/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneBindings.h"
#include "engine/ui/TableViewCell.h"
#include "model/Game.h"
#include "store/IconLoader.h"

namespace eng {
class NodeLoaderLibrary;
class TableView;
}  // namespace eng

class GameListCell : public eng::TableViewCell, public eng::MemberAssigner, public eng::NodeLoadedListener {
public:
    static constexpr eng::Color3B kTouchedName{16, 118, 169};
    static constexpr eng::Color3B kTouchedArrow{19, 143, 208};
    static constexpr eng::Color3B kName{194, 96, 31};

    bool assignMember(eng::Object* target, std::string_view name, eng::Node* node) override;
    void onNodeLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    void setCellBackground(int position);
    /// Time since the match last changed, on the server's clock.
    void setTimeLabel();
    void setOpponentName();
    /// The picture in the avatar frame: the opponent's, or with `mine` the signed-in player's own.
    void setIconLoader(bool mine);
    void checkRecievedPoke();
    /// Shows the flag of the country code when the opponent shows it and its picture exists.
    void showOpponentCountry(const eng::String* country);
    void showOpponentCountry();

    virtual void cellTouchBegin();
    virtual void cellTouchEnd();

    Game* getGame() const { return m_game.get(); }
    eng::LabelTTF* getNameLabel() const { return m_friendNameLabel.get(); }
    eng::LabelTTF* getTimeLabel() const { return m_timeLabel.get(); }
    eng::LabelTTF* getRoundLabel() const { return m_roundLabel.get(); }
    eng::Sprite* getPokeIcon() const { return m_pokeIcon.get(); }
    eng::Sprite* getBackground() const { return m_backgroundSp.get(); }
    eng::Sprite* getCountryFlag() const { return m_countryFlag.get(); }
    IconLoader* getAvatar() const { return m_avatar.get(); }

protected:
    GameListCell() = default;
    /// Keeps the match and its table, and sets the background and the time.
    void takeGame(Game* game, int position, eng::TableView* table);
    /// The scale the arrow grows back from when touched.
    virtual float arrowStartScale() const { return 0.3f; }
    /// Reads a row's scene file through a library that holds the row's loader.
    static eng::Ref<eng::Node> readCell(eng::Ref<eng::NodeLoaderLibrary> library, std::string_view file);
    /// Replaces the row's picture with a player's (social picture, store avatar or the default), 2 points inside the
    /// avatar frame.
    void showPicture(const eng::String* socialId, bool useSocialPicture, const eng::String* avatarId);
    /// Where the picture goes: the row, or a row that moves its frame moves the picture with it.
    virtual eng::Node* pictureParent() { return this; }

    eng::Ref<eng::Sprite> m_backgroundSp, m_selectedBackgroundSp, m_dpFrameSp, m_notificationBubble, m_pokeIcon,
        m_arrow, m_countryFlag, m_countryFlagOverlay;
    eng::Ref<eng::LabelTTF> m_friendNameLabel, m_timeLabel, m_roundLabel;
    eng::Ref<Game> m_game;
    eng::Ref<IconLoader> m_avatar;
    eng::Weak<eng::TableView> m_table;
};
