#pragma once
// The coin bar that the practice screens stand on: a row of at most fifteen coin pictures with the balance beside it,
// the countdown to the next regenerated coin, the coins being spent and the coin store. The subclass binds the four
// m_ nodes of its scene file through assignCoinBarMember and calls setCoinMenu once it has loaded.

#include <string_view>
#include <vector>

#include "engine/render/LabelBMFont.h"
#include "engine/render/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

class ZXPopup;
namespace eng {
class FiniteTimeAction;
}

class CoinBar : public eng::Layer {
public:
    static constexpr int kMostCoins = 15;
    static constexpr int kStoreZ = 10;
    static constexpr const char* kCoinPicture = "zx-mainmenu-coinbar-coins-f.png";
    static constexpr const char* kShinePicture = "zx-mainmenu-coin-shine.png";

    /// Which practice screen this is, for the store's analytics.
    enum WindowKind : short { kOther = 0, kCategoryChoice = 1, kPowerUpChoice = 2, kResult = 3 };

    bool init() override;
    void onExit() override;

    /// Called when the countdown has run out and after every coin update.
    virtual void tickCompleted();
    /// The coin store's close target: forgets it.
    virtual void closeActivePopup(eng::Object* sender);

    void setCoinMenu();
    void updateCoinUI(eng::Object* object);
    void tick(float dt);
    void addCoins(int n, bool animate);
    void deductCoins(int n);
    /// The last n coins flash and fade out, one after another.
    void playCoinAnimation(int n);
    /// Two actions to run together on a flying coin; the second removes it.
    std::vector<eng::Ref<eng::FiniteTimeAction>> getCoinAnimationSequence(float delay);
    void showInAppWindow(bool notEnoughCoins);
    void getTokenCallback(eng::Object* sender);

    int coinsOnScreen() const { return static_cast<int>(m_coinSprites.size()); }
    ZXPopup* activePopup() const { return m_activePopup.get(); }

protected:
    /// Binds the bar's own members of a screen's scene file; false for any other name.
    bool assignCoinBarMember(std::string_view name, eng::Node* node);
    static unsigned balance();
    static int startCost();
    /// Shows the countdown now, then once a second, each time just after the coin clock has turned.
    void startCountdown();
    void alignCountdown(float);
    void showBalanceLabel();

    eng::Ref<eng::LabelTTF> m_timeLabel;
    eng::Ref<eng::LabelBMFont> m_coinLabel;
    eng::Ref<eng::LabelTTF> m_nextCoinLabel;
    eng::Ref<eng::Sprite> m_firstCoin;

    std::vector<eng::Ref<eng::Sprite>> m_coinSprites;
    bool m_hasCoinSprites = false;
    float m_secondsToNextCoin = -1;
    eng::Weak<ZXPopup> m_activePopup;
    int m_shownCoins = 0;
    int m_pendingCoins = 0;  // spent here, not yet taken from the game state
    WindowKind m_windowKind = kOther;
};
