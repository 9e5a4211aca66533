#pragma once
// The row that the three game lists share: background by position, the opponent's shortened name, the time since the
// match last changed, the received-poke marker, the opponent's flag and the touch feedback. Each list's row class
// reads its own scene file and adds what only it shows.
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
    void checkRecievedPoke();
    /// Shows the flag of the country code when the opponent shows it and its picture exists.
    void showOpponentCountry(const eng::String* country);
    void showOpponentCountry();

    /// Whose picture a row shows: the opponent's; the signed-in player's own (a single-player match); or the
    /// initiater's, unless the player is the initiater of a match against someone.
    enum class Picture { Opponent, Mine, Initiater };
    /// Replaces the row's avatar picture, 2 points inside the frame and drawn over it.
    void setIconLoader(Picture whose);
    IconLoader* getAvatar() const { return m_avatar.get(); }
    eng::Sprite* getAvatarFrame() const { return m_dpFrameSp.get(); }

    virtual void cellTouchBegin();
    virtual void cellTouchEnd();

    Game* getGame() const { return m_game.get(); }
    eng::LabelTTF* getNameLabel() const { return m_friendNameLabel.get(); }
    eng::LabelTTF* getTimeLabel() const { return m_timeLabel.get(); }
    eng::LabelTTF* getRoundLabel() const { return m_roundLabel.get(); }
    eng::Sprite* getPokeIcon() const { return m_pokeIcon.get(); }
    eng::Sprite* getBackground() const { return m_backgroundSp.get(); }
    eng::Sprite* getCountryFlag() const { return m_countryFlag.get(); }

protected:
    GameListCell() = default;
    /// Keeps the match and its table, and sets the background and the time.
    void takeGame(Game* game, int position, eng::TableView* table);
    /// The scale the arrow grows back from when touched.
    virtual float arrowStartScale() const { return 0.3f; }
    /// Reads a row's scene file through a library that holds the row's loader.
    static eng::Ref<eng::Node> readCell(eng::Ref<eng::NodeLoaderLibrary> library, std::string_view file);

    eng::Ref<eng::Sprite> m_backgroundSp, m_selectedBackgroundSp, m_dpFrameSp, m_notificationBubble, m_pokeIcon,
        m_arrow, m_countryFlag, m_countryFlagOverlay;
    eng::Ref<eng::LabelTTF> m_friendNameLabel, m_timeLabel, m_roundLabel;
    eng::Ref<Game> m_game;
    eng::Ref<IconLoader> m_avatar;
    eng::Weak<eng::TableView> m_table;
};
