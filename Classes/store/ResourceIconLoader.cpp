/*
 * Shows the saved thumbnail when it is current, and otherwise asks the shared downloader for it,
 * with an optional spinner meanwhile. Both ways end in thumbDownloadSuccess, which drops answers
 * for any id but the last one requested. show then swaps the sprite and remembers whose picture it
 * is, which decides what a later failure leaves on screen.
 */
#include "store/ResourceIconLoader.h"

#include "engine/scene/Sprite.h"
#include "store/LoaderSpinner.h"
#include "store/ResourceDownloader.h"
#include "store/ResourceUtil.h"
#include "store/StoreBaseItem.h"
#include "store/StoreManager.h"
#include "support/Utility.h"

eng::Ref<ResourceIconLoader> ResourceIconLoader::create() {
    eng::Ref<ResourceIconLoader> loader{new ResourceIconLoader};
    return loader->init() ? loader : nullptr;
}

ResourceIconLoader::~ResourceIconLoader() { Utility::GLog("~ResourceIconLoader()"); }

bool ResourceIconLoader::init() {
    if (!eng::Layer::init()) return false;
    m_orignalSize = true;
    return true;
}

void ResourceIconLoader::loadResource(StoreBaseItem* item, bool showSpinner, bool big) {
    load(item, showSpinner, big, false);
}

void ResourceIconLoader::loadHdResource(StoreBaseItem* item, bool showSpinner, bool big) {
    load(item, showSpinner, big, true);
}

void ResourceIconLoader::load(StoreBaseItem* item, bool showSpinner, bool big, bool hd) {
    if (!item) return;
    eng::Ref<StoreBaseItem> hold(item);
    // Set before anything can answer, because both callbacks compare against it, including the
    // direct call below.
    m_requestedId = item->idText();
    const std::string current =
        hd ? ResourceUtil::getHdResourceThumbPath(item, big) : ResourceUtil::getResourceThumbPath(item, big);
    // Going through the callback also stops a spinner left running by an earlier request.
    if (!current.empty()) return thumbDownloadSuccess(item, current);
    if (showSpinner) {
        // The spinner is made once and reused. If it can't be made, loading goes on without one.
        if (!m_spinner) {
            m_spinner = LoaderSpinner::create("spinner.png");
            if (m_spinner) {
                m_spinner->setPosition(getContentSize().width / 2, getContentSize().height / 2);
                addChild(m_spinner, 10);
            }
        }
        if (m_spinner) m_spinner->startAnimating();
    }
    Utility::GLog("ResourceIconLoader::startDownload, will call asyncDownload now");
    // The downloader's link holds this loader until the answer.
    StoreManager::sharedManager()->getResourceDownloader()->downloadResourceThumb(item, this, big, hd);
}

// If a cell asks for item 7 and then for item 9, the stored id is "9", so the answer for 7 fails
// this test.
bool ResourceIconLoader::isLatest(const StoreBaseItem* item) const { return item && item->idText() == m_requestedId; }

void ResourceIconLoader::thumbDownloadSuccess(StoreBaseItem* item, const std::string& path) {
    // A late answer to an earlier request of a reused loader is not shown.
    if (!isLatest(item)) return;
    stopSpinner();
    show(path, item->idText());
}

void ResourceIconLoader::thumbDownloadFailed(StoreBaseItem* item, kRDError) {
    if (!isLatest(item)) return;
    stopSpinner();
    // The item's own picture stays; another item's gives way to the default.
    if (!m_picture || m_pictureId != item->idText()) show(kDefaultPicture, {});
}

void ResourceIconLoader::show(const std::string& file, const std::string& itemId) {
    eng::Ref<eng::Sprite> picture = eng::Sprite::create(file);
    // A file that yields no sprite gives way to the default picture. The id is cleared with it, so
    // a later failure does not take the default for the item's own picture.
    if (!picture) {
        picture = eng::Sprite::create(kDefaultPicture);
        m_pictureId.clear();
    } else {
        m_pictureId = itemId;
    }
    if (m_picture) m_picture->removeFromParent();
    m_picture = picture;
    if (!m_picture) return;
    const eng::Size size = getContentSize();
    m_picture->setPosition(size.width / 2, size.height / 2);
    const eng::Size own = m_picture->getContentSize();
    // A 200 by 200 picture in a 100 by 50 layer is scaled by 0.5 and 0.25, so proportions may
    // change. The size test avoids dividing by zero.
    if (!m_orignalSize && own.width > 0 && own.height > 0) {
        m_picture->setScaleX(size.width / own.width);
        m_picture->setScaleY(size.height / own.height);
    }
    addChild(m_picture);
}

void ResourceIconLoader::stopSpinner() {
    if (m_spinner) m_spinner->stopAnimating();
}

// Only the spinner is stopped here; a pending download is not cancelled, and its answer can still
// change the picture.
void ResourceIconLoader::onExit() {
    stopSpinner();
    eng::Layer::onExit();
}
