// The screens that nothing in the game opens, opened directly over the login screen of a new player.
#include <filesystem>
#include <tuple>

#include "Walk.h"
#include "engine/scene/Director.h"
#include "kit/WindowManager.h"
#include "login/LoginLayer.h"
#include "login/LoginUserNotFoundPopup.h"
#include "model/GameManager.h"
#include "model/GameState.h"
#include "model/User.h"
#include "net/GameParser.h"
#include "server/Db.h"
#include "server/Json.h"
#include "server/Users.h"
#include "social/GiftPopup.h"
#include "social/GiftStartUpPopup.h"

namespace gallery {

namespace {
// Looks through the running scene's direct children only, so a login layer placed deeper is not
// found. Null means that there is no scene or no such child, and the caller has to check for it.
// The pointer is borrowed from the scene.
LoginLayer* loginLayer() {
    eng::Scene* scene = eng::Director::shared().getRunningScene();
    if (!scene) return nullptr;
    for (const auto& child : scene->getChildren())
        if (auto* layer = dynamic_cast<LoginLayer*>(child.get())) return layer;
    return nullptr;
}

// Matches class name and tag together, and the first match wins. An empty result can go straight
// into `walk.tap`, which takes the optional as it is.
std::optional<Json::Value> buttonTagged(Walk& walk, int tag) {
    const auto found = walk.find(
        [&](const Json::Value& n) { return n["class"].asString() == "MenuItemImage" && n["tag"].asInt() == tag; });
    if (found.empty()) return std::nullopt;
    return found.front();
}

/// The profile a gift's sender carries, as the local server writes it from the player's record.
std::string senderProfile(const std::string& dataDir, const std::string& id, const std::string& nick) {
    gameserver::Db db;
    db.open((std::filesystem::path(dataDir) / "server" / "server.sqlite").string());
    // The record is read into `sender` and the database closed before the profile is written, so
    // the file is open for this one read only. Without a record the profile carries just the nick.
    const auto sender = gameserver::loadUser(db, id);
    db.close();
    Json::Value fallback{Json::objectValue};
    fallback["nick"] = nick;
    return gameserver::json::write(sender ? gameserver::publicProfile(*sender) : fallback);
}

/// Hint gifts from two of the computer friends, one waiting and one accepted, as the sync would bring them.
void giveHintGifts(const std::string& dataDir) {
    User* user = GameManager::sharedManager()->getUser();
    if (!user) return;
    const GameState* state = GameManager::sharedManager()->getGameState();
    // Both gifts get this same time, or 0 while there is no game state.
    const auto now = static_cast<Json::Int64>(state ? state->getCurrentTime() : 0);
    Json::Value gifts{Json::arrayValue};
    for (const auto& [id, nick, status] :
         {std::tuple{"bot-ada", "AdaBot", "00-PENDING"}, std::tuple{"bot-max", "MaxBot", "01-ACCEPTED"}}) {
        Json::Value gift{Json::objectValue};
        gift["giftId"] = "00-HINT";
        gift["senderId"] = id;
        gift["giftStatus"] = status;
        gift["receivedTime"] = now;
        gift["senderProfile"] = senderProfile(dataDir, id, nick);
        gifts.append(gift);
    }
    // The list passes through JSON text and the game's parser, so the user receives engine objects
    // and not `Json::Value`. If the result is no array, the user's present list stays as it was.
    if (auto list = eng::cast<eng::Array>(GameParser::getCCObjectFromJSON(gameserver::json::write(gifts))))
        user->overrideReceivedHintGiftWithNewList(list);
}

// A null popup or a lack of a running scene is passed over silently; the picture taken next then
// shows the screen without the popup.
void addToRunningScene(eng::Ref<eng::Node> popup) {
    eng::Scene* scene = eng::Director::shared().getRunningScene();
    if (scene && popup) scene->contentScene()->addChild(popup, 50);
}

// Walks over a copy of the child list, because removing a popup changes the list itself. The
// references held by the copy keep the nodes alive until the loop ends.
void removeGiftPopups() {
    eng::Scene* scene = eng::Director::shared().getRunningScene();
    if (!scene) return;
    for (const auto& child : std::vector<eng::Ref<eng::Node>>(scene->contentScene()->getChildren()))
        if (dynamic_cast<GiftPopup*>(child.get())) child->removeFromParentAndCleanup(true);
}
}  // namespace

// The order matters: the first popup needs the login layer as its parent, and the shop then
// replaces that screen, so the login window has to be shown again before the guest can sign in.
// The gift popups come last, over the menu and with the social network connected.
void shootUnopened(Album& album) {
    const std::string dataDir = album.dataFolder("unopened");
    Walk walk(dataDir, album.language());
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
    // The gifts are handed to the user before the popup is made, so the list is in place whenever
    // the popup reads it.
    walk.open([&] {
        giveHintGifts(dataDir);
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
        // The conditional yields a temporary vector, so the loop runs over a copy and `menuAction`
        // may change the scene's children meanwhile. Without a scene the vector is empty and
        // nothing is ticked.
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
    walk.open([&] {
        removeGiftPopups();
        giveHintGifts(dataDir);  // a refresh of the menu meanwhile may have brought the server's own list
        addToRunningScene(GiftStartUpPopup::getGiftStartUpPopupFromUIFile("Received"));
    });
    walk.wait(1);
    album.take(walk, "unopened-gift-suggestion-received", "Gift suggestion, received tab (opened by nothing)");
}

}  // namespace gallery
