#pragma once
// The base of the between-turn screens that show both players of one match: the players' bar (names, pictures,
// flags), the coin bar (one picture per coin, the count, the countdown to the next free coin), and the back, chat
// and get-coins buttons. A subclass loads its scene file, binds the members it has by name, gives the window its
// match and then calls setCoinMenu, setVsBar and setPlayersData in that order.

#include <string_view>

#include "engine/render/LabelBMFont.h"
#include "engine/render/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "kit/UILayer.h"
#include "kit/ZXPopup.h"
#include "model/Game.h"
#include "social/ChatParent.h"
#include "store/IconLoader.h"

class MatchWindow : public UILayer, public ChatParent {
public:
    static constexpr const char* kCoinNotification = "updateCoinUI";
    static constexpr const char* kCoinPicture = "zx-mainmenu-coinbar-coins-f.png";
    static constexpr const char* kShinePicture = "zx-mainmenu-coin-shine.png";
    static constexpr int kMaxCoinPictures = 15;
    static constexpr float kCoinStep = 0.379f;   // of a coin's width between neighbours
    static constexpr float kCoinDelay = 0.125f;  // seconds between two coins' animations
    static constexpr int kBackTag = 101;
    static constexpr int kChatTag = 102;
    static constexpr int kMenuTutorialStep = 12;  // while due, chat and get coins wait
    static constexpr int kNameLimit = 12;

    ~MatchWindow() override;

    virtual eng::Dictionary* getCurrentPoke() const { return m_currentPoke.get(); }
    virtual void setCurrentPoke(eng::Dictionary* poke) { m_currentPoke = poke; }
    virtual void goBack() = 0;
    /// The coin countdown step, run once a second while a countdown is due.
    virtual void tick(float seconds) = 0;
    /// The countdown's first reading after the coin clock has turned; from then on `tick` every second.
    void alignCountdown(float);
    void bottomMenuSelected(eng::Object* sender) override {}
    virtual void updateCoinBar() {}

    bool init() override;
    void onExit() override;
    void keyBackClicked() override { goBack(); }

    Game* getGame() const { return m_game.get(); }
    void setGame(Game* game) override { m_game = game; }
    void setCoinMenu();
    void setVsBar() {}
    void setPlayersData();
    void loadCountryImage(eng::Sprite* sprite, std::string_view countryCode);
    void addCoins(int count, bool animate);
    void playCoinAnimation(int count);
    void updateCoinUI(eng::Object* object);
    void menuCallback(eng::Object* sender);
    void getTokenCallback(eng::Object* sender);
    void closeActivePopup(eng::Object* object) { m_activePopup = nullptr; }

    int coinPictureCount() const { return m_coinSprites ? static_cast<int>(m_coinSprites->count()) : 0; }
    float getSecondsToNextCoin() const { return m_secondsToNextCoin; }
    ZXPopup* getActivePopup() const { return m_activePopup.get(); }

protected:
    MatchWindow() = default;
    /// Binds the shared members by their scene-file names; true when the name is one of them and the node fits.
    bool assignSharedMember(std::string_view name, eng::Node* node);
    /// Shows the countdown now, then once a second, each time just after the coin clock has turned.
    void startCountdown();
    void coinShineAnimFinished(eng::Node* node) { node->removeFromParentAndCleanup(true); }
    void coinFadeAnimFinished(eng::Node* node) { node->removeFromParentAndCleanup(true); }
    void addShine(eng::Node* coin, float delay);
    void showPicture(IconLoader* loader, eng::String* socialId, bool useSocialPicture, eng::String* avatarId,
                     bool opponent);
    void showFlag(eng::Sprite* flag, eng::Sprite* frame, bool show, eng::String* country);

    eng::Ref<Game> m_game;
    eng::Ref<eng::Menu> m_bottomMenu;
    eng::Ref<eng::LabelTTF> m_initiaterName;
    eng::Ref<eng::LabelTTF> m_invitedName;
    eng::Ref<IconLoader> m_initiaterAvatar;
    eng::Ref<IconLoader> m_invitedAvatar;
    eng::Weak<ZXPopup> m_activePopup;
    float m_secondsToNextCoin = -1;  // -1: the balance is full
    eng::Ref<eng::LabelTTF> m_timeLabel;
    eng::Ref<eng::Array> m_coinSprites;
    eng::Ref<eng::LabelBMFont> m_coinLabel;
    eng::Ref<eng::LabelTTF> m_nextCoinLabel;
    eng::Ref<eng::Sprite> m_notificationBubble;
    eng::Ref<eng::Sprite> m_firstCoin;
    eng::Ref<eng::Sprite> m_initCountryFlag;
    eng::Ref<eng::Sprite> m_initCountryFlagOL;
    eng::Ref<eng::Sprite> m_invitedCountryFlag;
    eng::Ref<eng::Sprite> m_invitedCountryFlagOL;
    eng::Ref<eng::Dictionary> m_currentPoke;
    bool m_observing = false;
};
