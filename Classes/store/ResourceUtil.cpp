/*
 * Compares the resource key in the catalogue with the one that user defaults recorded at the last
 * download, then checks that the file is on disk. The path getters return text only when both
 * tests pass, so an empty result tells callers to download.
 */
#include "store/ResourceUtil.h"

#include "engine/storage/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "store/StoreBaseItem.h"

namespace {
// Without a catalogue key there is nothing newer to fetch, so the file is not old. With saved "a1"
// and catalogue "a2" it is old; with nothing saved it is old too, even against an empty key.
bool isOld(const eng::String* key, const std::string& savedKeyName) {
    if (!key) return false;
    const std::string saved = eng::UserDefault::shared().getStringForKey(savedKeyName);
    return saved.empty() || saved != key->value();
}

std::string ifCurrent(const std::string& path, bool old) {
    // The path is empty when the item's id can't name a folder.
    if (old || path.empty() || !eng::FileUtils::shared().isFileExist(path)) return {};
    return path;
}
}  // namespace

bool ResourceUtil::isThumbOld(const StoreBaseItem* item, bool big) {
    return item && isOld(item->getThumbKey(big), item->getSavedThumbKey(big));
}

bool ResourceUtil::isHdThumbOld(const StoreBaseItem* item, bool big) {
    return item && isOld(item->getHdThumbKey(big), item->getSavedThumbKey(big));
}

bool ResourceUtil::isResourceOld(const StoreBaseItem* item) {
    return item && isOld(item->getZipKey(), item->getSavedZipKey());
}

std::string ResourceUtil::getResourceThumbPath(const StoreBaseItem* item, bool big) {
    if (!item) return {};
    return ifCurrent(item->getThumbPath(big), isThumbOld(item, big));
}

std::string ResourceUtil::getHdResourceThumbPath(const StoreBaseItem* item, bool big) {
    if (!item) return {};
    return ifCurrent(item->getHdThumbPath(big), isHdThumbOld(item, big));
}

std::string ResourceUtil::getResourceZipPath(const StoreBaseItem* item) {
    if (!item || isResourceOld(item)) return {};
    const std::string folder = item->getFolderPath();
    if (folder.empty()) return {};
    const eng::Ref<eng::Array> names = item->getResourceVerficationList();
    // One missing file, or one entry that is no text, makes the whole folder count as incomplete.
    for (const auto& name : *names) {
        const auto* text = dynamic_cast<const eng::String*>(name.get());
        if (!text || !eng::FileUtils::shared().isFileExist(folder + text->value())) return {};
    }
    return folder;
}
