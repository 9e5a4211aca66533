/*
 * Fills the layer with a picture, from a cache file when there is one and otherwise after a
 * download. The load methods choose an address and a cache path and meet in start, which either
 * answers at once or asks for the download; ImageDownloadCallback later leads to the same answer
 * method, which calls show. The cache path serves as the name of a request: start records it, and
 * a callback with another path changes no picture.
 */
#include "store/IconLoader.h"

#include "engine/storage/UserDefault.h"
#include "net/Server.h"
#include "store/ResourceUtil.h"
#include "store/StoreManager.h"
#include "store/VItem.h"
#include "support/SafePath.h"
#include "support/Settings.h"
#include "support/Utility.h"

eng::Ref<IconLoader> IconLoader::create() {
    eng::Ref<IconLoader> loader{new IconLoader};
    return loader->init() ? loader : nullptr;
}

eng::Ref<IconLoader> IconLoader::create(const eng::Color4B& colour, float width, float height) {
    eng::Ref<IconLoader> loader{new IconLoader};
    return loader->initWithColor(colour, width, height) ? loader : nullptr;
}

IconLoader::~IconLoader() { Utility::GLog("~IconLoader()"); }

void IconLoader::startDownload(const std::string& address, const std::string& cachePath, bool showSpinner, bool,
                               StoreBaseItem* item) {
    start(address, cachePath, showSpinner, item, Utility::cacheFileExists(cachePath));
}

void IconLoader::startFbPicDownload(const std::string& address, const std::string& cachePath, bool, bool,
                                    StoreBaseItem* item) {
    start(address, cachePath, true, item, Utility::cacheFbPicFileExists(cachePath));
}

void IconLoader::start(const std::string& address, const std::string& cachePath, bool showSpinner, StoreBaseItem* item,
                       bool cached) {
    m_latestPath = cachePath;
    m_pictureIsLatest = false;
    if (cached) {
        Utility::GLog("IconLoader::startDownload,file exists in cache");
        // The file was there already: it tells nothing new about the item's thumbnail.
        setItem(nullptr);
        return answer(true, cachePath);
    }
    setItem(item);
    if (showSpinner) {
        if (!m_spinner) {
            m_spinner = LoaderSpinner::create("spinner.png");
            if (m_spinner) {
                m_spinner->setPosition(getContentSize().width / 2, getContentSize().height / 2);
                addChild(m_spinner, 10);
            }
        }
        if (m_spinner) m_spinner->startAnimating();
    }
    Utility::GLog("IconLoader::startDownload, will call asyncDownload now");
    // Counter and hold are set before the request goes out, so that even an answer given during
    // the call would be counted rightly.
    ++m_pendingAnswers;
    m_selfHold = this;
    Utility::asyncDownload(address, cachePath, this);
}

void IconLoader::ImageDownloadCallback(bool success, const std::string& path) {
    // Clearing m_selfHold may drop the last reference, so a local one keeps the loader alive to
    // the end of the method.
    eng::Ref<IconLoader> hold(this);
    // With requests for files A and then B the counter is 2. A's answer makes it 1 and is not
    // shown; B's makes it 0, ends the self-hold and is shown.
    if (m_pendingAnswers > 0 && --m_pendingAnswers == 0) m_selfHold = nullptr;
    // The answer to an earlier request of a reused loader is not shown.
    if (path == m_latestPath) answer(success, path);
}

void IconLoader::answer(bool success, const std::string& path) {
    stopSpinner();
    // A finished download for an item records the thumbnail's key in the user defaults. The item
    // is then let go, so a second answer for the same file writes nothing.
    if (success && m_item) {
        if (const eng::String* key = m_item->getThumbKey(false)) {
            auto& defaults = eng::UserDefault::shared();
            defaults.setStringForKey(m_item->getSavedThumbKey(false), key->value());
            defaults.flush();
        }
        setItem(nullptr);
    }
    if (success) {
        show(path);
        m_pictureIsLatest = true;
        return;
    }
    // A picture of an earlier request gives way; one of this request stays.
    if (!m_picture || !m_pictureIsLatest) show(kDefaultPicture);
}

void IconLoader::loadDefaultImage() {
    // With the path forgotten, a late answer for the earlier file counts as outdated and cannot
    // replace the default picture.
    m_latestPath.clear();
    m_pictureIsLatest = false;
    stopSpinner();
    show(kDefaultPicture);
}

void IconLoader::show(const std::string& file) {
    eng::Ref<eng::Sprite> picture = eng::Sprite::create(file);
    if (!picture) picture = eng::Sprite::create(kDefaultPicture);
    if (m_picture) m_picture->removeFromParent();
    m_picture = picture;
    if (!m_picture) return;
    m_picture->setAnchorPoint({0, 0});
    m_picture->setPosition(0, 0);
    const eng::Size size = getContentSize();
    const eng::Size own = m_picture->getContentSize();
    // Stretched to the layer without keeping proportions: a 200 x 200 picture in an 80 x 60 layer
    // is scaled by 0.4 and 0.3. An empty picture stays unscaled, which avoids a division by zero.
    if (own.width > 0 && own.height > 0) {
        m_picture->setScaleX(size.width / own.width);
        m_picture->setScaleY(size.height / own.height);
    }
    addChild(m_picture);
}

void IconLoader::stopSpinner() {
    if (m_spinner) m_spinner->stopAnimating();
}

void IconLoader::onExit() {
    stopSpinner();
    eng::LayerColor::onExit();
}

std::string IconLoader::socialPictureAddress(const std::string& socialId) {
    std::string address = Settings::shared().text("socialPictureURL");
    const size_t slot = address.find("%s");
    if (slot == std::string::npos) return {};
    // The two characters of the first "%s" give way to the encoded id: "/pic/%s" with the id 42
    // becomes "/pic/42", and the server's base address then goes in front.
    address.replace(slot, 2, SafePath::encodeSegment(socialId));
    // A path alone names the game server's own copy, as the local social network has it.
    if (address.starts_with('/')) address.insert(0, Server::sharedServer()->serverBaseURL());
    return address;
}

void IconLoader::loadPlayerPicture(const std::string& socialId, bool useSocialPicture, const std::string& avatarId,
                                   bool showSpinner) {
    if (useSocialPicture && !socialId.empty()) {
        const std::string address = socialPictureAddress(socialId);
        const auto cachePath = Utility::getCacheFBPicFilePath(socialId);
        if (address.empty() || !cachePath) return loadDefaultImage();
        return startFbPicDownload(address, *cachePath, true, false, nullptr);
    }
    StoreBaseItem* item = avatarId.empty() ? nullptr : StoreManager::sharedManager()->getItem(avatarId);
    if (!item) return loadDefaultImage();
    const std::string path = item->getThumbPath(false);
    eng::String* key = item->getThumbKey(false);
    const eng::Ref<eng::String> address = Server::sharedServer()->getResourcePathForKey(key);
    const std::string addressText = address ? address->value() : std::string{};
    if (!ResourceUtil::getResourceThumbPath(item, false).empty())
        return startDownload(addressText, path, showSpinner, false, item);
    // start takes an existing file for a cached one and would show it without a download, so the
    // old thumbnail has to go first.
    if (!path.empty()) Utility::deleteFileAtPath(path);
    if (!key || key->value().empty()) return loadDefaultImage();
    startDownload(addressText, path, showSpinner, false, item);
}
