#pragma once
// The poke shop: the pokes of store "515005" in up to three rows, one per category, each scrolling sideways inside
// one vertical view; a tap plays a poke's video, a send button sends it with a message to the opponent of the match
// the shop was opened for. Its own coin bar shows the balance, a stack of coins and the time to the next coin.
// Built from "pokeshop"; the send road is in PokeShopSend.cpp.

#include <vector>

#include "bridges/FacebookDelegate.h"
#include "engine/render/Label.h"
#include "engine/render/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/LayerLoader.h"
#include "engine/scenefile/SceneBindings.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TableView.h"
#include "kit/UILayer.h"
#include "login/LoginPopupDelegate.h"
#include "model/Game.h"
#include "social/PokeSend.h"
#include "store/VItem.h"
#include "support/ScreenNumbers.h"

namespace eng {
class HttpClient;
class HttpResponse;
}  // namespace eng

class PokeShop : public UILayer,
                 public eng::MemberAssigner,
                 public eng::SelectorResolver,
                 public eng::NodeLoadedListener,
                 public LoginPopupDelegate,
                 public FacebookDelegate {
public:
    static constexpr int kRowLayerTag = 11, kBackTag = 101, kMessagePopupTag = 6;
    static constexpr int kFromMainMenu = kScreenMainMenu, kFromScoreScreen = kScreenScore;
    static constexpr size_t kMostCoins = 15;  // pictures in the coin stack

    static eng::Ref<PokeShop> create();
    static eng::Ref<PokeShop> getPokeShopFromUIFile();
    void setWindowForData(Game* game, int openerTag, int scoreWindowType, bool viewOnly);

    virtual Game* getGame() const { return m_game.get(); }
    virtual void setGame(Game* game) { m_game = game; }
    virtual bool getIsViewOnly() const { return m_viewOnly; }
    virtual void setIsViewOnly(bool viewOnly) { m_viewOnly = viewOnly; }

    void sendPoke(VItem* item);
    void sendCurrentPokeWithMsg(const std::string& message);
    void popupBtnPressed(eng::Node* popup, eng::Object* sender) override;
    void onPokeSendRequestCompleted(eng::HttpClient* client, eng::HttpResponse* response);
    void shareBurnSentOnFb(const std::string& pokeId, const std::string& message);
    void burnSentPopupExitObserver(eng::Object* data);
    void shareBurnPhotoOnfb(eng::Object* sender);
    void closeBinaryPopup(eng::Object* sender);
    void fbUploadPhotoSuccessfull() override;
    void fbUploadPhotoUnsuccessfull() override;

    void updateCoinUI(eng::Object* object = nullptr);
    void tick(float dt);
    void goBack();
    void menuCallback(eng::Object* sender);
    void getTokenCallback(eng::Object* sender);
    void closeActivePopup(eng::Object* popup);

    bool touchBegan(eng::Touch* touch) override;
    void touchMoved(eng::Touch* touch) override;
    void touchEnded(eng::Touch* touch) override;
    void touchCancelled(eng::Touch* touch) override;
    void keyBackClicked() override { goBack(); }

    bool assignMember(eng::Object* target, std::string_view name, eng::Node* node) override;
    eng::Handler<void(eng::Object*)> resolveMenuSelector(eng::Object* target, std::string_view name) override;
    void onNodeLoaded(eng::Node* node, eng::NodeLoader* loader) override;
    void onEnter() override;
    void onExit() override;

    const std::vector<eng::Ref<eng::Layer>>& getRows() const { return m_rows; }
    size_t coinPictures() const { return m_coinPictures.size(); }
    eng::Node* getActivePopup() const { return m_activePopup.get(); }
    VItem* getCurrentItem() const { return m_currentItem.get(); }

protected:
    PokeShop() = default;

private:
    void setPokeContent();
    void setCoinMenu();
    void addCoins(int n);
    void deductCoins(int n);
    void showCoinTime();
    /// Shows the countdown now, then once a second, each time just after the coin clock has turned.
    void startCountdown();
    void alignCountdown(float);
    std::string opponentSocialId() const;
    void finishSend(const poke_send::Result& sent);

    eng::Ref<Game> m_game;
    int m_openerTag = kFromMainMenu, m_scoreWindowType = kFromMainMenu;
    bool m_viewOnly = false;
    eng::Weak<VItem> m_currentItem;
    eng::Weak<eng::Node> m_activePopup;
    std::vector<eng::Ref<eng::Layer>> m_rows;
    std::vector<eng::Ref<eng::Sprite>> m_coinPictures;
    float m_nextCoinSeconds = -1;
    bool m_scrollTouched = false;
    eng::Weak<eng::TableView> m_activeTable;
    int m_lock = -1;  // -1 none, 0 the row scrolls, 1 the view scrolls
    eng::Vec2 m_touchStart;

    eng::Ref<eng::ScrollView> m_scrollView;
    eng::Ref<eng::Label> m_coinLabel, title;
    eng::Ref<eng::LabelTTF> m_timeLabel, m_nextCoinLabel;
    eng::Ref<eng::Sprite> m_firstCoin;
};
