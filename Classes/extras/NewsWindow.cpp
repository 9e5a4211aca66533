/*
 * Shows one news item, the one with the lowest "sortId", with its text, picture and link. After
 * the scene file is loaded, checkNews takes a kept reply or asks the server, and showNews picks
 * the item into m_item. The picture comes from a local file if there is one, else it is
 * downloaded, saved and then read by the same function. The later steps, including the link
 * button, work from m_item.
 */
#include "extras/NewsWindow.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/storage/FileUtils.h"
#include "kit/FitText.h"
#include "kit/SceneFile.h"
#include "model/GameManager.h"
#include "model/GameState.h"
#include "net/GameParser.h"
#include "net/Server.h"
#include "net/ServerReply.h"
#include "support/SoundManager.h"
#include "support/Utility.h"

using eng::Ref;

Ref<NewsWindow> NewsWindow::getNewsWindowFromUIFile() {
    return kit_scene::readListening<NewsWindow>(Utility::getUIFileName("dropdown-news"),
                                                {{"NewsWindow", eng::make<NewsWindowLoader>()}});
}

Ref<NewsWindow> NewsWindow::create() {
    Ref<NewsWindow> panel{new NewsWindow};
    return panel->init() ? panel : nullptr;
}

bool NewsWindow::init() {
    if (!DropDownPanel::init()) return false;
    setTag(kTag);
    return true;
}

// As a matching name returns true whatever the node's type, the text and sprite members can still
// be null and are tested before use.
bool NewsWindow::assignMember(eng::Object* target, std::string_view name, eng::Node* node) {
    if (target != this) return false;
    if (bindCommon(name, node)) return true;
    if (name == "m_newsText") return (m_newsText = dynamic_cast<eng::LabelTTF*>(node)), true;
    if (name == "m_newsSprite") return (m_newsSprite = dynamic_cast<eng::Sprite*>(node)), true;
    return false;
}

eng::Handler<void(eng::Object*)> NewsWindow::resolveMenuSelector(eng::Object* target, std::string_view name) {
    if (target == this && name == "menuAction") return {this, &NewsWindow::menuAction};
    return {};
}

// The spinner starts before checkNews, since a kept item whose picture is already on disk stops it
// within that call.
void NewsWindow::onNodeLoaded(eng::Node* node, eng::NodeLoader*) {
    if (node != this || !m_container) return;
    kit_text::localiseLabels(this);
    const eng::Size size = m_container->getContentSize();
    showSpinner(m_container, {size.width * 0.5f, size.height * 0.686f});
    checkNews();
}

// A kept reply that does not parse, is empty or carries "errors" is passed over and the news is
// requested again. Version 1 stands in when there is no game state.
void NewsWindow::checkNews() {
    const GameState* state = GameManager::sharedManager()->getGameState();
    const auto cached = cachedReply(kCacheFile, kVersionKey, state ? state->getNewsVersion() : 1);
    if (cached) {
        Ref<eng::Dictionary> reply = GameParser::getDictFromJSON(*cached);
        if (reply && reply->count() > 0 && !reply->contains("errors")) return showNews(reply);
    }
    Server::sharedServer()->getNews({this, &NewsWindow::newsRequestCompleted});
}

// Only a reply with a non-empty body is kept, so a failed request leaves the stored news as it
// was.
void NewsWindow::newsRequestCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    const ServerReply reply{response};
    Ref<eng::Dictionary> body = reply.ok() ? reply.dictionary() : nullptr;
    if (!body || body->count() == 0) return eng::log("News parsing Error");
    keepReply(kCacheFile, kVersionKey, response->getResponseData(), static_cast<float>(reply.doubleValue("version")));
    showNews(body);
}

// Inserts each entry into the sorted part before it by swaps. With 3, 1, 2 the pass for i = 1
// gives 1, 3, 2 and the pass for i = 2 gives 1, 2, 3. Entries with equal ids may change places.
void NewsWindow::sortNews(eng::Array* list) {
    if (!list) return;
    for (size_t i = 0; i < list->count(); ++i)
        for (size_t j = 0; j < i; ++j) {
            // Both are read afresh in each step because a swap changes what stands at i.
            const auto* a = list->at<eng::Dictionary>(i);
            const auto* b = list->at<eng::Dictionary>(j);
            if (a && b && a->intValue("sortId") < b->intValue("sortId")) list->exchangeObjectAtIndex(i, j);
        }
}

// Sorts the reply's own list in place, then takes its first entry.
void NewsWindow::showNews(const eng::Dictionary* reply) {
    eng::Array* list = reply ? reply->arrayForKey("dataList") : nullptr;
    if (!list || list->count() == 0) return;
    sortNews(list);
    m_item = list->at<eng::Dictionary>(0);
    if (!m_item) return;
    if (m_newsText) m_newsText->setString(m_item->text("newsText"));
    loadNewsIcon();
}

// An item without an icon has nothing to wait for, so the spinner stops. A saved file that exists
// but cannot be read as a picture leads to a new download, just as a missing one does.
void NewsWindow::loadNewsIcon() {
    const std::string& key = m_item ? m_item->text("icon") : std::string{};
    if (key.empty()) return stopSpinner();
    if (showImageFromPath(resource_icon::pathFor(key))) return;
    Server::sharedServer()->getResource(key, "0", {this, &NewsWindow::onThumbRequestCompleted});
}

// The handler is not given the icon's key, so it takes it from m_item again.
void NewsWindow::onThumbRequestCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    const std::string& key = m_item ? m_item->text("icon") : std::string{};
    if (!response || !response->isSucceed() || key.empty()) return stopSpinner();
    const std::string path = resource_icon::pathFor(key);
    // The write is atomic because showImageFromPath goes by the file's existence: a half-written
    // file would be found there the next time. If the write fails, the picture is not tried and
    // the spinner stops.
    if (!eng::FileUtils::shared().writeFileAtomically(path, response->getResponseData()) || !showImageFromPath(path))
        stopSpinner();
}

// False means that no picture could be read and leaves the spinner to the caller. True means that
// it was read, even if there is no sprite to show it in.
bool NewsWindow::showImageFromPath(const std::string& path) {
    if (!eng::FileUtils::shared().isFileExist(path)) return false;
    Ref<eng::Sprite> picture = eng::Sprite::create(path);
    if (!picture || !picture->getTexture()) return false;
    stopSpinner();
    if (m_newsSprite) {
        m_newsSprite->setTexture(picture->getTexture());
        // The rectangle goes with the texture; the old one would cut or stretch a picture of
        // another size.
        m_newsSprite->setTextureRect(picture->getTextureRect());
    }
    return true;
}

// A panel without a container treats every touch as outside.
void NewsWindow::touchBeganElsewhere(eng::Touch* touch) {
    const bool outside = !m_container || !m_container->boundingBox().containsPoint(convertTouchToNodeSpace(touch));
    if (outside && isShown() && !isHiding()) hidePanel();
}

// The sound plays for any button once the container is at rest, before the tag is looked at. The
// click is logged for an item even when its "newsUrl" is empty.
void NewsWindow::menuAction(eng::Object* sender) {
    const auto* item = dynamic_cast<eng::Node*>(sender);
    if (!item || containerMoving()) return;
    SoundManager::sharedSoundManager()->playPlayButtonSound();
    if (item->getTag() == kTabTag) return hidePanel();
    if (item->getTag() != kLinkTag) return;
    // Without a news item there is no link to follow.
    if (!m_item) return;
    if (const std::string& address = m_item->text("newsUrl"); !address.empty()) Utility::openURL(address);
    Utility::logFlurryEvent("FLURRY_EVENT_NEWS_DOWNLOAD_CLICKED");
}
