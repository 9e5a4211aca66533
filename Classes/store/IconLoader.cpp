#include "store/IconLoader.h"

#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "support/Utility.h"

namespace {
IconLoader::ImageService& service() {
    static IconLoader::ImageService images;
    return images;
}

// A download handed to the image loader holds its loader and item until the answer.
struct Pending {
    eng::Ref<IconLoader> loader;
    eng::Ref<StoreBaseItem> item;
    int request = 0;
};
std::unordered_map<int, Pending>& pending() {
    static std::unordered_map<int, Pending> downloads;
    return downloads;
}
int nextHandle() {
    static int handle = 0;
    handle = handle == INT32_MAX ? 1 : handle + 1;
    return handle;
}

bool inCache(const std::function<bool(const std::string&)>& check, const std::string& path) {
    if (check) return check(path);
    return !path.empty() && eng::FileUtils::shared().isFileExist(path);
}

// The file now holds the item's current small thumbnail.
void markThumbCurrent(StoreBaseItem* item) {
    const eng::String* key = item ? item->getThumbKey(false) : nullptr;
    if (!key) return;
    auto& defaults = eng::UserDefault::shared();
    defaults.setStringForKey(item->getSavedThumbKey(false), key->value());
    defaults.flush();
}
}  // namespace

void IconLoader::setImageService(ImageService images) { service() = std::move(images); }

size_t IconLoader::pendingDownloads() { return pending().size(); }

void IconLoader::downloadFinished(int handle, bool success, const std::string& path) {
    auto it = pending().find(handle);
    if (it == pending().end()) return;
    const Pending answered = std::move(it->second);
    pending().erase(it);
    if (answered.loader->m_request == answered.request) return answered.loader->ImageDownloadCallback(success, path);
    // An earlier request of a reused loader: its file is kept, but not shown.
    if (success) markThumbCurrent(answered.item);
}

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
    start(address, cachePath, showSpinner, item, inCache(service().cacheFileExists, cachePath));
}

void IconLoader::startFbPicDownload(const std::string& address, const std::string& cachePath, bool, bool,
                                    StoreBaseItem* item) {
    start(address, cachePath, true, item, inCache(service().cacheFbPicFileExists, cachePath));
}

void IconLoader::start(const std::string& address, const std::string& cachePath, bool showSpinner, StoreBaseItem* item,
                       bool cached) {
    ++m_request;
    if (cached) {
        Utility::GLog("IconLoader::startDownload,file exists in cache");
        // The file was there already: it says nothing new about the item's thumbnail.
        setItem(nullptr);
        return ImageDownloadCallback(true, cachePath);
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
    if (!service().asyncDownload) return eng::log("No image loader for {}", address);
    const int handle = nextHandle();
    pending()[handle] = Pending{eng::Ref<IconLoader>(this), eng::Ref<StoreBaseItem>(item), m_request};
    service().asyncDownload(address, cachePath, handle);
}

void IconLoader::forgetPendingDownloads() { pending().clear(); }

void IconLoader::ImageDownloadCallback(bool success, const std::string& path) {
    eng::Ref<IconLoader> hold(this);
    stopSpinner();
    if (success && m_item) {
        markThumbCurrent(m_item);
        setItem(nullptr);
    }
    if (success) return show(path);
    if (!m_picture || (m_pictureRequest != 0 && m_pictureRequest != m_request)) show(kDefaultPicture);
}

void IconLoader::loadDefaultImage() {
    ++m_request;
    stopSpinner();
    show(kDefaultPicture);
}

void IconLoader::show(const std::string& file) {
    eng::Ref<eng::Sprite> picture = eng::Sprite::create(file);
    m_pictureRequest = picture && file != kDefaultPicture ? m_request : 0;
    if (!picture) picture = eng::Sprite::create(kDefaultPicture);
    if (m_picture) m_picture->removeFromParent();
    m_picture = picture;
    if (!m_picture) return;
    m_picture->setAnchorPoint({0, 0});
    m_picture->setPosition(0, 0);
    const eng::Size size = getContentSize();
    const eng::Size own = m_picture->getContentSize();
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
