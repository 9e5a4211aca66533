// The screens that nothing in the game opens, opened directly over the login screen of a new player.
#include "Walk.h"
#include "engine/scene/Director.h"
#include "kit/WindowManager.h"
#include "login/LoginLayer.h"
#include "login/LoginUserNotFoundPopup.h"
#include "model/GameManager.h"
#include "model/GameState.h"
#include "model/User.h"
#include "net/GameParser.h"
#include "social/GiftPopup.h"
#include "social/GiftStartUpPopup.h"

namespace gallery {

namespace {
LoginLayer* loginLayer() {
    eng::Scene* scene = eng::Director::shared().getRunningScene();
    if (!scene) return nullptr;
    for (const auto& child : scene->getChildren())
        if (auto* layer = dynamic_cast<LoginLayer*>(child.get())) return layer;
    return nullptr;
}

std::optional<Json::Value> buttonTagged(Walk& walk, int tag) {
    const auto found = walk.find(
        [&](const Json::Value& n) { return n["class"].asString() == "MenuItemImage" && n["tag"].asInt() == tag; });
    if (found.empty()) return std::nullopt;
    return found.front();
}

/// Hint gifts from two of the computer friends, one waiting and one accepted, as the sync would bring them.
void giveHintGifts() {
    User* user = GameManager::sharedManager()->getUser();
    if (!user) return;
    const GameState* state = GameManager::sharedManager()->getGameState();
    const std::string now = std::to_string(state ? static_cast<long long>(state->getCurrentTime()) : 0);
    const std::string gifts = R"([{"giftId": "00-HINT", "senderId": "bot-ada", "giftStatus": "00-PENDING",
        "receivedTime": )" + now +
                              R"(, "senderProfile": "{\"nick\": \"AdaBot\"}"},
        {"giftId": "00-HINT", "senderId": "bot-max", "giftStatus": "01-ACCEPTED", "receivedTime": )" +
                              now + R"(, "senderProfile": "{\"nick\": \"MaxBot\"}"}])";
    if (auto list = eng::cast<eng::Array>(GameParser::getCCObjectFromJSON(gifts)))
        user->overrideReceivedHintGiftWithNewList(list);
}

void addToRunningScene(eng::Ref<eng::Node> popup) {
    eng::Scene* scene = eng::Director::shared().getRunningScene();
    if (scene && popup) scene->contentScene()->addChild(popup, 50);
}

void removeGiftPopups() {
    eng::Scene* scene = eng::Director::shared().getRunningScene();
    if (!scene) return;
    for (const auto& child : std::vector<eng::Ref<eng::Node>>(scene->contentScene()->getChildren()))
        if (dynamic_cast<GiftPopup*>(child.get())) child->removeFromParentAndCleanup(true);
}
}  // namespace

void shootUnopened(Album& album) {
    Walk walk(album.dataFolder("unopened"), album.language());
    if (!walk.ok()) return;
    walk.wait(1);
    walk.open([] {
        LoginLayer* login = loginLayer();
        if (!login) return;
        if (auto popup = LoginUserNotFoundPopup::getLoginUserNotFoundPopupFromCCB(login, true))
            login->addChild(popup, 10);
    });
    album.take(walk, "unopened-login-no-user", "Unknown player (opened by nothing)");
    walk.open([] { WindowManager::sharedWindowManager()->showShopWindow(kTransitionReplace); });
    album.take(walk, "unopened-shop", "Shop sketch (opened by nothing)");

    // The gift popups of hints alone, over the main menu of a player connected to the social network.
    walk.open([] { WindowManager::sharedWindowManager()->showLoginWindow(kTransitionReplace); });
    walk.signInAsGuest();
    walk.tap(buttonTagged(walk, 66));
    walk.wait(0.6);
    walk.tapText("connect");
    walk.wait(0.5);
    walk.tapText("sheet_log_in");
    walk.wait(2.5);
    walk.tap(buttonTagged(walk, 7));  // the gifts popup that the menu opens
    walk.wait(1);
    walk.open([] {
        giveHintGifts();
        addToRunningScene(GiftPopup::getGiftPopupFromUIFile("Received"));
    });
    walk.wait(1);
    album.take(walk, "unopened-gifts-received", "Hint gifts, received tab (opened by nothing)");
    walk.open([] {
        removeGiftPopups();
        addToRunningScene(GiftPopup::getGiftPopupFromUIFile("Sent"));
    });
    walk.wait(1.5);
    walk.open([] {  // every friend ticked
        eng::Scene* scene = eng::Director::shared().getRunningScene();
        for (const auto& child : scene ? scene->contentScene()->getChildren() : std::vector<eng::Ref<eng::Node>>{})
            if (auto* popup = dynamic_cast<GiftPopup*>(child.get()))
                popup->menuAction(popup->getButton(GiftPopup::kCheckAllTag));
    });
    walk.wait(0.5);
    album.take(walk, "unopened-gifts-sent", "Hint gifts, friends tab (opened by nothing)");
    walk.open([] {
        removeGiftPopups();
        addToRunningScene(GiftStartUpPopup::getGiftStartUpPopupFromUIFile("Sent"));
    });
    walk.wait(1.5);
    album.take(walk, "unopened-gift-suggestion", "Gift suggestion, friends tab (opened by nothing)");
    walk.open([] {
        removeGiftPopups();
        giveHintGifts();  // a refresh of the menu meanwhile may have brought the server's own list
        addToRunningScene(GiftStartUpPopup::getGiftStartUpPopupFromUIFile("Received"));
    });
    walk.wait(1);
    album.take(walk, "unopened-gift-suggestion-received", "Gift suggestion, received tab (opened by nothing)");
}

}  // namespace gallery
