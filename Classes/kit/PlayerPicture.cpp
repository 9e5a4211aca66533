/*
 * Chooses one picture for a player and gives the icon loader one request for it. The social branch
 * is taken only with the flag set and a non-empty id, and it does not fall back to the avatar: a
 * missing address or cache path ends at the default picture. The avatar branch goes from the id to
 * a store item, and from there to its thumbnail path and key.
 */
#include "kit/PlayerPicture.h"

#include "net/Server.h"
#include "store/ResourceUtil.h"
#include "store/StoreManager.h"
#include "store/VItem.h"
#include "support/SafePath.h"
#include "support/Settings.h"
#include "support/Utility.h"

namespace {
// The id is placed as one address segment.
constexpr const char* kSocialPictureSetting = "socialPictureURL";
}  // namespace

std::string PlayerPicture::socialPictureAddress(const std::string& socialId) {
    std::string address = Settings::shared().text(kSocialPictureSetting);
    // Only the first %s is filled, its two characters giving way to the encoded id: "a/%s/p" with
    // id 42 becomes "a/42/p".
    const size_t slot = address.find("%s");
    if (slot == std::string::npos) return {};
    return address.replace(slot, 2, SafePath::encodeSegment(socialId));
}

void PlayerPicture::show(IconLoader* loader, const eng::String* socialId, bool useSocialPicture,
                         const eng::String* avatarId) {
    if (!loader) return;
    if (useSocialPicture && socialId && !socialId->value().empty()) {
        const std::string address = socialPictureAddress(socialId->value());
        const auto cachePath = Utility::getCacheFBPicFilePath(socialId->value());
        if (address.empty() || !cachePath) return loader->loadDefaultImage();
        return loader->startFbPicDownload(address, *cachePath, false, false, nullptr);
    }
    if (!avatarId || avatarId->value().empty()) return loader->loadDefaultImage();
    StoreBaseItem* item = StoreManager::sharedManager()->getItem(avatarId->value());
    if (!item) return loader->loadDefaultImage();
    const std::string path = item->getThumbPath(false);
    eng::String* key = item->getThumbKey(false);
    eng::Ref<eng::String> address = Server::sharedServer()->getResourcePathForKey(key);
    const std::string addressText = address ? address->value() : std::string{};
    if (!ResourceUtil::getResourceThumbPath(item, false).empty())
        return loader->startDownload(addressText, path, false, false, item);
    // The lookup gave no thumbnail, so whatever lies at the item's path is deleted before that
    // path goes to a new download.
    if (!path.empty()) Utility::deleteFileAtPath(path);
    if (!key || key->value().empty()) return loader->loadDefaultImage();
    loader->startDownload(addressText, path, false, false, item);
}
