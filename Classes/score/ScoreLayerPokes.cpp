// The score screen's received pokes: the opponent's pending poke for the round is played once, then marked seen here
// and on the game server. A poke whose item the store does not know costs one fresh fetch of the poke store.
#include "bridges/PokeVideoPlayer.h"
#include "engine/core/Log.h"
#include "engine/render/LabelTTF.h"
#include "engine/scene/Director.h"
#include "engine/scene/NinePatch.h"
#include "engine/scene/Scene.h"
#include "net/Server.h"
#include "net/ServerReply.h"
#include "score/ScoreLayer.h"
#include "social/PokeExtraInfo.h"
#include "social/PokeLoadingPopup.h"
#include "store/ResourceDownloader.h"
#include "store/ResourceUtil.h"
#include "store/StoreManager.h"
#include "store/VItem.h"
#include "support/LocalizationManager.h"

namespace {
// Finds the poke to show, plays it or its message, and reports it as consumed. checkRecievedPoke
// picks the poke and hands over to loadPoke for a video or loadPokeMessageOnly for plain text.
// loadPoke plays from disk, or starts a download that ends in zipDownloadSuccess or
// zipDownloadFailed. The shared flag m_viewing separates a preview from a received poke: only the
// latter is consumed, so it must be set before either loader runs. m_awaitedPoke and m_pokeLoading
// tie a finished download to the request still wanted.
constexpr int kBubbleZ = 5;
constexpr float kBubbleLeast = 86, kBubbleHeight = 64;  // the bubble picture's size
std::string textOf(const eng::String* text) { return text ? text->value() : std::string{}; }
}  // namespace

// Returns true only when a poke was found and its item is known. False can also mean that a store
// fetch has just started; storeDownloadSuccess then calls this method again.
bool ScoreLayer::checkRecievedPoke() {
    if (!m_game) return false;
    const int turns = m_game->getTurnCount();
    // Integer division turns the turn count into a round, the earlier round first: 4 turns try
    // round 1, then 2, and 5 turns try 2, then 3.
    eng::Ref<eng::Dictionary> poke = m_game->getPokeForRound((turns - 1) / 2, false, true);
    if (!poke) poke = m_game->getPokeForRound((turns + 1) / 2, false, true);
    if (!poke) return false;
    // Must come before the loaders, since both the view data and the consuming step read the poke
    // back through getCurrentPoke.
    setCurrentPoke(poke.get());
    const std::string itemId = poke->text("virtualItemId");
    if (VItem* item = StoreManager::sharedManager()->getItem(itemId)) {
        m_viewing = false;
        if (itemId == kMessagePoke)
            loadPokeMessageOnly(false);
        else
            loadPoke(item);
        return true;
    }
    // On the second pass the item is still unknown after a fetch, so the screen moves on if it was
    // waiting, rather than fetching again.
    if (m_storeReloaded) {
        if (m_moveOnAfterPoke) moveToNextWindow();
        return false;
    }
    m_storeReloaded = true;
    StoreManager::sharedManager()->downloadSingleStore(kPokeStore, this, true);
    return false;
}

void ScoreLayer::storeDownloadSuccess(const std::string& storeId, eng::Dictionary*) {
    if (storeId == kPokeStore && isRunning()) checkRecievedPoke();
}

void ScoreLayer::storeDownloadFailed(const std::string&) {
    if (m_moveOnAfterPoke && isRunning()) moveToNextWindow();
}

eng::Ref<eng::Dictionary> ScoreLayer::getCurrentPokeMsgAndData() const {
    eng::Ref<eng::Dictionary> data = m_game ? m_game->getOpponentData() : nullptr;
    if (!data) data = eng::Dictionary::create();
    data->setText(m_viewing ? "0" : "1", "pokeRecieved");
    data->setText(m_viewOnly ? "1" : "0", "pokeViewOnly");
    const eng::Dictionary* poke = getCurrentPoke();
    const eng::Dictionary* info = poke ? poke->dictForKey("extraInfoParsed") : nullptr;
    // A preview gets no round or message, even if a current poke is set, because those belong to
    // the received poke.
    if (!m_viewing && info) {
        data->setText(info->text("pokeRound"), "pokeRound");
        if (info->contains("pokeMsg")) data->setText(info->text("pokeMsg"), "pokeMsg");
    }
    // The free cell's poke is lost when its video is closed without sending it.
    if (m_viewing && m_freePoke)
        data->setText(LocalizationManager::getInstance()->getLocalizedString("free_burn_lost"),
                      "pokeCloseWarningMessage");
    return data;
}

void ScoreLayer::loadPoke(StoreBaseItem* item) {
    if (!item) return;
    const std::string folder = ResourceUtil::getResourceZipPath(item);
    if (!folder.empty()) {
        PokeVideoPlayer::playPokeFromPath(folder + "vid.mp4", textOf(item->getTitle()), item,
                                          getCurrentPokeMsgAndData().get());
        // A received poke counts as seen once playback has been requested. On the download path
        // this waits for zipDownloadSuccess, so a failed download leaves it unconsumed.
        if (!m_viewing) consumeCurrentPoke();
        return;
    }
    if (eng::Ref<eng::Node> old = m_pokeLoading.lock()) old->removeFromParentAndCleanup(true);
    if (auto popup = PokeLoadingPopup::getPokeLoadingPopupFromUIFile(this)) {
        addChild(popup, kPopupZ);
        m_pokeLoading = popup.get();
    }
    // Set before the download is requested, so that either callback can compare its item with this
    // one.
    m_awaitedPoke = item;
    if (ResourceDownloader* downloader = StoreManager::sharedManager()->getResourceDownloader())
        downloader->downloadResourceZip(item, this);
}

// Leaves the download running. Clearing m_pokeLoading is enough to make zipDownloadSuccess drop
// the result.
void ScoreLayer::pokeLoadingPopupClosed(PokeLoadingPopup*) {
    if (eng::Ref<eng::Node> popup = m_pokeLoading.lock()) popup->removeFromParentAndCleanup(true);
    m_pokeLoading.reset();
}

void ScoreLayer::zipDownloadSuccess(StoreBaseItem* item, const std::string& path) {
    // Only while its loading popup is up: a player who closed it does not get the video later.
    eng::Ref<eng::Node> popup = m_pokeLoading.lock();
    // The item check also drops a late result for an earlier poke when another has been asked for
    // since.
    if (!popup || !item || item != m_awaitedPoke.get()) return;
    popup->removeFromParentAndCleanup(true);
    m_pokeLoading.reset();
    m_awaitedPoke.reset();
    PokeVideoPlayer::playPokeFromPath(path, textOf(item->getTitle()), item, getCurrentPokeMsgAndData().get());
    if (!m_viewing) consumeCurrentPoke();
}

void ScoreLayer::zipDownloadFailed(StoreBaseItem* item, kRDError reason) {
    if (item != m_awaitedPoke.get()) return;
    m_awaitedPoke.reset();
    if (eng::Ref<eng::Node> popup = m_pokeLoading.lock()) popup->removeFromParentAndCleanup(true);
    m_pokeLoading.reset();
    // The popup and the awaited item are cleared even when the screen is not running, but alerts
    // and window changes need it on display.
    if (!isRunning()) return;
    // Returns before the move-on check, so after a failed download the player stays here with the
    // alert.
    if (reason == kRDErrorDownloadFailed) return showAlert("server_unreachable_try_again_later", nullptr);
    if (reason == kRDErrorNoResourceKey && m_moveOnAfterPoke) moveToNextWindow();
}

void ScoreLayer::consumeCurrentPoke() {
    // Holds its own reference because the match changes its poke data in the next call, while the
    // item id and timestamp are still needed for the request.
    eng::Ref<eng::Dictionary> poke(getCurrentPoke());
    if (!poke || !m_game) return;
    m_game->consumePoke(poke.get());
    Server::sharedServer()->consumePoke(textOf(m_game->getGameID()), textOf(m_game->getOpponentId()),
                                        poke->text("virtualItemId"), poke->text("stashedTs"),
                                        {this, &ScoreLayer::onPokeConsumed});
}

void ScoreLayer::onPokeConsumed(eng::HttpClient*, eng::HttpResponse* response) {
    // A failed mark changes nothing: the local stash keeps the poke seen until the next server data.
    const ServerReply reply{response};
    if (!reply.ok() || !m_game) return;
    if (eng::Ref<eng::Dictionary> stash = reply.dictionary("stash")) m_game->addStashData(std::move(stash));
}

// A tap or preview looks the message up again and consumes nothing; the other branch shows the
// received poke and marks it seen.
void ScoreLayer::loadPokeMessageOnly(bool fromTap) {
    if (!m_game) return;
    std::string message;
    if (fromTap || m_viewing) {
        const int round = (m_game->getTurnCount() + 1) / 2;
        eng::Ref<eng::Dictionary> poke = m_game->getPokeForRound(round, false, false);
        const eng::Dictionary* info = poke ? poke->dictForKey("extraInfoParsed") : nullptr;
        if (!info || !info->contains("pokeMsg")) return;
        message = info->text("pokeMsg");
    } else {
        // The view data is read before consuming: it carries the current poke's message.
        const eng::Ref<eng::Dictionary> view = getCurrentPokeMsgAndData();
        consumeCurrentPoke();
        // Comes after consuming, so a poke without a message is still marked seen although no
        // bubble appears.
        if (!view->contains("pokeMsg")) return;
        message = view->text("pokeMsg");
    }
    showMessageBubble(poke_info::base64Decode(message));
}

void ScoreLayer::showMessageBubble(const std::string& message) {
    // Keeps one bubble at a time. The tag is also how profilePicPressed finds out whether one is
    // open.
    removeChildByTag(kMessageBubbleTag, true);
    auto layer = eng::Layer::create();
    layer->setPosition({0, 0});
    addChild(layer, kBubbleZ, kMessageBubbleTag);
    const eng::Size win = eng::Director::shared().getWinSize();
    const float most = win.width / 2;
    auto label = eng::LabelTTF::create(message, "Dimbo.ttf", 25);
    if (!label) return;
    label->setColor({0, 0, 0});
    label->setHorizontalAlignment(eng::TextAlignment::Left);
    label->setVerticalAlignment(eng::VerticalTextAlignment::Center);
    const eng::Size natural = label->getContentSize();
    if (natural.width > most)
        label->setDimensions({most, 0});  // wraps at half the window
    else
        label->setDimensions({std::clamp(natural.width, std::min(kBubbleLeast, most), most), natural.height});
    const eng::Size size = label->getContentSize();
    // The opponent is on the right when the player started the match.
    const bool right = m_game && m_game->amIInitiater();
    const char* picture = right ? "zx-poke-recieve-message-cell-right.png" : "zx-poke-recieve-message-cell@2x.png";
    auto bubble = eng::NinePatch::create(picture, {0, 0, 86, 64}, {42, 32, 2, 2});
    const eng::Vec2 anchor{right ? 1.0f : 0.0f, 0.5f};
    const float avatar = m_initiaterAvatar ? m_initiaterAvatar->getContentSize().height : 0;
    const eng::Vec2 at{win.width * (right ? 0.73f : 0.222f), win.height * 0.825f + avatar / 4};
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    if (bubble) {
        bubble->setAnchorPoint(anchor);
        // Adds 42 to the width and 32 to the height, but keeps the picture's height as the least:
        // text 20 high gives 64, text 60 high gives 92.
        bubble->setPreferredSize({size.width + 42, std::max(kBubbleHeight, size.height + 32)});
        // Both share the same side anchor, so the bubble reaches 31.5 past the text on the
        // avatar's side and the remaining 10.5 of the 42 falls on the other side.
        bubble->setPosition({at.x + (right ? 31.5f : -31.5f), at.y - 8});
        layer->addChild(bubble);
    }
    layer->addChild(label);
}

// Only the opponent's picture reacts, and it works as a toggle: a tap with the bubble open closes
// it, otherwise the message is shown again.
void ScoreLayer::profilePicPressed(eng::Object* sender) {
    const auto* picture = dynamic_cast<eng::Node*>(sender);
    if (!picture || !m_game) return;
    const int own = m_game->amIInitiater() ? kInitiaterPictureTag : kInvitedPictureTag;
    if (picture->getTag() == own) return;
    if (picture->getTag() != kInitiaterPictureTag && picture->getTag() != kInvitedPictureTag) return;
    if (getChildByTag(kMessageBubbleTag)) return removeChildByTag(kMessageBubbleTag, true);
    loadPokeMessageOnly(true);
}
